/*
 * Prints the tree's look-ups and the announcement lines to standard output, asking the module for
 * every answer and walk.
 */
#include "consultas.h"

#include <cstdio>

void imprimePercurso(ArvAVL *arvore, Percurso percurso) {
    // Returning here keeps an empty tree from reaching the walk printers, so just one line comes
    // out.
    if (estaVazia_ArvAVL(arvore)) {
        std::puts("(arvore vazia)");
        return;
    }
    switch (percurso) {
    case Percurso::Pre:
        preOrdem_ArvAVL(arvore);
        break;
    case Percurso::Em:
        emOrdem_ArvAVL(arvore);
        break;
    case Percurso::Pos:
        posOrdem_ArvAVL(arvore);
        break;
    }
}

void imprimeInfo(ArvAVL *arvore) {
    std::printf("vazia: %s, nos: %d, niveis: %d\n", estaVazia_ArvAVL(arvore) ? "sim" : "nao",
                totalNO_ArvAVL(arvore), altura_ArvAVL(arvore));
}

void anunciaSemente(uint32_t semente) {
    // unsigned long has at least 32 bits everywhere, so %lu matches the cast and 4294967295 prints
    // whole.
    std::printf("semente: %lu\n", static_cast<unsigned long>(semente));
}

void anunciaInsercao(int chave) {
    std::printf("Inserindo: %d\n", chave);
}

void anunciaRemocao(int chave) {
    std::printf("Removendo: %d\n", chave);
}

void respondeConsulta(int chave, bool esta) {
    std::printf("%d: %s\n", chave, esta ? "esta na arvore" : "nao esta na arvore");
}
