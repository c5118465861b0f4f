/*
 * Capturing what code writes to standard output, for the tests and the
 * fuzzer alike (it needs no test framework).
 */
#ifndef CAPTURA_H
#define CAPTURA_H

#include <functional>
#include <string>

/* Runs acao with standard output sent to a scratch file, and returns the
 * bytes it wrote. Not reentrant: acao must not capture in turn. Aborts when
 * the scratch file cannot be made, since no check could be trusted then. */
std::string capturaSaida(const std::function<void()> &acao);

#endif /* CAPTURA_H */
