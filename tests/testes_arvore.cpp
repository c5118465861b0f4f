/*
 * The tree module seen from outside: results, what it prints, and the shape
 * and stored heights that the pre-order printer shows.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArvoreAVL.h"
#include "apoio.h"

namespace {

/* One change applied to a tree built from antes, with everything it must
 * print and return, and the tree that must result. */
struct Caso {
    // Alphanumeric, because GoogleTest builds test names from such words, and unique within the
    // suite that lists the case.
    const char *nome;
    std::vector<int> antes;
    int chave;
    // The exact bytes the one operation prints, with lines in the order they must appear; whatever
    // building antes prints does not belong here.
    std::string saida;
    // 1 when the tree changed, 0 when the key was already there (insertion) or absent (removal).
    int resultado;
    // One "No key: height" line per node. With distinct keys in search order, a pre-order fixes
    // the shape, so comparing this text checks links, keys and stored heights together.
    std::string preOrdemDepois;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as Caso; without it a failure would show the struct's raw bytes.
std::ostream &operator<<(std::ostream &os, const Caso &caso) {
    return os << caso.nome;
}

/* Builds the tree of caso, applies operacao with its key, and checks what
 * was printed, the result and the tree left behind. */
void confere(const Caso &caso, int (*operacao)(ArvAVL *, int)) {
    // Built before the capture starts, so the rotations that building may cause stay out of saida.
    Arvore arvore = constroi(caso.antes);
    int resultado = 0;
    // capturaSaida returns the captured bytes alone, so the operation's own result comes out
    // through the variable captured by reference.
    std::string saida = capturaSaida([&] { resultado = operacao(arvore.get(), caso.chave); });
    EXPECT_EQ(saida, caso.saida);
    EXPECT_EQ(resultado, caso.resultado);
    // Printed after the capture has ended, so this text cannot mix with what the operation wrote.
    EXPECT_EQ(preOrdem(arvore.get()), caso.preOrdemDepois);
}

class Insercao : public testing::TestWithParam<Caso> {};

TEST_P(Insercao, ImprimeRetornaEDeixaAArvoreEsperada) {
    confere(GetParam(), insere_ArvAVL);
}

// An empty side counts as height -1, since a leaf has 0. Inserting 3 after 1 and 2 leaves node 1
// with sides of -1 and 1, a difference of 2, so it rotates. In the zigzag cases the child turns
// before its parent: with 3, 1, then 2, the lines name 1 first and 3 second. The INT_MAX and
// INT_MIN case needs keys to be compared, not subtracted, because their difference overflows an
// int.
INSTANTIATE_TEST_SUITE_P(
    Casos, Insercao,
    testing::Values(
        Caso{"NaArvoreVazia", {}, 5, "", 1, "No 5: 0\n"},
        Caso{"FolhaSemRotacao", {2}, 1, "", 1, "No 2: 1\nNo 1: 0\n"},
        Caso{"DireitaDireita", {1, 2}, 3, "RotacaoRR: 1\n", 1, "No 2: 1\nNo 1: 0\nNo 3: 0\n"},
        Caso{"EsquerdaEsquerda", {3, 2}, 1, "RotacaoLL: 3\n", 1, "No 2: 1\nNo 1: 0\nNo 3: 0\n"},
        Caso{"EsquerdaDireita",
             {3, 1},
             2,
             "RotacaoRR: 1\nRotacaoLL: 3\n",
             1,
             "No 2: 1\nNo 1: 0\nNo 3: 0\n"},
        Caso{"DireitaEsquerda",
             {1, 3},
             2,
             "RotacaoLL: 3\nRotacaoRR: 1\n",
             1,
             "No 2: 1\nNo 1: 0\nNo 3: 0\n"},
        // The unbalanced node is a right child: the rotation must write the
        // new subtree root back into its parent's slot.
        Caso{"RotacaoAbaixoDaRaiz",
             {5, 3, 8, 9},
             10,
             "RotacaoRR: 8\n",
             1,
             "No 5: 2\nNo 3: 0\nNo 9: 1\nNo 8: 0\nNo 10: 0\n"},
        Caso{"ChavesNegativas",
             {-1, -2},
             -3,
             "RotacaoLL: -1\n",
             1,
             "No -2: 1\nNo -3: 0\nNo -1: 0\n"},
        Caso{"ExtremosDoInt",
             {INT_MAX, INT_MIN},
             0,
             "RotacaoRR: -2147483648\nRotacaoLL: 2147483647\n",
             1,
             "No 0: 1\nNo -2147483648: 0\nNo 2147483647: 0\n"},
        Caso{"DuplicadoNaRaiz",
             {2, 1, 3},
             2,
             "Valor duplicado!!\n",
             0,
             "No 2: 1\nNo 1: 0\nNo 3: 0\n"},
        Caso{"DuplicadoNumaFolha",
             {2, 1, 3, 4},
             4,
             "Valor duplicado!!\n",
             0,
             "No 2: 2\nNo 1: 0\nNo 3: 1\nNo 4: 0\n"}),
    NomeDoCaso());

class Remocao : public testing::TestWithParam<Caso> {};

TEST_P(Remocao, ImprimeRetornaEDeixaAArvoreEsperada) {
    confere(GetParam(), remove_ArvAVL);
}

// In the two-child cases the rotation line names the successor's key. Removing 5 from 5(2(1 3(-
// 4)) 7(- 8)) puts 7 at the root with sides of height 2 and 0, so the lines name 2 and then 7,
// never 5. In the cascade, losing 12 leaves 11 with sides 1 and -1; its rotation shortens that
// side to height 1, against 3 on the left of 8, so 8 rotates as well.
INSTANTIATE_TEST_SUITE_P(
    Casos, Remocao,
    testing::Values(
        Caso{"DaArvoreVazia", {}, 1, VALOR_NAO_EXISTE, 0, ""},
        Caso{"ChaveAusente", {2, 1, 4}, 3, VALOR_NAO_EXISTE, 0, "No 2: 1\nNo 1: 0\nNo 4: 0\n"},
        Caso{"UnicoNo", {5}, 5, "", 1, ""},
        Caso{"Folha", {2, 1, 3}, 1, "", 1, "No 2: 1\nNo 3: 0\n"},
        Caso{"SoFilhoDireito", {2, 1, 3, 4}, 3, "", 1, "No 2: 1\nNo 1: 0\nNo 4: 0\n"},
        Caso{"SoFilhoEsquerdo", {3, 2, 4, 1}, 2, "", 1, "No 3: 1\nNo 1: 0\nNo 4: 0\n"},
        Caso{"RaizComUmFilho", {1, 2}, 1, "", 1, "No 2: 0\n"},
        // The right child's subtrees are equally tall: the single rotation.
        Caso{"DireitaDireitaComAlturasIguais",
             {2, 1, 4, 3, 5},
             1,
             "RotacaoRR: 2\n",
             1,
             "No 4: 2\nNo 2: 1\nNo 3: 0\nNo 5: 0\n"},
        Caso{"EsquerdaEsquerdaComAlturasIguais",
             {4, 5, 2, 3, 1},
             5,
             "RotacaoLL: 4\n",
             1,
             "No 2: 2\nNo 1: 0\nNo 4: 1\nNo 3: 0\n"},
        Caso{"DireitaEsquerda",
             {2, 1, 5, 4},
             1,
             "RotacaoLL: 5\nRotacaoRR: 2\n",
             1,
             "No 4: 1\nNo 2: 0\nNo 5: 0\n"},
        Caso{"EsquerdaDireita",
             {4, 5, 1, 2},
             5,
             "RotacaoRR: 1\nRotacaoLL: 4\n",
             1,
             "No 2: 1\nNo 1: 0\nNo 4: 0\n"},
        // Two children: the successor's key moves into the node, and the
        // successor's own node goes.
        Caso{"DoisFilhosSemRotacao",
             {5, 3, 8, 1, 4, 7, 9, 2},
             5,
             "",
             1,
             "No 7: 3\nNo 3: 2\nNo 1: 1\nNo 2: 0\nNo 4: 0\nNo 8: 1\nNo 9: 0\n"},
        Caso{"DoisFilhosComEsquerdaEsquerda",
             {5, 3, 8, 1, 4, 7, 2},
             5,
             "RotacaoLL: 7\n",
             1,
             "No 3: 2\nNo 1: 1\nNo 2: 0\nNo 7: 1\nNo 4: 0\nNo 8: 0\n"},
        Caso{"DoisFilhosComEsquerdaDireita",
             {5, 2, 7, 1, 3, 8, 4},
             5,
             "RotacaoRR: 2\nRotacaoLL: 7\n",
             1,
             "No 3: 2\nNo 2: 1\nNo 1: 0\nNo 7: 1\nNo 4: 0\nNo 8: 0\n"},
        // One removal rotates at two levels, the lower one first.
        Caso{"RotacoesEmCascata",
             {8, 5, 11, 3, 7, 10, 12, 2, 4, 6, 9, 1},
             12,
             "RotacaoLL: 11\nRotacaoLL: 8\n",
             1,
             "No 5: 3\nNo 3: 2\nNo 2: 1\nNo 1: 0\nNo 4: 0\nNo 8: 2\nNo 7: 1\nNo 6: 0\n"
             "No 10: 1\nNo 9: 0\nNo 11: 0\n"}),
    NomeDoCaso());

// The table above registers as Casos/Insercao, so this plain test in the suite Insercao does not
// clash with the fixture class of the same name.
TEST(Insercao, DuplicadoDepoisDeInserirEAvisadoUmaVez) {
    Arvore arvore(cria_ArvAVL());
    // Both insertions share one capture, so the single expected line also proves that the first,
    // successful one printed nothing.
    std::string saida = capturaSaida([&] {
        EXPECT_EQ(insere_ArvAVL(arvore.get(), 7), 1);
        EXPECT_EQ(insere_ArvAVL(arvore.get(), 7), 0);
    });
    EXPECT_EQ(saida, "Valor duplicado!!\n");
    EXPECT_EQ(preOrdem(arvore.get()), "No 7: 0\n");
}

TEST(Remocao, UltimaChaveDeixaAArvoreVazia) {
    Arvore arvore = constroi({5});
    capturaSaida([&] { EXPECT_EQ(remove_ArvAVL(arvore.get(), 5), 1); });
    // Removing the last node empties the tree but leaves its handle usable: it can still be
    // queried, and a second removal reports the key as absent.
    EXPECT_EQ(estaVazia_ArvAVL(arvore.get()), 1);
    EXPECT_EQ(capturaSaida([&] { EXPECT_EQ(remove_ArvAVL(arvore.get(), 5), 0); }),
              VALOR_NAO_EXISTE);
}

/* The handle operations given no handle at all fail quietly. */
TEST(AlcaNula, InsercaoERemocaoFalhamSemImprimir) {
    // Starts at -1, a value neither operation is expected to return, so the checks for 0 cannot
    // pass on a leftover.
    int insercao = -1;
    int remocao = -1;
    std::string saida = capturaSaida([&] {
        insercao = insere_ArvAVL(nullptr, 1);
        remocao = remove_ArvAVL(nullptr, 1);
        // Returns nothing to check; the test asks that it accept a null handle without crashing or
        // printing.
        libera_ArvAVL(nullptr);
    });
    EXPECT_EQ(insercao, 0);
    EXPECT_EQ(remocao, 0);
    EXPECT_EQ(saida, "");
}

TEST(Impressao, ArvoreVaziaEAlcaNulaNaoImprimemNada) {
    Arvore vazia(cria_ArvAVL());
    // The cast gives both list elements the type ArvAVL *; a bare nullptr has its own type, and
    // the loop could not deduce a common one.
    for (ArvAVL *raiz : {vazia.get(), static_cast<ArvAVL *>(nullptr)}) {
        EXPECT_EQ(preOrdem(raiz), "");
        EXPECT_EQ(emOrdem(raiz), "");
        EXPECT_EQ(posOrdem(raiz), "");
    }
}

TEST(Impressao, UmNo) {
    Arvore arvore = constroi({5});
    // The three printers use different formats: pre-order gives key and height, in-order adds the
    // balance factor, and post-order gives the key alone.
    EXPECT_EQ(preOrdem(arvore.get()), "No 5: 0\n");
    EXPECT_EQ(emOrdem(arvore.get()), "No 5: H(0) fb(0)\n");
    EXPECT_EQ(posOrdem(arvore.get()), "5\n");
}

TEST(Impressao, AsTresOrdensDaMesmaArvore) {
    Arvore arvore = constroi({5, 3, 8, 1, 4, 7, 9});
    // Removing 5 from the full seven-node tree brings up its successor 7, leaving 8 with just its
    // right child 9. That makes the tree lopsided, so the three orders and the factors of 7 and 8
    // can be told apart.
    capturaSaida([&] { remove_ArvAVL(arvore.get(), 5); });
    EXPECT_EQ(preOrdem(arvore.get()), "No 7: 2\nNo 3: 1\nNo 1: 0\nNo 4: 0\nNo 8: 1\nNo 9: 0\n");
    // Keys come out ascending. Node 8 has an empty left side (-1) and a leaf on the right (0),
    // hence fb(1); 7 has two sides of height 1, hence fb(0).
    EXPECT_EQ(emOrdem(arvore.get()), "No 1: H(0) fb(0)\n"
                                     "No 3: H(1) fb(0)\n"
                                     "No 4: H(0) fb(0)\n"
                                     "No 7: H(2) fb(0)\n"
                                     "No 8: H(1) fb(1)\n"
                                     "No 9: H(0) fb(0)\n");
    EXPECT_EQ(posOrdem(arvore.get()), "1\n4\n3\n9\n8\n7\n");
}

/* 1 has only a left child and 5 only a right one; both lean by one. */
TEST(Impressao, FatorDeBalanceamentoNuncaENegativo) {
    Arvore arvore = constroi({3, 1, 5, 0, 6});
    EXPECT_EQ(emOrdem(arvore.get()), "No 0: H(0) fb(0)\n"
                                     "No 1: H(1) fb(1)\n"
                                     "No 3: H(2) fb(0)\n"
                                     "No 5: H(1) fb(1)\n"
                                     "No 6: H(0) fb(0)\n");
}

/* The answers of the four queries for one tree. */
struct Consultas {
    const char *nome;
    // When true, no tree is built and the queries get a null handle, which is a different case
    // from a valid handle to an empty tree.
    bool alcaNula;
    std::vector<int> chaves;
    int vazia;
    int total;
    // Counted in levels: 0 for no nodes and 1 for a single node, one more than the height that the
    // printers show.
    int niveis;
    // Keys the search must not find. In the cases with nodes they lie beside or between stored
    // keys, so the search has to walk down to an empty link: 0 in the tree of 1 to 9 passes 4, 2
    // and 1.
    std::vector<int> ausentes;
};

std::ostream &operator<<(std::ostream &os, const Consultas &caso) {
    return os << caso.nome;
}

class Consulta : public testing::TestWithParam<Consultas> {};

TEST_P(Consulta, RespondeSemImprimir) {
    const Consultas &caso = GetParam();
    Arvore arvore = caso.alcaNula ? Arvore() : constroi(caso.chaves);
    ArvAVL *raiz = arvore.get();
    std::string saida = capturaSaida([&] {
        EXPECT_EQ(estaVazia_ArvAVL(raiz), caso.vazia);
        EXPECT_EQ(totalNO_ArvAVL(raiz), caso.total);
        EXPECT_EQ(altura_ArvAVL(raiz), caso.niveis);
        for (int chave : caso.chaves) {
            EXPECT_EQ(consulta_ArvAVL(raiz, chave), 1) << "chave " << chave;
        }
        for (int chave : caso.ausentes) {
            EXPECT_EQ(consulta_ArvAVL(raiz, chave), 0) << "chave " << chave;
        }
    });
    // GoogleTest reports a failed check on standard output, so a failure inside the capture also
    // lands in saida and is shown by this comparison.
    EXPECT_EQ(saida, "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Consulta,
    testing::Values(Consultas{"AlcaNula", true, {}, 1, 0, 0, {0, 1, INT_MIN}},
                    Consultas{"ArvoreVazia", false, {}, 1, 0, 0, {0, 1, INT_MAX}},
                    Consultas{"UmNo", false, {5}, 0, 1, 1, {4, 6}},
                    Consultas{"UmANove", false, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 9, 4, {0, 10}},
                    Consultas{"ExtremosDoInt",
                              false,
                              {INT_MIN, -1, INT_MAX},
                              0,
                              3,
                              2,
                              {INT_MIN + 1, 0, INT_MAX - 1}}),
    NomeDoCaso());

/* Levels and edges side by side: 1 to 9 has four levels and a root of
 * stored height 3. */
TEST(Consulta, NiveisSaoUmAMaisQueAAlturaDaRaiz) {
    Arvore arvore = constroi({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(altura_ArvAVL(arvore.get()), 4);
    // Pre-order prints the root first, and "No 4: 3\n" is exactly eight characters, so this
    // compares the root's line alone.
    EXPECT_EQ(preOrdem(arvore.get()).substr(0, 8), "No 4: 3\n");
}

/* The pre-order copied into arrays: the same nodes and stored heights as the
 * printout, and no more than the arrays hold. */
struct Vetor {
    const char *nome;
    std::vector<int> chaves;
    // How many entries the function is told each array can hold; the test allocates one more.
    int capacidade;
    // The number of nodes in the tree, not the number copied: nine nodes with room for four still
    // give 9, so a caller can tell that the copy was cut short.
    int total;
    std::vector<int> chavesCopiadas;
    std::vector<int> alturasCopiadas;
};

std::ostream &operator<<(std::ostream &os, const Vetor &caso) {
    return os << caso.nome;
}

class PreOrdemVetor : public testing::TestWithParam<Vetor> {};

TEST_P(PreOrdemVetor, CopiaEmPreOrdemSemImprimir) {
    const Vetor &caso = GetParam();
    Arvore arvore = constroi(caso.chaves);
    /* One slot beyond the capacity shows that nothing is written past it. */
    const int FORA = -77;
    // The extra slot also keeps the vectors non-empty when the capacity is 0, so data() points at
    // real storage and the sentinel checks below stay in range.
    std::vector<int> chaves(static_cast<size_t>(caso.capacidade) + 1, FORA);
    std::vector<int> alturas(chaves.size(), FORA);
    int total = -1;
    const std::string saida = capturaSaida([&] {
        total = preOrdemVetor_ArvAVL(arvore.get(), chaves.data(), alturas.data(), caso.capacidade);
    });
    EXPECT_EQ(saida, "");
    EXPECT_EQ(total, caso.total);
    const size_t copiados = caso.chavesCopiadas.size();
    EXPECT_EQ(std::vector<int>(chaves.begin(), chaves.begin() + copiados), caso.chavesCopiadas);
    EXPECT_EQ(std::vector<int>(alturas.begin(), alturas.begin() + copiados), caso.alturasCopiadas);
    // The first slot after the copied entries must be untouched. When the arrays were filled this
    // is the slot just past the capacity; for the empty tree it is slot 0.
    EXPECT_EQ(chaves[copiados], FORA);
    EXPECT_EQ(alturas[copiados], FORA);
}

// Keys and heights are parallel arrays in pre-order. The tree of 1 to 9 reads 4 2 1 3 6 5 8 7 9,
// so a capacity of 4 keeps 4 2 1 3 with heights 3 1 0 0, which is a prefix and not a smaller tree.
INSTANTIATE_TEST_SUITE_P(
    Casos, PreOrdemVetor,
    testing::Values(
        Vetor{"ArvoreVazia", {}, 4, 0, {}, {}}, Vetor{"UmNo", {5}, 1, 1, {5}, {0}},
        Vetor{"TresNosComRotacao", {1, 2, 3}, 3, 3, {2, 1, 3}, {1, 0, 0}},
        Vetor{"UmANove",
              {1, 2, 3, 4, 5, 6, 7, 8, 9},
              9,
              9,
              {4, 2, 1, 3, 6, 5, 8, 7, 9},
              {3, 1, 0, 0, 2, 0, 1, 0, 0}},
        Vetor{"CapacidadeMenor", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 4, 9, {4, 2, 1, 3}, {3, 1, 0, 0}},
        Vetor{"CapacidadeZero", {2, 1, 3}, 0, 3, {}, {}}),
    NomeDoCaso());

TEST(PreOrdemVetor, AlcaNulaDaZeroSemEscrever) {
    int chave = 9;
    int altura = 9;
    // The capacity of 1 would allow a write, so the 9s surviving below show that the null handle
    // is what stopped it.
    EXPECT_EQ(preOrdemVetor_ArvAVL(nullptr, &chave, &altura, 1), 0);
    EXPECT_EQ(chave, 9);
    EXPECT_EQ(altura, 9);
}

/* The guided walk: what a visitor that asks for some children is shown, in
 * pre-order, as "key:height/children" words; pedir gives the children it
 * asks for at a node. */
struct Guiada {
    const char *nome;
    std::vector<int> chaves;
    // Both filhos and the result are bit masks of children: a node with just a left child shows 1,
    // one with both shows 3, and a result of 0 stops the descent there. Looking for 7 in the tree
    // of 1 to 9, the answers are right at 4, right at 6, left at 8 and nothing at 7. The lambdas
    // in the table must capture nothing, or they would not convert to this pointer.
    int (*pedir)(int chave, int filhos);
    std::string vistos;
    // The number of nodes the visitor was shown, which is smaller than the tree when some children
    // are not asked for.
    int total;
};

std::ostream &operator<<(std::ostream &os, const Guiada &caso) {
    return os << caso.nome;
}

class Percorre : public testing::TestWithParam<Guiada> {};

// The state behind the void pointer: the rule that picks the children, and the record of visits
// that the test compares afterwards.
struct Visitante {
    int (*pedir)(int chave, int filhos);
    std::string vistos;
};

// A plain function, since the walk takes a function and a context pointer; whatever it needs
// beyond the node's data must come through contexto, which has to point to a Visitante.
int visita(int chave, int altura, int filhos, void *contexto) {
    auto *v = static_cast<Visitante *>(contexto);
    // Each word ends in a space, the last one too, so the expected strings in the table end in one
    // as well.
    v->vistos +=
        std::to_string(chave) + ":" + std::to_string(altura) + "/" + std::to_string(filhos) + " ";
    // This answer steers the walk: children left out of it are not visited, nor is anything below
    // them.
    return v->pedir(chave, filhos);
}

TEST_P(Percorre, AlcancaSoOQueOVisitantePede) {
    const Guiada &caso = GetParam();
    Arvore arvore = constroi(caso.chaves);
    // Lives on the test's stack, so it outlasts the walk that receives its address, and it starts
    // with an empty record for each case.
    Visitante v{caso.pedir, ""};
    int total = -1;
    const std::string saida =
        capturaSaida([&] { total = percorre_ArvAVL(arvore.get(), visita, &v); });
    EXPECT_EQ(saida, "");
    EXPECT_EQ(v.vistos, caso.vistos);
    EXPECT_EQ(total, caso.total);
}

/* 1 to 9 is 4(2(1 3) 6(5 8(7 9))); heights 3, 1, 0, 0, 2, 0, 1, 0, 0. */
INSTANTIATE_TEST_SUITE_P(
    Casos, Percorre,
    testing::Values(
        Guiada{"ArvoreVazia", {}, [](int, int) { return 3; }, "", 0},
        Guiada{"TudoEhAPreOrdem",
               {1, 2, 3, 4, 5, 6, 7, 8, 9},
               [](int, int) { return ESQ_ArvAVL | DIR_ArvAVL; },
               "4:3/3 2:1/3 1:0/0 3:0/0 6:2/3 5:0/0 8:1/3 7:0/0 9:0/0 ",
               9},
        Guiada{"SoARaiz", {1, 2, 3, 4, 5, 6, 7, 8, 9}, [](int, int) { return 0; }, "4:3/3 ", 1},
        /* The search path of 7, and nothing beside it. */
        Guiada{"UmCaminho",
               {1, 2, 3, 4, 5, 6, 7, 8, 9},
               [](int chave, int) { return chave < 7   ? DIR_ArvAVL
                                           : chave > 7 ? ESQ_ArvAVL
                                                       : 0; },
               "4:3/3 6:2/3 8:1/3 7:0/0 ",
               4},
        /* Children asked for that a node lacks are skipped. */
        Guiada{"FilhoAusentePulado",
               {2, 1},
               [](int, int) { return ESQ_ArvAVL | DIR_ArvAVL; },
               "2:1/1 1:0/0 ",
               2}),
    NomeDoCaso());

TEST(Percorre, AlcaNulaNaoChamaOVisitante) {
    // The rule asks for both children, so the empty record can only mean that the visitor was
    // never called.
    Visitante v{[](int, int) { return 3; }, ""};
    EXPECT_EQ(percorre_ArvAVL(nullptr, visita, &v), 0);
    EXPECT_EQ(v.vistos, "");
}

} // namespace
