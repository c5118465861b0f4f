/*
 * ferramentas.js: a toolbar of buttons that is one Tab stop (the ARIA
 * toolbar pattern): Tab reaches one of its buttons, the arrows, Home and
 * End the others. The caller keeps which one Tab reaches (by its name), so
 * that a toolbar drawn anew puts the stop back where the learner left it.
 */

import { naFila } from './desenho/entrada.js';
import { foca } from './foco.js';

/* Makes barra, an element holding the buttons of itens ([nome, botao],
 * in their order), a toolbar named rotulo whose Tab stop is the button
 * named inicial (else the first); aoIr(nome) is told each time the stop
 * moves. Returns the button of a name, or null. */
export function barraDeFerramentas(barra, rotulo, itens, inicial, aoIr) {
  barra.setAttribute('role', 'toolbar');
  barra.setAttribute('aria-label', rotulo);
  const botoes = itens.map(([, b]) => b);
  const vai = (i) => {
    aoIr(itens[i][0]);
    botoes.forEach((b, j) => {
      b.tabIndex = j === i ? 0 : -1;
    });
  };
  vai(
    Math.max(
      0,
      itens.findIndex(([nome]) => nome === inicial),
    ),
  );
  barra.addEventListener('focusin', (ev) => {
    const i = botoes.indexOf(ev.target);
    if (i >= 0) vai(i);
  });
  barra.addEventListener('keydown', (ev) => {
    const i = botoes.indexOf(ev.target);
    const j = i < 0 ? undefined : naFila(ev.key, i, botoes.length);
    if (j === undefined) return;
    ev.preventDefault();
    ev.stopPropagation();
    foca(botoes[j]);
  });
  return (nome) => (itens.find(([n]) => n === nome) || [null, null])[1];
}
