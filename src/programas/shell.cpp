/*
 * avl_shell: try the AVL tree with keys of your own.
 *
 * Reads one command a line from standard input, typed at a terminal (with a
 * prompt) or fed from a script (without one, so the transcript stays clean).
 * Blank lines and lines whose first word starts with '#' are skipped. A bad
 * line is reported on standard error with its number and changes nothing,
 * not even the good keys it holds. The exit status is 0 when every line was
 * accepted and 1 otherwise.
 */
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ArvoreAVL.h"
#include "console.h"
#include "consultas.h"
#include "entrada.h"

namespace {

enum class Tipo {
    Insere,
    Remove,
    Consulta,
    Pre,
    Em,
    Pos,
    Desenha,
    Info,
    Aleatorio,
    Limpa,
    Ajuda,
    Sai
};

/* What may follow a command's name. */
enum class Argumentos { Nenhum, Chaves, Aleatorio };

struct Definicao {
    const char *nome;
    const char *atalho;
    Tipo tipo;
    Argumentos argumentos;
    const char *uso;
    const char *descricao;
};

const Definicao COMANDOS[] = {
    {"insere", "i", Tipo::Insere, Argumentos::Chaves, "insere K...",
     "insere as chaves, uma a uma, e desenha a arvore"},
    {"remove", "r", Tipo::Remove, Argumentos::Chaves, "remove K...",
     "remove as chaves, uma a uma, e desenha a arvore"},
    {"consulta", "c", Tipo::Consulta, Argumentos::Chaves, "consulta K...",
     "diz se cada chave esta na arvore"},
    {"pre", "p", Tipo::Pre, Argumentos::Nenhum, "pre", "imprime em pre-ordem: chave e altura"},
    {"em", "e", Tipo::Em, Argumentos::Nenhum, "em",
     "imprime em ordem: chave, altura e fator de balanceamento"},
    {"pos", "o", Tipo::Pos, Argumentos::Nenhum, "pos", "imprime em pos-ordem: so as chaves"},
    {"desenha", "d", Tipo::Desenha, Argumentos::Nenhum, "desenha",
     "desenha a arvore deitada: a direita em cima, a esquerda embaixo"},
    {"info", "n", Tipo::Info, Argumentos::Nenhum, "info",
     "diz se a arvore esta vazia, quantos nos e quantos niveis tem"},
    {"aleatorio", "a", Tipo::Aleatorio, Argumentos::Aleatorio, "aleatorio N [SEMENTE]",
     "insere N chaves pseudoaleatorias de 0 a 999 (N de 1 a 1000); a mesma semente da as "
     "mesmas chaves"},
    {"limpa", "l", Tipo::Limpa, Argumentos::Nenhum, "limpa",
     "libera a arvore e comeca outra vazia"},
    {"ajuda", "?", Tipo::Ajuda, Argumentos::Nenhum, "ajuda", "mostra esta lista"},
    {"sai", "q", Tipo::Sai, Argumentos::Nenhum, "sai", "termina (o fim da entrada tambem)"},
};

/* A line that has passed every check, ready to run. */
struct Comando {
    const Definicao *definicao;
    std::vector<int> chaves;
    int quantidade;
    uint32_t semente;
    bool temSemente;
};

/* ---- Reading and checking a line ---------------------------------------------- */

/* Reads the next line of standard input into linha, without its line end (LF
 * or CRLF). A line longer than ENTRADA_MAXIMA is read to its end but not kept,
 * and longa says so. Returns false at the end of input when nothing was
 * read, so a last line without a line end still counts. */
bool leLinha(std::string &linha, bool &longa) {
    linha.clear();
    longa = false;
    int c;
    bool leuAlgo = false;
    while ((c = std::getchar()) != EOF) {
        leuAlgo = true;
        if (c == '\n') {
            break;
        }
        if (linha.size() < ENTRADA_MAXIMA) {
            linha += static_cast<char>(c);
        } else {
            longa = true;
        }
    }
    if (!linha.empty() && linha.back() == '\r') {
        linha.pop_back();
    }
    return leuAlgo;
}

const Definicao *procuraComando(const std::string &palavra) {
    for (const Definicao &definicao : COMANDOS) {
        if (palavra == definicao.nome || palavra == definicao.atalho) {
            return &definicao;
        }
    }
    return nullptr;
}

std::string leChaves(const std::vector<std::string> &p, Comando &comando) {
    if (p.size() < 2) {
        return mensagem(Regra::FaltaChave, p[0]);
    }
    const Recusa recusa = leListaDeChaves(p, 1, comando.chaves);
    if (recusa.regra != Regra::Nenhuma) {
        return mensagem(recusa.regra, p[recusa.palavra]);
    }
    return "";
}

std::string leAleatorio(const std::vector<std::string> &p, Comando &comando) {
    if (p.size() < 2) {
        return "falta N depois de " + mostra(p[0]);
    }
    if (p.size() > 3) {
        return "argumento a mais " + mostra(p[3]) + " para " + mostra(p[0]);
    }
    if (leQuantidade(p[1], comando.quantidade) != Regra::Nenhuma) {
        return mensagem(Regra::Quantidade, p[1]);
    }
    if (p.size() == 3) {
        comando.temSemente = true;
        return mensagem(leSemente(p[2], comando.semente), p[2]);
    }
    return "";
}

/* Checks a line's words and fills comando. Returns "" or what is wrong. */
std::string interpreta(const std::vector<std::string> &p, Comando &comando) {
    comando = Comando{procuraComando(p[0]), {}, 0, 0, false};
    if (comando.definicao == nullptr) {
        return "comando desconhecido " + mostra(p[0]) + " (ajuda lista os comandos)";
    }
    switch (comando.definicao->argumentos) {
    case Argumentos::Chaves:
        return leChaves(p, comando);
    case Argumentos::Aleatorio:
        return leAleatorio(p, comando);
    case Argumentos::Nenhum:
        break;
    }
    if (p.size() > 1) {
        return "argumento a mais " + mostra(p[1]) + " para " + mostra(p[0]);
    }
    return "";
}

/* ---- Running a command ------------------------------------------------------- */

/* The help fits an 80-column terminal: each description starts in the same
 * column and wraps there, at word ends. */
void mostraAjuda() {
    const size_t LARGURA = 80;
    std::puts("Comandos (cada um tem um atalho de uma letra):");
    for (const Definicao &definicao : COMANDOS) {
        char inicio[64];
        const int recuo =
            std::snprintf(inicio, sizeof inicio, "  %-22s (%s)  ", definicao.uso, definicao.atalho);
        std::string linha = inicio;
        const size_t coluna = static_cast<size_t>(recuo);
        for (const std::string &palavra : palavras(definicao.descricao)) {
            if (linha.size() > coluna) { /* a word is on the line already */
                if (linha.size() + 1 + palavra.size() > LARGURA) {
                    std::puts(linha.c_str());
                    linha.assign(coluna, ' ');
                } else {
                    linha += ' ';
                }
            }
            linha += palavra;
        }
        std::puts(linha.c_str());
    }
    std::printf("Uma chave K pode ser uma faixa A..B: de A a B, subindo ou descendo\n"
                "(5..1 e 5 4 3 2 1); no maximo %d chaves por linha.\n",
                CHAVES_MAXIMAS);
    std::puts("Linhas em branco e linhas que comecam com # sao ignoradas.");
}

/* Inserts one key; returns false when only an exhausted heap can explain the
 * refusal (the key is still absent), after saying so on standard error. */
bool insere(ArvAVL *arvore, int chave) {
    anunciaInsercao(chave);
    if (insere_ArvAVL(arvore, chave) == 0 && consulta_ArvAVL(arvore, chave) == 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "avl_shell: memoria insuficiente para inserir %d\n", chave);
        return false;
    }
    return true;
}

