/*
 * What the drawing decides without a browser: the sideways text drawing is
 * the module's own desenha_ArvAVL, and the highlight table picks the node a
 * step is about and names what the legend shows.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { desenhoDeitado } from '../../pagina/desenho/texto.js';
import { classesDestacadas, focoDe, itensDaLegenda } from '../../pagina/desenho/destaques.js';
import { daCopia } from '../../pagina/forma.js';
import { modulo } from './apoio.mjs';

let ModuloAVL;
before(async () => {
  ModuloAVL = await modulo();
});

describe('the drawing', () => {
  it("draws a tree sideways exactly as the module's desenha_ArvAVL prints it", () => {
    const arvore = new ModuloAVL.Arvore();
    try {
      let semente = 7;
      for (let i = 0; i < 120; i++) {
        assert.equal(desenhoDeitado(daCopia(arvore.copiaPreOrdem())), arvore.desenha(), `after ${i} actions`);
        semente = (semente * 1103515245 + 12345) % 2147483648;
        const chave = semente % 60;
        if (i % 4 === 3) arvore.remove(chave);
        else arvore.insere(chave);
      }
    } finally {
      arvore.libera();
    }
  });

  it("takes as the step's focus the highlight of highest precedence among the nodes drawn, else the path's end", () => {
    const destaque = { caminho: ['20', '10'], atual: '10', girando: '30', sucessor: '25' };
    const todos = () => true;
    assert.equal(focoDe(destaque, todos), '30');
    assert.equal(
      focoDe(destaque, (id) => id !== '30'),
      '25',
    );
    assert.equal(focoDe({ caminho: ['20', '10'] }, todos), '10');
    assert.equal(focoDe({}, todos), null);
    assert.equal(classesDestacadas(destaque).get('10'), ' caminho atual');
  });

  it('gives the legend one item a colour drawn and one a sign, each with its text', () => {
    const itens = itensDaLegenda();
    assert.deepEqual(
      itens.map((i) => i.classe),
      ['caminho', 'atual', 'novo', 'desbalanceado', 'girando', 'sucessor', 'fantasma', 'seta', 'seta velha'],
    );
    assert.deepEqual(
      itens.filter((i) => i.marca !== null).map((i) => i.marca),
      ['◂▸', 'H*'],
    );
  });
});
