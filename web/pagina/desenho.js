/*
 * desenho.js: draws one step of the replay as SVG, and takes the learner's
 * zoom, pan and choice of node: the rendering, the viewport and the input.
 * Where each node stands is desenho/plano.js's; the highlight kinds are
 * desenho/destaques.js's table; the view's numbers (fit, zoom, pan, level of
 * detail) are desenho/visao.js's; the exported file and the text
 * alternative are desenho/exporta.js's and desenho/texto.js's.
 *
 * Each node shows its key in a circle and, below it on two lines,
 * "H(height) fb(balance factor)" as the module's printers write them, from
 * the heights the module has stored at that moment; a small arrow beside the
 * factor points to the taller side, which the unsigned factor cannot tell.
 * Edges run from below a parent's label to the top of its child's circle, in
 * the band between two levels where no label lies, so no edge crosses a
 * label.
 *
 * A step redraws only what changed: each node and edge keeps its element and
 * what it shows, and only differences reach the document. Between two steps
 * of a small tree the nodes glide (found by id, see forma.js); nodes
 * that appear fade in, nodes that go fade out.
 *
 * Zoom and pan are the viewBox. The picture is fitted to its frame until
 * the learner zooms or pans; "ajustar" fits it again. Zoom with the buttons
 * or keys keeps the step's node where it is, the wheel the point under the
 * pointer; the view never zooms out past the fit, nor in past a close
 * reading, and its centre stays over the tree. When labels would be too
 * small to read, nodes show their keys alone, and smaller still they
 * become dots and edges thin lines (level of detail); hovering over or
 * focusing a node then shows its labels.
 *
 * A large tree (more than GRANDE nodes) would only fit as a flat line: its
 * top levels are drawn with their labels and each subtree below them as a
 * triangle labelled with its node count and height, taking the room of a
 * few nodes. A triangle opens by click or Enter, showing the same number of
 * levels of its own; the nodes a step is about, and the path to them, are
 * always drawn. "ajustar" closes what was opened and fits the whole again.
 */

import { Textos } from './textos.js';
import { alturaDe, fatorDe } from './forma.js';
import {
  COLUNA,
  RAIO,
  LINHA_1,
  LINHA_2,
  BAIXO_DO_ROTULO,
  GRANDE,
  TRIANGULO,
  tamanhoDe,
  xDe,
  yDe,
  alturasDaAresta,
  medidas,
  centroDoTriangulo,
  planoResumido,
  caminhoAte,
} from './desenho/plano.js';
import { classesDestacadas, focoDe, idsDoPasso } from './desenho/destaques.js';
import { exportaSvg } from './desenho/exporta.js';
import { elemento } from './desenho/svg.js';
import {
  ajustada,
  comAlgo,
  comZoom,
  deslocada,
  detalheDa,
  dentro,
  escalaDe,
  escalaDoAjuste,
  fracaoDe,
} from './desenho/visao.js';

const ANIMA_ATE = 400; // larger trees change at once: gliding them costs too much
const PONTO_PX = 2.5; // a dot's radius on screen
const ESCALA_DE_LEITURA = 1.2; // the zoom that find-key and reading go to
const RESERVA_DOS_BOTOES = 40; // px at the top of the frame, under the zoom buttons
const VAGA_RAIO = 10; // an empty place's target, drawn below its parent
const VAGA_ABAIXO = 90; // how far below its parent's centre
const ALVO_PX = 40; // the least a target measures across on screen

