/*
 * pausa: wait for one key press, as the Windows command processor's "pause"
 * does. Standard output is flushed first, so everything printed before the
 * pause appears before its prompt, also when output goes to a file.
 */
#ifndef PAUSA_H
#define PAUSA_H

/* Flushes standard output, shows a prompt and waits for a key press. Returns
 * at once, after the prompt, when standard input is at its end or cannot be
 * read, so a run with no input never hangs. */
void pausa();

#endif /* PAUSA_H */
