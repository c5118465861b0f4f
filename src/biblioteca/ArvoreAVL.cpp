/*
 * ArvoreAVL: an AVL tree of int keys.
 *
 * Invariants, true after every completed insertion and removal:
 *
 *   1. Order: every key in a node's left subtree is smaller than the node's
 *      key and every key in its right subtree is greater; keys are unique.
 *   2. Heights: every node's stored altura is its true height, counted in
 *      edges. A leaf has height 0 and an empty subtree counts as -1, so a node
 *      has 1 + maior(height of esq, height of dir).
 *   3. Balance: at every node the heights of the two subtrees differ by at
 *      most 1.
 *
 * A subtree is always handled through its slot, the ArvAVL that points to its
 * root (the tree's handle cell, or the esq or dir field of the parent), so
 * that an operation can put a different node at the top of the subtree.
 *
 * Insertion and removal (insere_NO and remove_NO, behind the public
 * functions) recurse from the root slot down to the slot where the key
 * belongs and repair heights and balance on the way back up, one level per
 * return. A change below a node alters that subtree's height by at most
 * one, so a node is out of balance exactly when its balance factor reaches 2,
 * and the heavy side is the one the key went into (insertion) or the other
 * one (removal). fatorBalanceamento_NO drops the sign for that reason: the
 * caller already knows the side.
 *
 * The repair stops early. A node's balance and height depend only on its
 * children's heights, so once a level's subtree has the height it had before
 * the change, no node above it can have changed or become unbalanced: every
 * level reports to the one above whether its height changed (Efeito), and
 * the first level that says no ends the repair. An insertion stops at the
 * first level whose height stayed the same, or right after a rotation, which
 * always gives the subtree back its height from before the insertion. A
 * removal stops at the first level whose height stayed the same once any
 * rotation there is done; its rotations may or may not shorten the subtree.
 *
 * Ownership: the handle cell and each node are single heap blocks from
 * new (std::nothrow); cria_ArvAVL and insere_ArvAVL take them, remove_ArvAVL
 * and libera_ArvAVL give them back. Nothing else is allocated.
 */
#include "ArvoreAVL.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

struct NO {
    int info;   /* the key */
    int altura; /* height in edges; see invariant 2 */
    NO *esq;    /* smaller keys, or null */
    NO *dir;    /* greater keys, or null */
};

