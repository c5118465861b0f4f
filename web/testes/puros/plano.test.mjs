/*
 * Where the picture puts each node, without a browser: key order across,
 * depth down, the picture's margins the same on every side; a large tree's
 * top levels with triangles below, opened where asked and where a step's
 * nodes are; and the path from the root to any node, its husk included.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  BAIXO_DO_ROTULO,
  COLUNA,
  FONTE,
  LINHA_1,
  LINHA_2,
  RAIO,
  TRIANGULO,
  alturasDaAresta,
  caminhoAte,
  centroDoTriangulo,
  medidas,
  planoResumido,
  xDe,
  yDe,
} from '../../pagina/desenho/plano.js';
import { daCopia, emOrdem, idDoFantasma, no } from '../../pagina/forma.js';
import { modulo } from './apoio.mjs';

let ModuloAVL;
before(async () => {
  ModuloAVL = await modulo();
});

/* The module's tree of chaves, as a shape. */
function formaDe(chaves) {
  const arvore = new ModuloAVL.Arvore();
  try {
    for (const k of chaves) arvore.insere(k);
    return daCopia(arvore.copiaPreOrdem());
  } finally {
    arvore.libera();
  }
}

/* Each node's depth, by key. */
function profundidades(forma, nivel = 0, d = new Map()) {
  if (forma === null) return d;
  d.set(forma.chave, nivel);
  profundidades(forma.esq, nivel + 1, d);
  profundidades(forma.dir, nivel + 1, d);
  return d;
}

/* The gaps between what is drawn and the picture's four sides. */
function margens(colunas, niveis, m) {
  const [esquerda, topo] = [xDe(0) - RAIO, yDe(0) - RAIO];
  const direita = m.largura - (xDe(colunas - 1) + RAIO);
  const baixo = m.altura - (yDe(niveis - 1) + BAIXO_DO_ROTULO);
  return [esquerda, direita, topo, baixo];
}

