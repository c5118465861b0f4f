/*
 * A checker of the tree's invariants that sees the module only through its
 * public header and what it prints, so it holds for any correct module.
 * Shared by the tests and the fuzzer; it needs no test framework.
 *
 * Every function here returns "" when all is well and otherwise a one-line
 * description of the first thing found wrong; callers add which operation
 * sequence led there.
 */
#ifndef VERIFICADOR_H
#define VERIFICADOR_H

#include <set>
#include <string>

#include "ArvoreAVL.h"

/* The two messages of the module, byte for byte ("a" with a tilde is 0xE3). */
extern const std::string VALOR_DUPLICADO;
extern const std::string VALOR_NAO_EXISTE;

/* Rebuilds the tree from its pre-order (a binary search tree is fixed by it)
 * and checks: keys in order and unique, every printed height equal to the
 * true height, the balance bound, the keys equal to modelo, the three queries
 * that count, consulta_ArvAVL for every key and for absent neighbours, the
 * pre-order copied by preOrdemVetor_ArvAVL against the printout, the in-order
 * and post-order printouts, and that queries print nothing. */
std::string verificaArvore(ArvAVL *raiz, const std::set<int> &modelo);

enum class Operacao { Insere, Remove, Consulta };

/* Applies one operation to the tree and to modelo, and checks the module's
 * result and everything it printed against what the model predicts: the
 * message for a duplicate or a missing key, exactly once, or else only
 * well-formed rotation trace lines about keys of the tree (at most one
 * rotation case for an insertion), and silence for a lookup. */
std::string aplicaOperacao(ArvAVL *raiz, std::set<int> &modelo, Operacao operacao, int chave);

/* "insere 5", "remove -3", "consulta 0": for naming a step in a report. */
std::string descreve(Operacao operacao, int chave);

#endif /* VERIFICADOR_H */
