/*
 * entrada: what the learner may type, decided once for avl_shell and the web
 * page, so that the two accept the same keys and draw the same random ones.
 *
 * Each check returns "" when the word is good (and stores its value) or a
 * message in Portuguese that names the word, quoted by mostra.
 */
#ifndef ENTRADA_H
#define ENTRADA_H

#include <cstdint>
#include <string>
#include <vector>

/* The longest input taken, in bytes (a line of avl_shell, the page's key
 * field); longer input is refused whole. */
const size_t ENTRADA_MAXIMA = 65536;

/* The most keys one random batch may insert. */
const int ALEATORIO_MAXIMO = 1000;

/* Random keys run from 0 to this less 1. */
const uint32_t CHAVES_ALEATORIAS = 1000;

/* Splits linha at blanks (space, tab, CR, VT, FF) and at the characters of
 * separadores besides; empty words are dropped. */
std::vector<std::string> palavras(const std::string &linha, const char *separadores = "");

/* A word as a message shows it: quoted, with bytes that are not printable
 * ASCII written as \xHH, and cut short when long. */
std::string mostra(const std::string &palavra);

/* A key is a decimal int: an optional sign, then digits only, from INT_MIN to
 * INT_MAX. */
std::string leChave(const std::string &palavra, int &chave);

/* Reads every word from palavras[primeira] on as a key, appending them to
 * chaves in order. At the first bad word it returns its message and leaves
 * chaves as it was, so that no key of a bad line is used. */
std::string leListaDeChaves(const std::vector<std::string> &palavras, size_t primeira,
                            std::vector<int> &chaves);

/* A random batch's size, from 1 to ALEATORIO_MAXIMO. */
std::string leQuantidade(const std::string &palavra, int &quantidade);

/* A seed, from 0 to UINT32_MAX. */
std::string leSemente(const std::string &palavra, uint32_t &semente);

/* The keys a random batch of quantidade keys inserts for semente: the same on
 * every platform, since std::mt19937 and this reduction of its output are. */
std::vector<int> chavesAleatorias(int quantidade, uint32_t semente);

#endif /* ENTRADA_H */
