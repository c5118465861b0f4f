/*
 * ArvoreAVL: a height-balanced binary search tree of int keys (AVL tree).
 *
 * A tree is reached through a handle, an ArvAVL*, which points to one heap
 * cell holding the pointer to the root node (null while the tree is empty).
 * The caller owns the handle from cria_ArvAVL until it passes it to
 * libera_ArvAVL; the module owns every node and keeps no global state, so
 * trees are independent of each other. The node record stays private to the
 * implementation.
 *
 * Some operations write to standard output as part of their behaviour: every
 * single rotation prints a trace line, "RotacaoLL: %d" or "RotacaoRR: %d" (a
 * double rotation prints the two singles it is made of), a rejected duplicate
 * prints "Valor duplicado!!", a missing key prints
 * "valor n\xE3o existe!!" (0xE3 is "a" with a tilde in Windows-1252), and the
 * printers write one line per node. Nothing is ever written to standard error.
 *
 * Results are int flags: 1 for success or true, 0 for failure or false.
 *
 * The header serves C (C99 and later) and C++ alike: the functions have C
 * linkage, though the library itself is written in C++, so a program that
 * links it statically needs the C++ runtime too (the CMake package and
 * pkg-config name it).
 */
#ifndef ARVOREAVL_H
#define ARVOREAVL_H

#ifdef __cplusplus
extern "C" {
#endif

struct NO;

/* A root slot: the place that holds a pointer to the root of a (sub)tree. */
typedef struct NO *ArvAVL;

/* ---- Creation and release ---------------------------------------------- */

/* Returns a new, empty tree, owned by the caller until libera_ArvAVL.
 * Returns null, printing nothing, when the heap is exhausted. */
ArvAVL *cria_ArvAVL(void);

/* Frees every node of the tree and then the handle itself; the handle must
 * not be used afterwards. A null handle is ignored. */
void libera_ArvAVL(ArvAVL *raiz);

/* ---- Changes ----------------------------------------------------------- */

/* Inserts valor, rebalancing on the way back up (one trace line per single
 * rotation). Returns 1 when a node was added. Returns 0, leaving the tree as
 * it was, when valor is already present (after printing "Valor duplicado!!"),
 * when the heap is exhausted (silently) or when raiz is null (silently). */
int insere_ArvAVL(ArvAVL *raiz, int valor);

/* Removes valor, rebalancing on the way back up, and frees one node.
 * Returns 1 when a key was removed. Returns 0, leaving the tree as it was,
 * when valor is absent (after printing "valor n\xE3o existe!!") or when raiz
 * is null (silently). */
int remove_ArvAVL(ArvAVL *raiz, int valor);

/* ---- Queries: read-only, silent, and a null handle counts as empty ------ */

/* Returns 1 when the tree has no node, otherwise 0. */
int estaVazia_ArvAVL(ArvAVL *raiz);

/* Returns the number of nodes. */
int totalNO_ArvAVL(ArvAVL *raiz);

/* Returns the number of levels: 0 when empty, 1 for a single node. This is
 * one more than the root height the printers show, which counts edges. */
int altura_ArvAVL(ArvAVL *raiz);

/* Returns 1 when some node holds valor, otherwise 0. */
int consulta_ArvAVL(ArvAVL *raiz, int valor);

/* Copies the tree in pre-order (node, left, right), the order preOrdem_ArvAVL
 * prints: the i-th node's key into chaves[i] and its stored height, in edges,
 * into alturas[i], for at most capacidade nodes; the caller owns both arrays.
 * Returns the number of nodes in the tree, which exceeds capacidade when not
 * all of them fitted (the first capacidade are written then). Returns 0 for an
 * empty tree or a null handle. */
int preOrdemVetor_ArvAVL(ArvAVL *raiz, int *chaves, int *alturas, int capacidade);

/* What a guided walk tells of each node it reaches, and what it is told
 * back: which children to reach next, as for filhos. */
#define ESQ_ArvAVL 1
#define DIR_ArvAVL 2
typedef int (*Visita_ArvAVL)(int chave, int altura, int filhos, void *contexto);

/* Walks the tree in pre-order from the root, reaching only the nodes the
 * caller asks for: visita is called on each node reached with its key, its
 * stored height, which children it has (ESQ_ArvAVL and DIR_ArvAVL, added)
 * and contexto, and returns which of those children to reach next (0 for
 * none; a missing child asked for is skipped). A walk costs the nodes it
 * reaches, so a caller can read one path or the part of the tree a change
 * touched without copying the rest. visita must not change the tree.
 * Returns the number of nodes reached; 0 for an empty tree or a null
 * handle, visita not called. */
int percorre_ArvAVL(ArvAVL *raiz, Visita_ArvAVL visita, void *contexto);

/* ---- Printers: one line per node on standard output; an empty tree or a
 * null handle prints nothing. Heights are the stored ones, in edges. ------ */

/* Node, left, right: "No <key>: <height>". */
void preOrdem_ArvAVL(ArvAVL *raiz);

/* Left, node, right: "No <key>: H(<height>) fb(<balance factor>)", the
 * factor being the absolute difference of the two child heights. */
void emOrdem_ArvAVL(ArvAVL *raiz);

/* Left, right, node: "<key>". */
void posOrdem_ArvAVL(ArvAVL *raiz);

/* Draws the tree sideways in plain ASCII, one node a line as
 * "<key> H(<height>) fb(<balance factor>)": the right subtree above its node,
 * the left below, edges drawn with "/-- ", "\-- " and "|"; turned a quarter
 * left, the page shows the usual picture. An empty tree or a null handle
 * prints the one line "(arvore vazia)". */
void desenha_ArvAVL(ArvAVL *raiz);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* ARVOREAVL_H */
