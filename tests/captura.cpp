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

} // namespace

#ifdef _WIN32
const std::string FIM_DE_LINHA = "\r\n";
#else
const std::string FIM_DE_LINHA = "\n";
#endif

std::string comFimDeLinha(const std::string &texto) {
    std::string convertido;
    for (char c : texto) {
        if (c == '\n') {
            convertido += FIM_DE_LINHA;
        } else {
            convertido += c;
        }
    }
    return convertido;
}

std::string semFimDeLinha(const std::string &bytes) {
    if (FIM_DE_LINHA == "\n") {
        return bytes;
    }
    std::string texto;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes.compare(i, FIM_DE_LINHA.size(), FIM_DE_LINHA) == 0) {
            texto += '\n';
            i += FIM_DE_LINHA.size() - 1;
        } else {
            texto += bytes[i];
        }
    }
    return texto;
}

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
    /* Where standard output is in text mode, each "\n" reached the file as
     * FIM_DE_LINHA; give back what the code wrote. */
    return semFimDeLinha(capturado);
}
