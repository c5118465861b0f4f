/*
 * desenho.js: draws one step of the replay as SVG, and owns the picture's
 * view: zoom and pan. The picture is layers, each a module of its own:
 * the nodes and edges, redrawn by difference and glided between steps
 * (desenho/nos.js); a large tree's triangles (desenho/triangulos.js); the
 * targets a mode supplies (desenho/alvos.js); and what the learner does to
 * the picture (desenho/entrada.js). Where each node stands is
 * desenho/plano.js's; the highlight kinds are desenho/destaques.js's table;
 * the view's numbers (fit, zoom, pan, level of detail) are
 * desenho/visao.js's; the exported file and the text alternative are
 * desenho/exporta.js's and desenho/texto.js's.
 *
 * Each node shows its key in a circle and, below it on two lines,
 * "H(height) fb(balance factor)" as the module's printers write them, from
 * the heights the module has stored at that moment; a small arrow beside the
 * factor points to the taller side, which the unsigned factor cannot tell.
 * Edges run from below a parent's label to the top of its child's circle, in
 * the band between two levels where no label lies, so no edge crosses a
 * label.
 *
 * Zoom and pan are the viewBox. The picture is fitted to its frame until
 * the learner zooms or pans; "ajustar" fits it again. Zoom with the buttons
 * or keys keeps the step's node where it is, the wheel the point under the
 * pointer; the view never zooms out past the fit, nor in past a close
 * reading, and its centre stays over the tree. When labels would be too
 * small to read, nodes show their keys alone, and smaller still they
 * become dots and edges thin lines (level of detail); hovering over or
 * focusing a node then shows its labels.
 */

import {
  RAIO,
  BAIXO_DO_ROTULO,
  GRANDE,
  tamanhoDe,
  medidas,
  centroDoTriangulo,
  planoResumido,
  caminhoAte,
} from './desenho/plano.js';
import { focoDe } from './desenho/destaques.js';
import { exportaSvg } from './desenho/exporta.js';
import { NosEArestas } from './desenho/nos.js';
import { Triangulos } from './desenho/triangulos.js';
import { Alvos } from './desenho/alvos.js';
import { Entrada } from './desenho/entrada.js';
import { ajustada, comAlgo, comZoom, deslocada, detalheDa, dentro, escalaDe, escalaDoAjuste } from './desenho/visao.js';

const ANIMA_ATE = 400; // larger trees change at once: gliding them costs too much
const PONTO_PX = 2.5; // a dot's radius on screen
const ESCALA_DE_LEITURA = 1.2; // the zoom that find-key and reading go to
const RESERVA_DOS_BOTOES = 40; // px at the top of the frame, under the zoom buttons

class Arvore {
  /* svg: the <svg> element, holding a <g> for each layer (arestas,
   * triangulos, nos, rotulos, vagas); dica: the element that shows a
   * node's labels on hover and focus; botoes: whether the zoom buttons
   * stand over the frame's top (a picture made for a file has none). */
  constructor(svg, dica, { botoes = true } = {}) {
    this.botoes = botoes;
    this.svg = svg;
    this.forma = null; // the shape on screen
    this.quadro = null; // the step on screen
    this.plano = null; // what a large tree shows of it (null for a tree drawn whole)
    this.visao = { x: 0, y: 0, w: 100, h: 100 };
    this.ajustada = true;
    // The level of detail: 'tudo' (keys and labels), 'chaves' (keys in the
    // circles only) or 'pontos' (dots).
    this.detalhe = 'tudo';
    // The largest a small tree is fitted (undefined: the view's own).
    this.escalaMaxima = undefined;
    // A mode may hide the factor of some nodes (their keys, for a step),
    // where it would answer what the learner is asked.
    this.semFatores = null;
    this.nos = new NosEArestas(svg, this);
    this.triangulos = new Triangulos(svg, this.nos);
    this.alvos = new Alvos(svg, this.nos, this);
    this.medidas = medidas(null);
    // The frame's size, kept as it changes, so that drawing never has to
    // ask the browser to lay the page out in the middle of a step.
    const r = svg.getBoundingClientRect();
    this.tamanho = { w: Math.max(r.width, 1), h: Math.max(r.height, 1) };
    new ResizeObserver(([entrada]) => {
      const { width, height } = entrada.contentRect;
      if (width > 0 && height > 0) {
        this.tamanho = { w: width, h: height };
        this.ajustaSeFor();
        this.nos.atualizaRotulos();
      }
    }).observe(svg);
    this.entrada = new Entrada(this, dica);
  }

