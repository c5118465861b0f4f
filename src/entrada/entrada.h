/*
 * entrada: what the learner may type, decided once for avl_shell and the web
 * page, so that the two accept the same keys and draw the same random ones.
 *
 * A check says which rule a word broke (Regra), not how to say so: avl_shell
 * words it with mensagem, in its console's plain ASCII, and the web page in
 * each of its languages.
 */
#ifndef ENTRADA_H
#define ENTRADA_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/* The longest input taken, in bytes (a line of avl_shell, a field of the
 * page); longer input is refused whole. */
const size_t ENTRADA_MAXIMA = 65536;

/* The most keys one line of avl_shell may give (a range gives many). */
const int CHAVES_MAXIMAS = 100000;

/* The most keys one random batch may insert. */
const int ALEATORIO_MAXIMO = 1000;

/* Random keys run from 0 to this less 1, for a batch of up to
 * ALEATORIO_MAXIMO keys (all that avl_shell takes); a larger batch (the web
 * page's) draws from ten times as many keys as it inserts, so that nearly
 * every key is new and N keys give about N nodes. */
const uint32_t CHAVES_ALEATORIAS = 1000;
const uint32_t CHAVES_POR_CHAVE_SORTEADA = 10;

/* The rule a word broke. */
enum class Regra {
    Nenhuma,      /* the word is good */
    NaoEhInteiro, /* a key that is not a decimal integer */
    ForaDoInt,    /* a decimal key beyond the range of int */
    Quantidade,   /* a random batch's size outside 1 to ALEATORIO_MAXIMO */
    Semente,      /* a seed outside 0 to UINT32_MAX */
    FaltaAltura,  /* a typed pre-order's key that has no height */
    FaltaChave,   /* a list of keys with no key in it */
    Longa,        /* a text longer than ENTRADA_MAXIMA bytes, refused whole */
    Faixa,        /* a range that is not two decimal keys around "..", as 1..9 */
    Demais        /* a list that would give more keys than its caller takes */
};

/* Which word of a list broke which rule; regra is Nenhuma when none did. */
struct Recusa {
    Regra regra;
    size_t palavra;
};

/* Where a word lies in its line, in bytes. */
struct Trecho {
    size_t inicio;
    size_t tamanho;
};

/* The words of linha, split at blanks (space, tab, CR, VT, FF) and at the
 * characters of separadores besides; empty words are dropped. */
std::vector<Trecho> trechos(const std::string &linha, const char *separadores = "");

/* The same words as text. */
std::vector<std::string> palavras(const std::string &linha, const char *separadores = "");

/* A word as avl_shell's messages show it: quoted, with bytes that are not
 * printable ASCII written as \xHH, and cut short when long. */
std::string mostra(const std::string &palavra);

/* avl_shell's message for a word that broke regra (for FaltaChave, the
 * command that lacks its keys; for Longa, no word: the text is not kept;
 * for Demais, the word that passed the limit, CHAVES_MAXIMAS). */
std::string mensagem(Regra regra, const std::string &palavra);

/* A key is a decimal int: an optional sign, then digits only, from INT_MIN to
 * INT_MAX. */
Regra leChave(const std::string &palavra, int &chave);

/* Reads every word from palavras[primeira] on as a key or a range of keys,
 * appending them to chaves in order. A range a..b gives every key from a to
 * b, ascending when a <= b and descending when a > b (5..1 is 5 4 3 2 1).
 * A list that would give more than maximo keys in all is refused at the
 * word that passes it (Demais), before any range is spelled out, so a huge
 * range costs nothing. At the first bad word it says which one and leaves
 * chaves as it was, so that no key of a bad line is used. */
Recusa leListaDeChaves(const std::vector<std::string> &palavras, size_t primeira,
                       std::vector<int> &chaves, int maximo = CHAVES_MAXIMAS);

/* A random batch's size, from 1 to maximo: avl_shell's ALEATORIO_MAXIMO,
 * or the bound of a caller that holds larger sessions. */
Regra leQuantidade(const std::string &palavra, int &quantidade, int maximo = ALEATORIO_MAXIMO);

/* A seed, from 0 to UINT32_MAX. */
Regra leSemente(const std::string &palavra, uint32_t &semente);

/* A tree typed as its pre-order with heights: "No 5: 1" lines, or just keys
 * and heights, separated by blanks, colons, commas or line breaks; the word
 * "No" may stand before each pair. A tree of n keys has no height above
 * n - 1, so a key followed by no number, or by one that cannot be a height
 * (as in "59 41 25", keys typed without their heights), has no height.
 * Fills chaves and alturas, or says which word is bad (for FaltaAltura, the
 * first key without a height) and leaves them empty. The words are those of
 * trechos(texto, SEPARADORES_PRE_ORDEM). */
extern const char SEPARADORES_PRE_ORDEM[];
Recusa lePreOrdem(const std::string &texto, std::vector<int> &chaves, std::vector<int> &alturas);

/* How many keys a random batch of quantidade keys draws from (from 0 on). */
uint32_t faixaAleatoria(int quantidade);

/* The keys a random batch of quantidade keys inserts for semente: the same on
 * every platform, since std::mt19937 and this reduction of its output are. */
std::vector<int> chavesAleatorias(int quantidade, uint32_t semente);

#endif /* ENTRADA_H */
