/*
 * ponte: the tree module as the web page sees it.
 *
 * Every function here has C linkage and is exported to JavaScript by name.
 * The module is reached through ArvoreAVL.h only, so the page runs exactly
 * the code that the console programs run. What the module prints goes to
 * standard output, whose bytes the page's loader receives and decodes as
 * Windows-1252; each function that can print flushes standard output before
 * it returns, so the page has all of a call's text when the call is over.
 *
 * Handles are owned by the page: ponte_cria gives one, ponte_libera takes it
 * back. The words the learner typed are checked by the same code as in
 * avl_shell (entrada.h); the numbers a check or a copy produces wait in lists
 * here, which the page reads in place, until the next call replaces them.
 */
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ArvoreAVL.h"
#include "consultas.h"
#include "demonstracao.h"
#include "entrada.h"
#include "exercicios.h"

namespace {

/* The keys (and heights, for a typed pre-order) of the last check, and the
 * module's nodes of the last copy (its pre-order, or the part of it a guide
 * reached). */
std::vector<int> chaves;
std::vector<int> alturas;
std::vector<int> chavesCopiadas(1024);
std::vector<int> alturasCopiadas(1024);
/* A partial copy's guide, and which children each node copied has. */
std::vector<int> guia;
std::vector<int> filhosCopiados;
uint32_t semente = 0;

/* Why the last check refused its text: the rule's name, and where the bad
 * word lies in the text, in bytes. */
const char *regra = "";
size_t inicio = 0;
size_t tamanho = 0;

/* Hands what the module printed during the call to the page. */
void entregaSaida() {
    std::fflush(stdout);
}

const char *nomeDaRegra(Regra r) {
    switch (r) {
    case Regra::NaoEhInteiro:
        return "nao-inteiro";
    case Regra::ForaDoInt:
        return "fora-do-int";
    case Regra::Quantidade:
        return "quantidade";
    case Regra::Semente:
        return "semente";
    case Regra::FaltaAltura:
        return "falta-altura";
    case Regra::FaltaChave:
        return "falta-chave";
    case Regra::Longa:
        return "longa";
    case Regra::Faixa:
        return "faixa";
    case Regra::Demais:
        return "demais";
    case Regra::Nenhuma:
        break;
    }
    return "";
}

/* Starts a check of the n bytes at texto (a NUL among them stays a byte of
 * its word): clears the lists and the refusal, and refuses a text longer than
 * the page takes. */
bool comecaLeitura(const char *texto, int n, std::string &linha) {
    chaves.clear();
    alturas.clear();
    regra = "";
    inicio = 0;
    tamanho = static_cast<size_t>(n);
    if (tamanho > ENTRADA_MAXIMA) {
        regra = nomeDaRegra(Regra::Longa);
        return false;
    }
    linha.assign(texto, tamanho);
    return true;
}

/* Records a refusal of the whole of texto by rule r. */
int recusaTudo(Regra r) {
    regra = nomeDaRegra(r);
    return -1;
}

/* Records the refusal of a word of a list, found by its place. */
int recusaPalavra(Regra r, const Trecho &trecho) {
    regra = nomeDaRegra(r);
    inicio = trecho.inicio;
    tamanho = trecho.tamanho;
    chaves.clear();
    alturas.clear();
    return -1;
}

/* Copies the node reached i-th (contexto counts them) and reads its guide. */
int copiaNoDaParte(int chave, int altura, int filhos, void *contexto) {
    const size_t i = (*static_cast<size_t *>(contexto))++;
    chavesCopiadas[i] = chave;
    alturasCopiadas[i] = altura;
    filhosCopiados[i] = filhos;
    return i < guia.size() ? guia[i] : 0;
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

/* avl_shell's walks (0 pre-order, 1 in-order, 2 post-order) and its info
 * line, as it prints them. */
EMSCRIPTEN_KEEPALIVE void ponte_percurso(ArvAVL *raiz, int qual) {
    const Percurso percursos[] = {Percurso::Pre, Percurso::Em, Percurso::Pos};
    if (qual < 0 || qual > 2) {
        return;
    }
    imprimePercurso(raiz, percursos[qual]);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_info(ArvAVL *raiz) {
    imprimeInfo(raiz);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_desenha(ArvAVL *raiz) {
    desenha_ArvAVL(raiz);
    entregaSaida();
}

/* Copies the module's pre-order into the two lists that ponte_chavesCopiadas
 * and ponte_alturasCopiadas point to, growing them when the tree has
 * outgrown them, and returns the number of nodes. The page reads the lists
 * in place, so a copy costs no more than the walk. */
EMSCRIPTEN_KEEPALIVE int ponte_copiaPreOrdem(ArvAVL *raiz) {
    const int capacidade = static_cast<int>(chavesCopiadas.size());
    const int total =
        preOrdemVetor_ArvAVL(raiz, chavesCopiadas.data(), alturasCopiadas.data(), capacidade);
    if (total <= capacidade) {
        return total;
    }
    chavesCopiadas.resize(2 * static_cast<size_t>(total));
    alturasCopiadas.resize(2 * static_cast<size_t>(total));
    return preOrdemVetor_ArvAVL(raiz, chavesCopiadas.data(), alturasCopiadas.data(),
                                static_cast<int>(chavesCopiadas.size()));
}

/* ---- Part of the tree, as the page asks for it --------------------------------
 *
 * The page checks each action where it can have changed the tree: it writes
 * into the guide, one number a node in the pre-order it expects, which of
 * that node's children to reach (the bits of percorre_ArvAVL), and
 * ponte_copiaParte walks the module's tree by it, copying each node reached
 * (key, stored height, the children it has) into the three lists of the
 * copy. Should the module's tree differ from what the page expects, the
 * guide's numbers fall on other nodes; the walk then goes no further than
 * the guide is long: each of its numbers opens at most two children, so a
 * walk reaches at most twice as many nodes as the guide has, and one. */

/* The guide for n nodes, for the page to fill. */
EMSCRIPTEN_KEEPALIVE int *ponte_guia(int n) {
    guia.assign(static_cast<size_t>(n), 0);
    return guia.data();
}

/* Walks the tree by the guide; returns the number of nodes copied. */
EMSCRIPTEN_KEEPALIVE int ponte_copiaParte(ArvAVL *raiz) {
    const size_t capacidade = 2 * guia.size() + 1;
    if (chavesCopiadas.size() < capacidade) {
        chavesCopiadas.resize(capacidade);
        alturasCopiadas.resize(capacidade);
    }
    filhosCopiados.resize(chavesCopiadas.size());
    size_t vistos = 0;
    return percorre_ArvAVL(raiz, copiaNoDaParte, &vistos);
}

EMSCRIPTEN_KEEPALIVE const int *ponte_filhosCopiados() {
    return filhosCopiados.data();
}

EMSCRIPTEN_KEEPALIVE const int *ponte_chavesCopiadas() {
    return chavesCopiadas.data();
}

EMSCRIPTEN_KEEPALIVE const int *ponte_alturasCopiadas() {
    return alturasCopiadas.data();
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

/* avl_shell's own lines around the module's text: before a random batch, an
 * insertion or a removal, and its answer to a look-up (esta: 1 or 0). */
EMSCRIPTEN_KEEPALIVE void ponte_anunciaSemente(uint32_t s) {
    anunciaSemente(s);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_anunciaInsercao(int chave) {
    anunciaInsercao(chave);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_anunciaRemocao(int chave) {
    anunciaRemocao(chave);
    entregaSaida();
}

EMSCRIPTEN_KEEPALIVE void ponte_respondeConsulta(int chave, int esta) {
    respondeConsulta(chave, esta != 0);
    entregaSaida();
}

/* ---- What the learner typed -------------------------------------------------
 *
 * Each check takes the text's bytes and their number, and returns how many
 * numbers it put in the lists, or -1 when the text is refused; then the
 * lists are empty, ponte_regra names the rule of entrada.h the text broke
 * (as nomeDaRegra spells it) and ponte_inicio and ponte_tamanho give the
 * bad word's place in the text, in bytes (the whole text, for a rule about
 * all of it). */

EMSCRIPTEN_KEEPALIVE int ponte_entradaMaxima() {
    return static_cast<int>(ENTRADA_MAXIMA);
}

/* Keys and ranges (a..b) separated by blanks or commas, at most maximo
 * keys in all. */
EMSCRIPTEN_KEEPALIVE int ponte_leChaves(const char *texto, int n, int maximo) {
    std::string linha;
    if (!comecaLeitura(texto, n, linha)) {
        return -1;
    }
    const std::vector<Trecho> lugares = trechos(linha, ",");
    if (lugares.empty()) {
        return recusaTudo(Regra::FaltaChave);
    }
    const std::vector<std::string> p = palavras(linha, ",");
    const Recusa recusa = leListaDeChaves(p, 0, chaves, maximo);
    if (recusa.regra != Regra::Nenhuma) {
        return recusaPalavra(recusa.regra, lugares[recusa.palavra]);
    }
    return static_cast<int>(chaves.size());
}

/* A random batch's size, as typed, from 1 to maximo; 1 and the size in the
 * list when good. */
EMSCRIPTEN_KEEPALIVE int ponte_leQuantidade(const char *texto, int n, int maximo) {
    int quantidade = 0;
    std::string palavra;
    if (!comecaLeitura(texto, n, palavra)) {
        return -1;
    }
    if (leQuantidade(palavra, quantidade, maximo) != Regra::Nenhuma) {
        return recusaTudo(Regra::Quantidade);
    }
    chaves.push_back(quantidade);
    return 1;
}

/* A seed, as typed; 1 when good, the seed then given by ponte_semente. */
EMSCRIPTEN_KEEPALIVE int ponte_leSemente(const char *texto, int n) {
    std::string palavra;
    if (!comecaLeitura(texto, n, palavra)) {
        return -1;
    }
    if (leSemente(palavra, semente) != Regra::Nenhuma) {
        return recusaTudo(Regra::Semente);
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE uint32_t ponte_semente() {
    return semente;
}

/* A tree typed as its pre-order with heights: keys in one list, heights in
 * the other. */
EMSCRIPTEN_KEEPALIVE int ponte_lePreOrdem(const char *texto, int n) {
    std::string linha;
    if (!comecaLeitura(texto, n, linha)) {
        return -1;
    }
    const Recusa recusa = lePreOrdem(linha, chaves, alturas);
    if (recusa.regra != Regra::Nenhuma) {
        return recusaPalavra(recusa.regra, trechos(linha, SEPARADORES_PRE_ORDEM)[recusa.palavra]);
    }
    return static_cast<int>(chaves.size());
}

EMSCRIPTEN_KEEPALIVE const char *ponte_regra() {
    return regra;
}

EMSCRIPTEN_KEEPALIVE int ponte_inicio() {
    return static_cast<int>(inicio);
}

EMSCRIPTEN_KEEPALIVE int ponte_tamanho() {
    return static_cast<int>(tamanho);
}

/* ---- Seeded keys -------------------------------------------------------------- */

/* The keys of a random batch, as avl_shell's aleatorio draws them. */
EMSCRIPTEN_KEEPALIVE int ponte_chavesAleatorias(int quantidade, uint32_t s) {
    alturas.clear();
    chaves = chavesAleatorias(quantidade, s);
    return static_cast<int>(chaves.size());
}

/* One candidate practice exercise: the tree's keys, then the action's. */
EMSCRIPTEN_KEEPALIVE int ponte_exercicio(uint32_t s, int nivel, int indice, int tentativa) {
    alturas.clear();
    chaves = chavesDoExercicio(s, nivel, indice, tentativa);
    return static_cast<int>(chaves.size());
}

/* The lists of the last check or draw, which the page reads in place. */
EMSCRIPTEN_KEEPALIVE const int *ponte_chavesDaLista() {
    return chaves.data();
}

EMSCRIPTEN_KEEPALIVE const int *ponte_alturasDaLista() {
    return alturas.data();
}

} // extern "C"