  /* The keys whose factor the step on screen hides. */
  get ocultos() {
    return this.nos.ocultos;
  }

  /* ---- A step --------------------------------------------------------------------- */

  /* Shows a step, gliding for duracao milliseconds (0: at once). Only
   * what the step changed is redrawn. */
  mostra(quadro, duracao) {
    this.nos.para();
    const anterior = this.forma;
    const forma = quadro.forma;
    this.forma = forma;
    this.quadro = quadro;
    // While factors are hidden, every node is labelled anew at each step.
    const ocultava = this.nos.ocultos.size > 0;
    this.nos.ocultos = (this.semFatores && this.semFatores(quadro)) || new Set();
    const reescreve = ocultava || this.nos.ocultos.size > 0;
    const grande = tamanhoDe(forma) > GRANDE;
    this.plano = grande ? planoResumido(forma, this.triangulos.abertos, this.triangulos.aMostrar(forma, quadro)) : null;
    this.medidas = this.medidasDoQuadro();
    // The fit, and with it the level of detail, is known before any node
    // is drawn, so that labels are never made only to be hidden.
    this.ajustaSeFor();
    if (grande) {
      // A large tree's few elements are all set at once, without gliding.
      this.nos.mostraTodos(quadro, this.plano.nos);
      this.triangulos.mostra(this.plano);
    } else {
      this.triangulos.tiraTodos();
      const anima = tamanhoDe(forma) <= ANIMA_ATE && !matchMedia('(prefers-reduced-motion: reduce)').matches;
      this.nos.mostra(quadro, anterior, { reescreve, duracao: anima ? duracao : 0 });
    }
    this.mantemVisivel();
    this.nos.atualizaRotulos();
    this.entrada.atualizaFocavel();
    this.entrada.atualizaDica();
    if (!grande) this.alvos.desenha();
  }

  /* Whether the step on screen glides from the one before. */
  get deslizando() {
    return this.nos.movimentos.length > 0;
  }

  /* Puts the step's glide at the share t of its way (1: its end), off the
   * glide's own clock: an exported animation draws it frame by frame. */
  deslizeEm(t) {
    this.nos.seguraDeslize();
    if (t < 1) {
      this.nos.poeEm(t);
      return;
    }
    this.nos.terminaAnimacao();
    this.nos.atualizaRotulos();
  }

  /* Draws the step on screen again from nothing known, as after the
   * page's language changed (the husk's label is a word). */
  redesenha() {
    this.nos.esquece();
    if (this.quadro !== null) this.mostra(this.quadro, 0);
  }

  /* Opens the triangle of the subtree whose root is id, and gives that
   * root the focus when asked. */
  abreTriangulo(id, focar = false) {
    if (!this.triangulos.abre(id)) return;
    this.mostra(this.quadro, 0);
    if (focar) this.entrada.focaNo(id);
  }

  /* The node the step is about (null when none is). */
  foco() {
    return focoDe(this.quadro ? this.quadro.destaque : {}, (id) => this.nos.lugar(id) !== undefined);
  }

  raiz() {
    return this.forma === null ? null : this.forma.id;
  }

  /* The size of the picture of the step on screen (of what a large tree
   * shows of it), with room below the deepest nodes for the targets when
   * these are drawn. */
  medidasDoQuadro() {
    const m = this.plano === null ? medidas(this.forma) : this.plano.medidas;
    return this.alvos.vazia ? m : { ...m, altura: m.altura + this.alvos.alturaExtra() };
  }

