/*
 * The picture's view as numbers: the fit, the zoom that keeps its point and
 * its bounds, the pan, the view moved back over the tree, the level of
 * detail.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  ajustada,
  comAlgo,
  comZoom,
  deslocada,
  dentro,
  detalheDa,
  escalaDe,
  escalaDoAjuste,
  fracaoDe,
} from '../../pagina/desenho/visao.js';

const CAIXA = { w: 800, h: 600 };
const perto = (a, b) => Math.abs(a - b) < 1e-9;

describe("the picture's view", () => {
  it('fits the whole picture, centred in the room below the buttons, never larger than 1.4', () => {
    const medidas = { largura: 1600, altura: 500 };
    const v = ajustada(CAIXA, medidas, 40);
    assert.ok(perto(escalaDe(CAIXA, v), 0.5));
    assert.ok(perto(v.x + v.w / 2, 800));
    // The view has the frame's shape and holds the whole picture.
    assert.ok(perto(v.w / v.h, CAIXA.w / CAIXA.h));
    assert.ok(v.x <= 0 && v.x + v.w >= medidas.largura && v.y <= 0 && v.y + v.h >= medidas.altura);
    // Below the band: the picture's top lies 40 px down the frame.
    assert.ok(perto((0 - v.y) * 0.5 - (600 - 40 - 500 * 0.5) / 2, 40));
    assert.equal(escalaDoAjuste(CAIXA, { largura: 10, altura: 10 }, 0), 1.4);
  });

  it('zooms keeping the point it aims at where it is, between the fit and a close reading', () => {
    const v = { x: 0, y: 0, w: 800, h: 600 };
    const alvo = [200, 150];
    const nova = comZoom(v, CAIXA, 0.5, 2, alvo);
    assert.ok(perto(escalaDe(CAIXA, nova), 2));
    assert.ok(perto((alvo[0] - nova.x) / nova.w, (alvo[0] - v.x) / v.w));
    assert.ok(perto((alvo[1] - nova.y) / nova.h, (alvo[1] - v.y) / v.h));
    assert.ok(perto(escalaDe(CAIXA, comZoom(v, CAIXA, 0.5, 100, alvo)), 6));
    assert.ok(perto(escalaDe(CAIXA, comZoom(v, CAIXA, 0.5, 0.01, alvo)), 0.5));
    assert.equal(comZoom({ x: 0, y: 0, w: 1600, h: 1200 }, CAIXA, 0.5, 0.5, alvo), null);
  });

  it('pans by fractions of the view, its centre kept over the picture and over something drawn', () => {
    const v = { x: 0, y: 0, w: 100, h: 100 };
    assert.deepEqual(deslocada(v, 0.5, -0.1), { x: 50, y: -10, w: 100, h: 100 });
    assert.deepEqual(dentro({ x: 900, y: -500, w: 100, h: 100 }, { largura: 400, altura: 300 }), {
      x: 350,
      y: -50,
      w: 100,
      h: 100,
    });
    const lugares = [
      [10, 10],
      [300, 300],
    ];
    assert.equal(comAlgo(v, lugares, 21), v);
    // A view already over the picture stays where it is.
    assert.deepEqual(dentro({ x: 100, y: 50, w: 100, h: 100 }, { largura: 400, altura: 300 }), {
      x: 100,
      y: 50,
      w: 100,
      h: 100,
    });
    // A place whose reach just touches the view's edge is in view.
    const borda = { x: 0, y: 0, w: 100, h: 100 };
    assert.equal(comAlgo(borda, [[50, 121]], 21), borda);
    assert.equal(comAlgo(borda, [[121, 50]], 21), borda);
    assert.deepEqual(comAlgo({ x: 260, y: 200, w: 50, h: 50 }, lugares, 21), { x: 275, y: 275, w: 50, h: 50 });
  });

  it('shows labels, then keys alone, then dots, as the picture gets smaller', () => {
    assert.deepEqual([1, 0.4, 0.2].map(detalheDa), ['tudo', 'chaves', 'pontos']);
    // At the thresholds themselves (labels of 8.5 and 5.5 px), the more detailed.
    assert.deepEqual([8.5 / 20, 5.5 / 20].map(detalheDa), ['tudo', 'chaves']);
  });

  it('keeps every rule in a frame and a picture of any shape, off the origin', () => {
    const caixa = { w: 300, h: 900 };
    // The narrower side rules the scale: here the width.
    assert.ok(perto(escalaDe(caixa, { x: 7, y: 9, w: 150, h: 150 }), 2));
    assert.ok(perto(escalaDe({ w: 900, h: 300 }, { x: 7, y: 9, w: 150, h: 150 }), 2));
    // A tall picture fits by its height below the band, centred across.
    const medidas = { largura: 100, altura: 2000 };
    const v = ajustada({ w: 800, h: 600 }, medidas, 100);
    assert.ok(perto(escalaDe({ w: 800, h: 600 }, v), 0.25));
    assert.ok(perto(v.x + v.w / 2, 50));
    assert.ok(perto(v.y * -0.25, 100));
    // A view off the picture comes back with its centre on the nearest edge.
    assert.deepEqual(dentro({ x: -300, y: 5000, w: 40, h: 60 }, { largura: 400, altura: 300 }), {
      x: -20,
      y: 270,
      w: 40,
      h: 60,
    });
    // A place exactly at the view's reach counts as shown; one past it does not.
    const vista = { x: 100, y: 100, w: 100, h: 100 };
    assert.equal(comAlgo(vista, [[221, 150]], 21), vista);
    assert.deepEqual(
      comAlgo(
        vista,
        [
          [222, 150],
          [400, 400],
        ],
        21,
      ),
      { x: 172, y: 100, w: 100, h: 100 },
    );
    assert.equal(comAlgo(vista, [], 21), vista);
    assert.deepEqual(fracaoDe({ x: 10, y: 20, w: 100, h: 50 }, 60, 45), [0.5, 0.5]);
  });
});