class Arvore {
  /* svg: the <svg> element, holding <g class="arestas"> and <g class="nos">;
   * dica: the element that shows a node's labels on hover and focus. */
  constructor(svg, dica) {
    this.svg = svg;
    this.dica = dica;
    this.gArestas = svg.querySelector('.arestas');
    this.gNos = svg.querySelector('.nos');
    this.gRotulos = svg.querySelector('.rotulos');
    this.nos = new Map(); // id -> what the node's elements show
    this.arestas = new Map(); // child's id -> its edge
    this.destacados = new Map(); // id -> classes given by the step on screen
    this.apontados = []; // the nodes lit by aponta
    // A large tree: what it shows (null for a tree drawn whole), the
    // triangles drawn (root's id -> elements), the subtrees the learner
    // opened and the nodes find-key asked to see (ids).
    this.plano = null;
    this.triangulos = new Map();
    this.abertos = new Set();
    this.procurados = new Set();
    this.gTriangulos = svg.querySelector('.triangulos');
    this.forma = null; // the shape on screen
    this.medidas = medidas(null);
    // Where each node object was drawn, and in which frame: a subtree drawn
    // at the same place in the frame before is still right.
    this.desenhados = new WeakMap();
    this.vez = 0; // the frame being drawn
    this.quadro = null;
    this.visao = { x: 0, y: 0, w: 100, h: 100 };
    this.ajustada = true;
    // The level of detail: 'tudo' (keys and labels), 'chaves' (keys in the
    // circles only) or 'pontos' (dots).
    this.detalhe = 'tudo';
    this.animacao = 0;
    this.movimentos = [];
    this.saindo = [];
    this.focavel = null;
    // A mode's choice: what it does when the learner picks a node or an
    // empty place ({ no(id), vaga(valor) }), and the empty places drawn.
    this.escolha = null;
    // A mode may hide the factor of some nodes (their keys, for a step),
    // where it would answer what the learner is asked.
    this.semFatores = null;
    this.ocultos = new Set();
    this.vagas = [];
    this.gVagas = svg.querySelector('.vagas');
    // The frame's size, kept as it changes, so that drawing never has to
    // ask the browser to lay the page out in the middle of a step.
    const r = svg.getBoundingClientRect();
    this.tamanho = { w: Math.max(r.width, 1), h: Math.max(r.height, 1) };
    new ResizeObserver(([entrada]) => {
      const { width, height } = entrada.contentRect;
      if (width > 0 && height > 0) {
        this.tamanho = { w: width, h: height };
        this.ajustaSeFor();
        this.atualizaRotulos();
      }
    }).observe(svg);
    this.ouveZoomEArrasto();
    this.ouveNos();
  }

  /* ---- Nodes and edges ------------------------------------------------------------
   * A node is one circle, carrying its classes and data; its labels are a
   * group of their own, above all circles, made only while they can be
   * read: at a readable zoom, for the nodes in view. Positions are
   * attributes, not transforms. So ten thousand nodes cost the browser
   * ten thousand circles and their edges, and little more. */

  criaNo(id) {
    const no = elemento('circle', { r: RAIO, tabindex: '-1', class: 'no' });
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
    r.lado.setAttribute('x', (v.x + (v.lado > 0 ? -29 : 29)).toFixed(1));
    r.lado.setAttribute('y', (v.y + LINHA_2).toFixed(1));
    r.velha.setAttribute('x', (v.x + 25).toFixed(1));
    r.velha.setAttribute('y', (v.y + LINHA_1).toFixed(1));
  }

  /* Takes the node's key, stored height and factor from the step; writes
   * its data and labels where they changed. A stored height that differs
   * from the one its children's give is old: the climb has not refreshed
   * it yet. */
  rotula(v, n, ordem, nivel) {
    const oculto = this.ocultos.has(n.chave) && !n.fantasma;
    const fb = oculto ? null : fatorDe(n);
    const lado = oculto ? 0 : Math.sign(alturaDe(n.esq) - alturaDe(n.dir));
    const velha = !n.fantasma && n.altura !== 1 + Math.max(alturaDe(n.esq), alturaDe(n.dir));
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
    if (g === document.activeElement) g.setAttribute('aria-label', v.texto);
  }

