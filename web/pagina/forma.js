/*
 * forma.js: the tree's shape as the page holds it, apart from the module's
 * own nodes: a shape is null (empty) or a node { chave, altura, esq, dir,
 * id, tamanho, profundidade, fantasma, serie } that is never changed once made, so
 * that a step that changes a node makes new ones along the path from the
 * root and shares every other subtree with the step before.
 *
 * altura is the height stored in the module's node at that moment, which
 * during a climb may be stale above the level being refreshed; heights count
 * edges, a leaf 0 and an empty subtree -1. id names the node for the
 * drawing: the key, except for the husk a two-children removal leaves for a
 * moment, whose key has moved up (fantasma).
 *
 * Also here: the walks the page needs, the shape read from the module's
 * pre-order copy, and the comparison of a replayed shape with that copy,
 * whose differences are Divergencias (a text key with its values).
 */

import { T } from './textos.js';

const FANTASMA = 'fantasma ';

/* The id of the husk whose key chave moved up. */
export const idDoFantasma = (chave) => `${FANTASMA}${chave}`;

/* Nodes made so far: each node's serial number (serie) is the count before
 * it, so that the nodes made since some moment are those numbered from the
 * count at that moment on. */
let feitos = 0;

/* A node also knows its subtree's size and true height (profundidade),
 * so that a drawing can place a whole subtree without walking it. Whether
 * it is a husk is told by its id, so that a node costs no field for it. */
class No {
  constructor(chave, altura, esq, dir, id) {
    this.chave = chave;
    this.altura = altura;
    this.esq = esq;
    this.dir = dir;
    this.id = id;
    this.tamanho = 1 + (esq === null ? 0 : esq.tamanho) + (dir === null ? 0 : dir.tamanho);
    this.profundidade = 1 + Math.max(esq === null ? -1 : esq.profundidade, dir === null ? -1 : dir.profundidade);
    this.serie = feitos++;
  }

  get fantasma() {
    return this.id.startsWith(FANTASMA);
  }
}

/* The serial number of the next node to be made. */
export const proximaSerie = () => feitos;

export const no = (chave, altura, esq = null, dir = null, id = String(chave)) => new No(chave, altura, esq, dir, id);

/* Heights count edges: a leaf has 0, an empty subtree -1. */
export const alturaDe = (n) => (n === null ? -1 : n.altura);
export const fatorDe = (n) => Math.abs(alturaDe(n.esq) - alturaDe(n.dir));
export const alturaCerta = (n) => 1 + Math.max(alturaDe(n.esq), alturaDe(n.dir));

export function comFilho(n, lado, filho) {
  return lado === 'esq' ? no(n.chave, n.altura, filho, n.dir, n.id) : no(n.chave, n.altura, n.esq, filho, n.id);
}

export function comAltura(n, altura) {
  return altura === n.altura ? n : no(n.chave, altura, n.esq, n.dir, n.id);
}

export const outro = (lado) => (lado === 'esq' ? 'dir' : 'esq');

/* The node of forma with key chave, by the search of a search tree, or
 * null when there is none. */
export function acha(forma, chave) {
  let n = forma;
  while (n !== null && n.chave !== chave) n = chave < n.chave ? n.esq : n.dir;
  return n;
}

/* Whether node n (null for none) has a child. */
export const temFilhos = (n) => n !== null && (n.esq !== null || n.dir !== null);

/* A difference between the replay and the module. */
export class Divergencia extends Error {
  constructor(k, p = {}) {
    super(k);
    this.texto = T(k, p);
  }
}

/* Runs faz; returns null, or the text of the difference from the module
 * that it threw. Any other error goes on up. */
export function divergenciaDe(faz) {
  try {
    faz();
    return null;
  } catch (e) {
    if (e instanceof Divergencia) return e.texto;
    throw e;
  }
}

/* ---- Walks ---------------------------------------------------------------------- */

/* The nodes in key order. */
export function emOrdem(forma) {
  const nos = [];
  const pilha = [];
  for (let n = forma; n !== null || pilha.length > 0;) {
    while (n !== null) {
      pilha.push(n);
      n = n.esq;
    }
    n = pilha.pop();
    nos.push(n);
    n = n.dir;
  }
  return nos;
}

/* The shape as the module's pre-order prints it, in words "key:height"
 * joined by spaces ("" for an empty tree). */
export function preOrdem(forma) {
  const palavras = [];
  const pilha = forma === null ? [] : [forma];
  while (pilha.length > 0) {
    const n = pilha.pop();
    palavras.push(`${n.chave}:${n.altura}`);
    if (n.dir !== null) pilha.push(n.dir);
    if (n.esq !== null) pilha.push(n.esq);
  }
  return palavras.join(' ');
}

/* ---- The check against the module ------------------------------------------------ */

/* The shape of the module's tree from its pre-order copy: keys and stored
 * heights, in pre-order. Throws a Divergencia when the keys cannot be a
 * binary search tree's pre-order. */
