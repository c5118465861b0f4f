/*
 * animacao/pintor.js: the frames of an exported animation, drawn on a
 * canvas of the size chosen: the step's caption at the top (its title and
 * explanation, as text, in the page's language), the step's picture below
 * it, and a lesson's note, if the step has one, at the bottom.
 *
 * The picture is the page's own: a second drawing of the tree (desenho.js)
 * on an SVG of its own, off the screen and out of reach (inert), fitted to
 * the room the texts leave, its glides set frame by frame; each frame is
 * that SVG, with its style as a file carries it, drawn on the canvas as an
 * image. The caller frees it (libera) when done, whatever happened.
 */

import { Desenho } from '../desenho.js';
import { estiloParaArquivo } from '../desenho/exporta.js';
import { SVG, elemento } from '../desenho/svg.js';

const CAMADAS = ['arestas', 'triangulos', 'nos', 'rotulos', 'vagas'];
const ESCALA_MAXIMA = 3; // a small tree fills a slide, as when presenting
const LINHAS_DA_EXPLICACAO = 3; // an explanation longer than this is cut, with "…"
const LINHAS_DA_NOTA = 2;
const FONTE = '"DejaVu Sans", system-ui, sans-serif';
const FONTE_DO_TITULO = '"DejaVu Sans Mono", ui-monospace, monospace';

/* texto in lines no wider than largura (as ctx measures them), at most
 * maximo, the last cut with "…" when more would be needed. */
function linhasDe(ctx, texto, largura, maximo) {
  const linhas = [];
  let linha = '';
  for (const palavra of texto.split(/\s+/).filter(Boolean)) {
    const junta = linha === '' ? palavra : `${linha} ${palavra}`;
    if (linha !== '' && ctx.measureText(junta).width > largura) {
      linhas.push(linha);
      linha = palavra;
    } else {
      linha = junta;
    }
  }
  if (linha !== '') linhas.push(linha);
  if (linhas.length <= maximo) return linhas;
  const cortadas = linhas.slice(0, maximo);
  let ultima = cortadas[maximo - 1];
  while (ultima.length > 0 && ctx.measureText(`${ultima}…`).width > largura) ultima = ultima.slice(0, -1);
  cortadas[maximo - 1] = `${ultima}…`;
  return cortadas;
}

export class Pintor {
  /* original: the page's picture (its <svg>, whose style the frames
   * take); largura × altura: the frames' size in pixels; comNotas: whether
   * the lesson has notes. The caption and the note take the same room in
   * every frame of every run, so that a step's frame is the same whatever
   * the run, and the tree keeps its scale from one step to the next. */
  constructor(original, largura, altura, comNotas) {
    this.canvas = document.createElement('canvas');
    this.canvas.width = largura;
    this.canvas.height = altura;
    this.ctx = this.canvas.getContext('2d', { willReadFrequently: true });
    const margem = Math.round(altura * 0.03);
    this.medidas = {
      largura,
      altura,
      margem,
      titulo: Math.round(altura / 20),
      texto: Math.round(altura / 26),
      linhas: LINHAS_DA_EXPLICACAO,
      linhasDaNota: comNotas ? LINHAS_DA_NOTA : 0,
    };
    const m = this.medidas;
    const util = largura - 2 * margem;
    m.topo = margem + m.titulo * 1.25 + m.linhas * m.texto * 1.3 + margem / 2;
    m.baixo = m.linhasDaNota === 0 ? margem : m.linhasDaNota * m.texto * 1.3 + 1.5 * margem;
    m.desenho = { x: margem, y: Math.round(m.topo), w: util, h: Math.round(altura - m.topo - m.baixo) };
    this.fora = this.svgFora(original, m.desenho);
    this.arvore = new Desenho.Arvore(this.svg, this.dica, { botoes: false });
    this.arvore.escalaMaxima = ESCALA_MAXIMA;
  }

  /* An SVG like the page's, of the picture's size, off the screen, with
   * its style written out as in a file (no custom properties to look up). */
  svgFora(original, { w, h }) {
    const fora = document.createElement('div');
    fora.inert = true;
    fora.setAttribute('aria-hidden', 'true');
    Object.assign(fora.style, { position: 'fixed', left: '-100000px', top: '0', width: `${w}px`, height: `${h}px` });
    this.svg = elemento('svg', { xmlns: SVG, width: w, height: h, preserveAspectRatio: 'xMidYMid meet' });
    this.svg.style.display = 'block';
    const estilo = original.querySelector('style').cloneNode(true);
    estilo.textContent = estiloParaArquivo(estilo.textContent);
    this.svg.append(estilo, ...CAMADAS.map((c) => elemento('g', { class: c })));
    this.dica = document.createElement('div');
    this.dica.hidden = true;
    fora.append(this.svg, this.dica);
    document.body.append(fora);
    return fora;
  }

  /* Shows quadro, gliding from the step shown before when desliza;
   * returns whether it moves any node. */
  mostra(quadro, desliza) {
    this.arvore.mostra(quadro, desliza ? 1000 : 0);
    return this.arvore.deslizando;
  }

  /* Draws the frame of the step shown, its glide at the share t of its
   * way, with its texts ({ titulo, explicacao, nota }). */
  async pinta(t, { titulo, explicacao, nota }) {
    this.arvore.deslizeEm(t);
    const imagem = await this.imagemDoSvg();
    const { ctx } = this;
    const m = this.medidas;
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, m.largura, m.altura);
    ctx.drawImage(imagem, m.desenho.x, m.desenho.y, m.desenho.w, m.desenho.h);
    ctx.fillStyle = '#112';
    ctx.textBaseline = 'alphabetic';
    ctx.font = `700 ${m.titulo}px ${FONTE_DO_TITULO}`;
    let y = m.margem + m.titulo;
    ctx.fillText(titulo, m.margem, y, m.desenho.w);
    ctx.font = `${m.texto}px ${FONTE}`;
    ctx.fillStyle = '#223';
    for (const linha of linhasDe(ctx, explicacao, m.desenho.w, LINHAS_DA_EXPLICACAO)) {
      y += m.texto * 1.3;
      ctx.fillText(linha, m.margem, y);
    }
    if (nota !== '') {
      const linhas = linhasDe(ctx, nota, m.desenho.w - m.margem, LINHAS_DA_NOTA);
      const topo = m.altura - m.baixo + m.margem / 2;
      ctx.fillStyle = '#1747a6';
      ctx.fillRect(m.margem, topo, Math.max(4, Math.round(m.texto / 6)), linhas.length * m.texto * 1.3);
      ctx.fillStyle = '#112';
      linhas.forEach((linha, i) => ctx.fillText(linha, 2 * m.margem, topo + m.texto * (1 + 1.3 * i)));
    }
  }

  /* The picture of the step shown, as an SVG file's text. */
  svgTexto() {
    return new XMLSerializer().serializeToString(this.svg);
  }

  /* The picture's SVG as an image, as a file of it would show. */
  async imagemDoSvg() {
    const url = URL.createObjectURL(new Blob([this.svgTexto()], { type: 'image/svg+xml' }));
    try {
      const imagem = new Image();
      imagem.src = url;
      await imagem.decode();
      return imagem;
    } finally {
      URL.revokeObjectURL(url);
    }
  }

  /* The frame drawn, as RGBA bytes. */
  pixels() {
    return this.ctx.getImageData(0, 0, this.medidas.largura, this.medidas.altura).data;
  }

  libera() {
    this.fora.remove();
  }
}
