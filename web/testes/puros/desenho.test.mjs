/*
 * What the drawing decides without a browser: the sideways text drawing is
 * the module's own desenha_ArvAVL, and the highlight table picks the node a
 * step is about and names what the legend shows.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  arvoreEmPalavras,
  descricao,
  desenhoDeitado,
  marcasPorNo,
  nomeAoLado,
  nomeDoNo,
} from '../../pagina/desenho/texto.js';
import { classesDestacadas, focoDe, idsDoPasso, itensDaLegenda } from '../../pagina/desenho/destaques.js';
import { naFila, vizinho } from '../../pagina/desenho/entrada.js';
import { daCopia, idDoFantasma, no } from '../../pagina/forma.js';
import { L, T, Textos } from '../../pagina/textos.js';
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

  describe('names each node in words: key, height, factor and side, place, and what its highlights mean', () => {
    // Inserting 10 into 30 and 20, at the step that finds 30 unbalanced:
    // its stored height is still the old one.
    const forma = no(30, 1, no(20, 1, no(10, 0)), null);
    const destaque = { caminho: ['30', '20'], desbalanceado: '30' };
    const casos = [
      [
        'pt',
        '30',
        '30: altura 1, antiga, ainda não refeita, fb 2, mais alto à esquerda, raiz, no caminho das comparações, desbalanceado',
      ],
      ['pt', '20', '20: altura 1, fb 1, mais alto à esquerda, filho esquerdo de 30, no caminho das comparações'],
      ['pt', '10', '10: altura 0, fb 0, filho esquerdo de 20, folha'],
      [
        'en',
        '30',
        '30: height 1, old, not refreshed yet, balance 2, taller on the left, root, on the path of comparisons, unbalanced',
      ],
      ['en', '10', '10: height 0, balance 0, left child of 20, leaf'],
    ];
    for (const [idioma, id, nome] of casos) {
      it(`${idioma} ${id}`, () => {
        Textos.define(idioma);
        try {
          assert.equal(nomeDoNo(forma, id, destaque), nome);
        } finally {
          Textos.define(Textos.PADRAO);
        }
      });
    }

    it('on the right, hiding the factor a task asks for (the height then not yet refreshed), and a leaving husk', () => {
      const direita = no(10, 1, null, no(20, 0));
      assert.equal(nomeDoNo(direita, '10', {}), '10: altura 1, fb 1, mais alto à direita, raiz');
      const removendo = no(20, 1, no(10, 0), no(30, 1, no(20, 0, null, null, idDoFantasma(20)), null));
      assert.equal(
        nomeDoNo(removendo, '30', { girando: '30' }, new Set([30])),
        '30: altura 1, antiga, ainda não refeita, filho direito de 20, acabou de girar',
      );
      assert.equal(nomeDoNo(removendo, idDoFantasma(20), {}), 'nó antigo de 20, que sai');
      assert.equal(nomeDoNo(removendo, '99', {}), null);
      assert.equal(nomeDoNo(null, '30', {}), null);
    });

    it('names a node beside its parent as it names it looked up', () => {
      const forma = no(20, 2, no(10, 1, null, no(15, 0)), no(30, 0));
      const destaque = { caminho: ['20', '10'], novo: '15' };
      const marcas = marcasPorNo(destaque);
      const semFator = new Set([30]);
      for (const [n, pai] of [
        [forma, null],
        [forma.esq, forma],
        [forma.esq.dir, forma.esq],
        [forma.dir, forma],
      ]) {
        assert.equal(nomeAoLado(n, pai, marcas, semFator), nomeDoNo(forma, n.id, destaque, semFator));
      }
      assert.equal(
        nomeAoLado(forma.dir, forma, marcas, semFator),
        '30: altura 0, antiga, ainda não refeita, filho direito de 20, folha',
      );
    });

    it('lists the tree in reading order, each node with its children inside', () => {
      const lista = (itens) => itens.map((i) => [i.texto.split(':')[0], lista(i.filhos)]);
      const forma = no(20, 2, no(10, 1, null, no(15, 0)), no(30, 0));
      assert.deepEqual(lista(arvoreEmPalavras(forma, {})), [
        [
          '20',
          [
            ['10', [['15', []]]],
            ['30', []],
          ],
        ],
      ]);
      assert.equal(
        arvoreEmPalavras(forma, { novo: '15' })[0].filhos[0].filhos[0].texto,
        '15: altura 0, fb 0, filho direito de 10, folha, novo',
      );
      assert.equal(
        arvoreEmPalavras(forma, {})[0].filhos[0].texto,
        '10: altura 1, fb 1, mais alto à direita, filho esquerdo de 20',
      );
      assert.deepEqual(arvoreEmPalavras(null, {}), []);
    });

    it("holds a large tree's closed subtrees as one item and one line each, as its picture's triangles", () => {
      const forma = no(4, 2, no(2, 1, no(1, 0), no(3, 0)), no(6, 1, no(5, 0), no(7, 0)));
      const itens = arvoreEmPalavras(forma, {}, new Set(), true, new Set(['2']));
      assert.deepEqual(
        [itens[0], ...itens[0].filhos].map(({ id, texto, fechada }) => [id, texto, fechada]),
        [
          ['4', '4: altura 2, fb 0, raiz', false],
          ['2', 'subárvore de 2: 3 nós, H(1), fechada como no desenho', true],
          ['6', '6: altura 1, fb 0, filho direito de 4', false],
        ],
      );
      assert.deepEqual(itens[0].filhos[0].filhos, []);
      assert.equal(itens[0].filhos[1].filhos.length, 2);
      assert.equal(
        desenhoDeitado(forma, new Set(), new Set(['6'])),
        '/-- 6 H(1) fb(0) [subárvore fechada: 3 nós]\n4 H(2) fb(0)\n|   /-- 3 H(0) fb(0)\n\\-- 2 H(1) fb(0)\n    \\-- 1 H(0) fb(0)\n',
      );
    });
  });

  it('goes from node to node by the arrows: key order, parent, a child, with Shift the child of that side; Home and End to the ends', () => {
    const forma = no(20, 2, no(10, 1, no(5, 0), no(15, 0)), no(30, 1, null, no(40, 0)));
    const casos = [
      ['10', 'ArrowUp', '20'],
      ['20', 'ArrowUp', null],
      ['20', 'ArrowDown', '10'],
      ['30', 'ArrowDown', '40'],
      ['5', 'ArrowDown', null],
      ['15', 'ArrowRight', '20'],
      ['20', 'ArrowLeft', '15'],
      ['40', 'ArrowRight', null],
      ['10', 'ArrowLeft', '5', { shift: true }],
      ['10', 'ArrowRight', '15', { shift: true }],
      ['30', 'ArrowLeft', null, { shift: true }],
      ['20', 'ArrowRight', '30', { shift: true }],
      // A triangle stands for its whole subtree: nothing below it.
      ['10', 'ArrowDown', null, { inteira: true }],
      ['10', 'ArrowRight', '20', { inteira: true }],
      ['10', 'ArrowLeft', null, { inteira: true, shift: true }],
      ['15', 'Home', '5'],
      ['15', 'End', '40'],
      ['40', 'End', '40'],
      ['10', 'Enter', undefined],
      ['99', 'ArrowUp', undefined],
    ];
    for (const [id, tecla, esperado, { inteira = false, shift = false } = {}] of casos) {
      assert.equal(vizinho(forma, id, tecla, inteira, shift), esperado, `${id} ${shift ? 'Shift+' : ''}${tecla}`);
    }
  });

  it('goes along a row that is one Tab stop by the arrows, round from its ends, and to its ends by Home and End', () => {
    const casos = [
      ['ArrowRight', 0, 1],
      ['ArrowDown', 3, 4],
      ['ArrowRight', 4, 0],
      ['ArrowLeft', 0, 4],
      ['ArrowUp', 2, 1],
      ['Home', 3, 0],
      ['End', 1, 4],
      ['Enter', 2, undefined],
    ];
    for (const [tecla, de, para] of casos) assert.equal(naFila(tecla, de, 5), para, `${tecla} from ${de}`);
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