export function daCopia({ total, chaves, alturas }) {
  // The stack holds the path of nodes still open to a right child, keys
  // falling towards the top. A key greater than the top belongs to the
  // right of the last node it passes (each such node is then closed); with
  // nothing passed, it is the left child of the top, the key just before
  // it. Every key must exceed the last node it went right of (minimo) and
  // differ from the top it stops at. The nodes are made bottom-up
  // afterwards, since a node is never changed once made.
  const esq = new Int32Array(total).fill(-1);
  const dir = new Int32Array(total).fill(-1);
  const pilha = [];
  let minimo = -Infinity;
  for (let i = 0; i < total; i++) {
    const chave = chaves[i];
    let pai = -1;
    while (pilha.length > 0 && chaves[pilha.at(-1)] < chave) pai = pilha.pop();
    const topo = pilha.length > 0 ? pilha.at(-1) : -1;
    if (chave <= minimo || (topo >= 0 && chaves[topo] === chave)) {
      throw new Divergencia('divergencia.preOrdemFora', { chave });
    }
    if (pai >= 0) {
      dir[pai] = i;
      minimo = chaves[pai];
    } else if (topo >= 0) {
      esq[topo] = i;
    }
    pilha.push(i);
  }
  const nos = new Array(total);
  for (let i = total - 1; i >= 0; i--) {
    nos[i] = no(chaves[i], alturas[i], esq[i] < 0 ? null : nos[esq[i]], dir[i] < 0 ? null : nos[dir[i]]);
  }
  return total === 0 ? null : nos[0];
}

/* Walks the replayed shape r and the module's tree m together and throws
 * a Divergencia at the first difference; onde says where they are. Also
 * checks the module's tree itself: every stored height its true height,
 * every factor at most 1. Returns the true height. */
function comparaFormas(r, m, onde) {
  if (r === null && m === null) return -1;
  if (r === null) throw new Divergencia('divergencia.soNoModulo', { chave: m.chave, onde });
  if (m === null) throw new Divergencia('divergencia.soNaRepeticao', { chave: r.chave, onde });
  if (r.chave !== m.chave) throw new Divergencia('divergencia.outraChave', { modulo: m.chave, replay: r.chave, onde });
  const e = comparaFormas(r.esq, m.esq, T('onde.esquerda', { chave: m.chave }));
  const d = comparaFormas(r.dir, m.dir, T('onde.direita', { chave: m.chave }));
  const altura = 1 + Math.max(e, d);
  if (m.altura !== altura) {
    throw new Divergencia('divergencia.altura', { chave: m.chave, guardada: m.altura, altura });
  }
  if (r.altura !== m.altura) {
    throw new Divergencia('divergencia.alturaRepetida', { chave: m.chave, modulo: m.altura, replay: r.altura });
  }
  if (Math.abs(e - d) > 1) throw new Divergencia('divergencia.fator', { chave: m.chave, fb: Math.abs(e - d) });
  return altura;
}

/* Which children a node has, as the module's guided walk tells it. */
const ESQ = 1;
const DIR = 2;
const filhosDe = (n) => (n.esq === null ? 0 : ESQ) | (n.dir === null ? 0 : DIR);

/* The part of forma that an action can have changed, when the replay made
 * its nodes from serial number desde on: those new nodes and their
 * children. A change makes a new node and new ancestors up to the root, so
 * the new nodes hang together from the root, and every node beside them is
 * one of the shape before, whose subtree was checked with it. In
 * pre-order, four numbers a node: key, stored height, children, and which
 * of them the module's walk must reach (a new node's children; nothing
 * below an old one). Returns null when a new node's stored height is not
 * its true height or its factor passes 1, as the module's never are. */
export function parteNova(forma, desde) {
  const parte = [];
  const pilha = forma === null ? [] : [forma];
  while (pilha.length > 0) {
    const n = pilha.pop();
    const filhos = filhosDe(n);
    const nova = n.serie >= desde;
    if (nova && (n.altura !== alturaCerta(n) || fatorDe(n) > 1)) return null;
    parte.push(n.chave, n.altura, filhos, nova ? filhos : 0);
    if (nova && n.dir !== null) pilha.push(n.dir);
    if (nova && n.esq !== null) pilha.push(n.esq);
  }
  return parte;
}

/* Whether the module's nodes reached by the guide of parte (copiaParte,
 * a function of that guide giving { total, chaves, alturas, filhos }) are
 * the part's own, in the same places. */
export function confereParte(parte, copiaParte) {
  const guia = new Int32Array(parte.length / 4);
  for (let j = 0; j < guia.length; j++) guia[j] = parte[4 * j + 3];
  const { total, chaves, alturas, filhos } = copiaParte(guia);
  if (total !== guia.length) return false;
  for (let j = 0; j < total; j++) {
    if (chaves[j] !== parte[4 * j] || alturas[j] !== parte[4 * j + 1] || filhos[j] !== parte[4 * j + 2]) return false;
  }
  return true;
}

/* Compares a replayed shape with the module's pre-order copy. Returns
 * null when they agree (the same keys in the same places, the same stored
 * heights, each the true height, and every factor at most 1), otherwise
 * the difference as a text. The walk is the cheap common case; the words
 * come from a second, slower look only when something differs. */
export function confere(forma, copia) {
  const { total, chaves, alturas } = copia;
  let i = 0;
  const pilha = forma === null ? [] : [forma];
  let igual = true;
  while (pilha.length > 0) {
    const n = pilha.pop();
    const e = alturaDe(n.esq);
    const d = alturaDe(n.dir);
    if (
      i >= total ||
      chaves[i] !== n.chave ||
      alturas[i] !== n.altura ||
      n.altura !== 1 + Math.max(e, d) ||
      Math.abs(e - d) > 1
    ) {
      igual = false;
      break;
    }
    i++;
    if (n.dir !== null) pilha.push(n.dir);
    if (n.esq !== null) pilha.push(n.esq);
  }
  if (igual && i === total) return null;
  return divergenciaDe(() => comparaFormas(forma, daCopia(copia), T('onde.raiz'))) || T('divergencia.desconhecida');
}
