/*
 * Checks typed keys, ranges, batch sizes, seeds and pre-order listings, and draws repeatable
 * random keys. Text is cut into words by trechos and palavras, whose indices agree, and a failed
 * list check returns the index of the bad word, so a caller can find its place in the line. The
 * single-word readers go through leInteiro and return a Regra, which mensagem can turn into text.
 * A refused list adds no keys to the caller's vectors, and nothing is kept between calls.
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
        // Adding stops at 2^40, beyond both INT_MAX and UINT32_MAX, so a frozen magnitude still
        // fails the range test. The scan goes on in order to reject a later non-digit.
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

std::vector<Trecho> trechos(const std::string &linha, const char *separadores) {
    std::vector<Trecho> resultado;
    size_t inicio = 0;
    // Runs one step past the last byte and treats the end as a blank, so the last word is closed
    // by the same branch as the others. For "ab,c" split at commas, i = 2 stores {0, 2} and i = 4,
    // the end, stores {3, 1}.
    for (size_t i = 0; i <= linha.size(); i++) {
        const bool fim = i == linha.size();
        const char c = fim ? ' ' : linha[i];
        if (ehEspaco(c) || (c != '\0' && std::strchr(separadores, c) != nullptr)) {
            if (i > inicio) {
                resultado.push_back(Trecho{inicio, i - inicio});
            }
            inicio = i + 1;
        }
    }
    return resultado;
}

std::vector<std::string> palavras(const std::string &linha, const char *separadores) {
    std::vector<std::string> resultado;
    for (const Trecho &trecho : trechos(linha, separadores)) {
        resultado.push_back(linha.substr(trecho.inicio, trecho.tamanho));
    }
    return resultado;
}

std::string mostra(const std::string &palavra) {
    const size_t LIMITE = 40;
    std::string texto = "'";
    for (size_t i = 0; i < palavra.size() && i < LIMITE; i++) {
        const unsigned char c = static_cast<unsigned char>(palavra[i]);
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

// The limits named are the constants, so a caller that gave leQuantidade or leListaDeChaves
// another maximo needs wording of its own.
std::string mensagem(Regra regra, const std::string &palavra) {
    switch (regra) {
    case Regra::NaoEhInteiro:
        return "chave invalida " + mostra(palavra) + ": nao e um inteiro decimal";
    case Regra::ForaDoInt:
        return "chave fora do intervalo de int " + mostra(palavra);
    case Regra::Quantidade:
        return "N invalido " + mostra(palavra) + ": deve ir de 1 a " +
               std::to_string(ALEATORIO_MAXIMO);
    case Regra::Semente:
        return "semente invalida " + mostra(palavra) + ": deve ir de 0 a " +
               std::to_string(UINT32_MAX);
    case Regra::FaltaAltura:
        return "falta a altura da chave " + mostra(palavra);
    case Regra::FaltaChave:
        return "falta a chave depois de " + mostra(palavra);
    case Regra::Longa:
        return "linha longa demais (mais de " + std::to_string(ENTRADA_MAXIMA) + " bytes)";
    case Regra::Faixa:
        return "faixa invalida " + mostra(palavra) + ": deve ser A..B, com A e B inteiros";
    case Regra::Demais:
        return "chaves demais em " + mostra(palavra) + ": no maximo " +
               std::to_string(CHAVES_MAXIMAS) + " por linha";
    case Regra::Nenhuma:
        break;
    }
    return "";
}

Regra leChave(const std::string &palavra, int &chave) {
    long long valor = 0;
    switch (leInteiro(palavra, INT_MIN, INT_MAX, valor)) {
    case Leitura::NaoNumero:
        return Regra::NaoEhInteiro;
    case Leitura::ForaDoIntervalo:
        return Regra::ForaDoInt;
    case Leitura::Ok:
        break;
    }
    chave = static_cast<int>(valor);
    return Regra::Nenhuma;
}

namespace {

/* A key or a range, as read: its first and last key. */
struct Faixa {
    int de;
    int ate;

    long long tamanho() const {
        // Widened before subtracting, since the distance between two ints may not fit int:
        // INT_MIN..INT_MAX holds 4294967296 keys.
        return (de <= ate ? static_cast<long long>(ate) - de : static_cast<long long>(de) - ate) +
               1;
    }
};

/* Reads a word as one key (de == ate) or as a range "a..b". An end beyond
 * int breaks ForaDoInt, as a key would; any other bad end, or a missing
 * one, makes the word a bad range. */
Regra leFaixa(const std::string &palavra, Faixa &faixa) {
    const size_t pontos = palavra.find("..");
    if (pontos == std::string::npos) {
        const Regra regra = leChave(palavra, faixa.de);
        faixa.ate = faixa.de;
        return regra;
    }
    const Regra de = leChave(palavra.substr(0, pontos), faixa.de);
    const Regra ate = leChave(palavra.substr(pontos + 2), faixa.ate);
    // Both ends are read before either is judged, so a malformed end outranks one beyond int:
    // "99999999999..x" gives Faixa, not ForaDoInt. The split is at the first "..", which leaves
    // "2..3" as the second end of "1..2..3" and so refuses it.
    if (de == Regra::NaoEhInteiro || ate == Regra::NaoEhInteiro) {
        return Regra::Faixa;
    }
    return de != Regra::Nenhuma ? de : ate;
}

} // namespace

