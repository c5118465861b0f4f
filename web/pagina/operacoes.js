/*
 * operacoes.js: the learner's operations, as the session keeps them and the
 * link writes them, and the limits of a session:
 *   { tipo: 'insere', chaves }                    i:10,20,30
 *   { tipo: 'remove', chaves }                    r:6
 *   { tipo: 'consulta', chaves }                  c:5
 *   { tipo: 'aleatorio', quantidade, semente }    a:N,SEMENTE
 *   { tipo: 'limpa' }                             l
 *   { tipo: 'demonstracao' }                      d   (what avl_demo does)
 * Each expands into single-key actions (the session does that, asking the
 * module for a random batch's keys).
 */

/* The keys avl_demo inserts, and the one it removes. */
export const DEMONSTRACAO = { insere: [1, 2, 3, 4, 5, 6, 7, 8, 9], remove: 6 };

/* Beyond this many actions a session (or a link) is refused: every action
 * stays on the timeline. */
export const MAXIMO_ACOES = 100000;

/* How many actions an operation expands into, without expanding it. */
export function tamanho(op) {
  if (op.tipo === 'aleatorio') return op.quantidade;
  if (op.tipo === 'limpa') return 1;
  if (op.tipo === 'demonstracao') return DEMONSTRACAO.insere.length + 2;
  return op.chaves.length;
}
