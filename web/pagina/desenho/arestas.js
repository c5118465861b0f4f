/*
 * desenho/arestas.js: the picture's edges, one line from each node up to
 * its parent, made, moved and taken away by the layer of nodes
 * (desenho/nos.js) as its nodes are. An edge runs from below its parent's
 * labels to the top of its child's circle (centre to centre when no label
 * is drawn), and carries the keys of its ends as data.
 */

import { alturasDaAresta } from './plano.js';
import { elemento } from './svg.js';

export class Arestas {
  /* nos: the layer's map of its nodes (id -> what each shows: its place
   * x, y, its key, its parent's id); comRotulos(): whether labels lie
   * below the nodes. */
  constructor(svg, nos, comRotulos) {
    this.g = svg.querySelector('.arestas');
    this.nos = nos;
    this.comRotulos = comRotulos;
    this.arestas = new Map(); // child's id -> its edge
  }

  posiciona(a) {
    const p = this.nos.get(a.pai);
    const f = this.nos.get(a.filho);
    if (!p || !f) return;
    const [y1, y2] = alturasDaAresta(p, f, this.comRotulos());
    if (a.x1 === p.x && a.y1 === y1 && a.x2 === f.x && a.y2 === y2) return;
    Object.assign(a, { x1: p.x, y1, x2: f.x, y2 });
    a.linha.setAttribute('x1', p.x.toFixed(1));
    a.linha.setAttribute('y1', y1.toFixed(1));
    a.linha.setAttribute('x2', f.x.toFixed(1));
    a.linha.setAttribute('y2', y2.toFixed(1));
  }

  posicionaTodas() {
    for (const a of this.arestas.values()) this.posiciona(a);
  }

  /* Each node of ids gets its edge up to its parent (the root none). */
  ligaAoPai(ids) {
    for (const id of ids) {
      const v = this.nos.get(id);
      if (v.pai === null) this.tira(id);
      else this.poe(id, v.pai);
    }
  }

  /* The edges that touch a node of forma placed anew (the ids vistos): its
   * own, and its children's. */
  ligaMudados(forma, vistos) {
    this.ligaAoPai(vistos);
    const pilha = forma === null ? [] : [forma];
    while (pilha.length > 0) {
      const n = pilha.pop();
      if (!vistos.has(n.id)) continue;
      for (const f of [n.esq, n.dir]) {
        if (f === null) continue;
        if (!vistos.has(f.id)) this.poe(f.id, n.id);
        pilha.push(f);
      }
    }
  }

  /* The edge from a node up to its parent, made or moved as needed. */
  poe(filho, pai) {
    let a = this.arestas.get(filho);
    if (!a) {
      a = { linha: elemento('line'), pai: null, filho, chavePai: null, chaveFilho: null };
      this.g.append(a.linha);
      this.arestas.set(filho, a);
    }
    a.pai = pai;
    const [chavePai, chaveFilho] = [this.nos.get(pai).chave, this.nos.get(filho).chave];
    if (a.chavePai !== chavePai) a.linha.dataset.pai = a.chavePai = chavePai;
    if (a.chaveFilho !== chaveFilho) a.linha.dataset.filho = a.chaveFilho = chaveFilho;
    this.posiciona(a);
  }

  tira(filho) {
    const a = this.arestas.get(filho);
    if (!a) return;
    a.linha.remove();
    this.arestas.delete(filho);
  }

  /* The edges of an exported copy, drawn anew from the edges themselves,
   * each with its labelled ends, whatever the zoom shows now. */
  daCopia() {
    return [...this.arestas.values()].map((a) => {
      const linha = a.linha.cloneNode(false);
      const [y1, y2] = alturasDaAresta(this.nos.get(a.pai), this.nos.get(a.filho), true);
      linha.setAttribute('y1', y1.toFixed(1));
      linha.setAttribute('y2', y2.toFixed(1));
      return linha;
    });
  }
}
