/*
 * consultas: what avl_shell prints for its look-ups of a whole tree, written
 * once for it and for the web page (through its bridge), so that the two
 * print the same lines.
 */
#ifndef CONSULTAS_H
#define CONSULTAS_H

#include "ArvoreAVL.h"

/* The three walks avl_shell offers. */
enum class Percurso { Pre, Em, Pos };

/* Prints the keys in the walk's order, one a line, as the module's printers
 * do; for an empty tree, which they leave silent, the line "(arvore vazia)",
 * as desenha_ArvAVL prints it. */
void imprimePercurso(ArvAVL *arvore, Percurso percurso);

/* Prints "vazia: sim|nao, nos: N, niveis: H" with the module's answers. */
void imprimeInfo(ArvAVL *arvore);

#endif /* CONSULTAS_H */