  /* ---- Zoom and pan: all of it is the viewBox ----------------------------- */

  caixa() {
    return this.tamanho;
  }

  /* The size of one unit of the picture on screen, in pixels. */
  escala() {
    return escalaDe(this.caixa(), this.visao);
  }

  ajustaSeFor() {
    if (this.ajustada) this.enquadra();
  }

  /* Fits the whole tree in the frame, centred, as large as it goes up to
   * ESCALA_MAXIMA. */
  enquadra() {
    // The band the zoom buttons stand on is left out of the tree's room.
    this.defineVisao(ajustada(this.caixa(), this.medidas, this.reservaNoTopo(), this.escalaMaxima));
  }

  /* The pixels at the top of the frame that the zoom buttons stand over:
   * none where they sit in a row of their own above it, on a phone. */
  reservaNoTopo() {
    return !this.botoes || matchMedia('(max-width: 43.75em)').matches ? 0 : RESERVA_DOS_BOTOES;
  }

  /* Fits the whole tree again; a large one closes what was opened. */
  ajusta() {
    this.ajustada = true;
    if (this.triangulos.fechaTodos() && this.quadro !== null) this.mostra(this.quadro, 0);
    this.enquadra();
  }

  /* The scale of the fit, below the zoom buttons' band. */
  escalaDoAjuste() {
    return escalaDoAjuste(this.caixa(), this.medidas, this.reservaNoTopo(), this.escalaMaxima);
  }

  /* Sets the view, its centre kept over the tree; a view moved by the
   * learner that would show nothing of the tree is moved to the nearest
   * node or triangle, so that no pan or zoom ends on an empty frame. */
  defineVisao(visao) {
    let v = dentro(visao, this.medidas);
    if (!this.ajustada) v = comAlgo(v, this.lugares(), RAIO);
    const caixa = `${v.x.toFixed(1)} ${v.y.toFixed(1)} ${v.w.toFixed(1)} ${v.h.toFixed(1)}`;
    // The same view again changes nothing: setting it would have the
    // browser draw the whole picture anew.
    if (caixa === this.caixaDaVisao) return;
    this.caixaDaVisao = caixa;
    this.visao = v;
    this.svg.setAttribute('viewBox', caixa);
    const detalhe = detalheDa(this.escala());
    // A dot keeps a size on screen, however far the view is.
    this.svg.style.setProperty('--raio-ponto', String(Math.min(RAIO, PONTO_PX / this.escala())));
    if (detalhe !== this.detalhe) {
      this.detalhe = detalhe;
      this.svg.classList.toggle('pontos', detalhe === 'pontos');
      this.svg.classList.toggle('so-chaves', detalhe === 'chaves');
      this.nos.posicionaArestas();
      // A triangle's edge, like a node's, starts below its parent's label.
      this.triangulos.reposiciona(this.plano);
    }
    clearTimeout(this.rotulando);
    this.rotulando = setTimeout(() => this.nos.atualizaRotulos(), 60);
    // A target keeps its size on screen.
    if (!this.alvos.vazia) this.alvos.desenha();
  }

  /* The centres of what is drawn: the nodes and the triangles. */
  lugares() {
    const lugares = [...this.nos.nos.values()].map((v) => [v.x, v.y]);
    for (const t of this.plano === null ? [] : this.plano.triangulos) lugares.push(centroDoTriangulo(t));
    return lugares;
  }

  /* Zooms by fator (above 1: closer) keeping the point (x, y) of the
   * picture where it is on screen; without a point, the step's node, or
   * the middle of the view. */
  zoom(pedido, ponto = null) {
    const v = this.visao;
    let alvo = ponto;
    if (alvo === null) {
      const foco = this.foco() || this.raiz();
      const lugar = foco === null ? undefined : this.nos.lugar(foco);
      alvo = lugar ? [lugar.x, lugar.y] : [v.x + v.w / 2, v.y + v.h / 2];
    }
    const nova = comZoom(v, this.caixa(), this.escalaDoAjuste(), pedido, alvo);
    if (nova === null) return;
    this.ajustada = false;
    this.defineVisao(nova);
  }

