/*
 * Builds trees with their output swallowed, turns the module's printers into strings, and runs
 * programs through the shell with their standard streams tied to scratch files. executa writes the
 * input file, runs the command, reads both outputs back and only then deletes the three files.
 */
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
    // Binary mode passes line ends to the child unchanged; the stream's destructor flushes and
    // closes the file before executa starts the command.
    std::ofstream arquivo(caminho, std::ios::binary);
    arquivo << conteudo;
}

/* Scratch file names of their own for each run, since ctest runs several
 * test processes at once in the same folder. */
std::string nomeDeRascunho(const std::string &sufixo) {
    static const unsigned long long processo = std::random_device{}();
    // Advances on each call, so the first executa gets names ending in -0.entrada, -1.saida and
    // -2.erro.
    static unsigned long long contador = 0;
    return caminhoNativo(std::string(DIRETORIO_RASCUNHO) + "/execucao-" + std::to_string(processo) +
                         "-" + std::to_string(contador++) + sufixo);
}

/* The exit status from what std::system returned. */
int statusDeSaida(int retorno) {
#ifdef _WIN32
    return retorno;
#else
    // POSIX system returns a wait status, not the exit code, and -1 when no child could be made,
    // so that is ruled out before the macros decode it.
    return retorno != -1 && WIFEXITED(retorno) ? WEXITSTATUS(retorno) : -1;
#endif
}

} // namespace

std::string caminhoNativo(const std::string &caminho) {
#ifdef _WIN32
    // Only a leading slash gets the drive: "/tmp/a" becomes "Z:\tmp\a". A converted path passes
    // through unchanged, which leArquivo needs because scratch names arrive already converted.
    std::string nativo = caminho.rfind('/', 0) == 0 ? "Z:" + caminho : caminho;
    for (char &c : nativo) {
        if (c == '/') {
            c = '\\';
        }
    }
    return nativo;
#else
    return caminho;
#endif
}

Execucao executa(const std::string &programa, const std::string &entrada) {
    const std::string arquivoEntrada = nomeDeRascunho(".entrada");
    const std::string arquivoSaida = nomeDeRascunho(".saida");
    const std::string arquivoErro = nomeDeRascunho(".erro");
    escreveArquivo(arquivoEntrada, entrada);
    /* Double quotes suit both the POSIX shell and the Windows one, which wants
     * one more pair around the whole line. */
    std::string comando = "\"" + caminhoNativo(programa) + "\" <\"" + arquivoEntrada + "\" >\"" +
                          arquivoSaida + "\" 2>\"" + arquivoErro + "\"";
#ifdef _WIN32
    comando = "\"" + comando + "\"";
#endif
    const int status = statusDeSaida(std::system(comando.c_str()));
    const std::string bruta = leArquivo(arquivoSaida);
    Execucao execucao{bruta, semFimDeLinha(bruta), semFimDeLinha(leArquivo(arquivoErro)), status};
    for (const std::string &arquivo : {arquivoEntrada, arquivoSaida, arquivoErro}) {
        std::remove(arquivo.c_str());
    }
    return execucao;
}

std::string leArquivo(const std::string &caminho) {
    std::ifstream arquivo(caminhoNativo(caminho), std::ios::binary);
    std::ostringstream conteudo;
    // A missing or empty file inserts no characters, so both give an empty string.
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}
