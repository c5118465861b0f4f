/*
 * libFuzzer target: the input bytes are a program of operations on one tree
 * and one std::set, and every step is checked against the set, results and
 * messages first and then every invariant of the tree.
 *
 * Each operation starts with a command byte c:
 *   c & 3         0 insert, 1 remove, 2 look up, 3 check the tree only;
 *   c & 4         clear: the key is c >> 3, less 16 (a small range from -16
 *                 to 15, where duplicates and misses are common);
 *                 set: the key is the next four bytes, little-endian, so any
 *                 int, the extremes included (missing bytes count as 0).
 * Any problem is reported on standard error and ends the run with abort(),
 * which libFuzzer records as a finding.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "ArvoreAVL.h"
#include "verificador.h"

namespace {

[[noreturn]] void relata(size_t passo, const std::string &operacao, const std::string &erro) {
    std::fprintf(stderr, "fuzz_arvore: step %zu (%s): %s\n", passo, operacao.c_str(), erro.c_str());
    std::abort();
}

int leChave(uint8_t comando, const uint8_t *dados, size_t tamanho, size_t &i) {
    if ((comando & 4) == 0) {
        return (comando >> 3) - 16;
    }
    uint32_t bits = 0;
    for (int byte = 0; byte < 4; byte++) {
        const uint32_t valor = i < tamanho ? dados[i++] : 0;
        bits |= valor << (8 * byte);
    }
    int chave;
    std::memcpy(&chave, &bits, sizeof chave);
    return chave;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
    ArvAVL *raiz = cria_ArvAVL();
    if (raiz == nullptr) {
        return 0;
    }
    std::set<int> modelo;
    size_t passo = 0;
    for (size_t i = 0; i < tamanho;) {
        const uint8_t comando = dados[i++];
        const int chave = leChave(comando, dados, tamanho, i);
        passo++;
        std::string erro;
        std::string descricao = "check";
        if ((comando & 3) != 3) {
            const Operacao operacao = (comando & 3) == 0   ? Operacao::Insere
                                      : (comando & 3) == 1 ? Operacao::Remove
                                                           : Operacao::Consulta;
            descricao = descreve(operacao, chave);
            erro = aplicaOperacao(raiz, modelo, operacao, chave);
        }
        if (erro.empty()) {
            erro = verificaArvore(raiz, modelo);
        }
        if (!erro.empty()) {
            relata(passo, descricao, erro);
        }
    }
    libera_ArvAVL(raiz);
    return 0;
}
