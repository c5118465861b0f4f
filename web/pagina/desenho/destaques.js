/*
 * desenho/destaques.js: the kinds of highlight a step may give its nodes, in
 * one table that the picture, its legend, the exported file and the text
 * alternative all read.
 *
 * Each kind: nome, its key in a step's destaque (a node's id; for caminho,
 * the list of ids the walk compared with) and the node's class in the
 * picture; precedencia, the order in which the node the step is about (its
 * focus) is chosen, lowest first, the path's last node after all the rest;
 * legenda, the text key of its item in the legend, or null for a kind drawn
 * in the colours of another that the legend already names; descricao, the
 * text key that names it in the text alternative. The rows stand in the
 * order the legend and the text alternative list them.
 */

import { elemento } from './svg.js';

const DESTAQUES = [
  { nome: 'caminho', precedencia: 9, legenda: 'cores.caminho', descricao: 'descricao.caminho' },
  { nome: 'atual', precedencia: 7, legenda: 'cores.atual', descricao: 'descricao.atual' },
  { nome: 'novo', precedencia: 3, legenda: 'cores.novo', descricao: 'descricao.novo' },
  { nome: 'encontrado', precedencia: 5, legenda: null, descricao: 'descricao.encontrado' },
  { nome: 'desbalanceado', precedencia: 2, legenda: 'cores.desbalanceado', descricao: 'descricao.desbalanceado' },
  { nome: 'girando', precedencia: 1, legenda: 'cores.girando', descricao: 'descricao.girando' },
  { nome: 'sucessor', precedencia: 6, legenda: 'cores.sucessor', descricao: 'descricao.sucessor' },
  { nome: 'subiu', precedencia: 4, legenda: null, descricao: 'descricao.subiu' },
  { nome: 'fantasma', precedencia: 8, legenda: 'cores.fantasma', descricao: 'descricao.fantasma' },
];

/* The legend's items for the signs a node's labels carry, after the kinds. */
const SINAIS = [
  { classe: 'seta', sinal: '◂▸', legenda: 'cores.lado' },
  { classe: 'seta velha', sinal: 'H*', legenda: 'cores.velha' },
];

const CAMINHO = 'caminho';
const UNICOS = DESTAQUES.filter((d) => d.nome !== CAMINHO);
const POR_PRECEDENCIA = [...UNICOS].sort((a, b) => a.precedencia - b.precedencia);

/* The ids a step highlights, each with its kinds' names in table order:
 * [id, nome] pairs. */
export function destacados(destaque) {
  const pares = [];
  for (const { nome } of DESTAQUES) {
    if (nome === CAMINHO) for (const id of destaque.caminho || []) pares.push([id, nome]);
    else if (destaque[nome] !== undefined) pares.push([destaque[nome], nome]);
  }
  return pares;
}

/* The classes of each highlighted node in a step: id -> " caminho atual". */
export function classesDestacadas(destaque) {
  const classes = new Map();
  const poe = (id, classe) => classes.set(id, `${classes.get(id) || ''} ${classe}`);
  for (const id of destaque.caminho || []) poe(id, CAMINHO);
  for (const { nome } of POR_PRECEDENCIA) if (destaque[nome] !== undefined) poe(destaque[nome], nome);
  return classes;
}

/* The node the step is about, among those drawn (tem(id)), or null. */
export function focoDe(destaque, tem) {
  for (const { nome } of POR_PRECEDENCIA)
    if (destaque[nome] !== undefined && tem(destaque[nome])) return destaque[nome];
  const caminho = destaque.caminho || [];
  return caminho.length > 0 ? caminho[caminho.length - 1] : null;
}

/* Every id the step names (the drawing of a large tree opens the way to
 * each). */
export const idsDoPasso = (destaque) => [...(destaque.caminho || []), ...UNICOS.map(({ nome }) => destaque[nome])];

/* The legend's items: { classe, marca, texto } with the class of the node
 * (a highlight) or of the sign, the sign itself (null for a colour) and the
 * key of the text. */
export const itensDaLegenda = () => [
  ...DESTAQUES.filter((d) => d.legenda !== null).map((d) => ({ classe: d.nome, marca: null, texto: d.legenda })),
  ...SINAIS.map((s) => ({ classe: s.classe, marca: s.sinal, texto: s.legenda })),
];

/* Fills the page's legend (a <ul>), each text by its key (data-t); a
 * highlight's mark is a node of its class, drawn by the picture's style. */
export function poeLegenda(ul) {
  ul.replaceChildren(
    ...itensDaLegenda().map(({ classe, marca, texto }) => {
      const li = document.createElement('li');
      let sinal;
      if (marca === null) {
        sinal = elemento('svg', { class: 'cor', viewBox: '-15 -15 30 30', 'aria-hidden': 'true' });
        sinal.append(elemento('circle', { class: `no ${classe}`, r: 11 }));
      } else {
        sinal = document.createElement('span');
        sinal.className = classe;
        sinal.textContent = marca;
      }
      const palavras = document.createElement('span');
      palavras.dataset.t = texto;
      li.append(sinal, palavras);
      return li;
    }),
  );
}
