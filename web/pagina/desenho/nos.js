/*
 * desenho/nos.js: the picture's nodes, their labels and, through them,
 * their edges, redrawn by difference and glided between two steps.
 *
 * A node is one circle, carrying its classes and data; its labels are a
 * group of their own, above all circles, made only while they can be read:
 * at a readable zoom, for the nodes in view. Positions are attributes, not
 * transforms. So ten thousand nodes cost the browser ten thousand circles
 * and their edges, and little more.
 *
 * Each node and edge keeps its element and what it shows, and only
 * differences reach the document: a subtree that is the same object, at
 * the same place, as in the frame before is skipped whole. Between two
 * steps of a small tree the nodes glide (found by id, see forma.js); nodes
 * that appear fade in, nodes that go fade out.
 *
 * The picture (desenho.js) owns the view; this layer asks it for the level
 * of detail (vista.detalhe: 'tudo', 'chaves' or 'pontos') and the view box
 * (vista.visao). The edges (desenho/arestas.js) and what a screen reader
 * says of each node (desenho/nomes.js) follow the nodes of this layer.
 */

import { Textos } from '../textos.js';
import { alturaCerta, alturaDe, fatorDe } from '../forma.js';
import { RAIO, LINHA_1, LINHA_2, tamanhoDe, xDe, yDe } from './plano.js';
import { Arestas } from './arestas.js';
import { classesDestacadas } from './destaques.js';
import { Nomes } from './nomes.js';
import { elemento } from './svg.js';

const MARGEM_DOS_ROTULOS = 0.25; // labels are made this far beyond the view, in views

/* An ease in and out of t, from 0 to 1. */
const suave = (t) => (t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t));

export class NosEArestas {
  constructor(svg, vista) {
    this.vista = vista;
    this.gNos = svg.querySelector('.nos');
    this.gRotulos = svg.querySelector('.rotulos');
    this.nos = new Map(); // id -> what the node's elements show
    this.arestas = new Arestas(svg, this.nos, () => !this.semRotulos()); // each node's edge to its parent
    this.destacados = new Map(); // id -> classes given by the step on screen
    this.apontados = []; // the nodes lit by aponta
    // Where each node object was drawn, and in which frame: a subtree drawn
    // at the same place in the frame before is still right.
    this.desenhados = new WeakMap();
    this.vez = 0; // the frame being drawn
    this.animacao = 0;
    this.movimentos = [];
    this.saindo = new Set(); // the ids of the nodes fading out
    // The keys whose factor is hidden in the step on screen.
    this.ocultos = new Set();
    // What a screen reader says of each node (desenho/nomes.js).
    this.nomes = new Nomes(vista, this.nos);
  }

  /* Whether the nodes show their keys alone, or are dots: then no label
   * lies below them. */
  semRotulos() {
    return this.vista.detalhe !== 'tudo';
  }

  lugar(id) {
    return this.nos.get(id);
  }

  /* ---- A node --------------------------------------------------------------------- */

  criaNo(id) {
    // Hidden from a screen reader until it is named.
    const no = elemento('circle', { r: RAIO, tabindex: '-1', class: 'no', 'aria-hidden': 'true' });
    this.nomes.daPapel(no);
    no.dataset.id = id;
    this.gNos.append(no);
    const v = {
      no,
      rotulos: null,
      x: NaN,
      y: NaN,
      opacidade: 1,
      chave: null,
      altura: null,
      fb: null,
      lado: null,
      fantasma: false,
      velha: false,
      classe: 'no',
      texto: '',
      nome: null,
      n: null,
      pai: null,
      sujo: true,
    };
    this.nos.set(id, v);
    return v;
  }

