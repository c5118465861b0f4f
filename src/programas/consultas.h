/*
 * consultas: what avl_shell prints for its look-ups of a whole tree, and its
 * own lines around the module's text, written once for it and for the web
 * page (through its bridge), so that the two print the same lines.
 */
#ifndef CONSULTAS_H
#define CONSULTAS_H

#include <cstdint>

#include "ArvoreAVL.h"

/* The three walks avl_shell offers. */
enum class Percurso { Pre, Em, Pos };

/* Prints the keys in the walk's order, one a line, as the module's printers
 * do; for an empty tree, which they leave silent, the line "(arvore vazia)",
 * as desenha_ArvAVL prints it. */
void imprimePercurso(ArvAVL *arvore, Percurso percurso);

/* Prints "vazia: sim|nao, nos: N, niveis: H" with the module's answers. */
void imprimeInfo(ArvAVL *arvore);

/* avl_shell's line before each change, ahead of what the module prints:
 * "semente: N" before a random batch, "Inserindo: N" and "Removendo: N". */
void anunciaSemente(uint32_t semente);
void anunciaInsercao(int chave);
void anunciaRemocao(int chave);

/* avl_shell's answer to one look-up, "N: esta na arvore" or
 * "N: nao esta na arvore". */
void respondeConsulta(int chave, bool esta);

#endif /* CONSULTAS_H */