/* Runs one checked command on the tree, which limpa may replace. Returns
 * false when the heap ran out. */
bool executa(const Comando &comando, ArvAVL *&arvore) {
    bool ok = true;
    switch (comando.definicao->tipo) {
    case Tipo::Insere:
        for (int chave : comando.chaves) {
            ok = insere(arvore, chave) && ok;
        }
        desenha_ArvAVL(arvore);
        break;
    case Tipo::Remove:
        for (int chave : comando.chaves) {
            anunciaRemocao(chave);
            remove_ArvAVL(arvore, chave);
        }
        desenha_ArvAVL(arvore);
        break;
    case Tipo::Consulta:
        for (int chave : comando.chaves) {
            respondeConsulta(chave, consulta_ArvAVL(arvore, chave) != 0);
        }
        break;
    case Tipo::Pre:
        imprimePercurso(arvore, Percurso::Pre);
        break;
    case Tipo::Em:
        imprimePercurso(arvore, Percurso::Em);
        break;
    case Tipo::Pos:
        imprimePercurso(arvore, Percurso::Pos);
        break;
    case Tipo::Desenha:
        desenha_ArvAVL(arvore);
        break;
    case Tipo::Info:
        imprimeInfo(arvore);
        break;
    case Tipo::Aleatorio: {
        const uint32_t semente = comando.temSemente ? comando.semente : std::random_device{}();
        anunciaSemente(semente);
        for (int chave : chavesAleatorias(comando.quantidade, semente)) {
            ok = insere(arvore, chave) && ok;
        }
        desenha_ArvAVL(arvore);
        break;
    }
    case Tipo::Limpa:
        libera_ArvAVL(arvore);
        arvore = cria_ArvAVL();
        if (arvore == nullptr) {
            return false;
        }
        desenha_ArvAVL(arvore);
        break;
    case Tipo::Ajuda:
        mostraAjuda();
        break;
    case Tipo::Sai:
        break;
    }
    return ok;
}

/* Ends the program when there is not even an empty tree to work on. */
int semArvore() {
    std::fputs("avl_shell: memoria insuficiente para criar a arvore\n", stderr);
    return 1;
}

} // namespace

int main() {
    const bool interativo = entradaInterativa();
    ArvAVL *arvore = cria_ArvAVL();
    if (arvore == nullptr) {
        return semArvore();
    }
    if (interativo) {
        std::puts("Arvore AVL interativa. Digite ajuda para ver os comandos.");
    }

    bool rejeitouAlguma = false;
    std::string linha;
    bool longa = false;
    for (long numero = 1;; numero++) {
        if (interativo) {
            std::fputs("avl> ", stdout);
            std::fflush(stdout);
        }
        if (!leLinha(linha, longa)) {
            if (interativo) {
                std::putchar('\n'); /* leave the user's shell on a line of its own */
            }
            break;
        }
        const std::vector<std::string> p = palavras(linha);
        if (!longa && (p.empty() || p[0][0] == '#')) {
            continue;
        }
        Comando comando;
        const std::string erro = longa ? mensagem(Regra::Longa, "") : interpreta(p, comando);
        if (!erro.empty()) {
            std::fflush(stdout);
            std::fprintf(stderr, "avl_shell: linha %ld: %s\n", numero, erro.c_str());
            rejeitouAlguma = true;
            continue;
        }
        if (comando.definicao->tipo == Tipo::Sai) {
            break;
        }
        if (!executa(comando, arvore)) {
            rejeitouAlguma = true;
            if (arvore == nullptr) {
                return semArvore();
            }
        }
    }
    libera_ArvAVL(arvore);
    return rejeitouAlguma ? 1 : 0;
}