describe("the picture's plan", () => {
  it('puts nodes in key order across and by depth down, with the same margin on every side', () => {
    for (const chaves of [[5], [2, 1, 3], [10, 20, 30, 40, 50, 25, 5]]) {
      const forma = formaDe(chaves);
      const ordem = emOrdem(forma).map((n) => n.chave);
      assert.deepEqual(
        ordem,
        [...chaves].sort((a, b) => a - b),
      );
      const niveis = Math.max(...profundidades(forma).values()) + 1;
      const [e, d, t, b] = margens(ordem.length, niveis, medidas(forma));
      assert.ok(e > 0, chaves);
      assert.deepEqual([d, t, b], [e, e, e], `${chaves}`);
    }
    assert.equal(xDe(1) - xDe(0), COLUNA);
    // A node's two label lines lie below its circle, one under the other,
    // and its edges start below them: no edge crosses a label.
    assert.ok(LINHA_1 - FONTE * 0.8 > RAIO);
    assert.ok(LINHA_2 - LINHA_1 >= FONTE);
    assert.ok(BAIXO_DO_ROTULO > LINHA_2 + FONTE * 0.2);
    assert.ok(yDe(1) - yDe(0) > BAIXO_DO_ROTULO + RAIO);
    // An empty tree still has room for its first node.
    assert.deepEqual(medidas(null), medidas(no(1, 0)));
    // Edges run from below the parent's labels to the child's circle, or
    // centre to centre when no labels are drawn.
    const [p, f] = [{ y: 100 }, { y: 210 }];
    assert.deepEqual(alturasDaAresta(p, f, true), [100 + BAIXO_DO_ROTULO, 210 - RAIO]);
    assert.deepEqual(alturasDaAresta(p, f, false), [100, 210]);
  });

  it("draws a large tree's top levels and each deeper subtree as a triangle, in key order", () => {
    const forma = formaDe(Array.from({ length: 5000 }, (_, i) => i));
    const d = profundidades(forma);
    const plano = planoResumido(forma, new Set(), new Set());
    assert.deepEqual([...new Set(plano.nos.map((p) => p.nivel))].sort(), [0, 1, 2]);
    assert.ok(plano.nos.every((p) => d.get(p.n.chave) === p.nivel));
    assert.equal(plano.triangulos.length, 8);
    assert.ok(plano.triangulos.every((t) => t.nivel === 3 && t.pai === (caminhoAte(forma, t.n.id).at(-2) || {}).id));
    // Every key is a node drawn or inside a triangle, columns in key order.
    const pedacos = [...plano.nos.map((p) => [p.ordem, 1, p.n]), ...plano.triangulos.map((t) => [t.inicio, 2, t.n])];
    pedacos.sort((a, b) => a[0] - b[0]);
    let coluna = 0;
    let menor = -Infinity;
    for (const [inicio, largura, n] of pedacos) {
      assert.equal(inicio, coluna);
      const chaves = largura === 1 ? [n.chave] : emOrdem(n).map((m) => m.chave);
      assert.ok(chaves[0] > menor);
      menor = chaves[chaves.length - 1];
      coluna += largura === 1 ? 1 : TRIANGULO;
    }
    assert.equal(
      pedacos.reduce((s, [, largura, n]) => s + (largura === 1 ? 1 : n.tamanho), 0),
      5000,
    );
    const [e, dir, t, b] = margens(coluna, 4, plano.medidas);
    assert.deepEqual([dir, t, b], [e, e, e]);
    const [x, y] = centroDoTriangulo(plano.triangulos[0]);
    assert.deepEqual([x, y], [(xDe(0) + xDe(1)) / 2, yDe(3)]);
  });

  it('opens a triangle three levels down, draws a small subtree whole, and always the nodes a step is about', () => {
    const forma = formaDe(Array.from({ length: 5000 }, (_, i) => i));
    const [primeiro] = planoResumido(forma, new Set(), new Set()).triangulos;
    const aberto = planoResumido(forma, new Set([primeiro.n.id]), new Set());
    const abaixo = aberto.nos.filter((p) => p.nivel >= 3).map((p) => p.nivel);
    assert.deepEqual([...new Set(abaixo)].sort(), [3, 4, 5]);
    assert.equal(aberto.triangulos.length, 7 + 8);
    // The deepest key, and the path to it, drawn whatever the levels.
    const fundo = emOrdem(forma)[0];
    const mostrar = new Set(caminhoAte(forma, fundo.id).map((n) => n.id));
    const comPasso = planoResumido(forma, new Set(), mostrar);
    assert.ok([...mostrar].every((id) => comPasso.nos.some((p) => p.n.id === id)));
    // A subtree of at most three nodes is never a triangle.
    // (6, with 3 and 9 below it, is one of exactly three, three levels down.)
    const pequena = formaDe([50, 25, 75, 12, 37, 62, 87, 6, 18, 30, 40, 55, 70, 80, 90, 3, 9]);
    assert.equal(planoResumido(pequena, new Set(), new Set()).triangulos.length, 0);
  });

  it('finds the path from the root to a node, and to the husk a two-children removal leaves', () => {
    // 20 moved up into the root's place: the husk of its old node is in the
    // root's right subtree, with the same key.
    // Its old right child, 25, still hangs from it.
    const casca = no(20, 1, null, no(25, 0), idDoFantasma(20));
    const forma = no(20, 3, no(10, 0), no(30, 2, casca, no(40, 0)));
    assert.deepEqual(
      caminhoAte(forma, '40').map((n) => n.chave),
      [20, 30, 40],
    );
    assert.deepEqual(
      caminhoAte(forma, idDoFantasma(20)).map((n) => n.id),
      ['20', '30', idDoFantasma(20)],
    );
    assert.deepEqual(
      caminhoAte(forma, '10').map((n) => n.chave),
      [20, 10],
    );
    assert.deepEqual(
      caminhoAte(forma, '25').map((n) => n.id),
      ['20', '30', idDoFantasma(20), '25'],
    );
    assert.equal(caminhoAte(forma, '35'), null);
  });
});
