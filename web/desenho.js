/*
 * desenho.js: draws one step of the replay as SVG.
 *
 * Layout: a node's x comes from its key's place in key order and its y from
 * its depth, so a rotation moves nodes only up and down, and a new key only
 * pushes the greater ones one column right. Each node shows its key in a
 * circle and, below it on two lines, "H(height) fb(balance factor)" as the
 * module's printers write them, from the heights the module has stored at
 * that moment; a small arrow beside the factor points to the taller side,
 * which the unsigned factor cannot tell. Edges run from below a parent's
 * label to the top of its child's circle, in the band between two levels
 * where no label lies, so no edge crosses a label.
 *
 * A step redraws only what changed: each node and edge keeps its element and
 * what it shows, and only differences reach the document. Between two steps
 * of a small tree the nodes glide (found by id, see repeticao.js); nodes
 * that appear fade in, nodes that go fade out.
 *
 * Zoom and pan are the viewBox. The picture is fitted to its frame until
 * the learner zooms or pans; "ajustar" fits it again. Zoom with the buttons
 * or keys keeps the step's node where it is, the wheel the point under the
 * pointer. When labels would be too small to read, nodes become dots and
 * edges thin lines (level of detail); hovering over or focusing a node then
 * shows its labels.
 */
'use strict';