  classe(id, v) {
    const classe = `no${this.destacados.get(id) || ''}${v.fantasma ? ' fantasma' : ''}`;
    if (classe !== v.classe) {
      v.classe = classe;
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

  /* Whether the nodes show their keys alone, or are dots: then no label
   * lies below them. */
  semRotulos() {
    return this.detalhe !== 'tudo';
  }

  posicionaAresta(a) {
    const p = this.nos.get(a.pai);
    const f = this.nos.get(a.filho);
    if (!p || !f) return;
    const [y1, y2] = alturasDaAresta(p, f, !this.semRotulos());
    if (a.x1 === p.x && a.y1 === y1 && a.x2 === f.x && a.y2 === y2) return;
    Object.assign(a, { x1: p.x, y1, x2: f.x, y2 });
    a.linha.setAttribute('x1', p.x.toFixed(1));
    a.linha.setAttribute('y1', y1.toFixed(1));
    a.linha.setAttribute('x2', f.x.toFixed(1));
    a.linha.setAttribute('y2', y2.toFixed(1));
  }

  /* Shows a step, gliding for duracao milliseconds (0: at once). Only
   * what the step changed is redrawn: a subtree that is the same object,
   * at the same place, as in the frame before is skipped whole. */
  mostra(quadro, duracao) {
    cancelAnimationFrame(this.animacao);
    this.terminaAnimacao();
    const anterior = this.forma;
    const forma = quadro.forma;
    this.forma = forma;
    this.quadro = quadro;
    this.vez++;
    // While factors are hidden, every node is labelled anew at each step.
    const ocultava = this.ocultos.size > 0;
    this.ocultos = (this.semFatores && this.semFatores(quadro)) || new Set();
    const reescreve = ocultava || this.ocultos.size > 0;
    this.plano = tamanhoDe(forma) > GRANDE ? planoResumido(forma, this.abertos, this.aMostrar()) : null;
    this.medidas = this.medidasDoQuadro();
    if (this.plano !== null) {
      this.mostraResumida();
      return;
    }
    this.tiraTriangulos();
    const anima =
      duracao > 0 && tamanhoDe(forma) <= ANIMA_ATE && !matchMedia('(prefers-reduced-motion: reduce)').matches;
    // The fit, and with it the level of detail, is known before any node
    // is drawn, so that labels are never made only to be hidden.
    this.ajustaSeFor();

    // Highlights: besides the nodes placed anew, only those that had or
    // have one change class.
    const antes = this.destacados;
    this.destacados = classesDestacadas(quadro.destaque);

    const movimentos = [];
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

    // Nodes of the frame before that are not in this one: only the parts
    // of the old shape that are not shared with the new can hold them.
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
    for (const id of saem) {
      const v = this.nos.get(id);
      this.tiraAresta(id);
      if (anima) {
        v.no.setAttribute('class', 'no saindo');
        movimentos.push({ v, de: [v.x, v.y, v.opacidade], para: [v.x, v.y, 0] });
        this.saindo.push(id);
      } else {
        this.removeNo(id);
      }
    }

    for (const id of new Set([...antes.keys(), ...this.destacados.keys()])) {
      const v = this.nos.get(id);
      if (v && !vistos.has(id) && !saem.includes(id)) this.classe(id, v);
    }

    // Edges that touch a node placed anew: its own, and its children's.
    this.ligaAoPai(vistos);
    const filhos = (n) => [n.esq, n.dir].filter((f) => f !== null);
    const pilhaDeArestas = forma === null ? [] : [forma];
    while (pilhaDeArestas.length > 0) {
      const n = pilhaDeArestas.pop();
      if (!vistos.has(n.id)) continue;
      for (const f of filhos(n)) {
        if (!vistos.has(f.id)) this.poeAresta(f.id, n.id);
        pilhaDeArestas.push(f);
      }
    }

    this.mantemVisivel();
    this.atualizaRotulos();
    this.atualizaFocavel();
    this.desenhaVagas();

    if (!anima) return;
    const comeco = performance.now();
    const arestas = [...this.arestas.values()];
    const passo = (agora) => {
      const t = Math.min(1, (agora - comeco) / duracao);
      const s = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); // ease in and out
      for (const { v, de, para } of movimentos) {
        this.coloca(v, de[0] + (para[0] - de[0]) * s, de[1] + (para[1] - de[1]) * s, de[2] + (para[2] - de[2]) * s);
      }
      for (const a of arestas) this.posicionaAresta(a);
      if (t < 1) this.animacao = requestAnimationFrame(passo);
      else this.terminaAnimacao();
    };
    this.movimentos = movimentos;
    this.animacao = requestAnimationFrame(passo);
  }

  /* The node's elements for n, made when new, with its data, labels and
   * highlight brought up to date; placing it is the caller's. */
  poeNo(n, ordem, nivel) {
    const v = this.nos.get(n.id) || this.criaNo(n.id);
    this.rotula(v, n, ordem, nivel);
    this.classe(n.id, v);
    return v;
  }

  /* The ids a large tree must draw: the step's nodes and the path to each,
   * and the nodes find-key went to. */
  aMostrar() {
    const ids = new Set();
    const d = this.quadro === null ? {} : this.quadro.destaque;
    const alvos = [...idsDoPasso(d), ...this.procurados];
    for (const id of alvos) {
      if (id === undefined || ids.has(id)) continue;
      for (const n of caminhoAte(this.forma, id) || []) ids.add(n.id);
    }
    return ids;
  }

  /* Shows a step of a large tree: few elements, so all of them are set
   * at once, without gliding. */
  mostraResumida() {
    this.ajustaSeFor();
    this.destacados = classesDestacadas(this.quadro.destaque);
    const vistos = new Set();
    for (const { n, ordem, nivel, pai } of this.plano.nos) {
      const v = this.poeNo(n, ordem, nivel);
      this.coloca(v, xDe(ordem), yDe(nivel), 1);
      v.pai = pai;
      vistos.add(n.id);
    }
    for (const id of [...this.nos.keys()]) if (!vistos.has(id)) this.removeNo(id);
    this.ligaAoPai(vistos);
    const triangulos = new Set();
    for (const t of this.plano.triangulos) {
      triangulos.add(t.n.id);
      this.poeTriangulo(t);
    }
    for (const id of [...this.triangulos.keys()]) if (!triangulos.has(id)) this.tiraTriangulo(id);
    this.mantemVisivel();
    this.atualizaRotulos();
    this.atualizaFocavel();
  }

  /* A subtree drawn as a triangle below its parent: its count and height
   * inside, an edge to its apex, and a name for screen readers. */
  poeTriangulo({ n, inicio, nivel, pai }) {
    let e = this.triangulos.get(n.id);
    if (!e) {
      const g = elemento('g', { class: 'triangulo', tabindex: '-1', role: 'button' });
      g.dataset.id = n.id;
      e = {
        g,
        aresta: elemento('line'),
        forma: elemento('polygon'),
        nos: elemento('text', { class: 'conta' }),
        altura: elemento('text', { class: 'conta' }),
      };
      g.append(e.aresta, e.forma, e.nos, e.altura);
      this.gTriangulos.append(g);
      this.triangulos.set(n.id, e);
    }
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
    e.nos.textContent = Textos.t('desenho.triangulo.nos', { nos: n.tamanho });
    e.altura.textContent = `H(${n.altura})`;
    e.g.dataset.chave = n.chave;
    e.g.dataset.nos = n.tamanho;
    e.g.dataset.altura = n.altura;
    e.g.setAttribute('aria-label', Textos.t('desenho.triangulo', { chave: n.chave, nos: n.tamanho, altura: n.altura }));
    const p = this.nos.get(pai);
    const [y1] = alturasDaAresta(p, { y }, !this.semRotulos());
    for (const [k, valor] of [
      ['x1', p.x],
      ['y1', y1],
      ['x2', x],
      ['y2', y - RAIO],
    ]) {
      e.aresta.setAttribute(k, valor.toFixed(1));
    }
  }

  tiraTriangulo(id) {
    this.triangulos.get(id).g.remove();
    this.triangulos.delete(id);
  }

  tiraTriangulos() {
    for (const id of [...this.triangulos.keys()]) this.tiraTriangulo(id);
  }

  /* Opens the triangle of the subtree whose root is id, and gives that
   * root the focus when asked. */
  abreTriangulo(id, focar = false) {
    if (!this.triangulos.has(id)) return;
    this.abertos.add(id);
    this.mostra(this.quadro, 0);
    if (focar) this.focaNo(id);
  }

  /* Draws the step on screen again from nothing known, as after the
   * page's language changed (the husk's label is a word). */
  redesenha() {
    this.desenhados = new WeakMap();
    for (const v of this.nos.values()) {
      v.chave = null;
      if (v.rotulos !== null) this.escreveRotulos(v);
    }
    if (this.quadro !== null) this.mostra(this.quadro, 0);
  }

  /* Puts every gliding node at its end at once. */
  terminaAnimacao() {
    if (this.movimentos.length === 0 && this.saindo.length === 0) return;
    for (const { v, para } of this.movimentos) this.coloca(v, para[0], para[1], para[2]);
    this.movimentos = [];
    for (const id of this.saindo) this.removeNo(id);
    this.saindo = [];
    for (const a of this.arestas.values()) this.posicionaAresta(a);
  }

  removeNo(id) {
    const v = this.nos.get(id);
    if (!v) return;
    v.no.remove();
    this.tiraRotulos(v);
    this.tiraAresta(id);
    this.nos.delete(id);
  }

  /* Each node of ids gets its edge up to its parent (the root none). */
  ligaAoPai(ids) {
    for (const id of ids) {
      const v = this.nos.get(id);
      if (v.pai === null) this.tiraAresta(id);
      else this.poeAresta(id, v.pai);
    }
  }

  /* The edge from a node up to its parent, made or moved as needed. */
  poeAresta(filho, pai) {
    let a = this.arestas.get(filho);
    if (!a) {
      a = { linha: elemento('line'), pai: null, filho, chavePai: null, chaveFilho: null };
      this.gArestas.append(a.linha);
      this.arestas.set(filho, a);
    }
    a.pai = pai;
    const [chavePai, chaveFilho] = [this.nos.get(pai).chave, this.nos.get(filho).chave];
    if (a.chavePai !== chavePai) a.linha.dataset.pai = a.chavePai = chavePai;
    if (a.chaveFilho !== chaveFilho) a.linha.dataset.filho = a.chaveFilho = chaveFilho;
    this.posicionaAresta(a);
  }

  tiraAresta(filho) {
    const a = this.arestas.get(filho);
    if (!a) return;
    a.linha.remove();
    this.arestas.delete(filho);
  }

  /* Labels for the nodes in view (and a margin around it) at a readable
   * zoom; none when the nodes are dots. */
  atualizaRotulos() {
    const v = this.visao;
    const margem = 0.25;
    const [x0, x1] = [v.x - margem * v.w, v.x + (1 + margem) * v.w];
    const [y0, y1] = [v.y - margem * v.h, v.y + (1 + margem) * v.h];
    for (const no of this.nos.values()) {
      const ver = this.detalhe !== 'pontos' && no.x >= x0 && no.x <= x1 && no.y >= y0 && no.y <= y1;
      if (ver && no.rotulos === null) this.criaRotulos(no);
      else if (!ver && no.rotulos !== null) this.tiraRotulos(no);
    }
  }

  /* The node the step is about (null when none is). */
  foco() {
    return focoDe(this.quadro ? this.quadro.destaque : {}, (id) => this.nos.has(id));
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
    this.defineVisao(ajustada(this.caixa(), this.medidas, this.reservaNoTopo()));
  }

  /* The pixels at the top of the frame that the zoom buttons stand over:
   * none where they sit in a row of their own above it, on a phone. */
  reservaNoTopo() {
    return matchMedia('(max-width: 700px)').matches ? 0 : RESERVA_DOS_BOTOES;
  }

  /* Fits the whole tree again; a large one closes what was opened. */
  ajusta() {
    this.ajustada = true;
    if (this.abertos.size > 0 || this.procurados.size > 0) {
      this.abertos.clear();
      this.procurados.clear();
      if (this.quadro !== null) this.mostra(this.quadro, 0);
    }
    this.enquadra();
  }

  /* The scale of the fit, below the zoom buttons' band. */
  escalaDoAjuste() {
    return escalaDoAjuste(this.caixa(), this.medidas, this.reservaNoTopo());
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
      for (const a of this.arestas.values()) this.posicionaAresta(a);
      // A triangle's edge, like a node's, starts below its parent's label.
      for (const t of this.plano === null ? [] : this.plano.triangulos) {
        if (this.triangulos.has(t.n.id) && this.nos.has(t.pai)) this.poeTriangulo(t);
      }
    }
    clearTimeout(this.rotulando);
    this.rotulando = setTimeout(() => this.atualizaRotulos(), 60);
    // An empty place's target keeps its size on screen.
    if (this.vagas.length > 0) this.desenhaVagas();
  }

