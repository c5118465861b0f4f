/*
 * desenho/alvos.js: a layer of targets over the picture, which the mode
 * that asks for a place supplies (do it yourself's empty places, where a key
 * can go).
 *
 * A target stands for an empty place: "K esquerda" or "K direita", below
 * node K, half a column to that side, or "raiz", where the root of an
 * empty tree would be. Each is drawn as a dashed circle with a line up to
 * its parent; Tab reaches one of them (the middle one, or the last gone to),
 * the arrows, Home and End the others; each is named for screen readers by
 * the words the mode gives, and at least ALVO_PX across on screen whatever
 * the zoom. The picture makes room below its deepest nodes while targets
 * are drawn.
 */

import { COLUNA, RAIO, BAIXO_DO_ROTULO, xDe, yDe } from './plano.js';
import { elemento } from './svg.js';
import { naFila } from './entrada.js';
import { foca, mantemEmVista } from '../foco.js';

const VAGA_RAIO = 10; // a target's circle
const VAGA_ABAIXO = 90; // how far below its parent's centre
const ALVO_PX = 40; // the least a target measures across on screen

export class Alvos {
  /* nos: the picture's layer of nodes (nos.js); vista: the picture, for
   * its scale and level of detail. */
  constructor(svg, nos, vista) {
    this.g = svg.querySelector('.vagas');
    this.nos = nos;
    this.vista = vista;
    this.alvos = []; // [{ vaga, rotulo }], in key order
    this.elementos = []; // their elements drawn, in the same order
    this.focavel = null; // the target Tab reaches
  }

  /* The targets to draw, [{ vaga, rotulo }] ([] for none); drawing them is
   * the caller's, once the picture has made room. */
  define(alvos) {
    this.alvos = alvos;
    // Tab reaches the middle one, below the keys near the root's, where a
    // search begins; the arrows go either way from it.
    this.focavel = alvos.length > 0 ? alvos[Math.floor((alvos.length - 1) / 2)].vaga : null;
  }

  /* The target element that Tab reaches, or null. */
  primeiro() {
    return this.elementos.find((e) => e.dataset.vaga === this.focavel) || null;
  }

  get vazia() {
    return this.alvos.length === 0;
  }

  /* The room the targets need below the deepest nodes' labels. */
  alturaExtra() {
    return this.vazia ? 0 : VAGA_ABAIXO + VAGA_RAIO - BAIXO_DO_ROTULO;
  }

  /* Where a target stands: below its parent, half a column to its side;
   * for an empty tree, where the root would be. */
  lugar(vaga) {
    if (vaga === 'raiz') return { x: xDe(0), y: yDe(0), pai: null };
    const [chave, lado] = vaga.split(' ');
    const pai = this.nos.lugar(chave);
    if (!pai) return null;
    return { x: pai.x + (lado === 'esquerda' ? -COLUNA / 2 : COLUNA / 2), y: pai.y + VAGA_ABAIXO, pai };
  }

  /* Draws the targets where they stand now. A target drawn before keeps
   * its element (only its shapes are drawn anew), so that one focused
   * keeps the focus, and is not announced again. */
  desenha() {
    // A target measures at least ALVO_PX across on screen, whatever the zoom.
    const alcance = Math.max(VAGA_RAIO + 4, ALVO_PX / 2 / this.vista.escala());
    const focado = this.elementos.find((e) => e === document.activeElement);
    const antes = new Map(this.elementos.map((g) => [g.dataset.vaga, g]));
    const descricao = this.vista.entrada.descricao();
    const alvos = [];
    for (const { vaga, rotulo } of this.alvos) {
      const lugar = this.lugar(vaga);
      if (lugar === null) continue;
      const g = antes.get(vaga) || elemento('g', { class: 'vaga', role: 'button' });
      antes.delete(vaga);
      g.dataset.vaga = vaga;
      g.setAttribute('tabindex', vaga === this.focavel ? '0' : '-1');
      g.setAttribute('aria-label', rotulo);
      if (descricao !== null) g.setAttribute('aria-describedby', descricao);
      else g.removeAttribute('aria-describedby');
      const formas = [];
      if (lugar.pai !== null) {
        const y1 = lugar.pai.y + (this.vista.detalhe === 'tudo' ? BAIXO_DO_ROTULO : RAIO);
        formas.push(elemento('line', { x1: lugar.pai.x, y1, x2: lugar.x, y2: lugar.y - VAGA_RAIO }));
      }
      formas.push(
        elemento('circle', { class: 'alcance', cx: lugar.x, cy: lugar.y, r: alcance }),
        elemento('circle', { class: 'alvo', cx: lugar.x, cy: lugar.y, r: VAGA_RAIO }),
      );
      g.replaceChildren(...formas);
      if (!g.isConnected) this.g.append(g);
      alvos.push(g);
    }
    for (const g of antes.values()) g.remove();
    this.elementos = alvos;
    // The focused target stays in view where the picture moved it; gone,
    // the focus goes to the one Tab reaches.
    if (focado !== undefined && focado.isConnected) mantemEmVista(focado);
    else if (focado !== undefined) foca(this.primeiro());
  }

  /* An arrow key on a target goes to the next one (the last to the first),
   * Home and End to the first and the last; returns whether the key was
   * taken. */
  navega(ev, vaga) {
    const alvos = this.elementos;
    const j = naFila(ev.key, alvos.indexOf(vaga), alvos.length);
    if (j === undefined) return false;
    vaga.setAttribute('tabindex', '-1');
    alvos[j].setAttribute('tabindex', '0');
    this.focavel = alvos[j].dataset.vaga;
    foca(alvos[j]);
    return true;
  }
}
