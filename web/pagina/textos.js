/*
 * textos.js: the page's texts in the language chosen; each language's table
 * is a file of its own (textos/pt.js, textos/en.js).
 *
 * A text is a string, or a function of its values. Values that are texts
 * themselves (a { k, p } key with its values, a { literal } as the module
 * wrote it, or an input refusal { regra, palavra, bytes, maximo }) are
 * worded first, so a caption can carry a reason. The module's own output (trace lines,
 * "Valor duplicado!!", "valor não existe!!", the printers) is never here:
 * it stays the module's bytes; the English captions quote it and gloss it.
 *
 * Elements of the page carry the key of their text in data-t (their text),
 * data-t-title, data-t-aria-label or data-t-placeholder; poeNaPagina fills
 * them all for the language chosen.
 */

import { pt } from './textos/pt.js';
import { en } from './textos/en.js';

/* A text to be worded later, in the language then chosen: its key and
 * values (T), or the module's own words as it printed them (L). */
export const T = (k, p = {}) => ({ k, p });
export const L = (literal) => ({ literal });

const IDIOMAS = ['pt', 'en'];
const PADRAO = IDIOMAS[0]; // the page's language until the learner or a link picks one

const TABELAS = { pt, en };
const LANG = { pt: 'pt-BR', en: 'en' };
let idioma = PADRAO;

/* A value of a text, worded first when it is a text itself. */
function valor(v) {
  if (v === null || typeof v !== 'object') return v;
  if ('literal' in v) return v.literal;
  if ('k' in v) return t(v.k, v.p);
  if ('regra' in v) return recusa(v);
  return v;
}

/* The text of chave in the current language, with its values. */
function t(chave, p = {}) {
  const texto = TABELAS[idioma][chave];
  if (texto === undefined) throw new Error(`text missing: ${idioma} ${chave}`);
  if (typeof texto !== 'function') return texto;
  const valores = {};
  for (const [k, v] of Object.entries(p)) valores[k] = valor(v);
  return texto(valores);
}

/* An input refusal of the module's checks, worded. */
function recusa(r) {
  return t(`entrada.${r.regra}`, {
    palavra: r.palavra,
    bytes: r.bytes,
    maximo: r.maximo,
    limite: r.limite,
  });
}

/* The module's own messages, which the texts of any language may quote:
 * they are Portuguese, whatever the page's language. */
const DO_MODULO = /(Valor duplicado!!|valor não existe!!)/;

/* Writes texto in e, as textContent does, each quote of the module's
 * messages inside it marked Portuguese where the page is in another
 * language (a screen reader then says it as Portuguese). */
function escreve(e, texto) {
  if (idioma === 'pt' || !DO_MODULO.test(texto)) {
    e.textContent = texto;
    return;
  }
  e.replaceChildren(
    ...texto.split(DO_MODULO).map((parte, i) => {
      if (i % 2 === 0) return parte;
      const citado = document.createElement('span');
      citado.lang = LANG.pt;
      citado.textContent = parte;
      return citado;
    }),
  );
}

/* Fills every element that names a text, and the document's language. */
function poeNaPagina(raiz = document) {
  document.documentElement.lang = LANG[idioma];
  document.title = t('pagina.titulo');
  for (const e of raiz.querySelectorAll('[data-t]')) escreve(e, t(e.dataset.t));
  for (const [atributo, nome] of [
    ['data-t-title', 'title'],
    ['data-t-aria-label', 'aria-label'],
    ['data-t-placeholder', 'placeholder'],
  ]) {
    for (const e of raiz.querySelectorAll(`[${atributo}]`)) e.setAttribute(nome, t(e.getAttribute(atributo)));
  }
}

function define(novo) {
  if (!IDIOMAS.includes(novo)) throw new Error(`unknown language ${novo}`);
  idioma = novo;
}

/* A date as the current language writes it. */
const data = (d) => new Intl.DateTimeFormat(LANG[idioma], { dateStyle: 'long' }).format(d);

export const Textos = {
  IDIOMAS,
  PADRAO,
  TABELAS,
  t,
  valor,
  recusa,
  data,
  escreve,
  poeNaPagina,
  define,
  atual: () => idioma,
};
