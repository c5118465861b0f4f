#include "captura.h"

#include <cstdio>
#include <cstdlib>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
int duplica(int fd) {
    return _dup(fd);
}
int duplicaEm(int fd, int destino) {
    return _dup2(fd, destino);
}
int fecha(int fd) {
    return _close(fd);
}
long posiciona(int fd, long posicao, int origem) {
    return _lseek(fd, posicao, origem);
}
int le(int fd, char *bloco, unsigned tamanho) {
    return _read(fd, bloco, tamanho);
}
#else
int duplica(int fd) {
    return dup(fd);
}
int duplicaEm(int fd, int destino) {
    return dup2(fd, destino);
}
int fecha(int fd) {
    return close(fd);
}
long posiciona(int fd, long posicao, int origem) {
    return static_cast<long>(lseek(fd, posicao, origem));
}
int le(int fd, char *bloco, unsigned tamanho) {
    return static_cast<int>(read(fd, bloco, tamanho));
}
#endif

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

/* On Windows standard output is in text mode, so each "\n" the code wrote
 * reached the file as "\r\n"; the capture gives back what the code wrote.
 * A stray "\r" of the code's own stays visible. */
std::string comoEscrito(std::string bytes) {
#ifdef _WIN32
    std::string texto;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            texto += bytes[i];
        }
    }
    return texto;
#else
    return bytes;
#endif
}

} // namespace

std::string capturaSaida(const std::function<void()> &acao) {
    const int rascunho = arquivoDeRascunho();
    const int saida = fileno(stdout);

    std::fflush(stdout);
    const int original = duplica(saida);
    if (original < 0 || posiciona(rascunho, 0, SEEK_SET) != 0 || duplicaEm(rascunho, saida) < 0) {
        desiste("capturaSaida");
    }

    acao();

    std::fflush(stdout);
    const long tamanho = posiciona(rascunho, 0, SEEK_CUR);
    if (tamanho < 0 || duplicaEm(original, saida) < 0) {
        desiste("capturaSaida");
    }
    fecha(original);

    std::string capturado(static_cast<size_t>(tamanho), '\0');
    if (posiciona(rascunho, 0, SEEK_SET) != 0) {
        desiste("capturaSaida");
    }
    size_t lidos = 0;
    while (lidos < capturado.size()) {
        const int bloco =
            le(rascunho, &capturado[lidos], static_cast<unsigned>(capturado.size() - lidos));
        if (bloco <= 0) {
            desiste("capturaSaida: read");
        }
        lidos += static_cast<size_t>(bloco);
    }
    return comoEscrito(capturado);
}
