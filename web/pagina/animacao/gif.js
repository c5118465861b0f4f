/*
 * animacao/gif.js: an animated GIF, through gifenc. Its one palette is
 * made first, from a sample of the run's pictures (the page's colours and
 * the shades their edges blend into): 255 colours, and one more that
 * stands for "as in the frame before", so that each frame after the first
 * holds only what changed (the rest, transparent over the frame before,
 * packs into nothing). Each frame carries its own delay; the file loops.
 */

import { GIFEncoder, applyPalette, quantize } from 'gifenc';

const AMOSTRA = 7; // one pixel in this many goes into the palette's sample

/* The palette for a run, from the RGBA bytes of some of its pictures. */
export function paletaDe(imagens) {
  const pixels = imagens.reduce((soma, imagem) => soma + Math.ceil(imagem.length / 4 / AMOSTRA), 0);
  const amostra = new Uint8Array(pixels * 4);
  let k = 0;
  for (const imagem of imagens) {
    for (let i = 0; i < imagem.length; i += 4 * AMOSTRA) {
      amostra[k++] = imagem[i];
      amostra[k++] = imagem[i + 1];
      amostra[k++] = imagem[i + 2];
      amostra[k++] = 255;
    }
  }
  return quantize(amostra, 255);
}

/* A GIF of largura × altura in the palette paleta: quadro(rgba, ms) adds a
 * frame shown for ms milliseconds; fim() returns the file's bytes. */
export function criaGif(largura, altura, paleta) {
  const gif = GIFEncoder();
  const comoAntes = paleta.length;
  const cores = [...paleta, [255, 255, 255]];
  let antes = null;
  return {
    quadro(rgba, ms) {
      const indices = applyPalette(rgba, paleta);
      if (antes === null) {
        gif.writeFrame(indices, largura, altura, { palette: cores, delay: ms, repeat: 0 });
      } else {
        const mudou = indices.slice();
        for (let i = 0; i < mudou.length; i++) if (mudou[i] === antes[i]) mudou[i] = comoAntes;
        gif.writeFrame(mudou, largura, altura, {
          delay: ms,
          transparent: true,
          transparentIndex: comoAntes,
          dispose: 1,
        });
      }
      antes = indices;
    },
    fim() {
      gif.finish();
      return gif.bytes();
    },
  };
}
