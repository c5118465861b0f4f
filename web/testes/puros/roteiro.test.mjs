/*
 * An exported animation's timing and its file's name.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { imagensDoPasso, nomeDoArquivo, quadrosPorPasso } from '../../pagina/animacao/roteiro.js';
import { Textos } from '../../pagina/textos.js';

describe("an exported animation's timing", () => {
  it('holds every step for the hold chosen, a step that moves gliding in its first frames as the page does', () => {
    const casos = [
      // [hold ms, fps, glides, expected pictures as t:frames]
      [1500, 20, true, 15, 15],
      [1500, 20, false, 0, 30],
      [1000, 10, true, 7, 3],
      [3000, 25, true, 19, 56],
      // A short hold glides for most of it, and still holds at the end.
      [500, 10, true, 4, 1],
      [500, 25, true, 9, 4],
    ];
    for (const [segura, fps, desliza, deslize, fim] of casos) {
      const imagens = imagensDoPasso(desliza, { segura, fps });
      const nome = `${segura} ms at ${fps} fps`;
      assert.equal(imagens.length, deslize + 1, nome);
      assert.equal(
        imagens.reduce((soma, i) => soma + i.quadros, 0),
        quadrosPorPasso({ segura, fps }),
        nome,
      );
      assert.equal(quadrosPorPasso({ segura, fps }), Math.round((segura * fps) / 1000), nome);
      assert.deepEqual(imagens[imagens.length - 1], { t: 1, quadros: fim }, nome);
      // The glide's pictures are a frame each, evenly on the way.
      imagens.slice(0, -1).forEach((imagem, i) => assert.deepEqual(imagem, { t: (i + 1) / (deslize + 1), quadros: 1 }));
    }
    // A hold of less than a frame is still one, and a hold of one frame
    // has no glide.
    assert.deepEqual(imagensDoPasso(true, { segura: 20, fps: 10 }), [{ t: 1, quadros: 1 }]);
    assert.deepEqual(imagensDoPasso(true, { segura: 100, fps: 10 }), [{ t: 1, quadros: 1 }]);
  });
});

describe("an exported animation's file name", () => {
  it('names the file after the actions it shows, in the page’s language', () => {
    const acoes = (tipo, ...chaves) => chaves.map((chave) => ({ tipo, chave }));
    const casos = [
      [acoes('insere', 1, 2, 3, 4, 5, 6, 7, 8, 9), 'avl-insere-1-a-9.gif', 'avl-insert-1-to-9.gif'],
      [acoes('insere', 3, 1, 2), 'avl-insere-3-1-2.gif', 'avl-insert-3-1-2.gif'],
      [acoes('remove', 20, 19, 18), 'avl-remove-20-a-18.gif', 'avl-remove-20-to-18.gif'],
      [acoes('insere', -3, 0), 'avl-insere-menos-3-0.gif', 'avl-insert-minus-3-0.gif'],
      // Not runs: two in a row, a step of two, a break.
      [acoes('insere', 4, 5), 'avl-insere-4-5.gif', 'avl-insert-4-5.gif'],
      [acoes('insere', 2, 4, 6), 'avl-insere-2-4-6.gif', 'avl-insert-2-4-6.gif'],
      [acoes('remove', 1, 2, 4), 'avl-remove-1-2-4.gif', 'avl-remove-1-2-4.gif'],
      [acoes('insere', 8, 3, 11, 40), 'avl-insere-8-3-11-40.gif', 'avl-insert-8-3-11-40.gif'],
      [acoes('limpa', 0, 0), 'avl-limpa-limpa.gif', 'avl-clear-clear.gif'],
      [acoes('insere', 8, 3, 11, 40, 2), 'avl-insere-5-chaves.gif', 'avl-insert-5-keys.gif'],
      [
        [...acoes('limpa', 0), ...acoes('insere', 1, 2, 3), ...acoes('consulta', 2)],
        'avl-limpa-insere-1-a-3-busca-2.gif',
        'avl-clear-insert-1-to-3-find-2.gif',
      ],
      [
        [...acoes('insere', 1), ...acoes('remove', 1), ...acoes('insere', 2), ...acoes('remove', 2)],
        'avl-insere-1-remove-1-insere-2-etc.gif',
        'avl-insert-1-remove-1-insert-2-etc.gif',
      ],
      [[], 'avl-inicio.gif', 'avl-start.gif'],
    ];
    for (const [lista, pt, en] of casos) {
      for (const [idioma, esperado] of [
        ['pt', pt],
        ['en', en],
      ]) {
        Textos.define(idioma);
        assert.equal(
          nomeDoArquivo(lista, 'gif', (k) => Textos.t(`arquivo.${k}`)),
          esperado,
        );
      }
    }
    Textos.define('pt');
  });
});
