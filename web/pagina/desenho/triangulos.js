/*
 * desenho/triangulos.js: a large tree's subtrees drawn as triangles.
 *
 * A large tree (more than GRANDE nodes) would only fit as a flat line: its
 * top levels are drawn with their labels and each subtree below them as a
 * triangle labelled with its node count and height, taking the room of a
 * few nodes. A triangle opens by click or Enter, showing the same number of
 * levels of its own; the nodes a step is about, and the path to them, are
 * always drawn, as are the nodes find-key went to. Fitting the picture
 * again closes what was opened.
 *
 * This layer draws the triangles of a plan (plano.js's planoResumido) and
 * keeps which subtrees the learner opened; the nodes are nos.js's, whose
 * places it reads for the edges up to the triangles.
 */

import { Textos } from '../textos.js';
import {
  COLUNA,
  RAIO,
  LINHA_1,
  LINHA_2,
  BAIXO_DO_ROTULO,
  TRIANGULO,
  alturasDaAresta,
  caminhoAte,
  centroDoTriangulo,
} from './plano.js';
import { idsDoPasso } from './destaques.js';
import { elemento } from './svg.js';

export class Triangulos {
  /* nos: the picture's layer of nodes (nos.js). */
  constructor(svg, nos) {
    this.g = svg.querySelector('.triangulos');
    this.nos = nos;
    this.triangulos = new Map(); // subtree root's id -> its elements
    this.abertos = new Set(); // the subtrees the learner opened (ids)
    this.procurados = new Set(); // the nodes find-key asked to see (ids)
  }

  /* The ids a large tree must draw: the step's nodes and the path to each,
   * and the nodes find-key went to. */
  aMostrar(forma, quadro) {
    const ids = new Set();
    const d = quadro === null ? {} : quadro.destaque;
    for (const id of [...idsDoPasso(d), ...this.procurados]) {
      if (id === undefined || ids.has(id)) continue;
      for (const n of caminhoAte(forma, id) || []) ids.add(n.id);
    }
    return ids;
  }

  /* Draws the plan's triangles, and takes away the others. */
  mostra(plano) {
    const vistos = new Set();
    for (const t of plano.triangulos) {
      vistos.add(t.n.id);
      this.poe(t);
    }
    for (const id of [...this.triangulos.keys()]) if (!vistos.has(id)) this.tira(id);
  }

  /* Draws each triangle's edge again, from below its parent's label or
   * circle (the level of detail changed). */
  reposiciona(plano) {
    for (const t of plano === null ? [] : plano.triangulos) {
      if (this.triangulos.has(t.n.id) && this.nos.lugar(t.pai)) this.poe(t);
    }
  }

  /* A subtree drawn as a triangle below its parent: its count and height
   * inside, an edge to its apex, and a name for screen readers. */
  poe({ n, inicio, nivel, pai }) {
    const e = this.triangulos.get(n.id) || this.cria(n.id);
    const [x, y] = centroDoTriangulo({ inicio, nivel });
    const meia = (TRIANGULO * COLUNA) / 2 - 4;
    const base = (y + BAIXO_DO_ROTULO).toFixed(1);
    e.forma.setAttribute(
      'points',
      `${x.toFixed(1)},${(y - RAIO).toFixed(1)} ${(x - meia).toFixed(1)},${base} ${(x + meia).toFixed(1)},${base}`,
    );
    for (const [texto, linha] of [
      [e.nos, LINHA_1],
      [e.altura, LINHA_2],
    ]) {
      texto.setAttribute('x', x.toFixed(1));
      texto.setAttribute('y', (y + linha - 6).toFixed(1));
    }
    // The count ends in a space, which the picture does not show, so that
    // the two lines read as separate words when their text is taken as one,
    // as an accessibility check takes it to compare with the name.
    e.nos.textContent = `${Textos.t('desenho.triangulo.nos', { nos: n.tamanho })} `;
    e.altura.textContent = `H(${n.altura})`;
    e.g.dataset.chave = n.chave;
    e.g.dataset.nos = n.tamanho;
    e.g.dataset.altura = n.altura;
    e.g.setAttribute('aria-label', Textos.t('desenho.triangulo', { chave: n.chave, nos: n.tamanho, altura: n.altura }));
    const p = this.nos.lugar(pai);
    const [y1] = alturasDaAresta(p, { y }, !this.nos.semRotulos());
    for (const [k, valor] of [
      ['x1', p.x],
      ['y1', y1],
      ['x2', x],
      ['y2', y - RAIO],
    ]) {
      e.aresta.setAttribute(k, valor.toFixed(1));
    }
  }

  cria(id) {
    const g = elemento('g', { class: 'triangulo', tabindex: '-1', role: 'button' });
    g.dataset.id = id;
    const e = {
      g,
      aresta: elemento('line'),
      forma: elemento('polygon'),
      nos: elemento('text', { class: 'conta' }),
      altura: elemento('text', { class: 'conta' }),
    };
    g.append(e.aresta, e.forma, e.nos, e.altura);
    this.g.append(g);
    this.triangulos.set(id, e);
    return e;
  }

  tira(id) {
    this.triangulos.get(id).g.remove();
    this.triangulos.delete(id);
  }

  tiraTodos() {
    for (const id of [...this.triangulos.keys()]) this.tira(id);
  }

  tem(id) {
    return this.triangulos.has(id);
  }

  /* The element of the triangle drawn for the subtree rooted at id, or null. */
  elemento(id) {
    return this.triangulos.has(id) ? this.triangulos.get(id).g : null;
  }

  /* The triangle drawn for the subtree of forma that holds the node id, or
   * null. */
  doNo(forma, id) {
    const raiz = (caminhoAte(forma, id) || []).find((n) => this.triangulos.has(n.id));
    return raiz === undefined ? null : raiz.id;
  }

  /* Opens the subtree rooted at id; false when no triangle stands for it. */
  abre(id) {
    if (!this.triangulos.has(id)) return false;
    this.abertos.add(id);
    return true;
  }

  /* Closes every subtree opened, and forgets the nodes find-key went to;
   * returns whether anything was open. */
  fechaTodos() {
    const havia = this.abertos.size > 0 || this.procurados.size > 0;
    this.abertos.clear();
    this.procurados.clear();
    return havia;
  }
}
