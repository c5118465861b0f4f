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

/* What the pause shows between the two halves when it is not on a terminal:
 * its prompt, and the line end after the key press. */
const std::string PAUSA = "Pressione qualquer tecla para continuar. . . \n";

class Demonstracao : public testing::TestWithParam<const char *> {};

/* The whole standard output, byte for byte, and nothing on standard error,
 * whatever standard input holds: nothing at all, or more than the one key the
 * pause reads. */
TEST_P(Demonstracao, ImprimeATranscricaoESaiComZero) {
    const std::string esperado = leArquivo(TRANSCRICOES + "/demo_antes_da_pausa.txt") + PAUSA +
                                 leArquivo(TRANSCRICOES + "/demo_depois_da_pausa.txt");
    Execucao execucao = executa(DEMO, GetParam());
    EXPECT_EQ(execucao.saida, esperado);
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