const Desenho = (() => {
  const SVG = 'http://www.w3.org/2000/svg';
  const COLUNA = 42; // x distance between neighbours in key order
  const NIVEL = 110; // y distance between levels
  const MARGEM = 16;
  const RAIO = 21;
  const FONTE = 18; // the labels' size, in the picture's units
  const LINHA_1 = RAIO + 20; // baselines of the two label lines, below the centre
  const LINHA_2 = LINHA_1 + 19;
  const BAIXO_DO_ROTULO = LINHA_2 + 8; // where a node's edges to its children start
  const ANIMA_ATE = 400; // larger trees change at once: gliding them costs too much
  const ESCALA_MAXIMA = 1.6; // a small tree is fitted no larger than this
  const LEGIVEL_PX = 8.5; // labels smaller than this on screen turn the nodes into dots
  const ESCALA_DE_LEITURA = 1.2; // the zoom that find-key and reading go to

  /* The highlights a step may give, in order of precedence as its focus. */
  const DESTAQUES = ['girando', 'desbalanceado', 'novo', 'subiu', 'encontrado', 'sucessor', 'atual', 'fantasma'];

  /* Position of every node of a shape, by id, walking in key order with an
   * explicit stack (no depth limit applies). */
  function disposicao(forma) {
    const lugares = new Map();
    const porOrdem = [];
    const pais = new Map(); // id -> parent's id
    let niveis = 0;
    const pilha = [];
    let n = forma;
    let nivel = 0;
    while (n !== null || pilha.length > 0) {
      while (n !== null) {
        pilha.push([n, nivel]);
        if (n.esq !== null) pais.set(n.esq.id, n.id);
        if (n.dir !== null) pais.set(n.dir.id, n.id);
        n = n.esq;
        nivel++;
      }
      const [atual, nivelAtual] = pilha.pop();
      const ordem = porOrdem.length;
      lugares.set(atual.id, {
        no: atual,
        ordem,
        nivel: nivelAtual,
        x: MARGEM + RAIO + ordem * COLUNA,
        y: MARGEM + RAIO + nivelAtual * NIVEL,
      });
      porOrdem.push(atual.id);
      niveis = Math.max(niveis, nivelAtual + 1);
      n = atual.dir;
      nivel = nivelAtual + 1;
    }
    const largura = 2 * (MARGEM + RAIO) + Math.max(porOrdem.length - 1, 0) * COLUNA;
    const altura = 2 * MARGEM + RAIO + Math.max(niveis - 1, 0) * NIVEL + BAIXO_DO_ROTULO;
    return { lugares, porOrdem, pais, largura, altura };
  }

  const alturaDe = (n) => (n === null ? -1 : n.altura);
  const espacoDe = (v) => v.l1.nextSibling;

  function elemento(nome, atributos = {}) {
    const e = document.createElementNS(SVG, nome);
    for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
    return e;
  }

  /* The classes of each highlighted node in a step. */
  function classesDestacadas(destaque) {
    const classes = new Map();
    const poe = (id, classe) => classes.set(id, `${classes.get(id) || ''} ${classe}`);
    for (const id of destaque.caminho || []) poe(id, 'caminho');
    for (const nome of DESTAQUES) if (destaque[nome] !== undefined) poe(destaque[nome], nome);
    return classes;
  }

  class Arvore {
    /* svg: the <svg> element, holding <g class="arestas"> and <g class="nos">;
     * dica: the element that shows a node's labels on hover and focus. */
    constructor(svg, dica) {
      this.svg = svg;
      this.dica = dica;
      this.gArestas = svg.querySelector('.arestas');
      this.gNos = svg.querySelector('.nos');
      this.nos = new Map(); // id -> what the node's elements show
      this.arestas = new Map(); // child's id -> its edge
      this.destacados = new Map(); // id -> classes given by the step on screen
      this.d = disposicao(null);
      this.quadro = null;
      this.visao = { x: 0, y: 0, w: 100, h: 100 };
      this.ajustada = true;
      this.pontos = false; // nodes drawn as dots
      this.animacao = 0;
      this.focavel = null;
      this.ouveZoomEArrasto();
      this.ouveNos();
    }

    /* ---- Nodes and edges -------------------------------------------------------- */

    criaNo(id) {
      const g = elemento('g', { tabindex: '-1' });
      // The two lines read "H(h) fb(f)" as one text, as the module prints
      // it; the space between them is kept in the text but not drawn.
      const l1 = elemento('tspan', { x: 0, y: LINHA_1 });
      const espaco = elemento('tspan', { class: 'espaco' });
      espaco.textContent = ' ';
      const l2 = elemento('tspan', { x: 0, y: LINHA_2 });
      const info = elemento('text', { class: 'info' });
      info.append(l1, espaco, l2);
      const chave = elemento('text', { class: 'chave', dy: '0.35em' });
      const lado = elemento('text', { class: 'lado', y: LINHA_2 });
      g.append(elemento('circle', { r: RAIO }), chave, info, lado);
      g.dataset.id = id;
      this.gNos.append(g);
      const v = { g, chave, info, l1, l2, lado, x: 0, y: 0, opacidade: 0, rotulo: null, classe: null };
      this.nos.set(id, v);
      return v;
    }

    /* Writes the node's labels and data where they changed. */
    rotula(v, lugar) {
      const n = lugar.no;
      const [e, d] = [alturaDe(n.esq), alturaDe(n.dir)];
      const fb = Math.abs(e - d);
      const rotulo = `${n.chave}|${n.altura}|${fb}|${Math.sign(e - d)}|${n.fantasma}|${lugar.ordem}|${lugar.nivel}`;
      if (rotulo === v.rotulo) return;
      v.rotulo = rotulo;
      const g = v.g;
      const texto = String(n.chave);
      g.dataset.chave = texto;
      g.dataset.ordem = lugar.ordem;
      g.dataset.nivel = lugar.nivel;
      g.dataset.altura = n.altura;
      g.dataset.fb = fb;
      v.chave.textContent = texto;
      if (texto.length > 4) {
        v.chave.setAttribute('textLength', 2 * RAIO - 6);
        v.chave.setAttribute('lengthAdjust', 'spacingAndGlyphs');
      } else {
        v.chave.removeAttribute('textLength');
      }
      if (n.fantasma) {
        v.l1.textContent = Textos.t('desenho.sai');
        v.l2.textContent = '';
        espacoDe(v).textContent = '';
        v.lado.textContent = '';
      } else {
        v.l1.textContent = `H(${n.altura})`;
        espacoDe(v).textContent = ' ';
        v.l2.textContent = `fb(${fb})`;
        // The arrow points to the taller side, beside the factor.
        v.lado.textContent = e === d ? '' : e > d ? '◂' : '▸';
        v.lado.setAttribute('x', e > d ? -27 : 27);
        v.lado.setAttribute('text-anchor', e > d ? 'end' : 'start');
        v.lado.dataset.lado = e === d ? '' : e > d ? 'esquerda' : 'direita';
      }
      v.texto = n.fantasma ? `${texto} ${Textos.t('desenho.sai')}` : `${texto} H(${n.altura}) fb(${fb})`;
      if (g === document.activeElement) g.setAttribute('aria-label', v.texto);
    }

    classe(id, v, no) {
      const classe = `no${this.destacados.get(id) || ''}${no.fantasma ? ' fantasma' : ''}`;
      if (classe !== v.classe) {
        v.classe = classe;
        v.g.setAttribute('class', classe);
      }
    }

    coloca(v, x, y, opacidade) {
      if (x !== v.x || y !== v.y) v.g.setAttribute('transform', `translate(${x.toFixed(1)} ${y.toFixed(1)})`);
      if (opacidade !== v.opacidade) v.g.setAttribute('opacity', opacidade.toFixed(3));
      v.x = x;
      v.y = y;
      v.opacidade = opacidade;
    }

    /* An edge's ends: from below the parent's label to the top of the
     * child's circle; centre to centre when the nodes are dots. */
    posicionaAresta(a) {
      const p = this.nos.get(a.pai);
      const f = this.nos.get(a.filho);
      if (!p || !f) return;
      const [y1, y2] = this.pontos ? [p.y, f.y] : [p.y + BAIXO_DO_ROTULO, f.y - RAIO];
      const valores = [p.x.toFixed(1), y1.toFixed(1), f.x.toFixed(1), y2.toFixed(1)];
      const chave = valores.join(' ');
      if (chave === a.onde) return;
      a.onde = chave;
      ['x1', 'y1', 'x2', 'y2'].forEach((atributo, i) => a.linha.setAttribute(atributo, valores[i]));
    }

    /* Shows a step, gliding for duracao milliseconds (0: at once). */
    mostra(quadro, duracao) {
      cancelAnimationFrame(this.animacao);
      this.terminaAnimacao();
      const d = disposicao(quadro.forma);
      this.d = d;
      this.quadro = quadro;
      const anima =
        duracao > 0 && d.lugares.size <= ANIMA_ATE && !matchMedia('(prefers-reduced-motion: reduce)').matches;

      // Highlights: only the nodes that had or have one change class.
      const antes = this.destacados;
      this.destacados = classesDestacadas(quadro.destaque);
      const mudaClasse = new Set([...antes.keys(), ...this.destacados.keys()]);

      const movimentos = [];
      for (const [id, lugar] of d.lugares) {
        let v = this.nos.get(id);
        const nova = !v;
        if (nova) v = this.criaNo(id);
        this.rotula(v, lugar);
        if (nova || mudaClasse.has(id) || lugar.no.fantasma || v.classe.includes('fantasma')) this.classe(id, v, lugar.no);
        if (nova) {
          this.coloca(v, lugar.x, lugar.y, anima ? 0 : 1);
          if (anima) movimentos.push({ v, de: [lugar.x, lugar.y, 0], para: [lugar.x, lugar.y, 1] });
        } else if (v.x !== lugar.x || v.y !== lugar.y || v.opacidade !== 1) {
          if (anima) movimentos.push({ v, de: [v.x, v.y, v.opacidade], para: [lugar.x, lugar.y, 1] });
          else this.coloca(v, lugar.x, lugar.y, 1);
        }
      }
      this.saindo = [];
      for (const [id, v] of this.nos) {
        if (d.lugares.has(id)) continue;
        if (anima) {
          v.g.setAttribute('class', 'no saindo');
          movimentos.push({ v, de: [v.x, v.y, v.opacidade], para: [v.x, v.y, 0] });
          this.saindo.push(id);
        } else {
          this.removeNo(id);
        }
      }

      this.atualizaArestas(d);
      this.ajustaSeFor();
      this.mantemVisivel();
      this.atualizaFocavel();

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

    /* Puts every gliding node at its end at once. */
    terminaAnimacao() {
      for (const { v, para } of this.movimentos || []) this.coloca(v, para[0], para[1], para[2]);
      this.movimentos = [];
      for (const id of this.saindo || []) this.removeNo(id);
      this.saindo = [];
      for (const a of this.arestas.values()) this.posicionaAresta(a);
    }

    removeNo(id) {
      const v = this.nos.get(id);
      if (!v) return;
      v.g.remove();
      this.nos.delete(id);
    }

    atualizaArestas(d) {
      for (const [filho, a] of this.arestas) {
        if (d.pais.get(filho) !== a.pai) {
          a.linha.remove();
          this.arestas.delete(filho);
        }
      }
      for (const [filho, pai] of d.pais) {
        let a = this.arestas.get(filho);
        if (!a) {
          a = { linha: elemento('line'), pai, filho, onde: null };
          this.gArestas.append(a.linha);
          this.arestas.set(filho, a);
        }
        const [chavePai, chaveFilho] = [d.lugares.get(pai).no.chave, d.lugares.get(filho).no.chave];
        if (a.linha.dataset.pai !== String(chavePai)) a.linha.dataset.pai = chavePai;
        if (a.linha.dataset.filho !== String(chaveFilho)) a.linha.dataset.filho = chaveFilho;
        this.posicionaAresta(a);
      }
    }

    /* The node the step is about (null when none is). */
    foco() {
      const destaque = this.quadro ? this.quadro.destaque : {};
      for (const nome of DESTAQUES) if (destaque[nome] !== undefined && this.d.lugares.has(destaque[nome])) return destaque[nome];
      const caminho = destaque.caminho || [];
      return caminho.length > 0 ? caminho[caminho.length - 1] : null;
    }

    /* ---- Zoom and pan: all of it is the viewBox ----------------------------- */

    caixa() {
      const r = this.svg.getBoundingClientRect();
      return { w: Math.max(r.width, 1), h: Math.max(r.height, 1) };
    }

    /* The size of one unit of the picture on screen, in pixels. */
    escala() {
      const { w, h } = this.caixa();
      return Math.min(w / this.visao.w, h / this.visao.h);
    }

    ajustaSeFor() {
      if (this.ajustada) this.enquadra();
    }

    /* Fits the whole tree in the frame, centred, as large as it goes up to
     * ESCALA_MAXIMA. */
    enquadra() {
      const { w, h } = this.caixa();
      const escala = Math.min(w / this.d.largura, h / this.d.altura, ESCALA_MAXIMA);
      const [vw, vh] = [w / escala, h / escala];
      this.defineVisao({ x: (this.d.largura - vw) / 2, y: (this.d.altura - vh) / 2, w: vw, h: vh });
    }

    ajusta() {
      this.ajustada = true;
      this.enquadra();
    }

    defineVisao(v) {
      this.visao = v;
      this.svg.setAttribute('viewBox', `${v.x.toFixed(1)} ${v.y.toFixed(1)} ${v.w.toFixed(1)} ${v.h.toFixed(1)}`);
      const pontos = this.escala() * FONTE < LEGIVEL_PX;
      if (pontos !== this.pontos) {
        this.pontos = pontos;
        this.svg.classList.toggle('pontos', pontos);
        for (const a of this.arestas.values()) this.posicionaAresta(a);
      }
    }

    /* Where a point of the picture is, as fractions of the view. */
    fracaoDe(x, y) {
      return [(x - this.visao.x) / this.visao.w, (y - this.visao.y) / this.visao.h];
    }

    /* Zooms by fator (above 1: closer) keeping the point (x, y) of the
     * picture where it is on screen; without a point, the step's node, or
     * the middle of the view. */
    zoom(fator, ponto = null) {
      const v = this.visao;
      let alvo = ponto;
      if (alvo === null) {
        const foco = this.foco() || (this.d.porOrdem.length > 0 ? this.raiz() : null);
        const lugar = foco === null ? null : this.d.lugares.get(foco);
        alvo = lugar ? [lugar.x, lugar.y] : [v.x + v.w / 2, v.y + v.h / 2];
      }
      const [px, py] = this.fracaoDe(alvo[0], alvo[1]);
      const [w, h] = [v.w / fator, v.h / fator];
      this.ajustada = false;
      this.defineVisao({ x: alvo[0] - px * w, y: alvo[1] - py * h, w, h });
    }

    raiz() {
      for (const [id, lugar] of this.d.lugares) if (lugar.nivel === 0) return id;
      return null;
    }

    /* Moves the view by fractions of its size. */
    desloca(fx, fy) {
      const v = this.visao;
      this.ajustada = false;
      this.defineVisao({ ...v, x: v.x + fx * v.w, y: v.y + fy * v.h });
    }

    centraEm(x, y, w = this.visao.w, h = this.visao.h) {
      this.defineVisao({ x: x - w / 2, y: y - h / 2, w, h });
    }

    /* While zoomed in, brings the step's node into view when it is out. */
    mantemVisivel() {
      if (this.ajustada) return;
      const foco = this.foco();
      const lugar = foco === null ? null : this.d.lugares.get(foco);
      if (!lugar) return;
      const [fx, fy] = this.fracaoDe(lugar.x, lugar.y);
      if (fx < 0.05 || fx > 0.95 || fy < 0.05 || fy > 0.9) this.centraEm(lugar.x, lugar.y);
    }

    /* Centres and zooms on a node, to reading size; returns false when the
     * picture has no such node. */
    mostraNo(id) {
      const lugar = this.d.lugares.get(id);
      if (!lugar) return false;
      const { w, h } = this.caixa();
      const escala = Math.max(this.escala(), ESCALA_DE_LEITURA);
      this.ajustada = false;
      this.centraEm(lugar.x, lugar.y, w / escala, h / escala);
      const v = this.nos.get(id);
      v.g.classList.add('procurado');
      setTimeout(() => v.g.classList.remove('procurado'), 2500);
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
        arrasto = { x: ev.clientX, y: ev.clientY };
        svg.setPointerCapture(ev.pointerId);
      });
      svg.addEventListener('pointermove', (ev) => {
        if (!arrasto) return;
        const escala = this.escala();
        const [dx, dy] = [ev.clientX - arrasto.x, ev.clientY - arrasto.y];
        if (dx === 0 && dy === 0) return;
        this.desloca(-dx / escala / this.visao.w, -dy / escala / this.visao.h);
        arrasto = { x: ev.clientX, y: ev.clientY };
      });
      const solta = () => {
        arrasto = null;
      };
      svg.addEventListener('pointerup', solta);
      svg.addEventListener('pointercancel', solta);
    }

    /* ---- Reading a node: hover, focus, keyboard ----------------------------------- */

    ouveNos() {
      const noDe = (ev) => (ev.target.closest ? ev.target.closest('g.no') : null);
      this.svg.addEventListener('pointerover', (ev) => {
        const g = noDe(ev);
        if (g && this.pontos) this.mostraDica(g);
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
        const g = noDe(ev);
        if (!g) return;
        const vizinho = this.vizinho(g.dataset.id, ev.key);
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
     * ↑ the parent, ↓ a child. undefined for other keys, null for none. */
    vizinho(id, tecla) {
      const lugar = this.d.lugares.get(id);
      if (!lugar) return undefined;
      const n = lugar.no;
      switch (tecla) {
        case 'ArrowLeft':
          return lugar.ordem > 0 ? this.d.porOrdem[lugar.ordem - 1] : null;
        case 'ArrowRight':
          return lugar.ordem + 1 < this.d.porOrdem.length ? this.d.porOrdem[lugar.ordem + 1] : null;
        case 'ArrowUp':
          return this.d.pais.get(id) || null;
        case 'ArrowDown':
          return n.esq !== null ? n.esq.id : n.dir !== null ? n.dir.id : null;
        default:
          return undefined;
      }
    }

    focaNo(id) {
      const v = this.nos.get(id);
      if (!v) return;
      this.tornaFocavel(id);
      const lugar = this.d.lugares.get(id);
      const [fx, fy] = this.fracaoDe(lugar.x, lugar.y);
      if (fx < 0 || fx > 1 || fy < 0 || fy > 1) {
        this.ajustada = false;
        this.centraEm(lugar.x, lugar.y);
      }
      v.g.focus();
    }

    /* One node at a time can be reached with Tab: the step's node, or the
     * root. */
    atualizaFocavel() {
      if (this.focavel !== null && this.nos.has(this.focavel) && document.activeElement === this.nos.get(this.focavel).g) return;
      this.tornaFocavel(this.foco() || this.raiz());
    }

    tornaFocavel(id) {
      if (this.focavel !== null && this.nos.has(this.focavel)) this.nos.get(this.focavel).g.setAttribute('tabindex', '-1');
      this.focavel = id;
      if (id !== null && this.nos.has(id)) this.nos.get(id).g.setAttribute('tabindex', '0');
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

    /* ---- Export ----------------------------------------------------------------------- */

    /* The whole tree of the step as a standalone SVG file: a background, the
     * caption above the tree, a small legend below, and a title and
     * description inside the file. legenda: { titulo, explicacao, itens:
     * [[class, text]], descricao, nome }. */
    exporta(legenda) {
      this.terminaAnimacao();
      const d = this.d;
      const largura = Math.max(d.largura, 640);
      const linhas = quebra(legenda.explicacao, Math.floor(largura / 8.5));
      const topo = 34 + 20 * linhas.length + 16;
      const rodape = 24 * Math.ceil(legenda.itens.length / 3) + 24;
      const altura = topo + d.altura + rodape;
      const copia = this.svg.cloneNode(true);
      copia.setAttribute('xmlns', SVG);
      copia.setAttribute('viewBox', `0 0 ${largura} ${altura}`);
      copia.setAttribute('width', largura);
      copia.setAttribute('height', altura);
      for (const atributo of ['tabindex', 'class', 'aria-describedby', 'aria-labelledby', 'role', 'aria-label', 'style']) {
        copia.removeAttribute(atributo);
      }
      copia.setAttribute('role', 'img');
      copia.setAttribute('aria-labelledby', 'exportada-titulo exportada-descricao');
      for (const g of copia.querySelectorAll('.saindo')) g.remove();
      for (const g of copia.querySelectorAll('[tabindex]')) g.removeAttribute('tabindex');
      for (const e of copia.querySelectorAll('title, desc')) e.remove();
      const titulo = elemento('title', { id: 'exportada-titulo' });
      titulo.textContent = legenda.nome;
      const descricao = elemento('desc', { id: 'exportada-descricao' });
      descricao.textContent = legenda.descricao;
      const fundo = elemento('rect', { x: 0, y: 0, width: largura, height: altura, fill: '#fff' });
      const arvore = elemento('g', { transform: `translate(${(largura - d.largura) / 2} ${topo})` });
      arvore.append(copia.querySelector('.arestas'), copia.querySelector('.nos'));
      const cabecalho = elemento('g', { class: 'legenda-exportada' });
      const t = elemento('text', { x: 16, y: 28, class: 'titulo-exportado' });
      t.textContent = legenda.titulo;
      cabecalho.append(t);
      linhas.forEach((linha, i) => {
        const e = elemento('text', { x: 16, y: 52 + 20 * i, class: 'explicacao-exportada' });
        e.textContent = linha;
        cabecalho.append(e);
      });
      const itens = elemento('g', { class: 'cores-exportadas' });
      legenda.itens.forEach(([classe, texto], i) => {
        const x = 16 + (i % 3) * Math.floor((largura - 32) / 3);
        const y = topo + d.altura + 18 + 24 * Math.floor(i / 3);
        const g = elemento('g', { class: `no ${classe}`, transform: `translate(${x + 8} ${y})` });
        g.append(elemento('circle', { r: 7 }));
        const e = elemento('text', { x: x + 22, y: y + 5, class: 'item-exportado' });
        e.textContent = texto;
        itens.append(g, e);
      });
      copia.append(titulo, descricao, fundo, cabecalho, arvore, itens);
      // The background goes first, under everything; the styles stay first.
      copia.insertBefore(fundo, copia.querySelector('style').nextSibling);
      return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(copia);
    }
  }

  /* Splits a text into lines of at most largura characters, at spaces. */
  function quebra(texto, largura) {
    const linhas = [];
    let linha = '';
    for (const palavra of texto.split(' ')) {
      if (linha !== '' && linha.length + 1 + palavra.length > largura) {
        linhas.push(linha);
        linha = palavra;
      } else {
        linha = linha === '' ? palavra : `${linha} ${palavra}`;
      }
    }
    if (linha !== '') linhas.push(linha);
    return linhas;
  }

  /* The module's sideways drawing of a shape ("/-- ", "\-- ", "|   "), as
   * desenha_ArvAVL prints it, from the heights the shape holds: the picture's
   * text alternative, for any step. */
  function desenhoDeitado(forma) {
    if (forma === null) return '(arvore vazia)\n';
    const linhas = [];
    // Iterative, right subtree first: [node, side, prefix].
    const pilha = [[forma, 'raiz', '', false]];
    while (pilha.length > 0) {
      const [n, lado, prefixo, visitado] = pilha.pop();
      if (visitado) {
        const conector = lado === 'raiz' ? '' : lado === 'dir' ? '/-- ' : '\\-- ';
        const [e, d] = [alturaDe(n.esq), alturaDe(n.dir)];
        linhas.push(`${prefixo}${conector}${n.chave} H(${n.altura}) fb(${Math.abs(e - d)})`);
        continue;
      }
      // A child's column shows the parent's edge when the child lies between
      // the parent and the grandparent; the root's children get no column.
      const filho = (ladoDoFilho) =>
        lado === 'raiz' ? prefixo : prefixo + (ladoDoFilho !== lado ? '|   ' : '    ');
      if (n.esq !== null) pilha.push([n.esq, 'esq', filho('esq'), false]);
      pilha.push([n, lado, prefixo, true]);
      if (n.dir !== null) pilha.push([n.dir, 'dir', filho('dir'), false]);
    }
    return `${linhas.join('\n')}\n`;
  }

  return { Arvore, desenhoDeitado };
})();
