/*
 * console: what the programs need from the console that differs between
 * platforms, all of it behind one #ifdef in console.cpp.
 */
#ifndef CONSOLE_H
#define CONSOLE_H

/* Waits for one key press, as the Windows command processor's "pause" does.
 * Standard output is flushed first, so everything printed before the pause
 * appears before its prompt, also when output goes to a file. Returns at once,
 * after the prompt, when standard input is at its end or cannot be read, so a
 * run with no input never hangs. */
void pausa();

/* Returns whether standard input is a terminal, where a person types. */
bool entradaInterativa();

/* The name of the device that discards what is written to it. */
const char *dispositivoNulo();

#endif /* CONSOLE_H */
