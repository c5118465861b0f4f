#include "verificador.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "captura.h"

const std::string VALOR_DUPLICADO = "Valor duplicado!!\n";
const std::string VALOR_NAO_EXISTE = std::string("valor n") + '\xE3' + "o existe!!\n";

namespace {

/* The tree as rebuilt from its pre-order: nodes in pre-order, children as
 * indices into the same vector (-1 for none). */
struct No {
    int chave;
    int alturaImpressa;
    int esq;
    int dir;
    int altura; /* the true height, in edges */
};

int alturaDe(const std::vector<No> &nos, int indice) {
    return indice < 0 ? -1 : nos[indice].altura;
}

std::string formata(const char *formato, int a, int b = 0, int c = 0) {
    char texto[96];
    std::snprintf(texto, sizeof texto, formato, a, b, c);
    return texto;
}

/* Splits text into lines; returns false when the last one has no newline. */
bool divideLinhas(const std::string &texto, std::vector<std::string> &linhas) {
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) {
            return false;
        }
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return true;
}

/* Reads one "No <key>: <height>" line, insisting on the exact format by
 * printing the numbers back. */
bool lePreOrdem(const std::string &linha, int &chave, int &altura) {
    if (std::sscanf(linha.c_str(), "No %d: %d", &chave, &altura) != 2) {
        return false;
    }
    return linha == formata("No %d: %d", chave, altura);
}

/* Rebuilds the tree from the pre-order printout. A key is the left child of
 * the node before it when smaller; otherwise it is the right child of the last
 * node on the open path that is smaller than it. The result is a binary
 * search tree only if the printout was the pre-order of one, which the
 * in-order check below then confirms. */
std::string reconstroi(const std::string &preOrdem, std::vector<No> &nos) {
    std::vector<std::string> linhas;
    if (!divideLinhas(preOrdem, linhas)) {
        return "pre-order: the last line has no newline";
    }
    std::vector<int> caminho;
    for (const std::string &linha : linhas) {
        int chave;
        int altura;
        if (!lePreOrdem(linha, chave, altura)) {
            return "pre-order: malformed line \"" + linha + "\"";
        }
        const int novo = static_cast<int>(nos.size());
        nos.push_back(No{chave, altura, -1, -1, 0});
        if (caminho.empty()) {
            caminho.push_back(novo);
            continue;
        }
        if (chave < nos[caminho.back()].chave) {
            nos[caminho.back()].esq = novo;
        } else {
            int pai = -1;
            while (!caminho.empty() && nos[caminho.back()].chave < chave) {
                pai = caminho.back();
                caminho.pop_back();
            }
            if (pai < 0) {
                return formata("pre-order: key %d repeats", chave);
            }
            nos[pai].dir = novo;
        }
        caminho.push_back(novo);
    }
    /* In pre-order every child comes after its parent, so one backward pass
     * computes the true heights bottom-up. */
    for (size_t i = nos.size(); i-- > 0;) {
        No &no = nos[i];
        const int maisAlta = std::max(alturaDe(nos, no.esq), alturaDe(nos, no.dir));
        no.altura = maisAlta + 1;
    }
    return "";
}

/* The nodes in key order, walked without recursion. */
std::vector<int> emOrdemDe(const std::vector<No> &nos) {
    std::vector<int> ordem;
    std::vector<int> pilha;
    int atual = nos.empty() ? -1 : 0;
    while (atual >= 0 || !pilha.empty()) {
        while (atual >= 0) {
            pilha.push_back(atual);
            atual = nos[atual].esq;
        }
        atual = pilha.back();
        pilha.pop_back();
        ordem.push_back(atual);
        atual = nos[atual].dir;
    }
    return ordem;
}

