/*
 * Capturing what code writes to standard output, and the platform's line
 * ends, for the tests and the fuzzer alike (it needs no test framework).
 */
#ifndef CAPTURA_H
#define CAPTURA_H

#include <functional>
#include <string>

/* Runs acao with standard output sent to a scratch file, and returns the
 * bytes it wrote. Not reentrant: acao must not capture in turn. Aborts when
 * the scratch file cannot be made, since no check could be trusted then. */
std::string capturaSaida(const std::function<void()> &acao);

/* How a line ends in a text stream on this platform, byte for byte. */
extern const std::string FIM_DE_LINHA;

/* texto with each "\n" written as FIM_DE_LINHA, as a text stream writes it. */
std::string comFimDeLinha(const std::string &texto);

/* bytes with each FIM_DE_LINHA read back as "\n", as a text stream reads
 * them. A stray "\r" of the writer's own stays visible. */
std::string semFimDeLinha(const std::string &bytes);

#endif /* CAPTURA_H */
