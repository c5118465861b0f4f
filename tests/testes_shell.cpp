/*
 * The drawing printer, and the explorer avl_shell fed scripts through its
 * standard input.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio.h"

namespace {

// Every scripted test starts the program named here. AVL_SHELL is a macro that must already be
// defined when this source is compiled, and it has to convert to a string.
const std::string SHELL = AVL_SHELL;

/* ---- desenha_ArvAVL ------------------------------------------------------ */

struct Desenho {
    const char *nome;
    // The order matters, since it decides the shape. 8 4 12 2 6 10 14 1 3 5 7 goes in level by
    // level and needs no rotation.
    std::vector<int> chaves;
    int removida; /* 0: none */
    // The whole drawing, with the root at the left margin and larger keys above smaller ones. H is
    // the height, 0 for a leaf. fb is the difference between the two sides without a sign: in
    // FilhosUnicosDosDoisLados, 5 has only a right child and 1 only a left one, yet both show
    // fb(1).
    std::string esperado;
};

// googletest prints a parameter through this operator. Without it, a failure would show the raw
// bytes of the struct.
std::ostream &operator<<(std::ostream &os, const Desenho &caso) {
    return os << caso.nome;
}

class Desenha : public testing::TestWithParam<Desenho> {};

TEST_P(Desenha, DesenhaAArvoreDeitada) {
    const Desenho &caso = GetParam();
    Arvore arvore = constroi(caso.chaves);
    // Since 0 stands for no removal, a case can hold key 0, as FilhosUnicosDosDoisLados does, but
    // cannot ask for it to be removed.
    if (caso.removida != 0) {
        // Captured only to keep any rotation messages out of the test's own output. The result is
        // dropped because a wrong removal shows up in the drawing that follows.
        capturaSaida([&] { remove_ArvAVL(arvore.get(), caso.removida); });
    }
    EXPECT_EQ(capturaSaida([&] { desenha_ArvAVL(arvore.get()); }), caso.esperado);
}

