#include "captura.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

[[noreturn]] void desiste(const char *onde) {
    std::perror(onde);
    std::abort();
}

/* One scratch file serves every capture, rewritten from its start each time:
 * the bytes of a capture are those up to where its writing stopped, and
 * anything beyond is left over from an earlier one. Making a new file, or
 * even truncating it, per call would dominate the cost of the exhaustive
 * tests. */
int arquivoDeRascunho() {
    static std::FILE *rascunho = std::tmpfile();
    if (rascunho == nullptr) {
        desiste("capturaSaida: tmpfile");
    }
    return fileno(rascunho);
}

} // namespace

std::string capturaSaida(const std::function<void()> &acao) {
    const int rascunho = arquivoDeRascunho();
    const int saida = fileno(stdout);

    std::fflush(stdout);
    const int original = dup(saida);
    if (original < 0 || lseek(rascunho, 0, SEEK_SET) != 0 || dup2(rascunho, saida) < 0) {
        desiste("capturaSaida");
    }

    acao();

    std::fflush(stdout);
    const off_t tamanho = lseek(rascunho, 0, SEEK_CUR);
    if (tamanho < 0 || dup2(original, saida) < 0) {
        desiste("capturaSaida");
    }
    close(original);

    std::string capturado(static_cast<size_t>(tamanho), '\0');
    size_t lidos = 0;
    while (lidos < capturado.size()) {
        const ssize_t bloco =
            pread(rascunho, &capturado[lidos], capturado.size() - lidos, static_cast<off_t>(lidos));
        if (bloco <= 0) {
            desiste("capturaSaida: pread");
        }
        lidos += static_cast<size_t>(bloco);
    }
    return capturado;
}