namespace {

/* ---- Height bookkeeping -------------------------------------------------- */

/* Returns the stored height of no, or -1 for an empty subtree. */
int altura_NO(const NO *no) {
    if (no == nullptr) {
        return -1;
    }
    return no->altura;
}

/* Returns |height(esq) - height(dir)| of a non-null node: how far it is out of
 * balance, not which side is heavier. */
int fatorBalanceamento_NO(const NO *no) {
    return std::abs(altura_NO(no->esq) - altura_NO(no->dir));
}

/* Returns the larger of x and y. */
int maior(int x, int y) {
    if (x > y) {
        return x;
    }
    return y;
}

/* Recomputes no's height from its children's stored heights, which must
 * already be right; callers therefore work bottom-up. */
void atualizaAltura_NO(NO *no) {
    no->altura = maior(altura_NO(no->esq), altura_NO(no->dir)) + 1;
}

/* Frees the subtree rooted at no, children before their parent. */
void libera_NO(NO *no) {
    if (no == nullptr) {
        return;
    }
    libera_NO(no->esq);
    libera_NO(no->dir);
    delete no;
}

/* ---- Rotations ----------------------------------------------------------
 *
 * Each rotation is named after the imbalance it repairs, works on the slot A
 * of the unbalanced node, prints its trace line before anything moves and
 * leaves the new subtree root in A. Subtrees that move as a whole (t1, t2,
 * t3 below) keep their heights; only the two nodes that change children are
 * recomputed, lower one first.
 */

/* Prints a rotation's trace line, caso ("RotacaoLL: ") followed by the key
 * and a line feed, on standard output. The key is formatted by hand and the
 * line written in one call, which costs far less than printf at a rotation
 * every other insertion; the bytes are the same, and the stream's text mode
 * still turns the line feed into CR LF where the platform wants it. */
template <size_t N> void imprimeRotacao(const char (&caso)[N], int info) {
    char linha[N + 12]; /* caso without its null, at most 11 characters of an int, "\n" */
    std::memcpy(linha, caso, N - 1);
    char *fim = std::to_chars(linha + N - 1, linha + sizeof linha - 1, info).ptr;
    *fim++ = '\n';
    std::fwrite(linha, 1, static_cast<size_t>(fim - linha), stdout);
}

/* Left-left case: the left child's left subtree is too tall. Turn right.
 *
 *            A                B
 *           / \              / \
 *          B   t3    =>    t1   A
 *         / \                  / \
 *       t1   t2              t2   t3
 */
void RotacaoLL(ArvAVL *A) {
    imprimeRotacao("RotacaoLL: ", (*A)->info);
    NO *B = (*A)->esq;
    (*A)->esq = B->dir;
    B->dir = *A;
    atualizaAltura_NO(*A);
    B->altura = maior(altura_NO(B->esq), (*A)->altura) + 1;
    *A = B;
}

/* Right-right case: the mirror image of RotacaoLL. Turn left, so that the
 * right child B rises and A takes B's left subtree as its right one. */
void RotacaoRR(ArvAVL *A) {
    imprimeRotacao("RotacaoRR: ", (*A)->info);
    NO *B = (*A)->dir;
    (*A)->dir = B->esq;
    B->esq = *A;
    atualizaAltura_NO(*A);
    B->altura = maior(altura_NO(B->dir), (*A)->altura) + 1;
    *A = B;
}

/* Left-right case: the left child's right subtree is too tall. A single turn
 * would only move the excess to the other side, so first RotacaoRR on the
 * left child lifts its right child into its place (turning the case into
 * left-left), then RotacaoLL on A lifts that node to the top. */
void RotacaoLR(ArvAVL *A) {
    RotacaoRR(&(*A)->esq);
    RotacaoLL(A);
}

/* Right-left case, the mirror image: RotacaoLL on the right child, then
 * RotacaoRR on A. */
void RotacaoRL(ArvAVL *A) {
    RotacaoLL(&(*A)->dir);
    RotacaoRR(A);
}

/* ---- Rebalancing after a removal -------------------------------------------
 *
 * Both take the slot of a node whose balance factor has reached 2, the heavy
 * side being known. Removal cannot tell the case from the key it removed, so
 * the heavy child's two subtrees decide it. Equal heights there (which only a
 * removal leaves) take the single rotation, which always balances them; a
 * double one can leave the former child two out of balance.
 */

/* Left side too tall: left-left when the left child's left subtree is at least
 * as tall as its right one, otherwise left-right. */
void balanceiaEsquerda(ArvAVL *raiz) {
    const NO *esq = (*raiz)->esq;
    if (altura_NO(esq->dir) <= altura_NO(esq->esq)) {
        RotacaoLL(raiz);
    } else {
        RotacaoLR(raiz);
    }
}

/* Right side too tall: the mirror image, right-right or right-left. */
void balanceiaDireita(ArvAVL *raiz) {
    const NO *dir = (*raiz)->dir;
    if (altura_NO(dir->esq) <= altura_NO(dir->dir)) {
        RotacaoRR(raiz);
    } else {
        RotacaoRL(raiz);
    }
}

/* Returns the leftmost node of the non-empty subtree rooted at atual: its
 * smallest key. */
NO *procuraMenor(NO *atual) {
    NO *no1 = atual;
    NO *no2 = atual->esq;
    while (no2 != nullptr) {
        no1 = no2;
        no2 = no2->esq;
    }
    return no1;
}

/* ---- Drawing ----------------------------------------------------------------
 *
 * Each line of the drawing is a prefix, one column per level between the
 * root's children and the node, then the node's connector and its label. A
 * column holds "|   " where an edge passes through it, otherwise blanks: the
 * edge from a node up to its parent crosses the lines of the node's subtree
 * on the side facing the parent (its left subtree for a right child, its right
 * subtree for a left child).
 */

enum class Lado { Raiz, Direito, Esquerdo };

/* Four characters a column. An AVL tree of int keys has at most 46 levels, so
 * the buffer never fills; were it to, the drawing would only lose some
 * indentation. */
const int LARGURA_COLUNA = 4;
const int CAPACIDADE_PREFIXO = LARGURA_COLUNA * 64;

struct Prefixo {
    char texto[CAPACIDADE_PREFIXO];
    int tamanho;
};

void desenha_NO(const NO *no, Lado lado, Prefixo &prefixo);

/* Draws the subtree of filho, hanging on side ladoDoFilho of a node that
 * itself hangs on side ladoDoPai. The root's children start in the root's own
 * column; deeper ones get a column more, with the parent's edge through it
 * when the child lies between the parent and the grandparent. */
void desenhaFilho(const NO *filho, Lado ladoDoFilho, Lado ladoDoPai, Prefixo &prefixo) {
    if (filho == nullptr) {
        return;
    }
    const int antes = prefixo.tamanho;
    if (ladoDoPai != Lado::Raiz && antes + LARGURA_COLUNA <= CAPACIDADE_PREFIXO) {
        const char *coluna = ladoDoFilho != ladoDoPai ? "|   " : "    ";
        for (int i = 0; i < LARGURA_COLUNA; i++) {
            prefixo.texto[antes + i] = coluna[i];
        }
        prefixo.tamanho += LARGURA_COLUNA;
    }
    desenha_NO(filho, ladoDoFilho, prefixo);
    prefixo.tamanho = antes;
}

/* Right subtree above, the node, left subtree below. */
void desenha_NO(const NO *no, Lado lado, Prefixo &prefixo) {
    desenhaFilho(no->dir, Lado::Direito, lado, prefixo);
    const char *conector = lado == Lado::Raiz ? "" : lado == Lado::Direito ? "/-- " : "\\-- ";
    std::printf("%.*s%s%d H(%d) fb(%d)\n", prefixo.tamanho, prefixo.texto, conector, no->info,
                altura_NO(no), fatorBalanceamento_NO(no));
    desenhaFilho(no->esq, Lado::Esquerdo, lado, prefixo);
}

} // namespace

