/*
 * desenho.js: draws one step of the replay as SVG.
 *
 * Layout: a node's x comes from its key's place in key order and its y from
 * its depth, so a rotation moves nodes only up and down, and a new key only
 * pushes the greater ones one column right. Each node shows its key and, as
 * the module's printers write them, "H(height) fb(balance factor)", the
 * factor being the absolute difference of the two child heights.
 *
 * Between two steps every node glides from where it was to where it goes,
 * found by its id (see repeticao.js); nodes that appear fade in, nodes that
 * go fade out. The picture is fitted to the width until the learner zooms or
 * pans; "ajustar" fits it again.
 */
'use strict';

const Desenho = (() => {
  const SVG = 'http://www.w3.org/2000/svg';
  const COLUNA = 44;   // x distance between neighbours in key order
  const NIVEL = 64;    // y distance between levels
  const MARGEM = 36;
  const RAIO = 17;
  const ANIMA_ATE = 400; // larger trees change at once: gliding them costs too much
  const ESCALA_MAXIMA = 1.25; // a small tree is fitted no larger than this

  /* Position and labels of every node of a shape, by id, and its edges. */
  function disposicao(forma) {
    const nos = new Map();
    const arestas = [];
    let ordem = 0;
    let niveis = 0;
    // In-order walk with an explicit stack, so no depth limit applies.
    const pilha = [];
    let no = forma;
    let nivel = 0;
    while (no !== null || pilha.length > 0) {
      while (no !== null) {
        pilha.push([no, nivel]);
        no = no.esq;
        nivel++;
      }
      const [atual, nivelAtual] = pilha.pop();
      nos.set(atual.id, { no: atual, ordem, nivel: nivelAtual,
                          x: MARGEM + ordem * COLUNA, y: MARGEM + nivelAtual * NIVEL });
      ordem++;
      niveis = Math.max(niveis, nivelAtual + 1);
      no = atual.dir;
      nivel = nivelAtual + 1;
    }
    alturas(forma, nos);
    for (const { no: pai } of nos.values()) {
      for (const filho of [pai.esq, pai.dir]) if (filho !== null) arestas.push([pai.id, filho.id]);
    }
    const largura = 2 * MARGEM + Math.max(ordem - 1, 0) * COLUNA;
    const altura = 2 * MARGEM + Math.max(niveis - 1, 0) * NIVEL + RAIO; // room for the labels
    return { nos, arestas, largura, altura };
  }

  /* Heights bottom-up (a leaf 0, an empty subtree -1) and balance factors. */
  function alturas(forma, nos) {
    const ordem = [];
    const pilha = forma === null ? [] : [forma];
    while (pilha.length > 0) {
      const no = pilha.pop();
      ordem.push(no);
      for (const filho of [no.esq, no.dir]) if (filho !== null) pilha.push(filho);
    }
    const h = new Map();
    for (let i = ordem.length - 1; i >= 0; i--) {
      const no = ordem[i];
      const e = no.esq === null ? -1 : h.get(no.esq);
      const d = no.dir === null ? -1 : h.get(no.dir);
      h.set(no, 1 + Math.max(e, d));
      Object.assign(nos.get(no.id), { altura: 1 + Math.max(e, d), fb: Math.abs(e - d) });
    }
  }

  function elemento(nome, atributos = {}) {
    const e = document.createElementNS(SVG, nome);
    for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
    return e;
  }

  /* Which highlight a node gets in a step, by the step's destaque. */
  function classes(id, destaque) {
    const c = ['no'];
    if (destaque.caminho && destaque.caminho.includes(id)) c.push('caminho');
    for (const nome of ['atual', 'novo', 'desbalanceado', 'girando', 'sucessor', 'subiu', 'fantasma', 'encontrado']) {
      if (destaque[nome] === id) c.push(nome);
    }
    return c.join(' ');
  }

  class Arvore {
    /* svg: the <svg> element, holding <g class="arestas"> and <g class="nos">. */
    constructor(svg) {
      this.svg = svg;
      this.gArestas = svg.querySelector('.arestas');
      this.gNos = svg.querySelector('.nos');
      this.elementos = new Map(); // id -> <g> of the node
      this.onde = new Map();      // id -> {x, y, opacidade} as drawn right now
      this.quadroAtual = null;
      this.visao = null;          // the viewBox, {x, y, w, h}
      this.ajustada = true;
      this.animacao = 0;
      this.ouveZoomEArrasto();
    }

    /* Shows a step, gliding for duracao milliseconds (0: at once). */
    mostra(quadro, duracao) {
      cancelAnimationFrame(this.animacao);
      const d = disposicao(quadro.forma);
      this.quadroAtual = d;
      if (d.nos.size > ANIMA_ATE || matchMedia('(prefers-reduced-motion: reduce)').matches) duracao = 0;

      for (const [id, info] of d.nos) {
        let g = this.elementos.get(id);
        if (!g) {
          g = elemento('g');
          g.append(elemento('circle', { r: RAIO }), elemento('text', { class: 'chave', dy: '0.35em' }),
                   elemento('text', { class: 'info', y: RAIO + 13 }));
          this.gNos.append(g);
          this.elementos.set(id, g);
          this.onde.set(id, { x: info.x, y: info.y, opacidade: 0 });
        }
        this.rotula(g, id, info, quadro.destaque);
      }
      const saindo = [...this.elementos.keys()].filter((id) => !d.nos.has(id));
      for (const id of saindo) this.elementos.get(id).setAttribute('class', 'no saindo');

      const inicio = new Map([...this.onde].map(([id, p]) => [id, { ...p }]));
      const fim = new Map();
      for (const [id, info] of d.nos) fim.set(id, { x: info.x, y: info.y, opacidade: 1 });
      for (const id of saindo) fim.set(id, { ...inicio.get(id), opacidade: 0 });
      this.desenhaArestas(d);
      this.ajustaSeFor(d);

      const comeco = performance.now();
      const passo = (agora) => {
        const t = duracao <= 0 ? 1 : Math.min(1, (agora - comeco) / duracao);
        const s = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); // ease in and out
        for (const [id, b] of fim) {
          const a = inicio.get(id);
          this.coloca(id, { x: a.x + (b.x - a.x) * s, y: a.y + (b.y - a.y) * s,
                            opacidade: a.opacidade + (b.opacidade - a.opacidade) * s });
        }
        this.posicionaArestas();
        if (t < 1) {
          this.animacao = requestAnimationFrame(passo);
        } else {
          for (const id of saindo) {
            this.elementos.get(id).remove();
            this.elementos.delete(id);
            this.onde.delete(id);
          }
        }
      };
      passo(duracao <= 0 ? comeco + 1 : comeco);
    }

    rotula(g, id, info, destaque) {
      const texto = String(info.no.chave);
      g.setAttribute('class', classes(id, destaque));
      g.dataset.id = id;
      g.dataset.chave = texto;
      g.dataset.ordem = info.ordem;
      g.dataset.nivel = info.nivel;
      g.dataset.altura = info.altura;
      g.dataset.fb = info.fb;
      const [chave, rotulo] = g.querySelectorAll('text');
      chave.textContent = texto;
      if (texto.length > 4) {
        chave.setAttribute('textLength', 2 * RAIO - 4);
        chave.setAttribute('lengthAdjust', 'spacingAndGlyphs');
      } else {
        chave.removeAttribute('textLength');
      }
      rotulo.textContent = info.no.fantasma ? 'sai' : `H(${info.altura}) fb(${info.fb})`;
    }

    coloca(id, p) {
      this.onde.set(id, p);
      const g = this.elementos.get(id);
      g.setAttribute('transform', `translate(${p.x.toFixed(1)} ${p.y.toFixed(1)})`);
      g.setAttribute('opacity', p.opacidade.toFixed(3));
    }

    desenhaArestas(d) {
      this.gArestas.replaceChildren();
      this.linhas = d.arestas.map(([pai, filho]) => {
        const linha = elemento('line');
        linha.dataset.pai = d.nos.get(pai).no.chave;
        linha.dataset.filho = d.nos.get(filho).no.chave;
        this.gArestas.append(linha);
        return [linha, pai, filho];
      });
    }

    posicionaArestas() {
      for (const [linha, pai, filho] of this.linhas) {
        const a = this.onde.get(pai);
        const b = this.onde.get(filho);
        linha.setAttribute('x1', a.x.toFixed(1));
        linha.setAttribute('y1', a.y.toFixed(1));
        linha.setAttribute('x2', b.x.toFixed(1));
        linha.setAttribute('y2', b.y.toFixed(1));
      }
    }

    /* ---- Zoom and pan: all of it is the viewBox -------------------------- */

    /* Fits the whole tree in the box, centred, unless the learner has
     * zoomed or panned since the last fit. */
    ajustaSeFor(d) {
      if (!this.ajustada) return;
      const caixa = this.svg.getBoundingClientRect();
      const w = Math.max(d.largura, caixa.width / ESCALA_MAXIMA);
      const h = Math.max(d.altura, caixa.height / ESCALA_MAXIMA);
      this.defineVisao({ x: (d.largura - w) / 2, y: 0, w, h });
    }

    ajusta() {
      this.ajustada = true;
      if (this.quadroAtual) this.ajustaSeFor(this.quadroAtual);
    }

    defineVisao(v) {
      this.visao = v;
      this.svg.setAttribute('viewBox', `${v.x.toFixed(1)} ${v.y.toFixed(1)} ${v.w.toFixed(1)} ${v.h.toFixed(1)}`);
    }

    /* Zooms by fator (above 1: closer) around the point (px, py) of the
     * picture's box, given in fractions of its width and height. */
    zoom(fator, px = 0.5, py = 0.5) {
      const v = this.visao;
      const w = v.w / fator;
      const h = v.h / fator;
      this.ajustada = false;
      this.defineVisao({ x: v.x + (v.w - w) * px, y: v.y + (v.h - h) * py, w, h });
    }

    /* Moves the view by fractions of its size. */
    desloca(fx, fy) {
      const v = this.visao;
      this.ajustada = false;
      this.defineVisao({ ...v, x: v.x + fx * v.w, y: v.y + fy * v.h });
    }

    ouveZoomEArrasto() {
      const svg = this.svg;
      // The fraction of the drawn picture under the pointer, taking the
      // letterboxing of preserveAspectRatio="xMidYMid meet" into account.
      const fracao = (ev) => {
        const r = svg.getBoundingClientRect();
        const v = this.visao;
        const escala = Math.min(r.width / v.w, r.height / v.h);
        const [lw, lh] = [v.w * escala, v.h * escala];
        return [(ev.clientX - r.left - (r.width - lw) / 2) / lw,
                (ev.clientY - r.top - (r.height - lh) / 2) / lh, escala];
      };
      svg.addEventListener('wheel', (ev) => {
        ev.preventDefault();
        const [px, py] = fracao(ev);
        this.zoom(Math.pow(1.2, -ev.deltaY / 100), px, py);
      }, { passive: false });
      let arrasto = null;
      svg.addEventListener('pointerdown', (ev) => {
        arrasto = { x: ev.clientX, y: ev.clientY };
        svg.setPointerCapture(ev.pointerId);
      });
      svg.addEventListener('pointermove', (ev) => {
        if (!arrasto) return;
        const escala = fracao(ev)[2];
        const v = this.visao;
        this.desloca(-(ev.clientX - arrasto.x) / escala / v.w, -(ev.clientY - arrasto.y) / escala / v.h);
        arrasto = { x: ev.clientX, y: ev.clientY };
      });
      const solta = () => { arrasto = null; };
      svg.addEventListener('pointerup', solta);
      svg.addEventListener('pointercancel', solta);
    }

    /* The whole tree as a standalone SVG file: every node at its place,
     * without the page around it; the styles travel inside the <svg>. */
    exporta() {
      const copia = this.svg.cloneNode(true);
      const d = this.quadroAtual;
      copia.setAttribute('xmlns', SVG);
      copia.setAttribute('viewBox', `0 0 ${d.largura} ${d.altura}`);
      copia.setAttribute('width', d.largura);
      copia.setAttribute('height', d.altura);
      for (const atributo of ['tabindex', 'class', 'aria-describedby', 'aria-labelledby']) {
        copia.removeAttribute(atributo);
      }
      for (const g of copia.querySelectorAll('.saindo')) g.remove();
      return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(copia);
    }
  }

  return { Arvore };
})();
