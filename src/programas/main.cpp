/*
 * avl_demo: builds an AVL tree from the keys 1 to 9, printing it in pre-order
 * after each insertion, pauses for a key press, removes 6 and prints it again.
 * The tree module prints a trace line for every rotation it makes.
 */
#include <cstdio>

#include "ArvoreAVL.h"
#include "console.h"
#include "demonstracao.h"

int main() {
    ArvAVL *avl = cria_ArvAVL();
    if (avl == nullptr) {
        std::fputs("avl_demo: memoria insuficiente para criar a arvore\n", stderr);
        return 1;
    }

    const int N = 9;
    const int dados[N] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < N; i++) {
        demonstraInsercao(avl, dados[i]);
    }

    pausa();

    demonstraRemocao(avl, 6);

    libera_ArvAVL(avl);
    return 0;
}
