/*
 * What the drawing decides without a browser: the sideways text drawing is
 * the module's own desenha_ArvAVL, and the highlight table picks the node a
 * step is about and names what the legend shows.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { descricao, desenhoDeitado } from '../../pagina/desenho/texto.js';
import { classesDestacadas, focoDe, idsDoPasso, itensDaLegenda } from '../../pagina/desenho/destaques.js';
import { daCopia, idDoFantasma, no } from '../../pagina/forma.js';
import { L, T } from '../../pagina/textos.js';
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
        semente = (Math.imul(semente, 1103515245) + 12345) >>> 0;
        const chave = (semente >>> 16) % 60;
        if (i % 4 === 3) arvore.remove(chave);
        else arvore.insere(chave);
      }
    } finally {
      arvore.libera();
    }
  });

  it('leaves out the factor of the nodes a task must not give away, as the picture does', () => {
    const forma = no(20, 1, no(10, 0), null);
    assert.equal(desenhoDeitado(forma), '20 H(1) fb(1)\n\\-- 10 H(0) fb(0)\n');
    assert.equal(desenhoDeitado(forma, new Set([20])), '20 H(1)\n\\-- 10 H(0) fb(0)\n');
    assert.equal(desenhoDeitado(null), '(arvore vazia)\n');
  });

  it('tells a step in words: its caption, then each node it marks, named by its kind', () => {
    const q = {
      titulo: L('RotacaoLL: 30'),
      explicacao: T('passo.inserir.busca'),
      destaque: { caminho: ['30', '20'], atual: '20', fantasma: idDoFantasma(25), sucessor: '25', girando: '30' },
    };
    assert.equal(
      descricao(q),
      'RotacaoLL: 30. A busca pelo lugar da chave começa na raiz. Destacados: caminho 30 → 20; ' +
        'nó do passo 20; girou 30; sucessor 25; nó antigo de 25, que sai.',
    );
    assert.equal(descricao({ titulo: L('x'), explicacao: L('y'), destaque: {} }), 'x. y Nenhum nó destacado.');
    assert.deepEqual(idsDoPasso({ caminho: ['1'], novo: '2' }).filter(Boolean), ['1', '2']);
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
