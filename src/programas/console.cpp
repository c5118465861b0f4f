/*
 * console: the one piece of platform code in the programs.
 *
 * On Windows the command processor's own "pause" prints its prompt and waits.
 * Elsewhere there is no such command, so the POSIX branch does the same by
 * hand: it prints a prompt of its own and, on a terminal, reads one key press
 * with line editing and echo switched off, putting the terminal back
 * afterwards, also when the user interrupts.
 */
#include "console.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

void pausa() {
    std::fflush(stdout);
    std::system("pause");
}

/* _isatty would also say yes for the NUL device and other character devices
 * (and, under Wine, for some redirected files); only a console answers
 * GetConsoleMode. */
bool entradaInterativa() {
    DWORD modo;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modo) != 0;
}

const char *dispositivoNulo() {
    return "NUL";
}

#else

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

const char PROMPT[] = "Pressione qualquer tecla para continuar. . . ";

/* The signals that can end the program while it waits (Ctrl-C, Ctrl-\, a kill,
 * a closed terminal); each first puts the terminal back. */
const int SINAIS[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
const int N_SINAIS = sizeof SINAIS / sizeof SINAIS[0];

/* A signal handler can take no arguments of ours, so the state it needs lives
 * here. Both are written before the handlers are installed and only read
 * while they are. */
termios terminalOriginal;
struct sigaction acoesAnteriores[N_SINAIS];

void restauraTerminal() {
    /* TCSAFLUSH drops the rest of a multi-byte key (an arrow, say), which
     * would otherwise reach the shell once the program ends. */
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &terminalOriginal);
}

/* Puts the terminal back and lets the signal do what it did before: by
 * default, end the program. Uses only async-signal-safe calls. */
void aoSinal(int sinal) {
    restauraTerminal();
    for (int i = 0; i < N_SINAIS; i++) {
        if (SINAIS[i] == sinal) {
            sigaction(sinal, &acoesAnteriores[i], nullptr);
        }
    }
    raise(sinal);
}

void instalaSinais() {
    struct sigaction acao = {};
    acao.sa_handler = aoSinal;
    sigemptyset(&acao.sa_mask);
    for (int i = 0; i < N_SINAIS; i++) {
        sigaction(SINAIS[i], &acao, &acoesAnteriores[i]);
    }
}

void restauraSinais() {
    for (int i = 0; i < N_SINAIS; i++) {
        sigaction(SINAIS[i], &acoesAnteriores[i], nullptr);
    }
}

/* Reads one byte of standard input and drops it. Returns whether one came;
 * the wait is over either way, so callers need not look. */
bool leUmByte() {
    char tecla;
    return read(STDIN_FILENO, &tecla, 1) == 1;
}

/* Waits for one key press on the terminal that standard input is, without
 * Enter and without echo. Falls back to a plain read when the terminal's
 * settings cannot be read. */
void esperaTecla() {
    if (tcgetattr(STDIN_FILENO, &terminalOriginal) != 0) {
        leUmByte();
        return;
    }
    termios semEco = terminalOriginal;
    semEco.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    semEco.c_cc[VMIN] = 1;
    semEco.c_cc[VTIME] = 0;

    instalaSinais();
    tcsetattr(STDIN_FILENO, TCSANOW, &semEco);
    leUmByte();
    restauraTerminal();
    restauraSinais();
}

} // namespace

void pausa() {
    std::fputs(PROMPT, stdout);
    std::fflush(stdout);
    if (isatty(STDIN_FILENO)) {
        esperaTecla();
    } else {
        leUmByte();
    }
    /* What follows starts on a line of its own, as after the Windows pause. */
    std::putchar('\n');
}

bool entradaInterativa() {
    return isatty(STDIN_FILENO) != 0;
}

const char *dispositivoNulo() {
    return "/dev/null";
}

#endif