/* The nodes in post-order: the reverse of a node-right-left walk. */
std::vector<int> posOrdemDe(const std::vector<No> &nos) {
    std::vector<int> ordem;
    std::vector<int> pilha;
    if (!nos.empty()) {
        pilha.push_back(0);
    }
    while (!pilha.empty()) {
        const int atual = pilha.back();
        pilha.pop_back();
        ordem.push_back(atual);
        if (nos[atual].esq >= 0) {
            pilha.push_back(nos[atual].esq);
        }
        if (nos[atual].dir >= 0) {
            pilha.push_back(nos[atual].dir);
        }
    }
    return std::vector<int>(ordem.rbegin(), ordem.rend());
}

std::string verificaFormaEAlturas(const std::vector<No> &nos, const std::vector<int> &emOrdem,
                                  const std::set<int> &modelo) {
    for (size_t i = 1; i < emOrdem.size(); i++) {
        if (!(nos[emOrdem[i - 1]].chave < nos[emOrdem[i]].chave)) {
            return formata("order: %d comes before %d in key order", nos[emOrdem[i - 1]].chave,
                           nos[emOrdem[i]].chave);
        }
    }
    for (const No &no : nos) {
        if (no.alturaImpressa != no.altura) {
            return formata("height: node %d is stored as %d but is %d", no.chave, no.alturaImpressa,
                           no.altura);
        }
        if (std::abs(alturaDe(nos, no.esq) - alturaDe(nos, no.dir)) > 1) {
            return formata("balance: the subtrees of node %d have heights %d and %d", no.chave,
                           alturaDe(nos, no.esq), alturaDe(nos, no.dir));
        }
    }
    if (nos.size() != modelo.size()) {
        return formata("keys: the tree holds %d, the model %d", static_cast<int>(nos.size()),
                       static_cast<int>(modelo.size()));
    }
    auto esperada = modelo.begin();
    for (int indice : emOrdem) {
        if (nos[indice].chave != *esperada) {
            return formata("keys: the tree holds %d where the model has %d", nos[indice].chave,
                           *esperada);
        }
        ++esperada;
    }
    return "";
}

/* What the tree's three printers and its queries wrote, captured at once. */
struct Impressoes {
    std::string preOrdem;
    std::string emOrdem;
    std::string posOrdem;
    std::string consultas; /* must stay empty */
};

/* Runs the printers and then consultas in one capture, writing a byte that
 * the module never prints between them to tell their outputs apart. */
Impressoes imprime(ArvAVL *raiz, const std::function<void()> &consultas) {
    const char SEPARADOR = '\x1d';
    const std::string saida = capturaSaida([&] {
        preOrdem_ArvAVL(raiz);
        std::putchar(SEPARADOR);
        emOrdem_ArvAVL(raiz);
        std::putchar(SEPARADOR);
        posOrdem_ArvAVL(raiz);
        std::putchar(SEPARADOR);
        consultas();
    });
    std::string partes[4];
    size_t parte = 0;
    for (char c : saida) {
        if (c == SEPARADOR && parte < 3) {
            parte++;
        } else {
            partes[parte] += c;
        }
    }
    return Impressoes{partes[0], partes[1], partes[2], partes[3]};
}

std::string verificaImpressoes(const Impressoes &impressoes, const std::vector<No> &nos,
                               const std::vector<int> &emOrdem) {
    std::string esperado;
    for (int i : emOrdem) {
        const int fb = std::abs(alturaDe(nos, nos[i].esq) - alturaDe(nos, nos[i].dir));
        esperado += formata("No %d: H(%d) fb(%d)\n", nos[i].chave, nos[i].altura, fb);
    }
    if (impressoes.emOrdem != esperado) {
        return "in-order printout differs from the tree rebuilt from the pre-order";
    }
    esperado.clear();
    for (int i : posOrdemDe(nos)) {
        esperado += formata("%d\n", nos[i].chave);
    }
    if (impressoes.posOrdem != esperado) {
        return "post-order printout differs from the tree rebuilt from the pre-order";
    }
    if (!impressoes.consultas.empty()) {
        return "a query printed \"" + impressoes.consultas + "\"";
    }
    return "";
}