  /* The node's labels: its key in the circle, "H(h) fb(f)" below on two
   * lines (one text, as the module prints it; the space between the lines
   * is kept in the text but not drawn) and the arrow beside the factor. */
  criaRotulos(v, camada = this.gRotulos) {
    const grupo = elemento('g', { class: v.fantasma ? 'rotulo fantasma' : 'rotulo' });
    grupo.dataset.id = v.no.dataset.id;
    const chave = elemento('text', { class: 'chave', dy: '0.35em' });
    const l1 = elemento('tspan');
    const espaco = elemento('tspan', { class: 'espaco' });
    const l2 = elemento('tspan');
    const info = elemento('text', { class: 'info' });
    info.append(l1, espaco, l2);
    const lado = elemento('text', { class: 'lado' });
    const velha = elemento('text', { class: 'velha' });
    grupo.append(chave, info, lado, velha);
    camada.append(grupo);
    v.rotulos = { grupo, chave, info, l1, espaco, l2, lado, velha };
    this.escreveRotulos(v);
    this.posicionaRotulos(v);
  }

  tiraRotulos(v) {
    if (v.rotulos === null) return;
    v.rotulos.grupo.remove();
    v.rotulos = null;
  }

  escreveRotulos(v) {
    const r = v.rotulos;
    const texto = String(v.chave);
    r.chave.textContent = texto;
    if (texto.length > 4) {
      r.chave.setAttribute('textLength', 2 * RAIO - 6);
      r.chave.setAttribute('lengthAdjust', 'spacingAndGlyphs');
    } else {
      r.chave.removeAttribute('textLength');
    }
    r.grupo.setAttribute('class', v.fantasma ? 'rotulo fantasma' : v.velha ? 'rotulo velha' : 'rotulo');
    // A stored height the climb has yet to refresh is marked as the old one.
    r.velha.textContent = v.velha ? '*' : '';
    if (v.fantasma) {
      r.l1.textContent = Textos.t('desenho.sai');
      r.espaco.textContent = '';
      r.l2.textContent = '';
      r.lado.textContent = '';
      return;
    }
    r.l1.textContent = `H(${v.altura})`;
    r.espaco.textContent = v.fb === null ? '' : ' ';
    r.l2.textContent = v.fb === null ? '' : `fb(${v.fb})`;
    // The arrow points to the taller side, beside the factor.
    r.lado.textContent = v.lado === 0 ? '' : v.lado > 0 ? '◂' : '▸';
    r.lado.setAttribute('text-anchor', v.lado > 0 ? 'end' : 'start');
    r.lado.dataset.lado = v.lado === 0 ? '' : v.lado > 0 ? 'esquerda' : 'direita';
  }

  posicionaRotulos(v) {
    const r = v.rotulos;
    const [x, y] = [v.x.toFixed(1), v.y.toFixed(1)];
    r.chave.setAttribute('x', x);
    r.chave.setAttribute('y', y);
    r.l1.setAttribute('x', x);
    r.l1.setAttribute('y', (v.y + LINHA_1).toFixed(1));
    r.l2.setAttribute('x', x);
    r.l2.setAttribute('y', (v.y + LINHA_2).toFixed(1));
    // The arrow and the old height's mark stand clear of their line's
    // text, even spaced wider by the learner's own style.
    r.lado.setAttribute('x', (v.x + (v.lado > 0 ? -33 : 33)).toFixed(1));
    r.lado.setAttribute('y', (v.y + LINHA_2).toFixed(1));
    r.velha.setAttribute('x', (v.x + 28).toFixed(1));
    r.velha.setAttribute('y', (v.y + LINHA_1).toFixed(1));
  }

