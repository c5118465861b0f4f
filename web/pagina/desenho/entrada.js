/*
 * desenho/entrada.js: what the learner does to the picture: the wheel and
 * a drag zoom and pan it; a click or Enter opens a large tree's triangle or
 * picks what a mode asks for (a node, a target); the arrows go from node
 * to node (in key order, to the parent, to a child, with Shift to the left
 * or the right child), Home and End to the first and the last key, Escape
 * back to the picture; hovering over or focusing a node shows its labels
 * in a tooltip when the zoom hides them (what a screen reader says of a node
 * is desenho/nomes.js's).
 *
 * One node at a time can be reached with Tab: the step's node, or the
 * root; the arrows reach the rest.
 */

import { caminhoAte, centroDoTriangulo } from './plano.js';
import { fracaoDe } from './visao.js';
import { foca } from '../foco.js';

const SETAS = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];
const escolhe = (ev) => ev.key === 'Enter' || ev.key === ' ';
const ehNo = (e) => e !== null && e.classList !== undefined && e.classList.contains('no');

/* In a row of n controls that is one Tab stop (a toolbar, the empty
 * places), the index a key leads to from index i: ← and ↑ the one before,
 * → and ↓ the one after (round from the ends), Home and End the first and
 * the last; undefined for other keys. */
export function naFila(tecla, i, n) {
  if (tecla === 'Home') return 0;
  if (tecla === 'End') return n - 1;
  if (!SETAS.includes(tecla)) return undefined;
  return (i + (tecla === 'ArrowLeft' || tecla === 'ArrowUp' ? -1 : 1) + n) % n;
}

/* The node of forma a key leads to from id: ← and → the neighbours in key
 * order, with Shift the left and the right child; ↑ the parent, ↓ a child
 * (the left one, else the right); Home and End the first and the last in
 * key order. undefined for other keys (or an id not in forma), null for
 * none. For a triangle (inteira), id stands for its whole subtree. */
export function vizinho(forma, id, tecla, inteira = false, shift = false) {
  if (!SETAS.includes(tecla) && tecla !== 'Home' && tecla !== 'End') return undefined;
  const caminho = caminhoAte(forma, id);
  if (caminho === null) return undefined;
  if (tecla === 'Home' || tecla === 'End') {
    let m = forma;
    const lado = tecla === 'Home' ? 'esq' : 'dir';
    while (m[lado] !== null) m = m[lado];
    return m.id;
  }
  const n = caminho[caminho.length - 1];
  if (tecla === 'ArrowUp') return caminho.length > 1 ? caminho[caminho.length - 2].id : null;
  const filho = (f) => (inteira || f === null ? null : f.id);
  if (tecla === 'ArrowDown') return filho(n.esq !== null ? n.esq : n.dir);
  if (shift) return filho(tecla === 'ArrowLeft' ? n.esq : n.dir);
  // In key order: the extreme of the near subtree, else the nearest
  // ancestor on that side.
  const [perto, longe] = tecla === 'ArrowLeft' ? ['esq', 'dir'] : ['dir', 'esq'];
  if (n[perto] !== null && !inteira) {
    let m = n[perto];
    while (m[longe] !== null) m = m[longe];
    return m.id;
  }
  for (let i = caminho.length - 1; i > 0; i--) if (caminho[i - 1][longe] === caminho[i]) return caminho[i - 1].id;
  return null;
}

export class Entrada {
  /* arvore: the picture (desenho.js), whose layers and view this moves;
   * dica: the element that shows a node's labels on hover and focus. */
  constructor(arvore, dica) {
    this.arvore = arvore;
    this.svg = arvore.svg;
    this.dica = dica;
    this.focavel = null; // the id that Tab reaches
    this.dicaDe = null; // the node element whose labels the tooltip shows
    // A mode's choice: what it does when the learner picks a node or a
    // target ({ no(id), vaga(valor) }), or null.
    this.escolha = null;
    this.ouveZoomEArrasto();
    this.ouveNos();
  }

  /* ---- Zoom and pan ------------------------------------------------------------- */

  /* The point of the picture under the pointer, taking the letterboxing of
   * preserveAspectRatio="xMidYMid meet" into account. */
  ponto(ev) {
    const { visao } = this.arvore;
    const r = this.svg.getBoundingClientRect();
    const escala = this.arvore.escala();
    const [lw, lh] = [visao.w * escala, visao.h * escala];
    return [
      visao.x + (ev.clientX - r.left - (r.width - lw) / 2) / escala,
      visao.y + (ev.clientY - r.top - (r.height - lh) / 2) / escala,
    ];
  }