/* Asks the four queries, to be checked once the tree has been rebuilt.
 * Returns the answers through respostas. */
struct Respostas {
    int vazia;
    int total;
    int niveis;
    std::vector<int> chavesCopiadas; /* preOrdemVetor_ArvAVL, with room for every node */
    std::vector<int> alturasCopiadas;
    int copiados;
    std::vector<int> presentes;                /* consulta_ArvAVL of each key of modelo */
    std::vector<std::pair<int, int>> ausentes; /* key, consulta_ArvAVL */
};

void consulta(ArvAVL *raiz, const std::set<int> &modelo, Respostas &respostas) {
    respostas.vazia = estaVazia_ArvAVL(raiz);
    respostas.total = totalNO_ArvAVL(raiz);
    respostas.niveis = altura_ArvAVL(raiz);
    const size_t espaco = modelo.size() + 1;
    respostas.chavesCopiadas.assign(espaco, 0);
    respostas.alturasCopiadas.assign(espaco, 0);
    respostas.copiados =
        preOrdemVetor_ArvAVL(raiz, respostas.chavesCopiadas.data(),
                             respostas.alturasCopiadas.data(), static_cast<int>(espaco));
    std::set<int> ausentes = {INT_MIN, 0, INT_MAX};
    for (int chave : modelo) {
        respostas.presentes.push_back(consulta_ArvAVL(raiz, chave));
        if (chave > INT_MIN) {
            ausentes.insert(chave - 1);
        }
        if (chave < INT_MAX) {
            ausentes.insert(chave + 1);
        }
    }
    for (int chave : ausentes) {
        if (modelo.count(chave) == 0) {
            respostas.ausentes.emplace_back(chave, consulta_ArvAVL(raiz, chave));
        }
    }
}

std::string verificaConsultas(const Respostas &respostas, const std::vector<No> &nos,
                              const std::set<int> &modelo) {
    const int total = static_cast<int>(nos.size());
    const int niveis = nos.empty() ? 0 : nos[0].altura + 1;
    if (respostas.vazia != (total == 0 ? 1 : 0)) {
        return formata("estaVazia_ArvAVL gives %d with %d nodes", respostas.vazia, total);
    }
    if (respostas.total != total) {
        return formata("totalNO_ArvAVL gives %d for %d nodes", respostas.total, total);
    }
    if (respostas.niveis != niveis) {
        return formata("altura_ArvAVL gives %d for %d levels", respostas.niveis, niveis);
    }
    if (respostas.copiados != total) {
        return formata("preOrdemVetor_ArvAVL gives %d for %d nodes", respostas.copiados, total);
    }
    for (size_t i = 0; i < nos.size(); i++) {
        if (respostas.chavesCopiadas[i] != nos[i].chave ||
            respostas.alturasCopiadas[i] != nos[i].alturaImpressa) {
            return formata("preOrdemVetor_ArvAVL differs from the printout at node %d",
                           static_cast<int>(i));
        }
    }
    auto chave = modelo.begin();
    for (int achou : respostas.presentes) {
        if (achou != 1) {
            return formata("consulta_ArvAVL gives %d for the present %d", achou, *chave);
        }
        ++chave;
    }
    for (const auto &ausente : respostas.ausentes) {
        if (ausente.second != 0) {
            return formata("consulta_ArvAVL gives %d for the absent %d", ausente.second,
                           ausente.first);
        }
    }
    return "";
}

/* Checks that saida is nothing but rotation trace lines about keys in
 * chaves. With umCaso, they must form at most one rotation case, as after an
 * insertion: one line, or the two lines of a double rotation, whose first turn
 * is on the child (smaller than the node for left-right, greater for
 * right-left). */