  /* Takes the node's key, stored height and factor from the step; writes
   * its data and labels where they changed. A stored height that differs
   * from the one its children's give is old: the climb has not refreshed
   * it yet; so is a hidden one's (ocultos), whose level the climb has not
   * reached. */
  rotula(v, n, ordem, nivel) {
    const oculto = this.ocultos.has(n.chave) && !n.fantasma;
    const fb = oculto ? null : fatorDe(n);
    const lado = oculto ? 0 : Math.sign(alturaDe(n.esq) - alturaDe(n.dir));
    const velha = !n.fantasma && (oculto || n.altura !== alturaCerta(n));
    const g = v.no;
    if (v.ordem !== ordem) g.dataset.ordem = v.ordem = ordem;
    if (v.nivel !== nivel) g.dataset.nivel = v.nivel = nivel;
    const igual = v.chave === n.chave && v.altura === n.altura && v.fb === fb && v.lado === lado;
    if (igual && v.fantasma === n.fantasma && v.velha === velha) return;
    const ladoMudou = v.lado !== lado;
    Object.assign(v, { chave: n.chave, altura: n.altura, fb, lado, fantasma: n.fantasma, velha });
    g.dataset.chave = n.chave;
    g.dataset.altura = n.altura;
    if (fb === null) delete g.dataset.fb;
    else g.dataset.fb = fb;
    if (velha) g.dataset.velha = 'sim';
    else delete g.dataset.velha;
    const sobre = velha ? ` ${Textos.t('desenho.velha')}` : '';
    const fator = fb === null ? '' : ` fb(${fb})`;
    v.texto = n.fantasma ? `${n.chave} ${Textos.t('desenho.sai')}` : `${n.chave} H(${n.altura})${fator}${sobre}`;
    if (v.rotulos !== null) {
      this.escreveRotulos(v);
      if (ladoMudou) this.posicionaRotulos(v);
    }
  }

  classe(id, v) {
    const classe = `no${this.destacados.get(id) || ''}${v.fantasma ? ' fantasma' : ''}`;
    if (classe !== v.classe) {
      v.classe = classe;
      v.sujo = true; // its highlights are in its name
      v.no.setAttribute('class', classe);
    }
  }

  coloca(v, x, y, opacidade) {
    if (x !== v.x || y !== v.y) {
      v.x = x;
      v.y = y;
      v.no.setAttribute('cx', x.toFixed(1));
      v.no.setAttribute('cy', y.toFixed(1));
      if (v.rotulos !== null) this.posicionaRotulos(v);
    }
    if (opacidade !== v.opacidade) {
      v.opacidade = opacidade;
      for (const e of v.rotulos === null ? [v.no] : [v.no, v.rotulos.grupo]) {
        if (opacidade === 1) e.removeAttribute('opacity');
        else e.setAttribute('opacity', opacidade.toFixed(3));
      }
    }
  }

  /* The node's elements for n, made when new, with its data, labels and
   * highlight brought up to date; placing it is the caller's. */
  poeNo(n, ordem, nivel) {
    const v = this.nos.get(n.id) || this.criaNo(n.id);
    // The shape's node it shows, for its name, to be worded anew.
    v.n = n;
    v.sujo = true;
    this.rotula(v, n, ordem, nivel);
    this.classe(n.id, v);
    return v;
  }

  removeNo(id) {
    const v = this.nos.get(id);
    if (!v) return;
    const tinhaFoco = v.no === document.activeElement;
    v.no.remove();
    this.tiraRotulos(v);
    this.arestas.tira(id);
    this.nos.delete(id);
    if (tinhaFoco) this.vista.entrada.noSaiu();
  }

  /* ---- A step --------------------------------------------------------------------- */

  /* Stops the gliding of the step before, its nodes at their ends. */
  para() {
    cancelAnimationFrame(this.animacao);
    this.terminaAnimacao();
  }

  /* Shows the whole shape of quadro, anterior being the one on screen;
   * reescreve labels every node anew. With duracao (ms), what moved
   * glides there, after the caller has set the view. */
  mostra(quadro, anterior, { reescreve, duracao }) {
    const forma = quadro.forma;
    this.vez++;
    // Highlights: besides the nodes placed anew, only those that had or
    // have one change class.
    const antes = this.destacados;
    this.destacados = classesDestacadas(quadro.destaque);
    const anima = duracao > 0;
    const movimentos = [];
    const vistos = this.colocaMudados(forma, reescreve, anima, movimentos);
    const saem = this.saemDe(anterior, vistos);
    for (const id of saem) {
      const v = this.nos.get(id);
      this.arestas.tira(id);
      if (anima) {
        v.no.setAttribute('class', 'no saindo');
        movimentos.push({ v, de: [v.x, v.y, v.opacidade], para: [v.x, v.y, 0] });
        this.saindo.add(id);
      } else {
        this.removeNo(id);
      }
    }
    for (const id of new Set([...antes.keys(), ...this.destacados.keys()])) {
      const v = this.nos.get(id);
      if (v && !vistos.has(id) && !saem.includes(id)) this.classe(id, v);
    }
    this.arestas.ligaMudados(forma, vistos);
    if (anima) this.desliza(movimentos, duracao);
  }

