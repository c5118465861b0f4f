/*
 * The demonstration program run whole, as a child process, against the
 * transcript written by hand in tests/transcricoes.
 */
#include <string>

#include <gtest/gtest.h>

#include "apoio.h"

namespace {

const std::string DEMO = AVL_DEMO;
const std::string DEMO_SEM_MEMORIA = AVL_DEMO_SEM_MEMORIA;
const std::string TRANSCRICOES = DIRETORIO_TRANSCRICOES;

/* Whether meio is what the pause shows between the two halves when standard
 * input is not a terminal. Elsewhere it is the program's own prompt and a
 * line end. On Windows it is the command processor's prompt, in the system's
 * language, with a line end or (under Wine, at the end of input) without. */
bool ehAPausa(const std::string &meio) {
#ifdef _WIN32
    const size_t fim = meio.find(FIM_DE_LINHA);
    return !meio.empty() && (fim == std::string::npos || fim + FIM_DE_LINHA.size() == meio.size());
#else
    return meio == "Pressione qualquer tecla para continuar. . . \n";
#endif
}

class Demonstracao : public testing::TestWithParam<const char *> {};

/* The whole standard output, byte for byte with the platform's line ends, and
 * nothing on standard error, whatever standard input holds: nothing at all,
 * or more than the one key the pause reads. */
TEST_P(Demonstracao, ImprimeATranscricaoESaiComZero) {
    const std::string antes = comFimDeLinha(leArquivo(TRANSCRICOES + "/demo_antes_da_pausa.txt"));
    const std::string depois = comFimDeLinha(leArquivo(TRANSCRICOES + "/demo_depois_da_pausa.txt"));
    Execucao execucao = executa(DEMO, GetParam());
    const std::string &bruta = execucao.bruta;
    ASSERT_GE(bruta.size(), antes.size() + depois.size()) << bruta;
    EXPECT_EQ(bruta.substr(0, antes.size()), antes);
    EXPECT_PRED1(ehAPausa, bruta.substr(antes.size(), bruta.size() - antes.size() - depois.size()));
    EXPECT_EQ(bruta.substr(bruta.size() - depois.size()), depois);
    EXPECT_EQ(execucao.erro, "");
    EXPECT_EQ(execucao.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Entradas, Demonstracao, testing::Values("", "xy\nz"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(*info.param == '\0' ? "Vazia" : "ComTeclas");
                         });

TEST(Demonstracao, SemMemoriaAvisaNoErroPadraoESaiComUm) {
    Execucao execucao = executa(DEMO_SEM_MEMORIA, "");
    EXPECT_EQ(execucao.saida, "");
    EXPECT_EQ(execucao.erro, "avl_demo: memoria insuficiente para criar a arvore\n");
    EXPECT_EQ(execucao.status, 1);
}

} // namespace
