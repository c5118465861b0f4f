/*
 * The tree's shape: made from the module's pre-order copy, walked, changed
 * without touching what was there, and compared with the module's tree,
 * each difference named.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  comAltura,
  comFilho,
  confere,
  confereParte,
  daCopia,
  Divergencia,
  divergenciaDe,
  emOrdem,
  fatorDe,
  alturaDe,
  idDoFantasma,
  no,
  parteNova,
  preOrdem,
  proximaSerie,
} from '../../pagina/forma.js';
import { Textos } from '../../pagina/textos.js';

/* A pre-order copy as the module's bridge gives it, from "k:h" words. */
function copia(texto) {
  const palavras = texto === '' ? [] : texto.split(' ').map((p) => p.split(':').map(Number));
  return { total: palavras.length, chaves: palavras.map(([k]) => k), alturas: palavras.map(([, a]) => a) };
}

//      20
//     /  \
//   10    30
//           \
//            40
const ARVORE = '20:2 10:0 30:1 40:0';

describe('the shape', () => {
  it("is read from the module's pre-order copy and walked in both orders", () => {
    for (const texto of ['', '5:0', '10:1 5:0', ARVORE, '50:3 30:2 20:1 10:0 40:0 70:1 60:0']) {
      const forma = daCopia(copia(texto));
      assert.equal(preOrdem(forma), texto);
      const chaves = emOrdem(forma).map((n) => n.chave);
      assert.deepEqual(
        chaves,
        [...chaves].sort((a, b) => a - b),
      );
    }
    const forma = daCopia(copia(ARVORE));
    assert.deepEqual([forma.tamanho, forma.profundidade, forma.dir.tamanho], [4, 2, 2]);
    assert.deepEqual([forma.esq.profundidade, no(1, 0, null, no(2, 0)).profundidade], [0, 1]);
    // Only the husk of a two-children removal is one.
    assert.deepEqual([no(7, 0, null, null, idDoFantasma(7)).fantasma, no(7, 0).fantasma], [true, false]);
    assert.equal(no(7, 0, null, null, `x${idDoFantasma(7)}`).fantasma, false);
  });

  it('counts heights in edges, a leaf 0 and an empty tree -1, and the factor from them', () => {
    const forma = daCopia(copia(ARVORE));
    assert.deepEqual([alturaDe(null), alturaDe(forma.esq), alturaDe(forma)], [-1, 0, 2]);
    assert.deepEqual([fatorDe(forma), fatorDe(forma.dir), fatorDe(forma.esq)], [1, 1, 0]);
  });

  it('tells a difference from the module apart from a fault of its own, which goes on up', () => {
    assert.equal(
      divergenciaDe(() => {}),
      null,
    );
    assert.deepEqual(
      divergenciaDe(() => {
        throw new Divergencia('divergencia.fator', { chave: 1, fb: 2 });
      }),
      { k: 'divergencia.fator', p: { chave: 1, fb: 2 } },
    );
    assert.throws(
      () =>
        divergenciaDe(() => {
          throw new TypeError('a fault of the page');
        }),
      TypeError,
    );
  });

  it('is never changed: a changed node is a new one, sharing the subtrees it keeps', () => {
    const forma = daCopia(copia(ARVORE));
    const outra = comFilho(forma, 'esq', no(5, 0));
    assert.equal(preOrdem(forma), ARVORE);
    assert.equal(preOrdem(outra), '20:2 5:0 30:1 40:0');
    assert.equal(outra.dir, forma.dir);
    assert.equal(comAltura(forma, 2), forma);
    assert.equal(comAltura(forma, 3).altura, 3);
    assert.equal(forma.altura, 2);
  });

  it("agrees with the module's copy only when keys, places and stored heights are all the same", () => {
    const forma = daCopia(copia(ARVORE));
    assert.equal(confere(forma, copia(ARVORE)), null);
    assert.equal(confere(null, copia('')), null);
    const casos = [
      ['20:1 10:0 30:1 40:0', 'divergencia.altura'], // the module's own heights are wrong
      ['20:2 10:0 30:1 40:0 50:0', 'divergencia.soNoModulo'],
      ['20:2 10:0 30:1', 'divergencia.soNaRepeticao'],
      ['20:2 10:1 5:0 30:1 40:0', 'divergencia.soNoModulo'],
      ['20:2 10:0 35:1 40:0', 'divergencia.outraChave'],
      ['20:2 10:0 30:1 50:0', 'divergencia.outraChave'],
      ['30:2 20:1 10:0', 'divergencia.outraChave'],
      ['20:2 10:0 30:1 25:0', 'divergencia.soNoModulo'],
      ['20:2 10:0 30:1 40:0 5:0', 'divergencia.preOrdemFora'], // not a search tree's pre-order
      ['20:2 10:0 10:0', 'divergencia.preOrdemFora'],
      ['20:2 10:0 30:1 20:0', 'divergencia.preOrdemFora'], // a key again, right of itself
      ['20:3 10:2 15:1 20:0', 'divergencia.preOrdemFora'], // a key again, below its left child
    ];
    for (const [texto, chave] of casos) {
      const erro = confere(forma, copia(texto));
      assert.equal(erro.k, chave, texto);
      // Each difference is said in words, with where it is, in both languages.
      for (const idioma of ['pt', 'en']) {
        Textos.define(idioma);
        assert.doesNotMatch(Textos.valor(erro), /undefined|NaN|\[object/, texto);
      }
      Textos.define('pt');
    }
    assert.match(Textos.valor(confere(forma, copia('20:2 10:0 30:1 50:0'))), /50.*40|40.*50/);
  });

  it('names a stale stored height, and a module tree out of balance', () => {
    const velha = comAltura(daCopia(copia(ARVORE)), 1);
    assert.deepEqual(confere(velha, copia(ARVORE)), {
      k: 'divergencia.alturaRepetida',
      p: { chave: 20, modulo: 2, replay: 1 },
    });
    // A wrong stored height that the replay repeats is still the module's fault.
    const errada = '20:1 10:0 30:1 40:0';
    assert.equal(confere(daCopia(copia(errada)), copia(errada)).k, 'divergencia.altura');
    const torta = daCopia(copia('10:2 20:1 30:0'));
    assert.deepEqual(confere(torta, copia('10:2 20:1 30:0')), {
      k: 'divergencia.fator',
      p: { chave: 10, fb: 2 },
    });
  });

  it('gives the part of a shape made since a moment: its new nodes entered, their old children not', () => {
    const velha = no(2, 1, no(1, 0), no(3, 0));
    const desde = proximaSerie();
    // 4 hung below 3: a new leaf, a new 3 and a new root; 1 is old.
    const nova = comAltura(comFilho(velha, 'dir', no(3, 1, null, no(4, 0))), 2);
    assert.deepEqual(parteNova(nova, desde), [2, 2, 3, 3, 1, 0, 0, 0, 3, 1, 2, 2, 4, 0, 0, 0]);
    // A shape with nothing new: the root alone, not entered.
    assert.deepEqual(parteNova(velha, proximaSerie()), [2, 1, 3, 0]);
    assert.deepEqual(parteNova(null, desde), []);
    // The first node made is new, children and all.
    const antes = proximaSerie();
    assert.deepEqual(parteNova(no(2, 1, velha.esq, velha.dir), antes), [2, 1, 3, 3, 1, 0, 0, 0, 3, 0, 0, 0]);
    // A new node whose stored height is not its true height, or out of
    // balance, can be no tree of the module's.
    const agora = proximaSerie();
    assert.equal(parteNova(no(2, 2, velha.esq, velha.dir), agora), null);
    const depois = proximaSerie();
    assert.equal(parteNova(no(5, 2, no(3, 1, no(1, 0))), depois), null);
  });

  it("agrees with the module's partial copy only when every node reached is the part's own", () => {
    // The part of 2(1 3(4)) above: each node's key, height and children.
    const parte = [2, 2, 3, 3, 1, 0, 0, 0, 3, 1, 2, 2, 4, 0, 0, 0];
    const copia = (chaves, alturas, filhos) => (guia) => {
      assert.deepEqual([...guia], [3, 0, 2, 0]);
      return { total: chaves.length, chaves, alturas, filhos };
    };
    assert.equal(confereParte(parte, copia([2, 1, 3, 4], [2, 0, 1, 0], [3, 0, 2, 0])), true);
    const casos = [
      ['a node less', [2, 1, 3], [2, 0, 1], [3, 0, 2]],
      ['another key', [2, 1, 3, 5], [2, 0, 1, 0], [3, 0, 2, 0]],
      ['another height', [2, 1, 3, 4], [2, 0, 1, 1], [3, 0, 2, 0]],
      ['other children', [2, 1, 3, 4], [2, 0, 1, 0], [3, 0, 1, 0]],
    ];
    for (const [nome, ...listas] of casos) assert.equal(confereParte(parte, copia(...listas)), false, nome);
  });
});
