/*
 * desenho/visao.js: the view of the picture, as numbers: which part of the
 * picture the frame shows (a view { x, y, w, h } in the picture's units,
 * which the drawing puts in the SVG's viewBox), how it fits, zooms and pans,
 * and how much of each node can be read at that size. Nothing here touches
 * the page; the drawing keeps the view and asks these functions for the next.
 *
 * caixa is the frame's size on screen in pixels ({ w, h }); medidas the
 * whole picture's ({ largura, altura }); reserva the pixels at the top of the
 * frame that the zoom buttons stand over.
 */

import { FONTE } from './plano.js';

const ESCALA_MAXIMA = 1.4; // a small tree is fitted no larger than this
const ESCALA_DE_PERTO = 6; // the closest the view zooms in
const LEGIVEL_PX = 8.5; // labels smaller than this on screen show the keys alone
const CHAVES_PX = 5.5; // and smaller than this, the nodes become dots

/* The size of one unit of the picture on screen, in pixels. */
export const escalaDe = (caixa, visao) => Math.min(caixa.w / visao.w, caixa.h / visao.h);

/* The scale of the fit: the whole picture below the buttons' band, no
 * larger than maxima (ESCALA_MAXIMA unless the page presents). */
export const escalaDoAjuste = (caixa, medidas, reserva, maxima = ESCALA_MAXIMA) =>
  Math.min(caixa.w / medidas.largura, (caixa.h - reserva) / medidas.altura, maxima);

/* The fitted view: the whole picture, centred in the room the buttons
 * leave. */
export function ajustada(caixa, medidas, reserva, maxima) {
  const escala = escalaDoAjuste(caixa, medidas, reserva, maxima);
  const [w, h] = [caixa.w / escala, caixa.h / escala];
  return { x: (medidas.largura - w) / 2, y: (medidas.altura - h - reserva / escala) / 2, w, h };
}

/* A view of the same size whose centre lies over the picture. */
export function dentro(visao, medidas) {
  const limita = (c, maximo) => Math.min(Math.max(c, 0), maximo);
  const cx = limita(visao.x + visao.w / 2, medidas.largura);
  const cy = limita(visao.y + visao.h / 2, medidas.altura);
  return { ...visao, x: cx - visao.w / 2, y: cy - visao.h / 2 };
}

/* A view of the same size that shows something: itself when one of the
 * places ([x, y] centres of what is drawn, raio their reach) falls in it,
 * else centred on the nearest place. */
export function comAlgo(visao, lugares, raio) {
  const [cx, cy] = [visao.x + visao.w / 2, visao.y + visao.h / 2];
  let perto = null;
  let distancia = Infinity;
  for (const [x, y] of lugares) {
    if (Math.abs(x - cx) <= visao.w / 2 + raio && Math.abs(y - cy) <= visao.h / 2 + raio) return visao;
    const d = Math.hypot(x - cx, y - cy);
    if (d < distancia) [perto, distancia] = [[x, y], d];
  }
  return perto === null ? visao : { ...visao, x: perto[0] - visao.w / 2, y: perto[1] - visao.h / 2 };
}

/* Where a point of the picture is, as fractions of the view (0 to 1 when
 * it is in view). */
export const fracaoDe = (visao, x, y) => [(x - visao.x) / visao.w, (y - visao.y) / visao.h];

/* The view zoomed by pedido (above 1: closer), keeping the point alvo of
 * the picture where it is on screen; never farther than the fit, nor closer
 * than a close reading. null when the zoom is already at its bound. */
export function comZoom(visao, caixa, minima, pedido, alvo) {
  const escala = escalaDe(caixa, visao);
  const desejada = Math.min(Math.max(escala * pedido, minima), Math.max(ESCALA_DE_PERTO, minima));
  const fator = desejada / escala;
  if (Math.abs(fator - 1) < 1e-9) return null;
  const [px, py] = fracaoDe(visao, alvo[0], alvo[1]);
  const [w, h] = [visao.w / fator, visao.h / fator];
  return { x: alvo[0] - px * w, y: alvo[1] - py * h, w, h };
}

/* The view moved by fractions of its size. */
export const deslocada = (visao, fx, fy) => ({ ...visao, x: visao.x + fx * visao.w, y: visao.y + fy * visao.h });

/* How much of a node can be read at a scale: 'tudo' (keys and labels),
 * 'chaves' (keys in the circles only) or 'pontos' (dots). */
export function detalheDa(escala) {
  const tamanho = escala * FONTE;
  return tamanho >= LEGIVEL_PX ? 'tudo' : tamanho >= CHAVES_PX ? 'chaves' : 'pontos';
}
