/*
 * area.js: the two places where a mode speaks to the learner, each written
 * here alone, one mode's content at a time: the panel beside the picture (a
 * practice question, a task to do, a note) and the summary area below the
 * sets' forms (a set's summary); and what a mode tells a screen reader. The
 * page empties both when a mode opens. The page's layout follows the panel
 * through the body's class com-pergunta, which lays the panel and the tree
 * out on one screen.
 */

/* Shows conteudo in the panel: an element, a note (a string, which a
 * screen reader is told, unless dito says the focus tells it already),
 * or nothing. */
export function poeNaArea(conteudo = null, { dito = true } = {}) {
  const area = document.getElementById('pergunta-area');
  if (conteudo === null) area.replaceChildren();
  else if (typeof conteudo === 'string') area.textContent = conteudo;
  else area.replaceChildren(conteudo);
  if (typeof conteudo === 'string' && dito) anuncia(conteudo);
  document.body.classList.toggle('com-pergunta', conteudo !== null && typeof conteudo !== 'string');
}

/* Shows a set's summary (an element) in the summary area, or nothing. */
export function poeNoResumo(resumo = null) {
  if (resumo === null) document.getElementById('resumo-area').replaceChildren();
  else document.getElementById('resumo-area').replaceChildren(resumo);
}

/* Tells a screen reader, once, what a mode has to say beside the step's
 * caption: a move's outcome, an answer's feedback, a note. The panel
 * itself is no live region: it is drawn anew at each change, and would be
 * read whole each time. */
export function anuncia(texto) {
  document.getElementById('anuncio').textContent = texto;
}

/* A button of the panel, with its text and what it does. */
export function botao(texto, aoClicar) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = texto;
  b.addEventListener('click', aoClicar);
  return b;
}