  /* Moves the view by fractions of its size. */
  desloca(fx, fy) {
    this.ajustada = false;
    this.defineVisao(deslocada(this.visao, fx, fy));
  }

  /* Moves the view to centre on (x, y) of the picture, at the same zoom. */
  vaiPara(x, y) {
    this.ajustada = false;
    this.centraEm(x, y);
  }

  centraEm(x, y, w = this.visao.w, h = this.visao.h) {
    this.defineVisao({ x: x - w / 2, y: y - h / 2, w, h });
  }

  /* While zoomed in, brings the step's node, with its labels, into view
   * when any of it is out. */
  mantemVisivel() {
    if (this.ajustada) return;
    const foco = this.foco();
    const lugar = foco === null ? undefined : this.nos.lugar(foco);
    if (!lugar) return;
    const v = this.visao;
    const margem = RAIO * 1.3;
    const dentro =
      lugar.x - margem >= v.x &&
      lugar.x + margem <= v.x + v.w &&
      lugar.y - margem >= v.y &&
      lugar.y + BAIXO_DO_ROTULO <= v.y + v.h;
    if (!dentro) this.centraEm(lugar.x, lugar.y + (BAIXO_DO_ROTULO - RAIO) / 2);
  }

  /* Centres and zooms on a node, to reading size; returns false when the
   * picture has no such node. */
  mostraNo(id) {
    // In a large tree, a node inside a triangle is drawn, with its path.
    if (!this.nos.lugar(id) && this.plano !== null && caminhoAte(this.forma, id) !== null) {
      this.triangulos.procurados.add(id);
      this.mostra(this.quadro, 0);
    }
    const lugar = this.nos.lugar(id);
    if (!lugar) return false;
    const { w, h } = this.caixa();
    const escala = Math.max(this.escala(), ESCALA_DE_LEITURA);
    this.ajustada = false;
    this.centraEm(lugar.x, lugar.y, w / escala, h / escala);
    lugar.no.classList.add('procurado');
    setTimeout(() => lugar.no.classList.remove('procurado'), 2500);
    return true;
  }

  /* ---- What the modes ask of the picture ------------------------------------------ */

  /* Lights the nodes ids while something outside the picture points at
   * them (a choice that names them); [] puts them out. */
  aponta(ids) {
    this.nos.aponta(ids);
  }

  /* escolha: { no(id), vaga(valor) }, told when the learner picks a node or
   * a target, or null for none (see desenho/entrada.js). */
  escolhe(escolha) {
    this.entrada.escolhe(escolha);
  }

  /* Draws the targets a mode asks for ([{ vaga, rotulo }], see
   * desenho/alvos.js); [] takes them away. The picture makes room for them. */
  mostraVagas(alvos) {
    this.alvos.define(alvos);
    this.medidas = this.medidasDoQuadro();
    this.ajustaSeFor();
    this.alvos.desenha();
  }

  /* What Tab reaches in the picture, for a mode to give the focus to: the
   * target (null when none is drawn), or the node (the step's, or the
   * root; null for an empty tree). */
  alvoFocavel() {
    return this.alvos.primeiro();
  }

  noFocavel() {
    return this.entrada.elementoDe(this.entrada.focavel);
  }

  /* ---- Export ----------------------------------------------------------------------- */

  /* The whole tree of the step as a standalone SVG file (exporta.js), every
   * node with its labels whatever the zoom on screen. */
  exporta(legenda) {
    this.nos.terminaAnimacao();
    const rotula = (copia) => {
      copia.classList.remove('pontos', 'so-chaves');
      copia.style.removeProperty('--raio-ponto');
      this.nos.rotulaCopia(copia);
    };
    return exportaSvg(this.svg, this.medidas, rotula, legenda);
  }
}

export const Desenho = { Arvore };