/* ---- Creation and release -------------------------------------------------- */

ArvAVL *cria_ArvAVL() {
    ArvAVL *raiz = new (std::nothrow) ArvAVL;
    if (raiz != nullptr) {
        *raiz = nullptr;
    }
    return raiz;
}

void libera_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr) {
        return;
    }
    libera_NO(*raiz);
    delete raiz;
}

/* ---- Insertion and removal ---------------------------------------------------
 *
 * Both recurse through an internal helper whose result says what the change
 * did to the subtree it went into, so that each level knows whether it has
 * anything to repair.
 */

namespace {

enum class Efeito {
    Nenhum,      /* nothing changed: a duplicate, a missing key, no memory */
    MesmaAltura, /* a key went in or out, and the subtree kept its height */
    MudouAltura  /* a key went in or out, and the subtree's height changed */
};

/* Refreshes the height of no, the node now at the top of a subtree that has
 * changed below it, and says whether the subtree's height differs from
 * antes, its height before the change. */
Efeito atualizaEfeito(NO *no, int antes) {
    atualizaAltura_NO(no);
    return no->altura != antes ? Efeito::MudouAltura : Efeito::MesmaAltura;
}

/* Inserts valor into the subtree in the slot raiz, as insere_ArvAVL does.
 * A subtree can only grow, by one level. */
Efeito insere_NO(ArvAVL *raiz, int valor) {
    /* Step 1: an empty slot is where the key belongs; hang a new leaf there.
     * The leaf is balanced by itself, so this level checks nothing. */
    if (*raiz == nullptr) {
        NO *novo = new (std::nothrow) NO;
        if (novo == nullptr) {
            return Efeito::Nenhum;
        }
        novo->info = valor;
        novo->altura = 0;
        novo->esq = nullptr;
        novo->dir = nullptr;
        *raiz = novo;
        return Efeito::MudouAltura;
    }

    /* Step 2: descend to the side where the key belongs. A duplicate stops the
     * descent here; a side that kept its height (after a duplicate, a failed
     * allocation or a repair below) ends the repair at this level. */
    NO *atual = *raiz;
    if (valor < atual->info) {
        const Efeito efeito = insere_NO(&atual->esq, valor);
        if (efeito != Efeito::MudouAltura) {
            return efeito;
        }

        /* Step 3: the left side grew. If it is now two taller, the new key sits
         * either left of the left child (left-left) or right of it
         * (left-right). Either rotation gives the subtree back the height it
         * had before the insertion, so the repair ends here. */
        if (fatorBalanceamento_NO(atual) >= 2) {
            if (valor < (*raiz)->esq->info) {
                RotacaoLL(raiz);
            } else {
                RotacaoLR(raiz);
            }
            return Efeito::MesmaAltura;
        }
    } else if (valor > atual->info) {
        const Efeito efeito = insere_NO(&atual->dir, valor);
        if (efeito != Efeito::MudouAltura) {
            return efeito;
        }

        /* Step 3, mirrored: right-right or right-left. */
        if (fatorBalanceamento_NO(atual) >= 2) {
            if ((*raiz)->dir->info < valor) {
                RotacaoRR(raiz);
            } else {
                RotacaoRL(raiz);
            }
            return Efeito::MesmaAltura;
        }
    } else {
        std::puts("Valor duplicado!!");
        return Efeito::Nenhum;
    }

    /* Step 4: a side grew without unbalancing this node. Refresh its height;
     * whether it changed tells the level above whether to go on. */
    const int antes = atual->altura;
    return atualizaEfeito(atual, antes);
}

/* Removes valor from the subtree in the slot raiz, as remove_ArvAVL does.
 * A subtree can only shrink, by one level. */
Efeito remove_NO(ArvAVL *raiz, int valor) {
    /* Step 1: the descent fell off the tree, so the key is absent. The byte
     * 0xE3 is "a" with a tilde in Windows-1252; the literal is split so that
     * the hex escape cannot swallow the letters after it. */
    if (*raiz == nullptr) {
        std::puts("valor n\xE3"
                  "o existe!!");
        return Efeito::Nenhum;
    }

    /* Step 2: descend. A removal on one side can leave the other side two
     * taller; a side that kept its height (after a miss, or a repair below
     * that kept it) ends the repair at this level. */
    const int antes = (*raiz)->altura;
    if (valor < (*raiz)->info) {
        const Efeito efeito = remove_NO(&(*raiz)->esq, valor);
        if (efeito != Efeito::MudouAltura) {
            return efeito;
        }
        if (fatorBalanceamento_NO(*raiz) >= 2) {
            balanceiaDireita(raiz);
        }
    } else if ((*raiz)->info < valor) {
        const Efeito efeito = remove_NO(&(*raiz)->dir, valor);
        if (efeito != Efeito::MudouAltura) {
            return efeito;
        }
        if (fatorBalanceamento_NO(*raiz) >= 2) {
            balanceiaEsquerda(raiz);
        }
    } else if ((*raiz)->esq == nullptr || (*raiz)->dir == nullptr) {
        /* Step 3: the node in the slot holds the key and has at most one
         * child: lift it (or nothing, for a leaf) into the slot and free the
         * node. The lifted subtree is balanced already and one shorter than
         * the node's was; the ancestors check themselves on the way up. */
        NO *oldNode = *raiz;
        if ((*raiz)->esq != nullptr) {
            *raiz = (*raiz)->esq;
        } else {
            *raiz = (*raiz)->dir;
        }
        delete oldNode;
        return Efeito::MudouAltura;
    } else {
        /* Step 3, two children: the in-order successor's key moves into this
         * node, which keeps its place and children, and the successor's own
         * node (which has no left child) is removed from the right subtree.
         * That can only shrink the right side. */
        NO *temp = procuraMenor((*raiz)->dir);
        (*raiz)->info = temp->info;
        if (remove_NO(&(*raiz)->dir, (*raiz)->info) == Efeito::MudouAltura &&
            fatorBalanceamento_NO(*raiz) >= 2) {
            balanceiaEsquerda(raiz);
        }
    }

    /* Step 4: refresh the height of whatever node the slot now holds, after
     * any rotation; whether the subtree is shorter than before tells the
     * level above whether to go on. */
    return atualizaEfeito(*raiz, antes);
}

} // namespace

