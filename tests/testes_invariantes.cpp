/*
 * The invariants of the tree after every completed change, over every small
 * case, structured orders, long seeded runs against std::set, failed
 * allocations at every point, and a million keys.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio.h"
#include "captura.h"
#include "falha_alocacao.h"
#include "verificador.h"

namespace {

std::string comoTexto(const std::vector<int> &chaves) {
    std::string texto;
    for (int chave : chaves) {
        texto += (texto.empty() ? "" : " ") + std::to_string(chave);
    }
    return texto;
}

/* A tree and the std::set it must match, with the steps applied so far, so
 * that a failure can say how the tree got there. */
class Sessao {
  public:
    explicit Sessao(std::string origem) : arvore(cria_ArvAVL()), origem(std::move(origem)) {}

    /* Applies the operation and checks its result and output; with
     * verificar, checks every invariant afterwards too. Returns "" or a
     * report naming the origin and the step. */
    std::string passo(Operacao operacao, int chave, bool verificar = true) {
        passos++;
        std::string erro = aplicaOperacao(arvore.get(), modelo, operacao, chave);
        if (erro.empty() && verificar) {
            erro = verificaArvore(arvore.get(), modelo);
        }
        if (erro.empty()) {
            return "";
        }
        return origem + ", step " + std::to_string(passos) + " (" + descreve(operacao, chave) +
               "): " + erro;
    }

    std::string verifica() {
        std::string erro = verificaArvore(arvore.get(), modelo);
        return erro.empty() ? "" : origem + ", after step " + std::to_string(passos) + ": " + erro;
    }

    ArvAVL *raiz() {
        return arvore.get();
    }

  private:
    Arvore arvore;
    std::set<int> modelo;
    std::string origem;
    int passos = 0;
};

/* ---- Every small case ---------------------------------------------------- */

TEST(Exaustivo, TodaOrdemDeInsercaoAteOitoChaves) {
    for (int n = 1; n <= 8; n++) {
        std::vector<int> ordem(static_cast<size_t>(n));
        std::iota(ordem.begin(), ordem.end(), 1);
        do {
            Sessao sessao("insertion order " + comoTexto(ordem));
            for (int chave : ordem) {
                std::string erro = sessao.passo(Operacao::Insere, chave);
                ASSERT_EQ(erro, "");
            }
        } while (std::next_permutation(ordem.begin(), ordem.end()));
    }
}

/* After each removal, the key just removed is removed again: the miss must
 * print its message once, return 0 and leave the tree exactly as it was. */
TEST(Exaustivo, TodoParDeOrdensDeInsercaoERemocaoAteCincoChaves) {
    for (int n = 1; n <= 5; n++) {
        std::vector<int> insercao(static_cast<size_t>(n));
        std::iota(insercao.begin(), insercao.end(), 1);
        do {
            std::vector<int> remocao = insercao;
            std::sort(remocao.begin(), remocao.end());
            do {
                Sessao sessao("insertion order " + comoTexto(insercao) + ", removal order " +
                              comoTexto(remocao));
                for (int chave : insercao) {
                    ASSERT_EQ(sessao.passo(Operacao::Insere, chave, false), "");
                }
                for (int chave : remocao) {
                    ASSERT_EQ(sessao.passo(Operacao::Remove, chave), "");
                    const std::string antes = preOrdem(sessao.raiz());
                    ASSERT_EQ(sessao.passo(Operacao::Remove, chave, false), "");
                    ASSERT_EQ(preOrdem(sessao.raiz()), antes) << "a miss changed the tree";
                }
            } while (std::next_permutation(remocao.begin(), remocao.end()));
        } while (std::next_permutation(insercao.begin(), insercao.end()));
    }
}

/* ---- Structured orders ----------------------------------------------------- */

enum class Ordem { Crescente, Decrescente, ZigueZague, Deslocada, Aleatoria };

const char *nomeDa(Ordem ordem) {
    switch (ordem) {
    case Ordem::Crescente:
        return "ascending";
    case Ordem::Decrescente:
        return "descending";
    case Ordem::ZigueZague:
        return "zig-zag";
    case Ordem::Deslocada:
        return "shifted";
    case Ordem::Aleatoria:
        return "random";
    }
    return "?";
}

