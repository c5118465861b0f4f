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

std::string entreAspas(const std::string &caminho) {
    return "'" + caminho + "'";
}

class Demonstracao : public testing::TestWithParam<const char *> {};

/* The whole standard output, byte for byte, whatever standard input holds:
 * nothing at all, or more than the one key the pause reads. */
TEST_P(Demonstracao, ImprimeATranscricaoESaiComZero) {
    const std::string esperado = leArquivo(TRANSCRICOES + "/demo_antes_da_pausa.txt") + PAUSA +
                                 leArquivo(TRANSCRICOES + "/demo_depois_da_pausa.txt");
    Execucao execucao = executa(GetParam() + entreAspas(DEMO));
    EXPECT_EQ(execucao.saida, esperado);
    EXPECT_EQ(execucao.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Entradas, Demonstracao,
                         testing::Values("</dev/null ", "printf 'xy\\nz' | "));

TEST(Demonstracao, NadaVaiParaOErroPadrao) {
    Execucao execucao = executa(entreAspas(DEMO) + " </dev/null 2>&1 >/dev/null");
    EXPECT_EQ(execucao.saida, "");
    EXPECT_EQ(execucao.status, 0);
}

TEST(Demonstracao, SemMemoriaAvisaNoErroPadraoESaiComUm) {
    Execucao erro = executa(entreAspas(DEMO_SEM_MEMORIA) + " </dev/null 2>&1 >/dev/null");
    EXPECT_EQ(erro.saida, "avl_demo: memoria insuficiente para criar a arvore\n");
    EXPECT_EQ(erro.status, 1);

    Execucao saida = executa(entreAspas(DEMO_SEM_MEMORIA) + " </dev/null 2>/dev/null");
    EXPECT_EQ(saida.saida, "");
}

} // namespace
