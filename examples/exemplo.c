/*
 * The module from C: every operation once. Builds against the installed
 * package, through pkg-config, or with the source tree as a subdirectory.
 */
#include <stdio.h>

#include "ArvoreAVL.h"

int main(void) {
    ArvAVL *arvore = cria_ArvAVL();
    if (arvore == NULL) {
        fputs("exemplo: memoria insuficiente\n", stderr);
        return 1;
    }
    printf("vazia: %d\n", estaVazia_ArvAVL(arvore));
    for (int chave = 1; chave <= 7; chave++) {
        insere_ArvAVL(arvore, chave); /* rotations print their trace lines */
    }
    remove_ArvAVL(arvore, 4); /* the root, with two children: 5 moves up */
    remove_ArvAVL(arvore, 4); /* absent now: the module says so */
    printf("nos: %d, niveis: %d, tem 3: %d, tem 4: %d, vazia: %d\n", totalNO_ArvAVL(arvore),
           altura_ArvAVL(arvore), consulta_ArvAVL(arvore, 3), consulta_ArvAVL(arvore, 4),
           estaVazia_ArvAVL(arvore));
    preOrdem_ArvAVL(arvore);
    {
        int chaves[8];
        int alturas[8];
        const int total = preOrdemVetor_ArvAVL(arvore, chaves, alturas, 8);
        fputs("copia:", stdout);
        for (int i = 0; i < total && i < 8; i++) {
            printf(" %d:%d", chaves[i], alturas[i]);
        }
        putchar('\n');
    }
    emOrdem_ArvAVL(arvore);
    posOrdem_ArvAVL(arvore);
    desenha_ArvAVL(arvore);
    libera_ArvAVL(arvore);
    return 0;
}