  /* The centres of what is drawn: the nodes and the triangles. */
  lugares() {
    const lugares = [...this.nos.values()].map((v) => [v.x, v.y]);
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
      const lugar = foco === null ? null : this.nos.get(foco);
      alvo = lugar ? [lugar.x, lugar.y] : [v.x + v.w / 2, v.y + v.h / 2];
    }
    const nova = comZoom(v, this.caixa(), this.escalaDoAjuste(), pedido, alvo);
    if (nova === null) return;
    this.ajustada = false;
    this.defineVisao(nova);
  }

  raiz() {
    return this.forma === null ? null : this.forma.id;
  }

  /* Moves the view by fractions of its size. */
  desloca(fx, fy) {
    this.ajustada = false;
    this.defineVisao(deslocada(this.visao, fx, fy));
  }

  centraEm(x, y, w = this.visao.w, h = this.visao.h) {
    this.defineVisao({ x: x - w / 2, y: y - h / 2, w, h });
  }

  /* While zoomed in, brings the step's node, with its labels, into view
   * when any of it is out. */
  mantemVisivel() {
    if (this.ajustada) return;
    const foco = this.foco();
    const lugar = foco === null ? null : this.nos.get(foco);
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

  /* Lights the nodes ids while something outside the picture points at
   * them (a choice that names them); [] puts them out. */
  aponta(ids) {
    for (const v of this.apontados) v.no.classList.remove('apontado');
    this.apontados = ids.map((id) => this.nos.get(id)).filter((v) => v !== undefined);
    for (const v of this.apontados) v.no.classList.add('apontado');
  }

  /* Centres and zooms on a node, to reading size; returns false when the
   * picture has no such node. */
  mostraNo(id) {
    // In a large tree, a node inside a triangle is drawn, with its path.
    if (!this.nos.has(id) && this.plano !== null && caminhoAte(this.forma, id) !== null) {
      this.procurados.add(id);
      this.mostra(this.quadro, 0);
    }
    const lugar = this.nos.get(id);
    if (!lugar) return false;
    const { w, h } = this.caixa();
    const escala = Math.max(this.escala(), ESCALA_DE_LEITURA);
    this.ajustada = false;
    this.centraEm(lugar.x, lugar.y, w / escala, h / escala);
    lugar.no.classList.add('procurado');
    setTimeout(() => lugar.no.classList.remove('procurado'), 2500);
    return true;
  }

  ouveZoomEArrasto() {
    const svg = this.svg;
    // The point of the picture under the pointer, taking the letterboxing
    // of preserveAspectRatio="xMidYMid meet" into account.
    const ponto = (ev) => {
      const r = svg.getBoundingClientRect();
      const escala = this.escala();
      const [lw, lh] = [this.visao.w * escala, this.visao.h * escala];
      return [
        this.visao.x + (ev.clientX - r.left - (r.width - lw) / 2) / escala,
        this.visao.y + (ev.clientY - r.top - (r.height - lh) / 2) / escala,
      ];
    };
    svg.addEventListener(
      'wheel',
      (ev) => {
        ev.preventDefault();
        this.zoom(Math.pow(1.2, -ev.deltaY / 100), ponto(ev));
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
      const escala = this.escala();
      const [dx, dy] = [ev.clientX - arrasto.x, ev.clientY - arrasto.y];
      if (dx === 0 && dy === 0) return;
      this.desloca(-dx / escala / this.visao.w, -dy / escala / this.visao.h);
      arrasto = { ...arrasto, x: ev.clientX, y: ev.clientY, moveu: true };
    });
    const solta = () => {
      arrasto = null;
    };
    svg.addEventListener('pointerup', () => {
      const clicado = arrasto !== null && !arrasto.moveu ? arrasto : null;
      solta();
      if (clicado === null) return;
      if (clicado.triangulo !== null) this.abreTriangulo(clicado.triangulo);
      else this.escolheAlvo(clicado.alvo);
    });
    svg.addEventListener('pointercancel', solta);
  }

  /* ---- Reading a node: hover, focus, keyboard ----------------------------------- */

  ouveNos() {
    const noDe = (ev) => (ev.target.classList && ev.target.classList.contains('no') ? ev.target : null);
    this.svg.addEventListener('pointerover', (ev) => {
      const g = noDe(ev);
      if (g && this.semRotulos()) this.mostraDica(g);
    });
    this.svg.addEventListener('pointerout', (ev) => {
      if (noDe(ev) && document.activeElement !== noDe(ev)) this.escondeDica();
    });
    this.svg.addEventListener('focusin', (ev) => {
      const g = noDe(ev);
      if (!g) return;
      const v = this.nos.get(g.dataset.id);
      if (v) g.setAttribute('aria-label', v.texto);
      this.mostraDica(g);
    });
    this.svg.addEventListener('focusout', (ev) => {
      if (noDe(ev)) this.escondeDica();
    });
    this.svg.addEventListener('keydown', (ev) => {
      if (this.teclaDeEscolha(ev, noDe(ev))) {
        ev.preventDefault();
        ev.stopPropagation();
        return;
      }
      const triangulo = ev.target.classList && ev.target.classList.contains('triangulo') ? ev.target : null;
      if (triangulo && (ev.key === 'Enter' || ev.key === ' ')) {
        ev.preventDefault();
        ev.stopPropagation();
        this.abreTriangulo(triangulo.dataset.id, true);
        return;
      }
      const g = noDe(ev) || triangulo;
      if (!g) return;
      const vizinho = this.vizinho(g.dataset.id, ev.key, triangulo !== null);
      if (vizinho === undefined) {
        if (ev.key === 'Escape') {
          this.svg.focus();
          ev.preventDefault();
        }
        return;
      }
      ev.preventDefault();
      ev.stopPropagation();
      if (vizinho !== null) this.focaNo(vizinho);
    });
  }

  /* The node a key leads to from id: ← and → the neighbours in key order,
   * ↑ the parent, ↓ a child. undefined for other keys, null for none. For
   * a triangle (inteira), id stands for its whole subtree. */
  vizinho(id, tecla, inteira = false) {
    if (!['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].includes(tecla)) return undefined;
    const caminho = caminhoAte(this.forma, id);
    if (caminho === null) return undefined;
    const n = caminho[caminho.length - 1];
    if (tecla === 'ArrowUp') return caminho.length > 1 ? caminho[caminho.length - 2].id : null;
    if (tecla === 'ArrowDown') {
      if (inteira) return null;
      return n.esq !== null ? n.esq.id : n.dir !== null ? n.dir.id : null;
    }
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

  /* Focuses the node id, or in a large tree the triangle that holds it. */
  focaNo(id) {
    const alvo = this.nos.has(id) ? id : this.trianguloDe(id);
    const e = this.elementoDe(alvo);
    if (e === null) return;
    this.tornaFocavel(alvo);
    const v = this.nos.get(alvo);
    const [x, y] = v ? [v.x, v.y] : centroDoTriangulo(this.plano.triangulos.find((t) => t.n.id === alvo));
    const [fx, fy] = fracaoDe(this.visao, x, y);
    if (fx < 0 || fx > 1 || fy < 0 || fy > 1) {
      this.ajustada = false;
      this.centraEm(x, y);
    }
    e.focus();
  }

  /* The triangle drawn for the subtree that holds the node id, or null. */
  trianguloDe(id) {
    const caminho = (this.plano !== null && caminhoAte(this.forma, id)) || [];
    const raiz = caminho.find((n) => this.triangulos.has(n.id));
    return raiz === undefined ? null : raiz.id;
  }

  /* The element of a node, or of a triangle, drawn for id. */
  elementoDe(id) {
    if (id === null) return null;
    if (this.nos.has(id)) return this.nos.get(id).no;
    return this.triangulos.has(id) ? this.triangulos.get(id).g : null;
  }

  /* One node at a time can be reached with Tab: the step's node, or the
   * root. */
  atualizaFocavel() {
    const e = this.elementoDe(this.focavel);
    if (e !== null && document.activeElement === e) return;
    this.tornaFocavel(this.foco() || this.raiz());
  }

  tornaFocavel(id) {
    const antes = this.elementoDe(this.focavel);
    if (antes !== null) antes.setAttribute('tabindex', '-1');
    this.focavel = id;
    const e = this.elementoDe(id);
    if (e !== null) e.setAttribute('tabindex', '0');
  }

  mostraDica(g) {
    const v = this.nos.get(g.dataset.id);
    if (!v) return;
    const r = g.getBoundingClientRect();
    const quadro = this.dica.parentElement.getBoundingClientRect();
    this.dica.textContent = v.texto;
    this.dica.hidden = false;
    this.dica.style.left = `${r.left + r.width / 2 - quadro.left}px`;
    this.dica.style.top = `${r.top - quadro.top}px`;
  }

  escondeDica() {
    this.dica.hidden = true;
  }

  /* ---- Choosing: a mode asks the learner for a node or an empty place -------- */

  /* escolha: { no(id), vaga(valor) }, told when the learner picks a node or
   * an empty place (by click, or Enter or Space on it), or null for none. */
  escolhe(escolha) {
    this.escolha = escolha;
    this.svg.classList.toggle('escolhendo', escolha !== null);
  }

  /* Draws the empty places vagas ("K esquerda", "K direita", or "raiz" for
   * an empty tree) as targets below their parents, in key order, each
   * reached by Tab and the arrows; [] takes them away. The picture makes
   * room for them. */
  mostraVagas(vagas) {
    this.vagas = vagas;
    this.medidas = this.medidasDoQuadro();
    this.ajustaSeFor();
    this.desenhaVagas();
  }

  /* The size of the picture of the step on screen (of what a large tree
   * shows of it), with room below the deepest nodes for their empty places
   * when these are drawn. */
  medidasDoQuadro() {
    const m = this.plano === null ? medidas(this.forma) : this.plano.medidas;
    if (this.vagas.length === 0) return m;
    return { ...m, altura: m.altura + VAGA_ABAIXO + VAGA_RAIO - BAIXO_DO_ROTULO };
  }

  /* Where an empty place's target stands: below its parent, half a column
   * to its side; for an empty tree, where the root would be. */
  lugarDaVaga(vaga) {
    if (vaga === 'raiz') return { x: xDe(0), y: yDe(0), pai: null };
    const [chave, lado] = vaga.split(' ');
    const pai = this.nos.get(chave);
    if (!pai) return null;
    return { x: pai.x + (lado === 'esquerda' ? -COLUNA / 2 : COLUNA / 2), y: pai.y + VAGA_ABAIXO, pai };
  }

  desenhaVagas() {
    // A target measures at least ALVO_PX across on screen, whatever the zoom.
    const alcance = Math.max(VAGA_RAIO + 4, ALVO_PX / 2 / this.escala());
    const alvos = [];
    for (const vaga of this.vagas) {
      const lugar = this.lugarDaVaga(vaga);
      if (lugar === null) continue;
      const g = elemento('g', { class: 'vaga', tabindex: '0', role: 'button' });
      g.dataset.vaga = vaga;
      const [chave, lado] = vaga.split(' ');
      g.setAttribute(
        'aria-label',
        vaga === 'raiz' ? Textos.t('construir.vaga.raiz') : Textos.t('construir.vaga', { chave, lado }),
      );
      if (lugar.pai !== null) {
        const y1 = lugar.pai.y + (this.detalhe === 'tudo' ? BAIXO_DO_ROTULO : RAIO);
        g.append(elemento('line', { x1: lugar.pai.x, y1, x2: lugar.x, y2: lugar.y - VAGA_RAIO }));
      }
      g.append(
        elemento('circle', { class: 'alcance', cx: lugar.x, cy: lugar.y, r: alcance }),
        elemento('circle', { class: 'alvo', cx: lugar.x, cy: lugar.y, r: VAGA_RAIO }),
      );
      alvos.push(g);
    }
    this.gVagas.replaceChildren(...alvos);
  }

  /* A press on an empty place or a node picks it, while a mode asks. */
  escolheAlvo(alvo) {
    if (this.escolha === null || !alvo.closest) return;
    const vaga = alvo.closest('.vaga');
    if (vaga) this.escolha.vaga(vaga.dataset.vaga);
    else if (alvo.classList.contains('no')) this.escolha.no(alvo.dataset.id);
  }

  /* Enter or Space on a node or an empty place picks it, while a mode asks;
   * the arrows go from one empty place to the next. Returns whether the key
   * was taken. */
  teclaDeEscolha(ev, no) {
    if (this.escolha === null) return false;
    const vaga = ev.target.closest && ev.target.closest('.vaga');
    const escolhe = ev.key === 'Enter' || ev.key === ' ';
    if (vaga && escolhe) {
      this.escolha.vaga(vaga.dataset.vaga);
      return true;
    }
    if (vaga && ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].includes(ev.key)) {
      const alvos = [...this.gVagas.querySelectorAll('.vaga')];
      const passo = ev.key === 'ArrowLeft' || ev.key === 'ArrowUp' ? -1 : 1;
      const proximo = alvos[(alvos.indexOf(vaga) + passo + alvos.length) % alvos.length];
      proximo.focus();
      return true;
    }
    if (no && escolhe) {
      this.escolha.no(no.dataset.id);
      return true;
    }
    return false;
  }

  /* ---- Export ----------------------------------------------------------------------- */

  /* Gives every node of a copy of the picture its labels, whatever the
   * zoom on screen. */
  /* The whole tree of the step as a standalone SVG file (exporta.js). */
  exporta(legenda) {
    this.terminaAnimacao();
    return exportaSvg(this.svg, this.medidas, (copia) => this.rotulaCopia(copia), legenda);
  }

  /* Gives a copy of the picture every node's labels, and its edges their
   * labelled ends, whatever the zoom shows now. */
  rotulaCopia(copia) {
    copia.classList.remove('pontos', 'so-chaves');
    copia.style.removeProperty('--raio-ponto');
    const camada = copia.querySelector('.rotulos');
    camada.replaceChildren();
    for (const no of copia.querySelectorAll('.nos .no')) {
      const v = this.nos.get(no.dataset.id);
      if (v) this.criaRotulos({ ...v, no, rotulos: null }, camada);
    }
    // The copy's lines are the edges in the same order (each is appended
    // when made and removed with its edge); give them their labelled ends.
    const linhas = copia.querySelectorAll('.arestas line');
    [...this.arestas.values()].forEach((a, i) => {
      const [y1, y2] = alturasDaAresta(this.nos.get(a.pai), this.nos.get(a.filho), true);
      linhas[i].setAttribute('y1', y1.toFixed(1));
      linhas[i].setAttribute('y2', y2.toFixed(1));
    });
  }
}

export const Desenho = { Arvore };