  /* Places every node of forma that is not where it was in the frame
   * before; returns their ids. A node that glides is told in movimentos. */
  colocaMudados(forma, reescreve, anima, movimentos) {
    const vistos = new Set(); // ids of the nodes placed anew in this frame
    const pilha = forma === null ? [] : [[forma, 0, 0, null]];
    while (pilha.length > 0) {
      const [n, inicio, nivel, pai] = pilha.pop();
      const marca = this.desenhados.get(n);
      if (
        !reescreve &&
        marca &&
        marca.vez === this.vez - 1 &&
        marca.inicio === inicio &&
        marca.nivel === nivel &&
        marca.pai === pai
      ) {
        marca.vez = this.vez;
        continue;
      }
      this.desenhados.set(n, { vez: this.vez, inicio, nivel, pai });
      vistos.add(n.id);
      const ordem = inicio + tamanhoDe(n.esq);
      const [x, y] = [xDe(ordem), yDe(nivel)];
      const nova = !this.nos.has(n.id);
      const v = this.poeNo(n, ordem, nivel);
      if (nova) {
        this.coloca(v, x, y, anima ? 0 : 1);
        if (anima) movimentos.push({ v, de: [x, y, 0], para: [x, y, 1] });
      } else if (v.x !== x || v.y !== y || v.opacidade !== 1) {
        if (anima) movimentos.push({ v, de: [v.x, v.y, v.opacidade], para: [x, y, 1] });
        else this.coloca(v, x, y, 1);
      }
      v.pai = pai;
      if (n.esq !== null) pilha.push([n.esq, inicio, nivel + 1, n.id]);
      if (n.dir !== null) pilha.push([n.dir, ordem + 1, nivel + 1, n.id]);
    }
    return vistos;
  }

  /* The nodes of the frame before that are not in this one: only the
   * parts of the old shape that are not shared with the new can hold
   * them. */
  saemDe(anterior, vistos) {
    const saem = [];
    const velhos = anterior === null ? [] : [anterior];
    while (velhos.length > 0) {
      const n = velhos.pop();
      const marca = this.desenhados.get(n);
      if (marca && marca.vez === this.vez) continue;
      if (!vistos.has(n.id) && this.nos.has(n.id)) saem.push(n.id);
      if (n.esq !== null) velhos.push(n.esq);
      if (n.dir !== null) velhos.push(n.dir);
    }
    return saem;
  }

  /* Glides the nodes of movimentos for duracao milliseconds, their edges
   * following. */
  desliza(movimentos, duracao) {
    const comeco = performance.now();
    const passo = (agora) => {
      const t = Math.min(1, (agora - comeco) / duracao);
      if (t < 1) {
        this.poeEm(t);
        this.animacao = requestAnimationFrame(passo);
        return;
      }
      this.terminaAnimacao();
      // A node that glided into view has its labels and its name there; a
      // glide cut short by the next step leaves that to the step.
      this.atualizaRotulos();
    };
    this.movimentos = movimentos;
    this.animacao = requestAnimationFrame(passo);
  }

  /* Puts each gliding node at the share t (0 to 1) of its way, eased, its
   * edges following. */
  poeEm(t) {
    const s = suave(t);
    for (const { v, de, para } of this.movimentos) {
      this.coloca(v, de[0] + (para[0] - de[0]) * s, de[1] + (para[1] - de[1]) * s, de[2] + (para[2] - de[2]) * s);
    }
    this.arestas.posicionaTodas();
  }

