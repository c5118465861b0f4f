/*
 * The programs on a real terminal: each runs on a pseudo-terminal and the
 * test types at it. POSIX only.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const std::string PROMPT = "Pressione qualquer tecla para continuar. . . ";

/* A program running on a new pseudo-terminal. The test keeps its own
 * descriptor of the terminal side, so it can read the settings the program
 * leaves behind, even after the program has gone. */
class NoTerminal : public testing::Test {
  protected:
    void SetUp() override {
        mestre = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(mestre, 0);
        ASSERT_EQ(grantpt(mestre), 0);
        ASSERT_EQ(unlockpt(mestre), 0);
        const std::string nomeTerminal = ptsname(mestre);
        terminal = open(nomeTerminal.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(terminal, 0);
    }

    /* Starts programa with the pseudo-terminal as its controlling terminal
     * and as its standard input, output and error. */
    void inicia(const char *programa) {
        const std::string nomeTerminal = ptsname(mestre);
        filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            /* A new session whose controlling terminal is the pseudo-terminal,
             * so that Ctrl-C typed there reaches the program. */
            setsid();
            int fd = open(nomeTerminal.c_str(), O_RDWR);
            dup2(fd, 0);
            dup2(fd, 1);
            dup2(fd, 2);
            execl(programa, programa, static_cast<char *>(nullptr));
            _exit(127);
        }
    }

    void TearDown() override {
        if (filho > 0 && !terminou) {
            kill(filho, SIGKILL);
            waitpid(filho, nullptr, 0);
        }
        close(terminal);
        close(mestre);
    }

    /* Adds to saida whatever the program writes within a tenth of a second. */
    void leUmPouco() {
        pollfd pfd{mestre, POLLIN, 0};
        if (poll(&pfd, 1, 100) > 0) {
            char bloco[1024];
            ssize_t lidos = read(mestre, bloco, sizeof bloco);
            if (lidos > 0) {
                saida.append(bloco, static_cast<size_t>(lidos));
            }
        }
    }

    /* Reads until the output holds texto, for at most ten seconds. Returns
     * whether it came. */
    bool esperaPor(const std::string &texto) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (saida.find(texto) == std::string::npos) {
            if (std::chrono::steady_clock::now() > limite) {
                return false;
            }
            leUmPouco();
        }
        return true;
    }

    /* Waits at most ten seconds for the program to end, reading its output
     * meanwhile so that it cannot block on a full terminal. Returns its wait
     * status, or -1 after recording a failure. */
    int esperaFim() {
        int status = 0;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (waitpid(filho, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limite) {
                ADD_FAILURE() << "the program did not end";
                return -1;
            }
            leUmPouco();
        }
        terminou = true;
        return status;
    }

    void digita(const char *teclas) {
        ASSERT_EQ(write(mestre, teclas, std::char_traits<char>::length(teclas)),
                  static_cast<ssize_t>(std::char_traits<char>::length(teclas)));
    }

    tcflag_t modoLocal() {
        termios atual{};
        tcgetattr(terminal, &atual);
        return atual.c_lflag;
    }

    /* Waits at most ten seconds for the program to switch line editing and
     * echo off, which it does just after showing the prompt. Returns whether
     * it did. */
    bool esperaModoDeTecla() {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((modoLocal() & (ICANON | ECHO)) != 0) {
            if (std::chrono::steady_clock::now() > limite) {
                return false;
            }
            leUmPouco();
        }
        return true;
    }

    int mestre = -1;
    int terminal = -1;
    pid_t filho = -1;
    bool terminou = false;
    std::string saida;
};

TEST_F(NoTerminal, UmaTeclaSemEnterTerminaAPausaSemEco) {
    inicia(AVL_DEMO);
    ASSERT_TRUE(esperaPor(PROMPT));
    ASSERT_TRUE(esperaModoDeTecla()) << "line editing and echo go off while waiting";
    digita("x");
    ASSERT_TRUE(esperaPor("AVL tree:"));
    int status = esperaFim();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(saida.find('x', saida.find(PROMPT)), std::string::npos) << "the key is not echoed";
    EXPECT_EQ(modoLocal() & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO));
}

TEST_F(NoTerminal, CtrlCDuranteAPausaRestauraOTerminal) {
    inicia(AVL_DEMO);
    ASSERT_TRUE(esperaPor(PROMPT));
    ASSERT_TRUE(esperaModoDeTecla());
    digita("\x03");
    int status = esperaFim();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_EQ(modoLocal() & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO));
}

/* Typed at, the explorer shows a prompt before each line. */
TEST_F(NoTerminal, ExploradorMostraOPromptEObedece) {
    inicia(AVL_SHELL);
    ASSERT_TRUE(esperaPor("avl> "));
    digita("i 1\n");
    ASSERT_TRUE(esperaPor("1 H(0) fb(0)\r\navl> "));
    digita("q\n");
    int status = esperaFim();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
