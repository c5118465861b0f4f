/*
 * fonte.js: the source panel, the module's src/biblioteca/ArvoreAVL.cpp exactly as it
 * was compiled into the page (FonteAVL, written when the page is built),
 * coloured by Prism and with the lines of the step on screen lit.
 *
 * Each line of the file is one element carrying data-linha, its number from
 * 1, whose text is that line exactly (the number is drawn by the style
 * sheet, outside the text); the lit lines carry data-acesa. The colouring
 * comes from Prism's tokens, split at line ends and put in with textContent,
 * never as markup.
 */

import { Textos } from './textos.js';
import { FonteAVL } from '@gerado/fonte_avl.js';
import { Prism } from './realce.js';

let pre = null;
let linhas = []; // each line's element
let textos = []; // each line's text, as the file has it
let acesas = [];
let rolagem = 0;

/* Brings line n into view inside the panel, a third of the way down. */
function rola(n) {
  if (pre.offsetParent === null) return; // hidden
  const altura = linhas[0].offsetHeight;
  const topo = (n - 1) * altura;
  if (topo < pre.scrollTop || topo > pre.scrollTop + pre.clientHeight - 2 * altura) {
    pre.scrollTop = Math.max(0, topo - pre.clientHeight / 3);
  }
}

/* Prism's tokens for the whole file, as one list of [type, text] pieces a
 * line, so that a comment spanning lines is coloured on each of them. */
function pecasPorLinha(texto) {
  const porLinha = [[]];
  const anda = (tokens, tipo) => {
    for (const token of tokens) {
      if (typeof token === 'string') {
        token.split('\n').forEach((parte, i) => {
          if (i > 0) porLinha.push([]);
          if (parte !== '') porLinha[porLinha.length - 1].push([tipo, parte]);
        });
      } else {
        const conteudo = Array.isArray(token.content) ? token.content : [token.content];
        anda(conteudo, token.type);
      }
    }
  };
  anda(Prism.tokenize(texto, Prism.languages.cpp), null);
  return porLinha;
}

/* Builds the panel in elemento (a <pre>). */
function monta(elemento) {
  pre = elemento;
  const texto = FonteAVL.texto.endsWith('\n') ? FonteAVL.texto.slice(0, -1) : FonteAVL.texto;
  textos = texto.split('\n');
  const porLinha = pecasPorLinha(texto);
  const fragmento = document.createDocumentFragment();
  linhas = porLinha.map((pecas, i) => {
    const linha = document.createElement('span');
    linha.className = 'linha';
    linha.dataset.linha = i + 1;
    for (const [tipo, parte] of pecas) {
      if (tipo === null) {
        linha.append(parte);
      } else {
        const e = document.createElement('span');
        e.className = `token ${tipo}`;
        e.textContent = parte;
        linha.append(e);
      }
    }
    fragmento.append(linha);
    return linha;
  });
  pre.replaceChildren(fragmento);
}

/* The line numbers of the named places, in order, each once. */
function numeros(lugares) {
  const todos = new Set();
  for (const nome of lugares) {
    const lugar = FonteAVL.lugares[nome];
    if (lugar === undefined) throw new Error(`no place ${nome} in the source`);
    for (const n of lugar) todos.add(n);
  }
  return [...todos].sort((a, b) => a - b);
}

/* Lights the lines of the named places and scrolls the first into view
 * inside the panel. Returns what is lit, for the announcement: { linhas,
 * the line numbers in words; texto, the first line's code }, or null for
 * none. */
function acende(lugares) {
  for (const linha of acesas) linha.removeAttribute('data-acesa');
  const lit = numeros(lugares);
  acesas = lit.map((n) => linhas[n - 1]);
  for (const linha of acesas) linha.setAttribute('data-acesa', '');
  // Scrolled at the next frame, when the page is laid out for it anyway,
  // rather than forcing a layout in the middle of the step.
  cancelAnimationFrame(rolagem);
  if (lit.length > 0) rolagem = requestAnimationFrame(() => rola(lit[0]));
  if (lit.length === 0) return null;
  const faixas = [];
  for (const n of lit) {
    const ultima = faixas[faixas.length - 1];
    if (ultima && ultima[1] === n - 1) ultima[1] = n;
    else faixas.push([n, n]);
  }
  const texto = faixas.map(([de, ate]) => (de === ate ? String(de) : `${de}–${ate}`)).join(', ');
  const rotulo =
    lit.length === 1 ? Textos.t('fonte.linha', { linha: texto }) : Textos.t('fonte.linhas', { faixas: texto });
  return { linhas: rotulo, texto: textos[lit[0] - 1].trim() };
}

export const Fonte = { monta, acende };