/* n distinct keys, negative ones among them, in the given order. */
std::vector<int> chavesEm(Ordem ordem, int n, unsigned semente) {
    std::vector<int> crescente;
    for (int i = 0; i < n; i++) {
        crescente.push_back(2 * i - n);
    }
    std::vector<int> chaves;
    switch (ordem) {
    case Ordem::Crescente:
        return crescente;
    case Ordem::Decrescente:
        return std::vector<int>(crescente.rbegin(), crescente.rend());
    case Ordem::ZigueZague:
        for (int baixo = 0, alto = n - 1; baixo <= alto; baixo++, alto--) {
            chaves.push_back(crescente[static_cast<size_t>(baixo)]);
            if (baixo != alto) {
                chaves.push_back(crescente[static_cast<size_t>(alto)]);
            }
        }
        return chaves;
    case Ordem::Deslocada:
        chaves = crescente;
        std::rotate(chaves.begin(), chaves.begin() + n / 2, chaves.end());
        return chaves;
    case Ordem::Aleatoria:
        chaves = crescente;
        std::shuffle(chaves.begin(), chaves.end(), std::mt19937(semente));
        return chaves;
    }
    return chaves;
}

enum class Remocao { Mesma, Reversa, Aleatoria };

struct Estruturada {
    Ordem insercao;
    Remocao remocao;
};

std::ostream &operator<<(std::ostream &os, const Estruturada &caso) {
    const char *remocao[] = {"same", "reverse", "random"};
    return os << nomeDa(caso.insercao) << " insertion, " << remocao[static_cast<int>(caso.remocao)]
              << " removal";
}

std::string nomeDa(const testing::TestParamInfo<Estruturada> &info) {
    const char *insercao[] = {"Crescente", "Decrescente", "ZigueZague", "Deslocada", "Aleatoria"};
    const char *remocao[] = {"RemoveNaMesma", "RemoveNaReversa", "RemoveAleatoria"};
    return std::string(insercao[static_cast<int>(info.param.insercao)]) +
           remocao[static_cast<int>(info.param.remocao)];
}

class OrdensEstruturadas : public testing::TestWithParam<Estruturada> {};

TEST_P(OrdensEstruturadas, InvariantesAposCadaPasso) {
    /* Around the powers of two, and the sizes of the sparsest AVL trees. */
    const int tamanhos[] = {1,  2,  3,  4,  5,  7,  8,  9,   12,  15,  16,  17,  20,  31,
                            32, 33, 54, 63, 64, 65, 88, 127, 128, 129, 143, 255, 256, 257};
    const Estruturada caso = GetParam();
    for (int n : tamanhos) {
        const unsigned semente = static_cast<unsigned>(n);
        const std::vector<int> insercao = chavesEm(caso.insercao, n, semente);
        std::vector<int> remocao = insercao;
        if (caso.remocao == Remocao::Reversa) {
            std::reverse(remocao.begin(), remocao.end());
        } else if (caso.remocao == Remocao::Aleatoria) {
            std::shuffle(remocao.begin(), remocao.end(), std::mt19937(semente + 1000));
        }
        Sessao sessao(std::string(nomeDa(caso.insercao)) + " insertion of " + std::to_string(n) +
                      " keys (seed " + std::to_string(semente) + ")");
        for (int chave : insercao) {
            ASSERT_EQ(sessao.passo(Operacao::Insere, chave), "");
        }
        for (int chave : remocao) {
            ASSERT_EQ(sessao.passo(Operacao::Remove, chave), "");
        }
        ASSERT_EQ(estaVazia_ArvAVL(sessao.raiz()), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ordens, OrdensEstruturadas, testing::ValuesIn([] {
        std::vector<Estruturada> casos;
        for (Ordem insercao : {Ordem::Crescente, Ordem::Decrescente, Ordem::ZigueZague,
                               Ordem::Deslocada, Ordem::Aleatoria}) {
            for (Remocao remocao : {Remocao::Mesma, Remocao::Reversa, Remocao::Aleatoria}) {
                casos.push_back({insercao, remocao});
            }
        }
        return casos;
    }()),
    [](const testing::TestParamInfo<Estruturada> &info) { return nomeDa(info); });

/* ---- The sparsest AVL trees ---------------------------------------------------
 *
 * The Fibonacci tree of height h has a left subtree of height h - 1 and a
 * right one of height h - 2, recursively: the fewest nodes (1, 2, 4, 7, 12,
 * ...) an AVL tree of that height can have. Taking out its largest key shrinks
 * every subtree along the right edge, so the removal must rotate at every
 * second level on the way up: h / 2 single left-left rotations.
 */

struct NoDeForma {
    int chave;
    int altura;
    int esq;
    int dir;
};

/* Builds the Fibonacci tree of height h with keys in order from proxima;
 * returns its root's index, or -1 for an empty one. */
int fibonacci(int h, int &proxima, std::vector<NoDeForma> &nos) {
    if (h < 0) {
        return -1;
    }
    const int indice = static_cast<int>(nos.size());
    nos.push_back({0, h, -1, -1});
    const int esq = fibonacci(h - 1, proxima, nos);
    nos[static_cast<size_t>(indice)].chave = proxima++;
    const int dir = fibonacci(h - 2, proxima, nos);
    nos[static_cast<size_t>(indice)].esq = esq;
    nos[static_cast<size_t>(indice)].dir = dir;
    return indice;
}

std::string preOrdemDaForma(const std::vector<NoDeForma> &nos, int indice) {
    if (indice < 0) {
        return "";
    }
    const NoDeForma &no = nos[static_cast<size_t>(indice)];
    return "No " + std::to_string(no.chave) + ": " + std::to_string(no.altura) + "\n" +
           preOrdemDaForma(nos, no.esq) + preOrdemDaForma(nos, no.dir);
}

/* The keys level by level. Inserted in this order, an AVL tree is rebuilt
 * exactly, with no rotation: every prefix of the levels is balanced. */
std::vector<int> porNiveis(const std::vector<NoDeForma> &nos) {
    std::vector<int> chaves;
    std::vector<int> fila = {0};
    for (size_t i = 0; i < fila.size(); i++) {
        const NoDeForma &no = nos[static_cast<size_t>(fila[i])];
        chaves.push_back(no.chave);
        for (int filho : {no.esq, no.dir}) {
            if (filho >= 0) {
                fila.push_back(filho);
            }
        }
    }
    return chaves;
}

/* The Fibonacci tree of the parameter's height, with keys 1 to maior, and
 * its keys in an order that builds it. */
class ArvoreDeFibonacci : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        int proxima = 1;
        fibonacci(GetParam(), proxima, forma);
        maior = proxima - 1;
        chaves = porNiveis(forma);
    }

    std::vector<NoDeForma> forma;
    std::vector<int> chaves;
    int maior = 0;
};