int insere_ArvAVL(ArvAVL *raiz, int valor) {
    if (raiz == nullptr) {
        return 0;
    }
    return insere_NO(raiz, valor) != Efeito::Nenhum ? 1 : 0;
}

int remove_ArvAVL(ArvAVL *raiz, int valor) {
    if (raiz == nullptr) {
        return 0;
    }
    return remove_NO(raiz, valor) != Efeito::Nenhum ? 1 : 0;
}

/* ---- Queries ----------------------------------------------------------------
 *
 * Like the printers below, totalNO_ArvAVL and altura_ArvAVL recurse on the
 * child slots, which are roots of subtrees just as the handle is.
 */

int estaVazia_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr || *raiz == nullptr) {
        return 1;
    }
    return 0;
}

int totalNO_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr || *raiz == nullptr) {
        return 0;
    }
    int alt_esq = totalNO_ArvAVL(&(*raiz)->esq);
    int alt_dir = totalNO_ArvAVL(&(*raiz)->dir);
    return alt_esq + alt_dir + 1;
}

/* Counts levels by walking the whole tree; the stored heights are not read. */
int altura_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr || *raiz == nullptr) {
        return 0;
    }
    int alt_esq = altura_ArvAVL(&(*raiz)->esq);
    int alt_dir = altura_ArvAVL(&(*raiz)->dir);
    if (alt_esq > alt_dir) {
        return alt_esq + 1;
    }
    return alt_dir + 1;
}