std::string verificaTracos(const std::string &saida, const std::set<int> &chaves, bool umCaso) {
    std::vector<std::string> linhas;
    if (!divideLinhas(saida, linhas)) {
        return "output \"" + saida + "\" does not end in a newline";
    }
    std::vector<char> tipos;
    std::vector<int> nos;
    for (const std::string &linha : linhas) {
        char tipo[3] = {};
        int chave;
        if (std::sscanf(linha.c_str(), "Rotacao%2[LR]: %d", tipo, &chave) != 2 ||
            !(tipo[0] == tipo[1]) ||
            linha != std::string("Rotacao") + tipo + formata(": %d", chave)) {
            return "unexpected output line \"" + linha + "\"";
        }
        if (chaves.count(chave) == 0) {
            return "a rotation names " + formata("%d", chave) + ", which is not in the tree";
        }
        tipos.push_back(tipo[0]);
        nos.push_back(chave);
    }
    if (!umCaso || linhas.size() <= 1) {
        return "";
    }
    const bool esquerdaDireita = tipos[0] == 'R' && tipos[1] == 'L' && nos[0] < nos[1];
    const bool direitaEsquerda = tipos[0] == 'L' && tipos[1] == 'R' && nos[0] > nos[1];
    if (linhas.size() > 2 || !(esquerdaDireita || direitaEsquerda)) {
        return "an insertion printed more than one rotation case: \"" + saida + "\"";
    }
    return "";
}

} // namespace

std::string verificaArvore(ArvAVL *raiz, const std::set<int> &modelo) {
    Respostas respostas{};
    const Impressoes impressoes = imprime(raiz, [&] { consulta(raiz, modelo, respostas); });
    std::vector<No> nos;
    std::string erro = reconstroi(impressoes.preOrdem, nos);
    if (!erro.empty()) {
        return erro;
    }
    const std::vector<int> emOrdem = emOrdemDe(nos);
    erro = verificaFormaEAlturas(nos, emOrdem, modelo);
    if (erro.empty()) {
        erro = verificaImpressoes(impressoes, nos, emOrdem);
    }
    if (erro.empty()) {
        erro = verificaConsultas(respostas, nos, modelo);
    }
    return erro;
}

std::string aplicaOperacao(ArvAVL *raiz, std::set<int> &modelo, Operacao operacao, int chave) {
    const bool presente = modelo.count(chave) != 0;
    int resultado = -1;
    const std::string saida = capturaSaida([&] {
        switch (operacao) {
        case Operacao::Insere:
            resultado = insere_ArvAVL(raiz, chave);
            break;
        case Operacao::Remove:
            resultado = remove_ArvAVL(raiz, chave);
            break;
        case Operacao::Consulta:
            resultado = consulta_ArvAVL(raiz, chave);
            break;
        }
    });

    int esperado = 0;
    std::string erro;
    switch (operacao) {
    case Operacao::Insere:
        esperado = presente ? 0 : 1;
        if (presente) {
            erro = saida == VALOR_DUPLICADO
                       ? ""
                       : "expected the duplicate message, got \"" + saida + "\"";
        } else {
            erro = verificaTracos(saida, modelo, true);
            modelo.insert(chave);
        }
        break;
    case Operacao::Remove:
        esperado = presente ? 1 : 0;
        if (presente) {
            modelo.erase(chave);
            erro = verificaTracos(saida, modelo, false);
        } else {
            erro = saida == VALOR_NAO_EXISTE
                       ? ""
                       : "expected the missing-key message, got \"" + saida + "\"";
        }
        break;
    case Operacao::Consulta:
        esperado = presente ? 1 : 0;
        erro = saida.empty() ? "" : "a lookup printed \"" + saida + "\"";
        break;
    }
    if (resultado != esperado) {
        return formata("returned %d, expected %d", resultado, esperado);
    }
    return erro;
}

std::string descreve(Operacao operacao, int chave) {
    const char *nome = operacao == Operacao::Insere   ? "insere"
                       : operacao == Operacao::Remove ? "remove"
                                                      : "consulta";
    return nome + formata(" %d", chave);
}
