/*
 * Turns typed text into checked numbers and draws repeatable random keys. A line is split by
 * palavras, then its words go to leChave, leListaDeChaves, leQuantidade or leSemente, which rely
 * on leInteiro for parsing and range checking and differ in bounds and wording. An empty string
 * means success, and the caller's output argument changes just in that case. No state is kept
 * between calls.
 */
#include "entrada.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

bool ehEspaco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// NaoNumero covers an empty word, a lone sign and a stray character; ForaDoIntervalo means
// well-formed digits whose value misses the bounds. leChave words the two apart, while
// leQuantidade and leSemente merge them.
enum class Leitura { Ok, NaoNumero, ForaDoIntervalo };

/* Reads texto as a decimal integer (an optional sign, then digits only) that
 * must lie from minimo to maximo. Stops adding digits once past maximo in
 * size, so no value wraps around. */
Leitura leInteiro(const std::string &texto, long long minimo, long long maximo, long long &valor) {
    size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        i++;
    }
    if (i == texto.size()) {
        return Leitura::NaoNumero;
    }
    const long long TETO = 1LL << 40; /* far beyond any bound used here */
    long long magnitude = 0;
    for (; i < texto.size(); i++) {
        if (texto[i] < '0' || texto[i] > '9') {
            return Leitura::NaoNumero;
        }
        // Digits past the ceiling are still checked but no longer added, so a long run ending in a
        // letter is NaoNumero, not ForaDoIntervalo. The product starts from a value below 2^40, so
        // it stays near 1.1e13 at most, well inside long long.
        if (magnitude < TETO) {
            magnitude = magnitude * 10 + (texto[i] - '0');
        }
    }
    valor = negativo ? -magnitude : magnitude;
    if (valor < minimo || valor > maximo) {
        return Leitura::ForaDoIntervalo;
    }
    return Leitura::Ok;
}

} // namespace

std::vector<std::string> palavras(const std::string &linha, const char *separadores) {
    std::vector<std::string> resultado;
    std::string atual;
    for (char c : linha) {
        // strchr also matches the terminator of separadores, so without the test for '\0' a zero
        // byte in linha would split a word.
        if (ehEspaco(c) || (c != '\0' && std::strchr(separadores, c) != nullptr)) {
            if (!atual.empty()) {
                resultado.push_back(atual);
                atual.clear();
            }
        } else {
            atual += c;
        }
    }
    if (!atual.empty()) {
        resultado.push_back(atual);
    }
    return resultado;
}

std::string mostra(const std::string &palavra) {
    const size_t LIMITE = 40;
    std::string texto = "'";
    for (size_t i = 0; i < palavra.size() && i < LIMITE; i++) {
        const unsigned char c = static_cast<unsigned char>(palavra[i]);
        // The backslash is escaped too, so that a typed \x41 cannot be mistaken for an escaped
        // byte.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            texto += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            texto += escape;
        }
    }
    texto += palavra.size() > LIMITE ? "...'" : "'";
    return texto;
}

std::string leChave(const std::string &palavra, int &chave) {
    long long valor = 0;
    switch (leInteiro(palavra, INT_MIN, INT_MAX, valor)) {
    case Leitura::NaoNumero:
        return "chave invalida " + mostra(palavra) + ": nao e um inteiro decimal";
    case Leitura::ForaDoIntervalo:
        return "chave fora do intervalo de int " + mostra(palavra);
    case Leitura::Ok:
        break;
    }
    chave = static_cast<int>(valor);
    return "";
}

std::string leListaDeChaves(const std::vector<std::string> &palavras, size_t primeira,
                            std::vector<int> &chaves) {
    std::vector<int> lidas;
    for (size_t i = primeira; i < palavras.size(); i++) {
        int chave = 0;
        const std::string erro = leChave(palavras[i], chave);
        if (!erro.empty()) {
            return erro;
        }
        lidas.push_back(chave);
    }
    chaves.insert(chaves.end(), lidas.begin(), lidas.end());
    return "";
}

std::string leQuantidade(const std::string &palavra, int &quantidade) {
    long long valor = 0;
    if (leInteiro(palavra, 1, ALEATORIO_MAXIMO, valor) != Leitura::Ok) {
        return "N invalido " + mostra(palavra) + ": deve ir de 1 a " +
               std::to_string(ALEATORIO_MAXIMO);
    }
    quantidade = static_cast<int>(valor);
    return "";
}

std::string leSemente(const std::string &palavra, uint32_t &semente) {
    long long valor = 0;
    if (leInteiro(palavra, 0, UINT32_MAX, valor) != Leitura::Ok) {
        return "semente invalida " + mostra(palavra) + ": deve ir de 0 a " +
               std::to_string(UINT32_MAX);
    }
    semente = static_cast<uint32_t>(valor);
    return "";
}

std::vector<int> chavesAleatorias(int quantidade, uint32_t semente) {
    std::mt19937 gerador(semente);
    std::vector<int> chaves;
    for (int i = 0; i < quantidade; i++) {
        // The remainder is below 1000, so it fits int. Keys can repeat, and for one seed a shorter
        // batch is the start of a longer one.
        chaves.push_back(static_cast<int>(gerador() % CHAVES_ALEATORIAS));
    }
    return chaves;
}