// In DemonstracaoSemO6, inserting 1 to 9 leaves 6 with children 5 and 8, and 8 with 7 and 9.
// Removing 6 puts its successor 7 in its place, over 5 (height 0) and 8 (height 1), hence 7 H(2)
// fb(1). A bar fills a column only where an edge still has to pass: the line of 5 lies between 7
// and the root 4, so it starts with one, while the line of 8 lies above 7 and starts with spaces.
INSTANTIATE_TEST_SUITE_P(Formas, Desenha,
                         testing::Values(Desenho{"Vazia", {}, 0, "(arvore vazia)\n"},
                                         Desenho{"UmNo", {5}, 0, "5 H(0) fb(0)\n"},
                                         Desenho{"FilhosUnicosDosDoisLados",
                                                 {3, 1, 5, 0, 6},
                                                 0,
                                                 "    /-- 6 H(0) fb(0)\n"
                                                 "/-- 5 H(1) fb(1)\n"
                                                 "3 H(2) fb(0)\n"
                                                 "\\-- 1 H(1) fb(1)\n"
                                                 "    \\-- 0 H(0) fb(0)\n"},
                                         Desenho{"DemonstracaoSemO6",
                                                 {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                 6,
                                                 "        /-- 9 H(0) fb(0)\n"
                                                 "    /-- 8 H(1) fb(1)\n"
                                                 "/-- 7 H(2) fb(1)\n"
                                                 "|   \\-- 5 H(0) fb(0)\n"
                                                 "4 H(3) fb(1)\n"
                                                 "|   /-- 3 H(0) fb(0)\n"
                                                 "\\-- 2 H(1) fb(0)\n"
                                                 "    \\-- 1 H(0) fb(0)\n"},
                                         /* Edges pass through two columns on the way to 5 and 3. */
                                         Desenho{"QuatroNiveis",
                                                 {8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7},
                                                 0,
                                                 "    /-- 14 H(0) fb(0)\n"
                                                 "/-- 12 H(1) fb(0)\n"
                                                 "|   \\-- 10 H(0) fb(0)\n"
                                                 "8 H(3) fb(1)\n"
                                                 "|       /-- 7 H(0) fb(0)\n"
                                                 "|   /-- 6 H(1) fb(0)\n"
                                                 "|   |   \\-- 5 H(0) fb(0)\n"
                                                 "\\-- 4 H(2) fb(0)\n"
                                                 "    |   /-- 3 H(0) fb(0)\n"
                                                 "    \\-- 2 H(1) fb(0)\n"
                                                 "        \\-- 1 H(0) fb(0)\n"}),
                         NomeDoCaso());

// A null handle must draw the same text as an empty tree. This plain TEST can share the name
// Desenha with the fixture because the parameterized cases are registered under the suite
// Formas/Desenha.
TEST(Desenha, AlcaNulaEVazia) {
    EXPECT_EQ(capturaSaida([] { desenha_ArvAVL(nullptr); }), "(arvore vazia)\n");
}

/* ---- Scripted sessions -------------------------------------------------------- */

struct Conversa {
    const char *nome;
    // The complete standard input. Apart from SaiIgnoraORestante, these scripts just stop, so the
    // end of the input must end the session normally.
    std::string entrada;
    // Lines end in a plain newline here on every platform; only the test that reads bruta looks at
    // the real line ends.
    std::string saida;
};

std::ostream &operator<<(std::ostream &os, const Conversa &caso) {
    return os << caso.nome;
}

class Roteiro : public testing::TestWithParam<Conversa> {};

TEST_P(Roteiro, ImprimeOEsperadoESaiComZero) {
    const Conversa &caso = GetParam();
    // A new process for each case, so every script starts from an empty tree.
    Execucao execucao = executa(SHELL, caso.entrada);
    EXPECT_EQ(execucao.saida, caso.saida);
    // Removing an absent key or inserting a duplicate is not an error of the script: in
    // MensagensDoModulo both messages belong to standard output, and the status is still 0.
    EXPECT_EQ(execucao.erro, "");
    EXPECT_EQ(execucao.status, 0);
}

// A line that inserts or removes draws the tree once, after its last key, with the echoes and
// rotation messages before the drawing. In ExtremosDoInt, 0 lands to the left of 2147483647, which
// is the right child of -2147483648, so a double rotation follows: LL at 2147483647, then RR at
// -2147483648, leaving 0 as the root. The same case shows that a plus sign is accepted and that -0
// is echoed as 0. In Faixas, 3..2 counts down, so 3 is removed before 2.
INSTANTIATE_TEST_SUITE_P(
    Sessoes, Roteiro,
    testing::Values(
        Conversa{"InsereConsultaInfo", "insere 3 2 1\nconsulta 1 4\ninfo\n",
                 "Inserindo: 3\nInserindo: 2\nInserindo: 1\nRotacaoLL: 3\n"
                 "/-- 3 H(0) fb(0)\n2 H(1) fb(0)\n\\-- 1 H(0) fb(0)\n"
                 "1: esta na arvore\n4: nao esta na arvore\n"
                 "vazia: nao, nos: 3, niveis: 2\n"},
        Conversa{"AtalhosEImpressoras", "i 2 1 3\np\ne\no\nd\n",
                 "Inserindo: 2\nInserindo: 1\nInserindo: 3\n"
                 "/-- 3 H(0) fb(0)\n2 H(1) fb(0)\n\\-- 1 H(0) fb(0)\n"
                 "No 2: 1\nNo 1: 0\nNo 3: 0\n"
                 "No 1: H(0) fb(0)\nNo 2: H(1) fb(0)\nNo 3: H(0) fb(0)\n"
                 "1\n3\n2\n"
                 "/-- 3 H(0) fb(0)\n2 H(1) fb(0)\n\\-- 1 H(0) fb(0)\n"},
        Conversa{"MensagensDoModulo", "i 1 1\nr 2\nr 1\n",
                 "Inserindo: 1\nInserindo: 1\nValor duplicado!!\n1 H(0) fb(0)\n"
                 "Removendo: 2\n" +
                     VALOR_NAO_EXISTE +
                     "1 H(0) fb(0)\n"
                     "Removendo: 1\n(arvore vazia)\n"},
        Conversa{"ArvoreVazia", "pre\nem\npos\ndesenha\ninfo\nconsulta 0\n",
                 "(arvore vazia)\n(arvore vazia)\n(arvore vazia)\n(arvore vazia)\n"
                 "vazia: sim, nos: 0, niveis: 0\n0: nao esta na arvore\n"},
        Conversa{"ExtremosDoInt", "i -2147483648 +2147483647 -0\n",
                 "Inserindo: -2147483648\nInserindo: 2147483647\nInserindo: 0\n"
                 "RotacaoLL: 2147483647\nRotacaoRR: -2147483648\n"
                 "/-- 2147483647 H(0) fb(0)\n0 H(1) fb(0)\n\\-- -2147483648 H(0) fb(0)\n"},
        Conversa{"ComentariosBrancosCrlfESemFimDeLinha",
                 "# a comment\n\n   \t\n  # indented\r\ni 5\r\ninfo",
                 "Inserindo: 5\n5 H(0) fb(0)\nvazia: nao, nos: 1, niveis: 1\n"},
        Conversa{"LimpaRecomeca", "i 1 2\nlimpa\ninfo\n",
                 "Inserindo: 1\nInserindo: 2\n/-- 2 H(0) fb(0)\n1 H(1) fb(1)\n"
                 "(arvore vazia)\nvazia: sim, nos: 0, niveis: 0\n"},
        Conversa{"Faixas", "i 1..3\nr 3..2\n",
                 "Inserindo: 1\nInserindo: 2\nInserindo: 3\nRotacaoRR: 1\n"
                 "/-- 3 H(0) fb(0)\n2 H(1) fb(0)\n\\-- 1 H(0) fb(0)\n"
                 "Removendo: 3\nRemovendo: 2\n1 H(0) fb(0)\n"},
        Conversa{"SaiIgnoraORestante", "i 1\nsai\ni 2\n", "Inserindo: 1\n1 H(0) fb(0)\n"}),
    NomeDoCaso());

TEST(Explorador, AjudaCitaCadaComandoEmOitentaColunas) {
    Execucao execucao = executa(SHELL, "ajuda\n?\n");
    EXPECT_EQ(execucao.status, 0);
    for (const char *comando : {"insere", "remove", "consulta", "pre", "em", "pos", "desenha",
                                "info", "aleatorio", "limpa", "ajuda", "sai"}) {
        // The two leading spaces tie the match to an indented entry, so a mention inside a
        // sentence with single spaces does not count.
        EXPECT_NE(execucao.saida.find(std::string("  ") + comando), std::string::npos) << comando;
    }
    size_t inicio = 0;
    // Each pass measures one line without its newline, so 80 bytes pass and 81 fail.
    for (size_t fim; (fim = execucao.saida.find('\n', inicio)) != std::string::npos;
         inicio = fim + 1) {
        EXPECT_LE(fim - inicio, 80u) << execucao.saida.substr(inicio, fim - inicio);
    }
    EXPECT_NE(execucao.saida.find("(N de\n" + std::string(30, ' ') +
                                  "1 a 1000); a mesma semente da as mesmas chaves\n"),
              std::string::npos)
        << "a wrapped description goes on, in its column, on the next line";
    // The two commands must print the same text and nothing may come before, between or after
    // them, such as a prompt, or the halves would differ. An odd total fails too, as the second
    // half is then one byte longer.
    const size_t metade = execucao.saida.size() / 2;
    EXPECT_EQ(execucao.saida.substr(0, metade), execucao.saida.substr(metade)) << "? is ajuda";
}

/* The same seed gives the same keys, run after run; without one, the seed
 * drawn is shown so that the run can be repeated. */
TEST(Explorador, AleatorioEReproduzivel) {
    Execucao primeira = executa(SHELL, "aleatorio 50 7\n");
    EXPECT_EQ(primeira.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(primeira.saida.rfind("semente: 7\n", 0), 0u);
    size_t insercoes = 0;
    for (size_t i = primeira.saida.find("Inserindo: "); i != std::string::npos;
         i = primeira.saida.find("Inserindo: ", i + 1)) {
        // "Inserindo: " is 11 characters long, and stoi stops at the end of the line.
        const int chave = std::stoi(primeira.saida.substr(i + 11));
        EXPECT_TRUE(chave >= 0 && chave <= 999) << chave;
        insercoes++;
    }
    // Counts keys tried, not nodes: MensagensDoModulo shows the echo coming even for a duplicate.
    EXPECT_EQ(insercoes, 50u);
    EXPECT_EQ(executa(SHELL, "a 50 7\n").saida, primeira.saida);

    Execucao semSemente = executa(SHELL, "a 10\n");
    // "semente: " takes 9 characters, so the seed runs from there to the first newline. For
    // "semente: 7" the newline is at 10 and the length is 1. This relies on the seed being the
    // first line printed.
    const std::string semente = semSemente.saida.substr(9, semSemente.saida.find('\n') - 9);
    EXPECT_EQ(executa(SHELL, "a 10 " + semente + "\n").saida, semSemente.saida);
}

/* Byte for byte, as a text stream writes it on this platform: on Windows
 * each line ends in CR LF, and "a" with a tilde is the one byte 0xE3. */
TEST(Explorador, MensagemDeChaveAusenteByteAByte) {
    // The raw bytes are compared because saida is checked with plain newlines elsewhere and could
    // not show a wrong line end.
    Execucao execucao = executa(SHELL, "r 1\n");
    EXPECT_EQ(execucao.bruta, "Removendo: 1" + FIM_DE_LINHA + "valor n" + '\xE3' + "o existe!!" +
                                  FIM_DE_LINHA + "(arvore vazia)" + FIM_DE_LINHA);
}

/* ---- Bad input --------------------------------------------------------------- */

struct LinhaRuim {
    const char *nome;
    // Without its newline, which the test adds. A std::string built with an explicit length can
    // hold NUL bytes, where a plain literal would be cut at the first one.
    std::string linha;
    // Only the part after the line number; the test adds the prefix and the newline.
    std::string mensagem;
};

std::ostream &operator<<(std::ostream &os, const LinhaRuim &caso) {
    return os << caso.nome;
}

class EntradaRuim : public testing::TestWithParam<LinhaRuim> {};

/* The bad line is the second of three: it is named on standard error, the
 * tree holds just the key of the first line afterwards, and the run ends
 * with status 1. */
TEST_P(EntradaRuim, ENomeadaENaoMudaNada) {
    const LinhaRuim &caso = GetParam();
    Execucao execucao = executa(SHELL, "i 1\n" + caso.linha + "\ninfo\n");
    // The single drawing comes from the first line, so the bad one prints nothing here. For "i 2 x
    // 3" this means the valid 2 must not go in either: the whole line is checked before any key is
    // used.
    EXPECT_EQ(execucao.saida, "Inserindo: 1\n1 H(0) fb(0)\nvazia: nao, nos: 1, niveis: 1\n");
    EXPECT_EQ(execucao.erro, "avl_shell: linha 2: " + caso.mensagem + "\n");
    // The status stays 1 although the last line, info, succeeds.
    EXPECT_EQ(execucao.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Linhas, EntradaRuim,
    testing::Values(
        LinhaRuim{"ComandoDesconhecido", "xyz 1",
                  "comando desconhecido 'xyz' (ajuda lista os comandos)"},
        LinhaRuim{"FaltaAChave", "insere", "falta a chave depois de 'insere'"},
        LinhaRuim{"UmaChaveRuimImpedeTodas", "i 2 x 3",
                  "chave invalida 'x': nao e um inteiro decimal"},
        LinhaRuim{"RemocaoComChaveRuim", "r 1 1.5",
                  "chave invalida '1.5': nao e um inteiro decimal"},
        LinhaRuim{"Hexadecimal", "c 0x10", "chave invalida '0x10': nao e um inteiro decimal"},
        LinhaRuim{"SoOSinal", "i -", "chave invalida '-': nao e um inteiro decimal"},
        LinhaRuim{"AcimaDoInt", "i 2147483648", "chave fora do intervalo de int '2147483648'"},
        LinhaRuim{"AbaixoDoInt", "i -2147483649", "chave fora do intervalo de int '-2147483649'"},
        LinhaRuim{"MuitoAlemDoInt", "i 18446744073709551617",
                  "chave fora do intervalo de int '18446744073709551617'"},
        LinhaRuim{"FaixaSemFim", "i 2..",
                  "faixa invalida '2..': deve ser A..B, com A e B inteiros"},
        LinhaRuim{"FaixaDemais", "i 5 1..100000",
                  "chaves demais em '1..100000': no maximo 100000 por linha"},
        LinhaRuim{"ArgumentoAMais", "pre x", "argumento a mais 'x' para 'pre'"},
        LinhaRuim{"FaltaN", "a", "falta N depois de 'a'"},
        LinhaRuim{"NZero", "aleatorio 0", "N invalido '0': deve ir de 1 a 1000"},
        LinhaRuim{"NAbsurdo", "a 1000000", "N invalido '1000000': deve ir de 1 a 1000"},
        LinhaRuim{"SementeNegativa", "a 5 -1", "semente invalida '-1': deve ir de 0 a 4294967295"},
        LinhaRuim{"AleatorioComArgumentoAMais", "a 5 1 2", "argumento a mais '2' para 'a'"},
        LinhaRuim{"BytesBinarios", std::string("i\x01\xff 1\0 2", 8),
                  "comando desconhecido 'i\\x01\\xFF' (ajuda lista os comandos)"},
        LinhaRuim{"NulNaChave", std::string("i 1\0002", 5),
                  "chave invalida '1\\x002': nao e um inteiro decimal"},
        LinhaRuim{"PalavraLonga", std::string(50, 'z'),
                  "comando desconhecido '" + std::string(40, 'z') +
                      "...' (ajuda lista os comandos)"},
        LinhaRuim{"LinhaLongaDemais", "i " + std::string(70000, '1'),
                  "linha longa demais (mais de 65536 bytes)"}),
    NomeDoCaso());

/* Every bad line is reported, each with its own number, and the good ones
 * between them still run. */
TEST(EntradaRuim, CadaLinhaRuimTemSeuNumero) {
    Execucao execucao = executa(SHELL, "foo\n\ni 1\nbar\n");
    EXPECT_EQ(execucao.saida, "Inserindo: 1\n1 H(0) fb(0)\n");
    EXPECT_EQ(execucao.erro, "avl_shell: linha 1: comando desconhecido 'foo' (ajuda lista os "
                             "comandos)\navl_shell: linha 4: comando desconhecido 'bar' (ajuda "
                             "lista os comandos)\n");
    EXPECT_EQ(execucao.status, 1);
}

} // namespace
