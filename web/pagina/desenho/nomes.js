/*
 * desenho/nomes.js: what a screen reader says of the picture's nodes. A
 * node is a picture ('img'), or, while a mode asks the learner to pick one,
 * a button described by what the mode asks. Its name is its words for the
 * step on screen (desenho/texto.js), written on it while it is in view (or
 * focused); out of view, or leaving, it is hidden from a screen reader. A
 * node keeps its name until a step changes what it shows (its layer marks
 * it sujo).
 *
 * The layer of nodes (desenho/nos.js) owns the nodes; each keeps here its
 * name (nome) and the shape's node it shows (n) with its parent's id (pai).
 */

import { marcasPorNo, nomeAoLado, nomeDoNo } from './texto.js';

export class Nomes {
  /* vista: the picture, for the step on screen; nos: the layer's map of
   * its nodes, id -> what each shows. */
  constructor(vista, nos) {
    this.vista = vista;
    this.nos = nos;
    this.papel = 'img';
    this.descricao = null; // the id of what a mode asks, while it asks
  }

  /* Names the nodes of lista (in view, not named for this step yet), each
   * from its shape's node and its parent's, as drawn; semFator, the keys
   * whose factor the step hides. */
  nomeia(lista, semFator) {
    if (lista.length === 0) return;
    const { quadro } = this.vista;
    const marcas = marcasPorNo(quadro === null ? {} : quadro.destaque);
    for (const v of lista) {
      const pai = v.pai === null ? null : this.nos.get(v.pai);
      this.poe(v, nomeAoLado(v.n, pai ? pai.n : null, marcas, semFator));
      v.sujo = false;
    }
  }

  /* Names one node (the one taking the focus), wherever it is. */
  nomeiaUm(id, semFator) {
    const v = this.nos.get(id);
    const { forma, quadro } = this.vista;
    if (v) this.poe(v, nomeDoNo(forma, id, quadro === null ? {} : quadro.destaque, semFator));
  }

  /* Writes nome on node v, or, for null, hides it from a screen reader. */
  poe(v, nome) {
    if (nome === v.nome) return;
    v.nome = nome;
    if (nome === null) {
      v.no.removeAttribute('aria-label');
      v.no.setAttribute('aria-hidden', 'true');
    } else {
      v.no.setAttribute('aria-label', nome);
      v.no.removeAttribute('aria-hidden');
    }
  }

  /* Every node becomes papel: 'img', or 'button' while a mode asks the
   * learner to pick one, described then by the element descricao names
   * (null for none). */
  definePapel(papel, descricao = null) {
    this.papel = papel;
    this.descricao = descricao;
    for (const v of this.nos.values()) this.daPapel(v.no);
  }

  /* A node's element gets the role and description all nodes have now. */
  daPapel(no) {
    no.setAttribute('role', this.papel);
    if (this.descricao === null) no.removeAttribute('aria-describedby');
    else no.setAttribute('aria-describedby', this.descricao);
  }
}
