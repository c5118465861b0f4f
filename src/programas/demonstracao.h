/*
 * demonstracao: the blocks of text avl_demo prints around each change, kept
 * in one place so that the web page's replay of the demonstration prints the
 * very same bytes.
 */
#ifndef DEMONSTRACAO_H
#define DEMONSTRACAO_H

#include "ArvoreAVL.h"

/* Prints the separator and "Inserindo: <valor>", inserts valor (the module
 * prints its trace lines or message), prints the tree in pre-order and two
 * line feeds. The result of the insertion is not used. */
void demonstraInsercao(ArvAVL *avl, int valor);

/* Prints the separator and "Removendo <valor>", removes valor, then an empty
 * line, "AVL tree:", the tree in pre-order and two line feeds. */
void demonstraRemocao(ArvAVL *avl, int valor);

#endif /* DEMONSTRACAO_H */
