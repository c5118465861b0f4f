#include "apoio.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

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

namespace {

void escreveArquivo(const std::string &caminho, const std::string &conteudo) {
    std::ofstream arquivo(caminho, std::ios::binary);
    arquivo << conteudo;
}

/* Scratch file names of their own for each run, since ctest runs several
 * test processes at once in the same folder. */
std::string nomeDeRascunho(const std::string &sufixo) {
    static const unsigned long long processo = std::random_device{}();
    static unsigned long long contador = 0;
    return std::string(DIRETORIO_RASCUNHO) + "/execucao-" + std::to_string(processo) + "-" +
           std::to_string(contador++) + sufixo;
}

} // namespace

Execucao executa(const std::string &programa, const std::string &entrada) {
    const std::string arquivoEntrada = nomeDeRascunho(".entrada");
    const std::string arquivoSaida = nomeDeRascunho(".saida");
    const std::string arquivoErro = nomeDeRascunho(".erro");
    escreveArquivo(arquivoEntrada, entrada);
    /* Double quotes suit both the POSIX shell and the Windows one. */
    const std::string comando = "\"" + programa + "\" <\"" + arquivoEntrada + "\" >\"" +
                                arquivoSaida + "\" 2>\"" + arquivoErro + "\"";
    const int status = std::system(comando.c_str());
    Execucao execucao{leArquivo(arquivoSaida), leArquivo(arquivoErro), -1};
#ifdef _WIN32
    execucao.status = status;
#else
    if (status != -1 && WIFEXITED(status)) {
        execucao.status = WEXITSTATUS(status);
    }
#endif
    for (const std::string &arquivo : {arquivoEntrada, arquivoSaida, arquivoErro}) {
        std::remove(arquivo.c_str());
    }
    return execucao;
}

std::string leArquivo(const std::string &caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}
