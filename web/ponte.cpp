/*
 * ponte: the tree module as the web page sees it.
 *
 * Every function here has C linkage and is exported to JavaScript by name.
 * The module is reached through ArvoreAVL.h only, so the page runs exactly
 * the code that the console programs run. What the module prints goes to
 * standard output, whose bytes the page's loader receives one by one and
 * decodes as Windows-1252; each function that can print flushes standard
 * output before it returns, so the page has all of a call's text when the call
 * is over.
 *
 * Handles are owned by the page: ponte_cria gives one, ponte_libera takes it
 * back. The words the learner typed are checked by the same code as in
 * avl_shell (entrada.h); the keys they hold, or the keys of a random batch,
 * wait in a list here until the next check replaces them.
 */
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ArvoreAVL.h"
#include "demonstracao.h"
#include "entrada.h"

namespace {

std::vector<int> chaves;
std::string erro;
std::string mostrada;

/* Hands what the module printed during the call to the page. */
void entregaSaida() {
    std::fflush(stdout);
}

} // namespace

extern "C" {

/* ---- Trees ----------------------------------------------------------------- */

EMSCRIPTEN_KEEPALIVE ArvAVL *ponte_cria() {
    return cria_ArvAVL();
}

EMSCRIPTEN_KEEPALIVE void ponte_libera(ArvAVL *raiz) {
    libera_ArvAVL(raiz);
}

EMSCRIPTEN_KEEPALIVE int ponte_insere(ArvAVL *raiz, int valor) {
    const int resultado = insere_ArvAVL(raiz, valor);
    entregaSaida();
    return resultado;
}

EMSCRIPTEN_KEEPALIVE int ponte_remove(ArvAVL *raiz, int valor) {
    const int resultado = remove_ArvAVL(raiz, valor);
    entregaSaida();
    return resultado;
}

EMSCRIPTEN_KEEPALIVE int ponte_consulta(ArvAVL *raiz, int valor) {
    return consulta_ArvAVL(raiz, valor);
}

EMSCRIPTEN_KEEPALIVE int ponte_estaVazia(ArvAVL *raiz) {
    return estaVazia_ArvAVL(raiz);
}

EMSCRIPTEN_KEEPALIVE int ponte_totalNO(ArvAVL *raiz) {
    return totalNO_ArvAVL(raiz);
}

EMSCRIPTEN_KEEPALIVE int ponte_altura(ArvAVL *raiz) {
    return altura_ArvAVL(raiz);
}

EMSCRIPTEN_KEEPALIVE void ponte_preOrdem(ArvAVL *raiz) {
    preOrdem_ArvAVL(raiz);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_emOrdem(ArvAVL *raiz) {
    emOrdem_ArvAVL(raiz);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_posOrdem(ArvAVL *raiz) {
    posOrdem_ArvAVL(raiz);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_desenha(ArvAVL *raiz) {
    desenha_ArvAVL(raiz);
    entregaSaida();
}

/* avl_demo's block of text around one insertion or the removal. */
EMSCRIPTEN_KEEPALIVE void ponte_demonstraInsercao(ArvAVL *raiz, int valor) {
    demonstraInsercao(raiz, valor);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_demonstraRemocao(ArvAVL *raiz, int valor) {
    demonstraRemocao(raiz, valor);
    entregaSaida();
}

/* ---- What the learner typed -------------------------------------------------
 *
 * Each check returns the number of keys it put in the list, or -1 when a word
 * is bad; then the list is empty and ponte_erro says what is wrong.
 */

/* Keys separated by blanks or commas. */
EMSCRIPTEN_KEEPALIVE int ponte_leChaves(const char *texto) {
    chaves.clear();
    erro.clear();
    const std::string linha = texto;
    if (linha.size() > ENTRADA_MAXIMA) {
        erro = "entrada longa demais (mais de " + std::to_string(ENTRADA_MAXIMA) + " bytes)";
        return -1;
    }
    const std::vector<std::string> p = palavras(linha, ",");
    if (p.empty()) {
        erro = "falta a chave: digite uma ou mais, separadas por espaco ou virgula";
        return -1;
    }
    erro = leListaDeChaves(p, 0, chaves);
    return erro.empty() ? static_cast<int>(chaves.size()) : -1;
}

/* A random batch: its size N and its seed, both as typed. */
EMSCRIPTEN_KEEPALIVE int ponte_leAleatorio(const char *quantidade, const char *semente) {
    chaves.clear();
    int n = 0;
    uint32_t s = 0;
    erro = leQuantidade(quantidade, n);
    if (erro.empty()) {
        erro = leSemente(semente, s);
    }
    if (!erro.empty()) {
        return -1;
    }
    chaves = chavesAleatorias(n, s);
    return static_cast<int>(chaves.size());
}

/* The i-th key of the list, or 0 outside it. */
EMSCRIPTEN_KEEPALIVE int ponte_chave(int i) {
    if (i < 0 || static_cast<size_t>(i) >= chaves.size()) {
        return 0;
    }
    return chaves[static_cast<size_t>(i)];
}

EMSCRIPTEN_KEEPALIVE const char *ponte_erro() {
    return erro.c_str();
}

/* A word quoted as the messages above quote it. */
EMSCRIPTEN_KEEPALIVE const char *ponte_mostra(const char *palavra) {
    mostrada = mostra(palavra);
    return mostrada.c_str();
}

} // extern "C"