/* Iterative: one path from the root, at most the tree's height in steps. */
int consulta_ArvAVL(ArvAVL *raiz, int valor) {
    if (raiz == nullptr) {
        return 0;
    }
    const NO *atual = *raiz;
    while (atual != nullptr) {
        if (valor == atual->info) {
            return 1;
        }
        if (atual->info < valor) {
            atual = atual->dir;
        } else {
            atual = atual->esq;
        }
    }
    return 0;
}

namespace {

/* Writes the subtree rooted at no in pre-order from position i on, within
 * capacidade, and returns the position after its last node. */
int preOrdemVetor_NO(const NO *no, int *chaves, int *alturas, int capacidade, int i) {
    if (no == nullptr) {
        return i;
    }
    if (i < capacidade) {
        chaves[i] = no->info;
        alturas[i] = no->altura;
    }
    i = preOrdemVetor_NO(no->esq, chaves, alturas, capacidade, i + 1);
    return preOrdemVetor_NO(no->dir, chaves, alturas, capacidade, i);
}

} // namespace

/* Like preOrdem_ArvAVL, but into the caller's arrays and without a word. */
int preOrdemVetor_ArvAVL(ArvAVL *raiz, int *chaves, int *alturas, int capacidade) {
    if (raiz == nullptr) {
        return 0;
    }
    return preOrdemVetor_NO(*raiz, chaves, alturas, capacidade, 0);
}

namespace {

/* Reaches the subtree rooted at no (nothing when it is empty): no itself,
 * then the children visita asks for; returns how many nodes were reached. */
int percorre_NO(const NO *no, Visita_ArvAVL visita, void *contexto) {
    if (no == nullptr) {
        return 0;
    }
    const int filhos =
        (no->esq != nullptr ? ESQ_ArvAVL : 0) | (no->dir != nullptr ? DIR_ArvAVL : 0);
    const int pedidos = visita(no->info, no->altura, filhos, contexto);
    const int esq = (pedidos & ESQ_ArvAVL) != 0 ? percorre_NO(no->esq, visita, contexto) : 0;
    const int dir = (pedidos & DIR_ArvAVL) != 0 ? percorre_NO(no->dir, visita, contexto) : 0;
    return 1 + esq + dir;
}

} // namespace

/* The depth of the recursion is at most the tree's height. */
int percorre_ArvAVL(ArvAVL *raiz, Visita_ArvAVL visita, void *contexto) {
    if (raiz == nullptr) {
        return 0;
    }
    return percorre_NO(*raiz, visita, contexto);
}

/* ---- Printers ----------------------------------------------------------------
 *
 * They print the stored heights and balance factors, never recomputed ones, so
 * their output also shows whether the bookkeeping above is right.
 */

void preOrdem_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr || *raiz == nullptr) {
        return;
    }
    std::printf("No %d: %d\n", (*raiz)->info, altura_NO(*raiz));
    preOrdem_ArvAVL(&(*raiz)->esq);
    preOrdem_ArvAVL(&(*raiz)->dir);
}

void emOrdem_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr || *raiz == nullptr) {
        return;
    }
    emOrdem_ArvAVL(&(*raiz)->esq);
    std::printf("No %d: H(%d) fb(%d)\n", (*raiz)->info, altura_NO(*raiz),
                fatorBalanceamento_NO(*raiz));
    emOrdem_ArvAVL(&(*raiz)->dir);
}

void posOrdem_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr || *raiz == nullptr) {
        return;
    }
    posOrdem_ArvAVL(&(*raiz)->esq);
    posOrdem_ArvAVL(&(*raiz)->dir);
    std::printf("%d\n", (*raiz)->info);
}

void desenha_ArvAVL(ArvAVL *raiz) {
    if (raiz == nullptr || *raiz == nullptr) {
        std::puts("(arvore vazia)");
        return;
    }
    Prefixo prefixo;
    prefixo.tamanho = 0;
    desenha_NO(*raiz, Lado::Raiz, prefixo);
}