  ouveZoomEArrasto() {
    const { svg, arvore } = this;
    svg.addEventListener(
      'wheel',
      (ev) => {
        ev.preventDefault();
        arvore.zoom(Math.pow(1.2, -ev.deltaY / 100), this.ponto(ev));
      },
      { passive: false },
    );
    let arrasto = null;
    svg.addEventListener('pointerdown', (ev) => {
      if (ev.button !== 0) return;
      // A press that does not drag is a click: on a triangle, it opens it.
      const triangulo = ev.target.closest && ev.target.closest('.triangulo');
      // The element pressed, for a click that picks it (the capture below
      // sends the rest of the press to the picture itself).
      const alvo = ev.target;
      arrasto = {
        x: ev.clientX,
        y: ev.clientY,
        triangulo: triangulo ? triangulo.dataset.id : null,
        alvo,
        moveu: false,
      };
      svg.setPointerCapture(ev.pointerId);
    });
    svg.addEventListener('pointermove', (ev) => {
      if (!arrasto) return;
      const escala = arvore.escala();
      const [dx, dy] = [ev.clientX - arrasto.x, ev.clientY - arrasto.y];
      if (dx === 0 && dy === 0) return;
      arvore.desloca(-dx / escala / arvore.visao.w, -dy / escala / arvore.visao.h);
      arrasto = { ...arrasto, x: ev.clientX, y: ev.clientY, moveu: true };
    });
    const solta = () => {
      arrasto = null;
    };
    svg.addEventListener('pointerup', () => {
      const clicado = arrasto !== null && !arrasto.moveu ? arrasto : null;
      solta();
      if (clicado === null) return;
      if (clicado.triangulo !== null) arvore.abreTriangulo(clicado.triangulo);
      else this.escolheAlvo(clicado.alvo);
    });
    svg.addEventListener('pointercancel', solta);
  }

  /* ---- Reading a node: hover, focus, keyboard ----------------------------------- */

  ouveNos() {
    const { svg, arvore } = this;
    const noDe = (ev) => (ehNo(ev.target) ? ev.target : null);
    svg.addEventListener('pointerover', (ev) => {
      const g = noDe(ev);
      if (g && arvore.nos.semRotulos()) this.mostraDica(g);
    });
    svg.addEventListener('pointerout', (ev) => {
      if (noDe(ev) && document.activeElement !== noDe(ev)) this.escondeDica();
    });
    svg.addEventListener('focusin', (ev) => {
      const g = noDe(ev);
      if (!g) return;
      arvore.nos.nomes.nomeiaUm(g.dataset.id, arvore.ocultos);
      this.mostraDica(g);
    });
    svg.addEventListener('focusout', (ev) => {
      if (noDe(ev)) this.escondeDica();
    });
    svg.addEventListener('keydown', (ev) => {
      if (this.tecla(ev, noDe(ev))) {
        ev.preventDefault();
        ev.stopPropagation();
      }
    });
  }

  /* A key on the picture's node, triangle or target; returns whether it
   * was taken. */
  tecla(ev, no) {
    if (this.teclaDeEscolha(ev, no)) return true;
    const triangulo = ev.target.classList && ev.target.classList.contains('triangulo') ? ev.target : null;
    if (triangulo && escolhe(ev)) {
      this.arvore.abreTriangulo(triangulo.dataset.id, true);
      return true;
    }
    const g = no || triangulo;
    if (!g) return false;
    const para = vizinho(this.arvore.forma, g.dataset.id, ev.key, triangulo !== null, ev.shiftKey);
    if (para === undefined) {
      if (ev.key === 'Escape') {
        this.svg.focus();
        ev.preventDefault();
      }
      return false;
    }
    if (para !== null) this.focaNo(para);
    return true;
  }

  /* Focuses the node id, or in a large tree the triangle that holds it,
   * bringing it into view. */
  focaNo(id) {
    const { arvore } = this;
    const alvo = arvore.nos.lugar(id) ? id : arvore.triangulos.doNo(arvore.forma, id);
    const e = this.elementoDe(alvo);
    if (e === null) return;
    this.tornaFocavel(alvo);
    const v = arvore.nos.lugar(alvo);
    const [x, y] = v ? [v.x, v.y] : centroDoTriangulo(arvore.plano.triangulos.find((t) => t.n.id === alvo));
    const [fx, fy] = fracaoDe(arvore.visao, x, y);
    if (fx < 0 || fx > 1 || fy < 0 || fy > 1) arvore.vaiPara(x, y);
    foca(e);
  }

