/*
 * avl_bench: the tree module against std::set<int> (a red-black tree) on the
 * same keys, with Google Benchmark.
 *
 * Measured for n = 2^10, 2^14, 2^17 and 2^20: inserting n shuffled keys and n
 * ascending ones, looking up n present and n absent keys, and removing all n
 * keys in shuffled order. Every figure is a time per operation.
 *
 * The module prints a trace line for each rotation; those lines go to
 * standard output as always, which the program points at the null device
 * before timing, so their cost is in the figures. Google Benchmark's report
 * and the summary written after it (times side by side with their ratio,
 * bytes allocated per key, and the heights reached) go to standard error.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <new>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ArvoreAVL.h"
#include "console.h"

/* ---- Counting allocated bytes ---------------------------------------------
 *
 * Every global operator new of this program counts what it is asked for, so
 * that the bytes a structure takes per key can be read off around its
 * construction. They take memory from malloc, and the deletes give it back
 * there.
 */

/* GCC cannot see that these news and deletes pair up through malloc and free,
 * and warns where it inlines them. */
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

size_t bytesPedidos = 0;

void *aloca(std::size_t tamanho) {
    bytesPedidos += tamanho;
    return std::malloc(tamanho == 0 ? 1 : tamanho);
}

} // namespace

void *operator new(std::size_t tamanho) {
    void *bloco = aloca(tamanho);
    if (bloco == nullptr) {
        throw std::bad_alloc();
    }
    return bloco;
}

void *operator new[](std::size_t tamanho) {
    return operator new(tamanho);
}

void *operator new(std::size_t tamanho, const std::nothrow_t &) noexcept {
    return aloca(tamanho);
}

void *operator new[](std::size_t tamanho, const std::nothrow_t &) noexcept {
    return aloca(tamanho);
}

void operator delete(void *bloco) noexcept {
    std::free(bloco);
}

void operator delete[](void *bloco) noexcept {
    std::free(bloco);
}

void operator delete(void *bloco, std::size_t) noexcept {
    std::free(bloco);
}

void operator delete[](void *bloco, std::size_t) noexcept {
    std::free(bloco);
}

namespace {

/* ---- The two structures behind one small interface --------------------------- */

class Modulo {
  public:
    Modulo() : raiz(cria_ArvAVL()) {
        if (raiz == nullptr) {
            std::abort();
        }
    }
    ~Modulo() {
        libera_ArvAVL(raiz);
    }
    Modulo(const Modulo &) = delete;
    Modulo &operator=(const Modulo &) = delete;

    void insere(int chave) {
        insere_ArvAVL(raiz, chave);
    }
    bool contem(int chave) {
        return consulta_ArvAVL(raiz, chave) != 0;
    }
    void remove(int chave) {
        remove_ArvAVL(raiz, chave);
    }
    int niveis() {
        return altura_ArvAVL(raiz);
    }

  private:
    ArvAVL *raiz;
};

class Conjunto {
  public:
    void insere(int chave) {
        conjunto.insert(chave);
    }
    bool contem(int chave) {
        return conjunto.find(chave) != conjunto.end();
    }
    void remove(int chave) {
        conjunto.erase(chave);
    }

  private:
    std::set<int> conjunto;
};

/* ---- Keys --------------------------------------------------------------------- */

/* The even numbers 0, 2, ..., 2(n - 1), so that odd ones are absent. */
std::vector<int> crescentes(int n) {
    std::vector<int> chaves(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        chaves[static_cast<size_t>(i)] = 2 * i;
    }
    return chaves;
}

std::vector<int> embaralhadas(int n, unsigned semente = 2026) {
    std::vector<int> chaves = crescentes(n);
    std::shuffle(chaves.begin(), chaves.end(), std::mt19937(semente));
    return chaves;
}

/* Reports the time per key as the counter "por_op". */
void porOperacao(benchmark::State &state, int n) {
    state.counters["por_op"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

/* ---- The benchmarks ----------------------------------------------------------- */

template <class Estrutura> void Insere(benchmark::State &state, bool emOrdem) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> chaves = emOrdem ? crescentes(n) : embaralhadas(n);
    for (auto _ : state) {
        Estrutura *estrutura = new Estrutura;
        for (int chave : chaves) {
            estrutura->insere(chave);
        }
        state.PauseTiming();
        delete estrutura;
        state.ResumeTiming();
    }
    porOperacao(state, n);
}

template <class Estrutura> void InsereEmbaralhadas(benchmark::State &state) {
    Insere<Estrutura>(state, false);
}

template <class Estrutura> void InsereCrescentes(benchmark::State &state) {
    Insere<Estrutura>(state, true);
}

template <class Estrutura> void Consulta(benchmark::State &state, bool presentes) {
    const int n = static_cast<int>(state.range(0));
    Estrutura estrutura;
    for (int chave : embaralhadas(n)) {
        estrutura.insere(chave);
    }
    std::vector<int> procuradas = embaralhadas(n, 7);
    if (!presentes) {
        for (int &chave : procuradas) {
            chave += 1;
        }
    }
    for (auto _ : state) {
        int achadas = 0;
        for (int chave : procuradas) {
            achadas += estrutura.contem(chave) ? 1 : 0;
        }
        benchmark::DoNotOptimize(achadas);
    }
    porOperacao(state, n);
}

template <class Estrutura> void ConsultaPresentes(benchmark::State &state) {
    Consulta<Estrutura>(state, true);
}

template <class Estrutura> void ConsultaAusentes(benchmark::State &state) {
    Consulta<Estrutura>(state, false);
}

template <class Estrutura> void RemoveEmbaralhadas(benchmark::State &state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<int> chaves = embaralhadas(n);
    const std::vector<int> ordem = embaralhadas(n, 11);
    for (auto _ : state) {
        state.PauseTiming();
        Estrutura *estrutura = new Estrutura;
        for (int chave : chaves) {
            estrutura->insere(chave);
        }
        state.ResumeTiming();
        for (int chave : ordem) {
            estrutura->remove(chave);
        }
        state.PauseTiming();
        delete estrutura;
        state.ResumeTiming();
    }
    porOperacao(state, n);
}

/* The sizes measured: 2^10, 2^14, 2^17 and 2^20 keys. */
const int TAMANHOS[] = {1 << 10, 1 << 14, 1 << 17, 1 << 20};

void tamanhos(benchmark::internal::Benchmark *b) {
    for (int n : TAMANHOS) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMillisecond);
}

#define COMPARA(operacao)                                                                          \
    BENCHMARK_TEMPLATE(operacao, Modulo)->Apply(tamanhos);                                         \
    BENCHMARK_TEMPLATE(operacao, Conjunto)->Apply(tamanhos)

COMPARA(InsereEmbaralhadas);
COMPARA(InsereCrescentes);
COMPARA(ConsultaPresentes);
COMPARA(ConsultaAusentes);
COMPARA(RemoveEmbaralhadas);

/* ---- The summary -------------------------------------------------------------- */

/* The console report, on standard error, keeping each run's time per
 * operation for the side-by-side table. */
class Relatorio : public benchmark::ConsoleReporter {
  public:
    /* Tables without colour codes, which only get in the way in a file. */
    Relatorio() : ConsoleReporter(OO_Tabular) {}

