/*
 * Test support: capturing what the module prints, trees that free themselves,
 * and running the built programs as child processes.
 */
#ifndef APOIO_H
#define APOIO_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArvoreAVL.h"
#include "captura.h"
#include "verificador.h"

struct LiberaArvore {
    void operator()(ArvAVL *raiz) const {
        libera_ArvAVL(raiz);
    }
};

/* A tree handle owned by the test; freed with libera_ArvAVL. */
using Arvore = std::unique_ptr<ArvAVL, LiberaArvore>;

/* A new tree holding chaves, inserted in order; what the insertions print is
 * dropped. */
Arvore constroi(const std::vector<int> &chaves);

/* What each printer writes for the tree. */
std::string preOrdem(ArvAVL *raiz);
std::string emOrdem(ArvAVL *raiz);
std::string posOrdem(ArvAVL *raiz);

struct Execucao {
    std::string bruta; /* the bytes the child wrote to standard output */
    std::string saida; /* the same with FIM_DE_LINHA read back as "\n" */
    std::string erro;  /* what it wrote to standard error, likewise */
    int status;        /* its exit status, or -1 when it did not exit normally */
};

/* Runs programa with entrada as its whole standard input (so an empty one is
 * at its end at once), and collects what it writes. */
Execucao executa(const std::string &programa, const std::string &entrada);

/* A path of the build as the platform's programs take it. Cross-built tests
 * run under Wine, which sees the build's Unix paths under drive Z:. */
std::string caminhoNativo(const std::string &caminho);

/* The contents of a file, read byte for byte. */
std::string leArquivo(const std::string &caminho);

/* Names each case of a parameterised test after its nome field. */
struct NomeDoCaso {
    template <class Caso> std::string operator()(const testing::TestParamInfo<Caso> &info) const {
        return info.param.nome;
    }
};

#endif /* APOIO_H */