Recusa leListaDeChaves(const std::vector<std::string> &palavras, size_t primeira,
                       std::vector<int> &chaves, int maximo) {
    std::vector<Faixa> faixas;
    long long total = 0;
    for (size_t i = primeira; i < palavras.size(); i++) {
        Faixa faixa{0, 0};
        const Regra regra = leFaixa(palavras[i], faixa);
        if (regra != Regra::Nenhuma) {
            return Recusa{regra, i};
        }
        total += faixa.tamanho();
        // With maximo 100000, "1..60000 1..50000" reaches 60000, then 110000, and is refused at
        // its second word.
        if (total > maximo) {
            return Recusa{Regra::Demais, i};
        }
        faixas.push_back(faixa);
    }
    for (const Faixa &faixa : faixas) {
        const int passo = faixa.de <= faixa.ate ? 1 : -1;
        for (long long k = faixa.de;; k += passo) {
            chaves.push_back(static_cast<int>(k));
            // Testing after the store includes both ends and gives a single key once. The break
            // comes before the step, so k does not move past ate, even at INT_MAX or INT_MIN.
            if (k == faixa.ate) {
                break;
            }
        }
    }
    // On success palavra is one past the last word, so test regra before using it as an index. A
    // primeira at or past the end also lands here, with no keys added.
    return Recusa{Regra::Nenhuma, palavras.size()};
}

Regra leQuantidade(const std::string &palavra, int &quantidade, int maximo) {
    long long valor = 0;
    if (leInteiro(palavra, 1, maximo, valor) != Leitura::Ok) {
        return Regra::Quantidade;
    }
    quantidade = static_cast<int>(valor);
    return Regra::Nenhuma;
}

Regra leSemente(const std::string &palavra, uint32_t &semente) {
    long long valor = 0;
    if (leInteiro(palavra, 0, UINT32_MAX, valor) != Leitura::Ok) {
        return Regra::Semente;
    }
    semente = static_cast<uint32_t>(valor);
    return Regra::Nenhuma;
}

// The line break is listed because ehEspaco does not count it as a blank; without it, words on
// neighbouring lines would fuse. A const array has internal linkage by default in C++, and the
// header's extern declaration makes this one visible outside.
const char SEPARADORES_PRE_ORDEM[] = ":,\n";

namespace {

/* Whether a number can be a height in a tree of at most nos keys: a leaf
 * is 0, and each level above it needs a key of its own. */
bool alturaPossivel(int altura, size_t nos) {
    return altura >= 0 && static_cast<size_t>(altura) < nos;
}

} // namespace

Recusa lePreOrdem(const std::string &texto, std::vector<int> &chaves, std::vector<int> &alturas) {
    chaves.clear();
    alturas.clear();
    const std::vector<std::string> p = palavras(texto, SEPARADORES_PRE_ORDEM);
    std::vector<int> numeros;
    std::vector<size_t> deOnde; /* the word each number came from */
    for (size_t i = 0; i < p.size(); i++) {
        if (p[i] == "No" || p[i] == "no" || p[i] == "NO") {
            continue;
        }
        int numero = 0;
        const Regra regra = leChave(p[i], numero);
        if (regra != Regra::Nenhuma) {
            return Recusa{regra, i};
        }
        numeros.push_back(numero);
        // Skipped "No" words shift positions: in "No 5: 1" the key is number 0 but word 1, and a
        // refusal must name the word.
        deOnde.push_back(i);
    }
    // However the numbers pair up, the text names at most this many keys.
    const size_t nos = (numeros.size() + 1) / 2;
    for (size_t i = 0; i < numeros.size(); i += 2) {
        // For "59 41 25", nos is 2 and 41 is not below it, so word 0 is refused. With an odd count
        // the last key has no partner and fails here if no earlier one did. Whether the pairs form
        // a balanced tree is not checked.
        if (i + 1 == numeros.size() || !alturaPossivel(numeros[i + 1], nos)) {
            chaves.clear();
            alturas.clear();
            return Recusa{Regra::FaltaAltura, deOnde[i]};
        }
        chaves.push_back(numeros[i]);
        alturas.push_back(numeros[i + 1]);
    }
    return Recusa{Regra::Nenhuma, p.size()};
}

// A batch of 1000 draws from 1000 keys, one of 1001 from 10010. The divisor in chavesAleatorias
// changes at that limit, so a larger batch need not begin with the keys a smaller one gave for the
// same seed.
uint32_t faixaAleatoria(int quantidade) {
    if (quantidade <= ALEATORIO_MAXIMO) {
        return CHAVES_ALEATORIAS;
    }
    return CHAVES_POR_CHAVE_SORTEADA * static_cast<uint32_t>(quantidade);
}

std::vector<int> chavesAleatorias(int quantidade, uint32_t semente) {
    std::mt19937 gerador(semente);
    const uint32_t faixa = faixaAleatoria(quantidade);
    std::vector<int> chaves;
    for (int i = 0; i < quantidade; i++) {
        chaves.push_back(static_cast<int>(gerador() % faixa));
    }
    return chaves;
}
