/*
 * repeticao/caminho.js: the replay's walk of the tree. A zipper: the subtree in focus and, above it, each ancestor with the side
 * the walk took from it. Going up puts the focus back into a copy of its
 * parent, so the whole tree is rebuilt only along the path. */

import { comFilho } from '../forma.js';

export class Caminho {
  constructor(raiz) {
    this.foco = raiz;
    this.acima = [];
  }

  desce(lado, doisFilhos = false) {
    this.acima.push({ pai: this.foco, lado, doisFilhos });
    this.foco = this.foco[lado];
  }

  /* Returns the side the walk came up from, and whether that level is the
   * node of a two-children removal. */
  sobe() {
    const { pai, lado, doisFilhos } = this.acima.pop();
    this.foco = comFilho(pai, lado, this.foco);
    return { lado, doisFilhos };
  }

  raiz() {
    let n = this.foco;
    for (let i = this.acima.length - 1; i >= 0; i--) n = comFilho(this.acima[i].pai, this.acima[i].lado, n);
    return n;
  }

  pai() {
    return this.acima.length === 0 ? null : this.acima[this.acima.length - 1];
  }
}