TEST_P(ArvoreDeFibonacci, RemoverOMaiorGiraEmMetadeDosNiveis) {
    const int h = GetParam();
    Arvore arvore(cria_ArvAVL());
    std::string saida = capturaSaida([&] {
        for (int chave : chaves) {
            insere_ArvAVL(arvore.get(), chave);
        }
    });
    ASSERT_EQ(saida, "") << "building by levels must not rotate";
    ASSERT_EQ(preOrdem(arvore.get()), preOrdemDaForma(forma, 0));

    saida = capturaSaida([&] { EXPECT_EQ(remove_ArvAVL(arvore.get(), maior), 1); });
    std::string esperado;
    size_t rotacoes = 0;
    for (size_t inicio = 0; inicio < saida.size(); inicio = saida.find('\n', inicio) + 1) {
        EXPECT_EQ(saida.compare(inicio, 11, "RotacaoLL: "), 0) << saida;
        rotacoes++;
    }
    EXPECT_EQ(rotacoes, static_cast<size_t>(h / 2)) << saida;
    std::set<int> modelo(chaves.begin(), chaves.end());
    modelo.erase(maior);
    EXPECT_EQ(verificaArvore(arvore.get(), modelo), "");
}

/* Every key in turn, each from a fresh copy of the tree. */
TEST_P(ArvoreDeFibonacci, RemoverQualquerChaveMantemAsInvariantes) {
    for (int removida = 1; removida <= maior; removida++) {
        Sessao sessao("Fibonacci tree of height " + std::to_string(GetParam()));
        for (int chave : chaves) {
            ASSERT_EQ(sessao.passo(Operacao::Insere, chave, false), "");
        }
        ASSERT_EQ(sessao.passo(Operacao::Remove, removida), "");
    }
}

/* Heights 0 to 9: 1, 2, 4, 7, 12, 20, 33, 54, 88 and 143 nodes. */
INSTANTIATE_TEST_SUITE_P(Alturas, ArvoreDeFibonacci, testing::Range(0, 10));

/* ---- Seeded runs against std::set ---------------------------------------------- */

struct Diferencial {
    const char *nome;
    int menor; /* key range, inclusive; */
    int maior; /* a wide range also draws the extremes and earlier keys */
    int verificarACada;
};

std::ostream &operator<<(std::ostream &os, const Diferencial &faixa) {
    return os << faixa.nome << " [" << faixa.menor << ", " << faixa.maior << "]";
}

class ContraStdSet : public testing::TestWithParam<Diferencial> {};

/* 5 seeds of 10,000 operations for each range: 100,000 in all. Every result
 * and message is checked at every step, the whole tree every few steps. */
