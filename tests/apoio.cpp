#include "apoio.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

Arvore constroi(const std::vector<int> &chaves) {
    Arvore arvore(cria_ArvAVL());
    capturaSaida([&] {
        for (int chave : chaves) {
            insere_ArvAVL(arvore.get(), chave);
        }
    });
    return arvore;
}

std::string preOrdem(ArvAVL *raiz) {
    return capturaSaida([&] { preOrdem_ArvAVL(raiz); });
}

std::string emOrdem(ArvAVL *raiz) {
    return capturaSaida([&] { emOrdem_ArvAVL(raiz); });
}

std::string posOrdem(ArvAVL *raiz) {
    return capturaSaida([&] { posOrdem_ArvAVL(raiz); });
}

Execucao executa(const std::string &comando) {
    Execucao execucao{"", -1};
    FILE *saida = popen(comando.c_str(), "r");
    if (saida == nullptr) {
        return execucao;
    }
    char bloco[4096];
    size_t lidos;
    while ((lidos = std::fread(bloco, 1, sizeof bloco, saida)) > 0) {
        execucao.saida.append(bloco, lidos);
    }
    int status = pclose(saida);
    if (status != -1 && WIFEXITED(status)) {
        execucao.status = WEXITSTATUS(status);
    }
    return execucao;
}

std::string leArquivo(const std::string &caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}