    /* operation -> n -> structure -> seconds per key, one per repetition */
    std::map<std::string, std::map<long, std::map<std::string, std::vector<double>>>> tempos;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            const std::string nome = run.benchmark_name(); /* "Operacao<Estrutura>/n" */
            const size_t abre = nome.find('<');
            const size_t fecha = nome.find('>');
            const size_t barra = nome.find('/', fecha);
            if (run.error_occurred || abre == std::string::npos || barra == std::string::npos) {
                continue;
            }
            /* Google Benchmark's own aggregates over repetitions are left
             * out; the summary takes the median of the repetitions itself. */
            if (run.run_type == Run::RT_Aggregate) {
                continue;
            }
            const auto contador = run.counters.find("por_op");
            if (contador != run.counters.end()) {
                tempos[nome.substr(0, abre)][std::stol(nome.substr(barra + 1))]
                      [nome.substr(abre + 1, fecha - abre - 1)]
                          .push_back(contador->second.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

/* The median of a run's repetitions (the mean of the middle two, for an
 * even count). */
double mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    const size_t meio = valores.size() / 2;
    return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

void imprimeTempos(const Relatorio &relatorio) {
    std::fprintf(stderr, "\nTime per operation (ns), same run, median of the repetitions\n");
    std::fprintf(stderr, "%-20s %9s %11s %11s %7s\n", "operation", "n", "ArvoreAVL", "std::set",
                 "ratio");
    for (const auto &operacao : relatorio.tempos) {
        for (const auto &tamanho : operacao.second) {
            const auto modulo = tamanho.second.find("Modulo");
            const auto conjunto = tamanho.second.find("Conjunto");
            if (modulo == tamanho.second.end() || conjunto == tamanho.second.end()) {
                continue;
            }
            const double tempoModulo = mediana(modulo->second);
            const double tempoConjunto = mediana(conjunto->second);
            std::fprintf(stderr, "%-20s %9ld %11.1f %11.1f %7.2f\n", operacao.first.c_str(),
                         tamanho.first, tempoModulo * 1e9, tempoConjunto * 1e9,
                         tempoModulo / tempoConjunto);
        }
    }
}

/* Bytes asked of operator new while building a structure of n keys, per key. */
template <class Estrutura> double bytesPorChave(int n) {
    const std::vector<int> chaves = embaralhadas(n);
    const size_t antes = bytesPedidos;
    Estrutura *estrutura = new Estrutura;
    for (int chave : chaves) {
        estrutura->insere(chave);
    }
    const double porChave = static_cast<double>(bytesPedidos - antes) / n;
    delete estrutura;
    return porChave;
}

int niveisCom(const std::vector<int> &chaves) {
    Modulo arvore;
    for (int chave : chaves) {
        arvore.insere(chave);
    }
    return arvore.niveis();
}

void imprimeMemoriaEAlturas() {
    std::fprintf(stderr, "\nBytes allocated per key, and levels of the AVL tree\n");
    std::fprintf(stderr, "%9s %11s %11s %9s %9s %9s %9s\n", "n", "ArvoreAVL", "std::set",
                 "shuffled", "ascending", "bound", "optimum");
    for (int n : TAMANHOS) {
        std::fprintf(stderr, "%9d %11.1f %11.1f %9d %9d %9.2f %9.0f\n", n, bytesPorChave<Modulo>(n),
                     bytesPorChave<Conjunto>(n), niveisCom(embaralhadas(n)),
                     niveisCom(crescentes(n)), 1.44 * std::log2(n + 2.0) - 0.328,
                     std::ceil(std::log2(n + 1.0)));
    }
}

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (std::freopen(dispositivoNulo(), "w", stdout) == nullptr) {
        std::perror("avl_bench: the null device");
        return 1;
    }
    Relatorio relatorio;
    relatorio.SetOutputStream(&std::cerr);
    relatorio.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    imprimeTempos(relatorio);
    imprimeMemoriaEAlturas();
    return 0;
}