  /* Takes the glide under way off its clock: the caller moves it (poeEm),
   * as an exported animation does, frame by frame. */
  seguraDeslize() {
    cancelAnimationFrame(this.animacao);
  }

  /* Puts every gliding node at its end at once. */
  terminaAnimacao() {
    if (this.movimentos.length === 0 && this.saindo.size === 0) return;
    for (const { v, para } of this.movimentos) this.coloca(v, para[0], para[1], para[2]);
    this.movimentos = [];
    for (const id of this.saindo) this.removeNo(id);
    this.saindo = new Set();
    this.arestas.posicionaTodas();
  }

  /* Shows the nodes a large tree draws ({ n, ordem, nivel, pai } each),
   * all of them set at once, and takes away every other. */
  mostraTodos(quadro, nos) {
    this.destacados = classesDestacadas(quadro.destaque);
    const vistos = new Set();
    for (const { n, ordem, nivel, pai } of nos) {
      const v = this.poeNo(n, ordem, nivel);
      this.coloca(v, xDe(ordem), yDe(nivel), 1);
      v.pai = pai;
      vistos.add(n.id);
    }
    for (const id of [...this.nos.keys()]) if (!vistos.has(id)) this.removeNo(id);
    this.arestas.ligaAoPai(vistos);
  }

  /* Forgets what every node shows, so that the next step writes all anew
   * (the page's language changed: the husk's label is a word). */
  esquece() {
    this.desenhados = new WeakMap();
    for (const v of this.nos.values()) {
      v.chave = null;
      v.sujo = true;
      if (v.rotulos !== null) this.escreveRotulos(v);
    }
  }

  /* The edges placed where their nodes stand now (the level of detail
   * changed where they start). */
  posicionaArestas() {
    this.arestas.posicionaTodas();
  }

  /* ---- Labels in view, lit nodes, the exported copy ------------------------------ */

  /* Labels for the nodes in view (and a margin around it) at a readable
   * zoom, none when the nodes are dots; and, at any zoom, names for the
   * nodes in view and the focused one. */
  atualizaRotulos() {
    const v = this.vista.visao;
    const m = MARGEM_DOS_ROTULOS;
    const [x0, x1] = [v.x - m * v.w, v.x + (1 + m) * v.w];
    const [y0, y1] = [v.y - m * v.h, v.y + (1 + m) * v.h];
    const aNomear = [];
    for (const [id, no] of this.nos) {
      const perto = no.x >= x0 && no.x <= x1 && no.y >= y0 && no.y <= y1;
      const ver = this.vista.detalhe !== 'pontos' && perto;
      if (ver && no.rotulos === null) this.criaRotulos(no);
      else if (!ver && no.rotulos !== null) this.tiraRotulos(no);
      if ((perto || no.no === document.activeElement) && !this.saindo.has(id)) {
        if (no.nome === null || no.sujo) aNomear.push(no);
      } else {
        this.nomes.poe(no, null);
      }
    }
    this.nomes.nomeia(aNomear, this.ocultos);
  }

  /* Lights the nodes ids while something outside the picture points at
   * them (a choice that names them); [] puts them out. */
  aponta(ids) {
    for (const v of this.apontados) v.no.classList.remove('apontado');
    this.apontados = ids.map((id) => this.nos.get(id)).filter((v) => v !== undefined);
    for (const v of this.apontados) v.no.classList.add('apontado');
  }

  /* Gives a copy of the picture every node's labels, and its edges their
   * labelled ends, whatever the zoom shows now. */
  rotulaCopia(copia) {
    const camada = copia.querySelector('.rotulos');
    camada.replaceChildren();
    for (const no of copia.querySelectorAll('.nos .no')) {
      const v = this.nos.get(no.dataset.id);
      if (v) this.criaRotulos({ ...v, no, rotulos: null }, camada);
    }
    copia.querySelector('.arestas').replaceChildren(...this.arestas.daCopia());
  }
}