  /* The element of a node, or of a triangle, drawn for id. */
  elementoDe(id) {
    if (id === null) return null;
    const v = this.arvore.nos.lugar(id);
    return v ? v.no : this.arvore.triangulos.elemento(id);
  }

  /* After a step: Tab reaches the step's node, or the root, unless the
   * focus is on the node it reached before. */
  atualizaFocavel() {
    const e = this.elementoDe(this.focavel);
    if (e !== null && document.activeElement === e) return;
    this.tornaFocavelOPasso();
  }

  /* The focused node left the picture: the focus goes to the node Tab
   * reaches now (the step's, or the root), or to the picture itself, never
   * to the page. */
  noSaiu() {
    this.tornaFocavelOPasso();
    foca(this.elementoDe(this.focavel) || this.svg);
  }

  /* Tab reaches the step's node, or the root. */
  tornaFocavelOPasso() {
    this.tornaFocavel(this.arvore.foco() || this.arvore.raiz());
  }

  tornaFocavel(id) {
    const antes = this.elementoDe(this.focavel);
    if (antes !== null) antes.setAttribute('tabindex', '-1');
    this.focavel = id;
    const e = this.elementoDe(id);
    if (e !== null) e.setAttribute('tabindex', '0');
  }

  mostraDica(g) {
    const v = this.arvore.nos.lugar(g.dataset.id);
    if (!v || v.no !== g) {
      this.escondeDica();
      return;
    }
    this.dicaDe = g;
    const r = g.getBoundingClientRect();
    const quadro = this.dica.parentElement.getBoundingClientRect();
    this.dica.textContent = v.texto;
    this.dica.hidden = false;
    // Centred over its node, but never past the frame's sides.
    const meia = this.dica.offsetWidth / 2;
    const x = Math.max(meia, Math.min(quadro.width - meia, r.left + r.width / 2 - quadro.left));
    this.dica.style.left = `${x}px`;
    this.dica.style.top = `${r.top - quadro.top}px`;
  }

  escondeDica() {
    this.dicaDe = null;
    this.dica.hidden = true;
  }

  /* After a step: the tooltip shows its node's labels as they are now, or
   * goes with its node. */
  atualizaDica() {
    if (this.dicaDe !== null) this.mostraDica(this.dicaDe);
  }

  /* ---- Choosing: a mode asks the learner for a node or a target ---------------- */

  /* escolha: { no(id), vaga(valor), descricao }, told when the learner
   * picks a node or a target (by click, or Enter or Space on it), or null
   * for none; descricao, the id of what the mode asks, describes each node
   * and target while it asks. */
  escolhe(escolha) {
    this.escolha = escolha;
    this.svg.classList.toggle('escolhendo', escolha !== null);
    this.arvore.nos.nomes.definePapel(escolha !== null ? 'button' : 'img', this.descricao());
  }

  /* The id of what the mode asks, while it asks, or null. */
  descricao() {
    return (this.escolha !== null && this.escolha.descricao) || null;
  }

  /* A press on a target or a node picks it, while a mode asks. */
  escolheAlvo(alvo) {
    if (this.escolha === null || !alvo.closest) return;
    const vaga = alvo.closest('.vaga');
    if (vaga) this.escolha.vaga(vaga.dataset.vaga);
    else if (alvo.classList.contains('no')) this.escolha.no(alvo.dataset.id);
  }

  /* Enter or Space on a node or a target picks it, while a mode asks; the
   * arrows go from one target to the next. Returns whether the key was
   * taken. */
  teclaDeEscolha(ev, no) {
    if (this.escolha === null) return false;
    const vaga = ev.target.closest && ev.target.closest('.vaga');
    if (vaga && escolhe(ev)) {
      this.escolha.vaga(vaga.dataset.vaga);
      return true;
    }
    if (vaga && this.arvore.alvos.navega(ev, vaga)) return true;
    if (no && escolhe(ev)) {
      this.escolha.no(no.dataset.id);
      return true;
    }
    return false;
  }
}
