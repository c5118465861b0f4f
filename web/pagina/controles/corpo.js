/*
 * controles/corpo.js: what the open mode allows, written on the body from
 * here alone, for the styles and the scripts to read (never the mode's
 * name):
 *
 *   data-operacoes  sim: the learner's own operations, undo and redo
 *   data-reproducao sim: the playback bar
 *   data-licao      sim: a lesson's stops, and presenting
 *   data-proprio    sim: a section of the mode's own is the whole page (the
 *                   sections that can be, marked data-proprio in the page,
 *                   are hidden but for the open mode's)
 *
 * A mode's permite says them (see modos.js).
 */

import { MODOS } from '../modos.js';

const simOuNao = (v) => (v ? 'sim' : 'nao');

export function ligaCorpo(painel) {
  const proprios = MODOS.map((m) => m.permite.proprio).filter(Boolean);
  painel.estado.observa((_, mudou) => {
    if (!mudou.has('modo')) return;
    const { permite } = painel.aberto();
    const corpo = document.body.dataset;
    corpo.operacoes = simOuNao(permite.operacoes);
    corpo.reproducao = simOuNao(permite.reproducao);
    corpo.licao = simOuNao(permite.licao);
    corpo.proprio = simOuNao(permite.proprio);
    for (const id of proprios) document.getElementById(id).hidden = id !== permite.proprio;
  });
  return {};
}
