/*
 * textos/palavra.js: how every language's messages quote a word the learner
 * typed.
 */

/* A word as a message quotes it: as typed, cut short when long. */
export function palavra(p) {
  const caracteres = [...p];
  return caracteres.length > 40 ? `'${caracteres.slice(0, 40).join('')}…'` : `'${p}'`;
}
