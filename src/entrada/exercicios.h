/*
 * exercicios: the practice's seeded exercises, drawn once for every platform
 * from std::mt19937, so that a seed names the same set on the web page as
 * anywhere else this generator is built.
 */
#ifndef EXERCICIOS_H
#define EXERCICIOS_H

#include <cstdint>
#include <vector>

/* One candidate practice exercise for a seed, a level (1 and 2: an insertion,
 * 3: a removal), the exercise's place in its set and the attempt: the keys of
 * a tree, in an order whose insertion turns nothing, then the key of the
 * action as the last element. Keys run from 1 to 99. The same arguments give
 * the same keys on every platform; the page tries one attempt after another
 * until the module's answer for the action is the kind the place asks for. */
std::vector<int> chavesDoExercicio(uint32_t semente, int nivel, int indice, int tentativa);

#endif /* EXERCICIOS_H */
