/*
 * The module from C++: the handle held by a std::unique_ptr that frees it.
 */
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "ArvoreAVL.h"

int main() {
    const std::unique_ptr<ArvAVL, void (*)(ArvAVL *)> arvore(cria_ArvAVL(), libera_ArvAVL);
    if (!arvore) {
        std::fputs("exemplo: memoria insuficiente\n", stderr);
        return 1;
    }
    for (int chave : {10, 20, 30, 25}) {
        insere_ArvAVL(arvore.get(), chave);
    }
    remove_ArvAVL(arvore.get(), 10);
    desenha_ArvAVL(arvore.get());
    std::printf("25 %s\n", consulta_ArvAVL(arvore.get(), 25) ? "esta na arvore" : "nao esta");
    return 0;
}
