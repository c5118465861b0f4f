/*
 * The input checks that avl_shell and the web page share (entrada.h): the
 * places of the words of a line, a typed pre-order, the random batches'
 * keys, and the practice mode's seeded exercises, whose trees must build
 * without a single turn.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio.h"
#include "entrada.h"
#include "exercicios.h"

namespace {

TEST(Entrada, TrechosDaoOLugarDeCadaPalavra) {
    const std::vector<Trecho> t = trechos(" 10,20\t 3", ",");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].inicio, 1u);
    EXPECT_EQ(t[0].tamanho, 2u);
    EXPECT_EQ(t[1].inicio, 4u);
    EXPECT_EQ(t[2].inicio, 8u);
    EXPECT_EQ(t[2].tamanho, 1u);
    EXPECT_EQ(palavras(" 10,20\t 3", ","), (std::vector<std::string>{"10", "20", "3"}));
}

/* A list of keys and ranges, as typed, and the keys it gives, or the rule
 * its bad word broke (the list then giving nothing). */
struct ListaDigitada {
    const char *nome;
    std::string texto;
    int maximo;
    Regra regra;
    size_t palavra;
    std::vector<int> chaves;
};

std::ostream &operator<<(std::ostream &os, const ListaDigitada &caso) {
    return os << caso.nome;
}

class LeListaDeChaves : public testing::TestWithParam<ListaDigitada> {};

