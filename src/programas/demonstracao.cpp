/*
 * Frames each tree change on standard output: the announcement comes before the module call, so
 * any trace lines fall between it and the pre-order print.
 */
#include "demonstracao.h"

#include <cstdio>

namespace {

void imprimeSeparador() {
    std::puts("========================");
}

} // namespace

void demonstraInsercao(ArvAVL *avl, int valor) {
    imprimeSeparador();
    std::printf("Inserindo: %d\n", valor);
    insere_ArvAVL(avl, valor);
    preOrdem_ArvAVL(avl);
    std::printf("\n\n");
}

void demonstraRemocao(ArvAVL *avl, int valor) {
    imprimeSeparador();
    std::printf("Removendo %d\n", valor);
    remove_ArvAVL(avl, valor);
    std::printf("\nAVL tree:\n");
    preOrdem_ArvAVL(avl);
    std::printf("\n\n");
}