TEST_P(ContraStdSet, MesmosResultadosEMensagens) {
    const Diferencial faixa = GetParam();
    for (unsigned semente = 1; semente <= 5; semente++) {
        std::mt19937 gerador(semente);
        std::uniform_int_distribution<int> qualquer(faixa.menor, faixa.maior);
        std::uniform_int_distribution<int> dado(0, 99);
        std::vector<int> vistas = {INT_MIN, INT_MAX, -1, 0, 1};
        Sessao sessao(std::string(faixa.nome) + " range, seed " + std::to_string(semente));
        for (int passo = 1; passo <= 10000; passo++) {
            const int sorte = dado(gerador);
            const Operacao operacao = sorte < 50   ? Operacao::Insere
                                      : sorte < 80 ? Operacao::Remove
                                                   : Operacao::Consulta;
            int chave = qualquer(gerador);
            if (static_cast<long long>(faixa.maior) - faixa.menor > 1000 && dado(gerador) < 40) {
                chave =
                    vistas[std::uniform_int_distribution<size_t>(0, vistas.size() - 1)(gerador)];
            }
            if (operacao == Operacao::Insere) {
                vistas.push_back(chave);
            }
            ASSERT_EQ(sessao.passo(operacao, chave, passo % faixa.verificarACada == 0), "");
        }
        ASSERT_EQ(sessao.verifica(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Faixas, ContraStdSet,
                         testing::Values(Diferencial{"Estreita", -8, 8, 1},
                                         Diferencial{"Larga", INT_MIN, INT_MAX, 97}),
                         NomeDoCaso());

/* ---- Allocation failure ----------------------------------------------------------- */

class FalhaDeAlocacao : public testing::TestWithParam<bool> {};

/* Fails the k-th allocation of a scenario (once, or from then on), for every k
 * until the scenario runs without meeting the failure. A failed insertion
 * returns 0, prints nothing and leaves the tree as it was. */
TEST_P(FalhaDeAlocacao, EmQualquerPontoNaoMudaNada) {
    const bool sempre = GetParam();
    const std::vector<int> chaves = {5, 3, 8, 1, 4, 7, 9, 2, 6, 5, 10, 0};
    for (long k = 0;; k++) {
        const std::string cenario =
            "allocation " + std::to_string(k) + (sempre ? " and all later ones" : "") + " failing";
        armaFalha(k, sempre);
        Arvore arvore(cria_ArvAVL());
        if (arvore == nullptr) {
            desarmaFalha();
            ASSERT_EQ(k, 0) << "cria_ArvAVL failed without a failed allocation";
            continue;
        }
        std::set<int> modelo;
        for (int chave : chaves) {
            const long falhasAntes = falhasOcorridas();
            const std::string antes = preOrdem(arvore.get());
            int resultado = -1;
            const std::string saida =
                capturaSaida([&] { resultado = insere_ArvAVL(arvore.get(), chave); });
            if (falhasOcorridas() > falhasAntes) {
                ASSERT_EQ(resultado, 0) << cenario << ", inserting " << chave;
                ASSERT_EQ(saida, "") << cenario << ", inserting " << chave;
                ASSERT_EQ(preOrdem(arvore.get()), antes) << cenario << ", inserting " << chave;
            } else {
                ASSERT_EQ(resultado, modelo.insert(chave).second ? 1 : 0)
                    << cenario << ", inserting " << chave;
            }
        }
        const bool falhou = falhasOcorridas() > 0;
        desarmaFalha();
        ASSERT_EQ(verificaArvore(arvore.get(), modelo), "") << cenario;
        if (!falhou) {
            EXPECT_EQ(k, 12) << "one allocation for the handle and one per distinct key";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, FalhaDeAlocacao, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "DaliEmDiante" : "UmaVez");
                         });

/* ---- Depth ------------------------------------------------------------------------- */

/* The most levels an AVL tree of n nodes can have. */
double limiteDeNiveis(int n) {
    return 1.44 * std::log2(n + 2.0) - 0.328;
}

TEST(Profundidade, UmMilhaoDeChavesCrescentesEntramESaem) {
    const int n = 1000000;
    Arvore arvore(cria_ArvAVL());
    int falhas = 0;
    std::vector<std::string> excessos;
    auto confereAltura = [&](int total) {
        const int niveis = altura_ArvAVL(arvore.get());
        if (niveis > limiteDeNiveis(total)) {
            excessos.push_back(std::to_string(niveis) + " levels for " + std::to_string(total));
        }
    };
    capturaSaida([&] {
        for (int chave = 1; chave <= n; chave++) {
            falhas += insere_ArvAVL(arvore.get(), chave) == 1 ? 0 : 1;
            if ((chave & (chave - 1)) == 0) {
                confereAltura(chave);
            }
        }
    });
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(totalNO_ArvAVL(arvore.get()), n);
    confereAltura(n);
    EXPECT_EQ(consulta_ArvAVL(arvore.get(), n), 1);
    EXPECT_EQ(consulta_ArvAVL(arvore.get(), n + 1), 0);

    capturaSaida([&] {
        for (int chave = 1; chave <= n; chave++) {
            falhas += remove_ArvAVL(arvore.get(), chave) == 1 ? 0 : 1;
            const int restantes = n - chave;
            if (restantes > 0 && (restantes & (restantes - 1)) == 0) {
                confereAltura(restantes);
            }
        }
    });
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(estaVazia_ArvAVL(arvore.get()), 1);
    EXPECT_EQ(excessos, std::vector<std::string>{});
}

} // namespace