TEST_P(LeListaDeChaves, DaAsChavesOuDizQualPalavraEstaErrada) {
    const ListaDigitada &caso = GetParam();
    std::vector<int> chaves{99};
    const Recusa recusa = leListaDeChaves(palavras(caso.texto, ","), 0, chaves, caso.maximo);
    EXPECT_EQ(recusa.regra, caso.regra);
    if (caso.regra != Regra::Nenhuma) {
        EXPECT_EQ(recusa.palavra, caso.palavra);
    }
    std::vector<int> esperadas{99};
    esperadas.insert(esperadas.end(), caso.chaves.begin(), caso.chaves.end());
    EXPECT_EQ(chaves, esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeListaDeChaves,
    testing::Values(
        ListaDigitada{"Chaves", "3, -1 7", 10, Regra::Nenhuma, 0, {3, -1, 7}},
        ListaDigitada{"Faixa", "1..4", 10, Regra::Nenhuma, 0, {1, 2, 3, 4}},
        ListaDigitada{"FaixaDescendo", "2..-1", 10, Regra::Nenhuma, 0, {2, 1, 0, -1}},
        ListaDigitada{"FaixaDeUmaChave", "7..7", 10, Regra::Nenhuma, 0, {7}},
        ListaDigitada{"FaixasEChaves", "9,1..3,0..-1", 10, Regra::Nenhuma, 0, {9, 1, 2, 3, 0, -1}},
        ListaDigitada{"NoExtremoDoInt",
                      "2147483646..2147483647,-2147483647..-2147483648",
                      10,
                      Regra::Nenhuma,
                      0,
                      {2147483646, 2147483647, -2147483647, -2147483648}},
        ListaDigitada{
            "AteOMaximo", "1..6 7 8..10", 10, Regra::Nenhuma, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        ListaDigitada{"SemFim", "1 2..", 10, Regra::Faixa, 1, {}},
        ListaDigitada{"SemComeco", "..2", 10, Regra::Faixa, 0, {}},
        ListaDigitada{"TresPontos", "1...3", 10, Regra::Faixa, 0, {}},
        ListaDigitada{"DuasFaixasNumaPalavra", "1..2..3", 10, Regra::Faixa, 0, {}},
        ListaDigitada{"FimQueNaoEhInteiro", "1..x", 10, Regra::Faixa, 0, {}},
        ListaDigitada{"FimForaDoInt", "1..2147483648", 10, Regra::ForaDoInt, 0, {}},
        ListaDigitada{"ChaveRuimDepoisDeUmaFaixa", "1..3 y", 10, Regra::NaoEhInteiro, 1, {}},
        ListaDigitada{"PassaDoMaximo", "1..6 7 8..11", 10, Regra::Demais, 2, {}},
        /* The whole range of int: refused by its size, never spelled out. */
        ListaDigitada{"FaixaEnorme", "-2147483648..2147483647", 100000, Regra::Demais, 0, {}}),
    NomeDoCaso());

/* A typed pre-order, as text, and what it reads as. */
struct PreOrdemDigitada {
    const char *nome;
    std::string texto;
    Regra regra;
    size_t palavra;
    std::vector<int> chaves;
    std::vector<int> alturas;
};

std::ostream &operator<<(std::ostream &os, const PreOrdemDigitada &caso) {
    return os << caso.nome;
}

class LePreOrdem : public testing::TestWithParam<PreOrdemDigitada> {};

TEST_P(LePreOrdem, LeOuDizQualPalavraEstaErrada) {
    const PreOrdemDigitada &caso = GetParam();
    std::vector<int> chaves{99};
    std::vector<int> alturas{99};
    const Recusa recusa = lePreOrdem(caso.texto, chaves, alturas);
    EXPECT_EQ(recusa.regra, caso.regra);
    if (caso.regra != Regra::Nenhuma) {
        EXPECT_EQ(recusa.palavra, caso.palavra);
    }
    EXPECT_EQ(chaves, caso.chaves);
    EXPECT_EQ(alturas, caso.alturas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LePreOrdem,
    testing::Values(
        PreOrdemDigitada{"LinhasDoModulo",
                         "No 20: 1\nNo 10: 0\nNo 30: 0\n",
                         Regra::Nenhuma,
                         0,
                         {20, 10, 30},
                         {1, 0, 0}},
        PreOrdemDigitada{"SoNumeros", "20 1 10 0 30 0", Regra::Nenhuma, 0, {20, 10, 30}, {1, 0, 0}},
        PreOrdemDigitada{"DoisPontosEVirgulas", "20:1, 10:0", Regra::Nenhuma, 0, {20, 10}, {1, 0}},
        PreOrdemDigitada{"NoEmMinusculas", "no -5: 0", Regra::Nenhuma, 0, {-5}, {0}},
        PreOrdemDigitada{"Vazia", "  \n ", Regra::Nenhuma, 0, {}, {}},
        PreOrdemDigitada{"PalavraRuim", "No 20: 1\nNo x: 0", Regra::NaoEhInteiro, 4, {}, {}},
        PreOrdemDigitada{"AlemDoInt", "2147483648 0", Regra::ForaDoInt, 0, {}, {}},
        PreOrdemDigitada{"FaltaAltura", "20 1 10", Regra::FaltaAltura, 2, {}, {}},
        PreOrdemDigitada{"SoChaves", "59 41 25", Regra::FaltaAltura, 0, {}, {}},
        PreOrdemDigitada{"SoChavesEmPar", "59 41 25 12", Regra::FaltaAltura, 0, {}, {}},
        PreOrdemDigitada{"AlturaNegativa", "No 20: 1\nNo 10: -1", Regra::FaltaAltura, 4, {}, {}},
        PreOrdemDigitada{"AlturaDeUmNoSo", "7 0", Regra::Nenhuma, 0, {7}, {0}}),
    NomeDoCaso());

/* Every level, several places and attempts: the tree's keys are distinct,
 * from 1 to 99, and inserted in their order turn nothing; an insertion's
 * key is new; a removal's key is now in the tree and now not. */
TEST(Exercicio, ArvoresQueSeConstroemSemGirarEChavesDoNivel) {
    for (int nivel = 1; nivel <= 3; nivel++) {
        int presentes = 0;
        int ausentes = 0;
        for (int indice = 0; indice < 10; indice++) {
            for (int tentativa = 0; tentativa < 20; tentativa++) {
                const std::vector<int> chaves = chavesDoExercicio(42, nivel, indice, tentativa);
                ASSERT_EQ(chaves, chavesDoExercicio(42, nivel, indice, tentativa));
                ASSERT_GE(chaves.size(), 2u);
                const std::vector<int> arvore(chaves.begin(), chaves.end() - 1);
                const std::set<int> distintas(arvore.begin(), arvore.end());
                ASSERT_EQ(distintas.size(), arvore.size());
                for (int chave : chaves) {
                    ASSERT_TRUE(chave >= 1 && chave <= 99) << chave;
                }
                Arvore a(cria_ArvAVL());
                const std::string saida = capturaSaida([&] {
                    for (int chave : arvore) {
                        insere_ArvAVL(a.get(), chave);
                    }
                });
                ASSERT_EQ(saida, "")
                    << "level " << nivel << ", place " << indice << ", attempt " << tentativa;
                const bool presente = distintas.count(chaves.back()) != 0;
                (presente ? presentes : ausentes)++;
            }
        }
        if (nivel < 3) {
            EXPECT_EQ(presentes, 0);
        } else {
            EXPECT_GT(presentes, 0);
            EXPECT_GT(ausentes, 0);
        }
    }
    EXPECT_NE(chavesDoExercicio(42, 1, 0, 0), chavesDoExercicio(43, 1, 0, 0));
    EXPECT_NE(chavesDoExercicio(42, 1, 0, 0), chavesDoExercicio(42, 1, 0, 1));
}

/* avl_shell's batches (up to 1,000 keys) draw from 0-999, as they always
 * have; a larger batch draws from ten times its size, so that almost every
 * key it draws is new. */
TEST(Entrada, ChavesAleatoriasDeUmaFaixaQueCabeOLote) {
    struct Lote {
        int quantidade;
        uint32_t faixa;
    };
    for (const Lote lote :
         {Lote{1, 1000}, Lote{1000, 1000}, Lote{1001, 10010}, Lote{10000, 100000}}) {
        const std::vector<int> chaves = chavesAleatorias(lote.quantidade, 42);
        ASSERT_EQ(chaves.size(), static_cast<size_t>(lote.quantidade));
        EXPECT_GE(*std::min_element(chaves.begin(), chaves.end()), 0);
        EXPECT_LT(*std::max_element(chaves.begin(), chaves.end()), static_cast<int>(lote.faixa))
            << lote.quantidade << " keys";
        if (lote.quantidade > 1000) {
            // Most of the range is reached, and nine keys in ten are new.
            EXPECT_GT(*std::max_element(chaves.begin(), chaves.end()),
                      static_cast<int>(lote.faixa * 9 / 10));
            EXPECT_GT(std::set<int>(chaves.begin(), chaves.end()).size(),
                      static_cast<size_t>(lote.quantidade * 9 / 10));
        }
    }
}

} // namespace
