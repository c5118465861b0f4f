#include "exercicios.h"

#include <random>
#include <set>

namespace {

/* A tree's shape while an exercise is drawn: children as indices into the
 * same vector, -1 for none. */
struct Forma {
    int esq;
    int dir;
};

/* Draws a height-balanced shape of the given height (-1: empty) into nos and
 * returns its root. Each node takes two children of the next height, or one
 * of them a level shorter, which leaves the sparse shapes that rotate. */
int desenhaForma(std::mt19937 &gerador, int altura, std::vector<Forma> &nos) {
    if (altura < 0) {
        return -1;
    }
    const int no = static_cast<int>(nos.size());
    nos.push_back(Forma{-1, -1});
    if (altura == 0) {
        return no;
    }
    int alturaEsq = altura - 1;
    int alturaDir = altura - 1;
    switch (gerador() % 3) {
    case 1:
        alturaEsq = altura - 2;
        break;
    case 2:
        alturaDir = altura - 2;
        break;
    default:
        break;
    }
    const int esq = desenhaForma(gerador, alturaEsq, nos);
    const int dir = desenhaForma(gerador, alturaDir, nos);
    nos[static_cast<size_t>(no)] = Forma{esq, dir};
    return no;
}

/* Gives the nodes of the shape rooted at no the keys in key order. */
void numera(const std::vector<Forma> &nos, int no, const std::vector<int> &ordenadas,
            size_t &proxima, std::vector<int> &chaveDe) {
    if (no < 0) {
        return;
    }
    numera(nos, nos[static_cast<size_t>(no)].esq, ordenadas, proxima, chaveDe);
    chaveDe[static_cast<size_t>(no)] = ordenadas[proxima++];
    numera(nos, nos[static_cast<size_t>(no)].dir, ordenadas, proxima, chaveDe);
}

} // namespace

std::vector<int> chavesDoExercicio(uint32_t semente, int nivel, int indice, int tentativa) {
    std::seed_seq sementes{semente, static_cast<uint32_t>(nivel), static_cast<uint32_t>(indice),
                           static_cast<uint32_t>(tentativa)};
    std::mt19937 gerador(sementes);
    const uint32_t MAIOR_CHAVE = 99;
    const bool remocao = nivel == 3;
    const int altura = static_cast<int>(gerador() % 3) + (remocao ? 2 : 1);
    std::vector<Forma> nos;
    const int raiz = desenhaForma(gerador, altura, nos);

    std::set<int> sorteadas;
    while (sorteadas.size() < nos.size()) {
        sorteadas.insert(static_cast<int>(1 + gerador() % MAIOR_CHAVE));
    }
    const std::vector<int> ordenadas(sorteadas.begin(), sorteadas.end());
    std::vector<int> chaveDe(nos.size(), 0);
    size_t proxima = 0;
    numera(nos, raiz, ordenadas, proxima, chaveDe);

    /* Level by level from the root: every key then hangs where the shape has
     * it, and no insertion unbalances the tree. */
    std::vector<int> chaves;
    std::vector<int> fila{raiz};
    for (size_t i = 0; i < fila.size(); i++) {
        const Forma &forma = nos[static_cast<size_t>(fila[i])];
        chaves.push_back(chaveDe[static_cast<size_t>(fila[i])]);
        for (int filho : {forma.esq, forma.dir}) {
            if (filho >= 0) {
                fila.push_back(filho);
            }
        }
    }

    /* The action's key: new for an insertion; for a removal, one of the tree's
     * keys, or now and then one it lacks. */
    int chave = 0;
    if (remocao && gerador() % 5 != 0) {
        chave = ordenadas[gerador() % ordenadas.size()];
    } else {
        do {
            chave = static_cast<int>(1 + gerador() % MAIOR_CHAVE);
        } while (sorteadas.count(chave) != 0);
    }
    chaves.push_back(chave);
    return chaves;
}
