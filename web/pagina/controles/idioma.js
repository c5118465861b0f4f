/*
 * controles/idioma.js: the page's language. The state's idioma is the one
 * chosen (by the language menu, or by a link); this piece alone applies
 * it to the texts' tables (textos.js), every text of the page and the
 * menu, and keeps the learner's choice in the browser. It is the first
 * view of the state: whatever shows words of its own (the step on screen,
 * the address, the open mode, the switches) follows a change of idioma in
 * its own view, told after this one.
 */

import { Textos } from '../textos.js';
import { idiomaDoLink } from '../link.js';
import { poeLegenda } from '../desenho/destaques.js';

const $ = (id) => document.getElementById(id);
const CHAVE_DO_IDIOMA = 'arvore-avl-idioma';

/* The link's language, else the one kept in the browser, else Portuguese. */
function inicial() {
  const doLink = idiomaDoLink(location.hash.replace(/^#/, ''));
  if (doLink !== null) return doLink;
  try {
    const guardado = localStorage.getItem(CHAVE_DO_IDIOMA);
    if (Textos.IDIOMAS.includes(guardado)) return guardado;
  } catch (e) {
    // no storage for this page: keep the default
  }
  return Textos.PADRAO;
}

/* Puts the language on the page's own texts. */
function poeNaPagina(idioma) {
  Textos.define(idioma);
  $('idioma').value = idioma;
  Textos.poeNaPagina();
}

function liga(painel) {
  // The legend's items name their texts, which the page then fills.
  poeLegenda(document.querySelector('#cores .legenda-cores'));
  poeNaPagina(painel.estado.le().idioma);
  // The learner's choice is kept in the browser; a link's is not.
  $('idioma').addEventListener('change', (ev) => {
    try {
      localStorage.setItem(CHAVE_DO_IDIOMA, ev.target.value);
    } catch (e) {
      // the choice then lasts as long as the link
    }
    painel.estado.muda({ idioma: ev.target.value });
  });
  painel.estado.observa((estado, mudou) => {
    if (mudou.has('idioma')) poeNaPagina(estado.idioma);
  });
  return {};
}

export const Idioma = { inicial, liga };
