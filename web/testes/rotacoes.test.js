/*
 * Each rotation case on insertion and on removal, step by step: the
 * captions (a rotation's is the module's trace line), the highlights, and
 * the final picture. Written by hand from the rules of the AVL tree.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, figura, passosDaUltimaAcao, fim } = require('./pagina.js');

const TRES = ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)'];

/* link: the session; fecho: the explanation of its last action's closing
 * step; titulos: every caption title of that action, the climb back up
 * included; giros: [trace line, explanation, node turned] of each rotation
 * step, in order (a first rotation says why its case, then the turn; the
 * second of a double, the turn); desbalanceado: the node marked before
 * turning; final: the picture. Each caption is written out whole, as the
 * learner reads it. */
const CASOS = [
  {
    nome: 'insertion, left-left',
    link: 'i:30,20,10',
    fecho: 'Uma rotação simples LL: RotacaoLL: 30.',
    titulos: [
      'Inserir 10',
      '10 < 30',
      '10 < 20',
      'Novo nó 10',
      '20: altura 0 → 1',
      'Nó 30 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoLL: 30',
      'A rotação põe 20 no topo: a subida para',
      '10 inserido',
    ],
    giros: [
      [
        'RotacaoLL: 30',
        'A chave 10 entrou do lado de fora do filho 20 (à esquerda dele): caso LL, uma rotação simples. Gira 30 à direita: o filho esquerdo sobe e 30 desce à direita.',
        '30',
      ],
    ],
    desbalanceado: '30',
    final: TRES,
  },
  {
    nome: 'insertion, right-right',
    link: 'i:10,20,30',
    fecho: 'Uma rotação simples RR: RotacaoRR: 10.',
    titulos: [
      'Inserir 30',
      '30 > 10',
      '30 > 20',
      'Novo nó 30',
      '20: altura 0 → 1',
      'Nó 10 desbalanceado: fb(2), mais alto à direita',
      'RotacaoRR: 10',
      'A rotação põe 20 no topo: a subida para',
      '30 inserido',
    ],
    giros: [
      [
        'RotacaoRR: 10',
        'A chave 30 entrou do lado de fora do filho 20 (à direita dele): caso RR, uma rotação simples. Gira 10 à esquerda: o filho direito sobe e 10 desce à esquerda.',
        '10',
      ],
    ],
    desbalanceado: '10',
    final: TRES,
  },
  {
    nome: 'insertion, left-right',
    link: 'i:30,10,20',
    fecho: 'Uma rotação dupla LR: RotacaoRR: 10, depois RotacaoLL: 30.',
    titulos: [
      'Inserir 20',
      '20 < 30',
      '20 > 10',
      'Novo nó 20',
      '10: altura 0 → 1',
      'Nó 30 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoRR: 10',
      'RotacaoLL: 30',
      'A rotação põe 20 no topo: a subida para',
      '20 inserido',
    ],
    giros: [
      [
        'RotacaoRR: 10',
        'A chave 20 entrou do lado de dentro do filho 10, o da esquerda: caso LR, uma rotação dupla. 1ª rotação do caso LR (RR e depois LL): gira à esquerda o filho esquerdo 10; o neto sobe e o caso vira LL. O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoRR gira um nó à esquerda, RotacaoLL à direita; por isso o caso LR imprime RotacaoRR: 10 e depois RotacaoLL no nó desbalanceado.',
        '10',
      ],
      ['RotacaoLL: 30', '2ª rotação do caso LR (RR e depois LL): gira 30 à direita; o neto sobe ao topo.', '30'],
    ],
    desbalanceado: '30',
    final: TRES,
  },
  {
    nome: 'insertion, right-left',
    link: 'i:10,30,20',
    fecho: 'Uma rotação dupla RL: RotacaoLL: 30, depois RotacaoRR: 10.',
    titulos: [
      'Inserir 20',
      '20 > 10',
      '20 < 30',
      'Novo nó 20',
      '30: altura 0 → 1',
      'Nó 10 desbalanceado: fb(2), mais alto à direita',
      'RotacaoLL: 30',
      'RotacaoRR: 10',
      'A rotação põe 20 no topo: a subida para',
      '20 inserido',
    ],
    giros: [
      [
        'RotacaoLL: 30',
        'A chave 20 entrou do lado de dentro do filho 30, o da direita: caso RL, uma rotação dupla. 1ª rotação do caso RL (LL e depois RR): gira à direita o filho direito 30; o neto sobe e o caso vira RR. O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoLL gira um nó à direita, RotacaoRR à esquerda; por isso o caso RL imprime RotacaoLL: 30 e depois RotacaoRR no nó desbalanceado.',
        '30',
      ],
      ['RotacaoRR: 10', '2ª rotação do caso RL (LL e depois RR): gira 10 à esquerda; o neto sobe ao topo.', '10'],
    ],
    desbalanceado: '10',
    final: TRES,
  },
  {
    nome: 'removal, right-right',
    link: 'i:20,10,30,40;r:10',
    fecho: 'Uma rotação simples RR: RotacaoRR: 20.',
    titulos: [
      'Remover 10',
      '10 < 20',
      '10 = 10',
      'Folha 10 removida',
      'Nó 20 desbalanceado: fb(2), mais alto à direita',
      'RotacaoRR: 20',
      'Subárvore de 30: altura 2 → 1',
      '10 removido',
    ],
    giros: [
      [
        'RotacaoRR: 20',
        'No filho 30, do lado mais alto, a subárvore de fora (0) é mais alta que a de dentro (-1 (vazia)): caso RR, uma rotação simples. Gira 20 à esquerda: o filho direito sobe e 20 desce à esquerda.',
        '20',
      ],
    ],
    desbalanceado: '20',
    final: ['20@0,1 H(0) fb(0)', '30@1,0 H(1) fb(0)', '40@2,1 H(0) fb(0)'],
  },
  {
    nome: 'removal, left-left',
    link: 'i:20,10,30,5;r:30',
    fecho: 'Uma rotação simples LL: RotacaoLL: 20.',
    titulos: [
      'Remover 30',
      '30 > 20',
      '30 = 30',
      'Folha 30 removida',
      'Nó 20 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoLL: 20',
      'Subárvore de 10: altura 2 → 1',
      '30 removido',
    ],
    giros: [
      [
        'RotacaoLL: 20',
        'No filho 10, do lado mais alto, a subárvore de fora (0) é mais alta que a de dentro (-1 (vazia)): caso LL, uma rotação simples. Gira 20 à direita: o filho esquerdo sobe e 20 desce à direita.',
        '20',
      ],
    ],
    desbalanceado: '20',
    final: ['5@0,1 H(0) fb(0)', '10@1,0 H(1) fb(0)', '20@2,1 H(0) fb(0)'],
  },
  {
    nome: 'removal, left-right',
    link: 'i:30,10,40,20;r:40',
    fecho: 'Uma rotação dupla LR: RotacaoRR: 10, depois RotacaoLL: 30.',
    titulos: [
      'Remover 40',
      '40 > 30',
      '40 = 40',
      'Folha 40 removida',
      'Nó 30 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoRR: 10',
      'RotacaoLL: 30',
      'Subárvore de 20: altura 2 → 1',
      '40 removido',
    ],
    giros: [
      [
        'RotacaoRR: 10',
        'No filho 10, do lado mais alto, a subárvore de dentro (0) é mais alta que a de fora (-1 (vazia)): caso LR, uma rotação dupla. 1ª rotação do caso LR (RR e depois LL): gira à esquerda o filho esquerdo 10; o neto sobe e o caso vira LL. O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoRR gira um nó à esquerda, RotacaoLL à direita; por isso o caso LR imprime RotacaoRR: 10 e depois RotacaoLL no nó desbalanceado.',
        '10',
      ],
      ['RotacaoLL: 30', '2ª rotação do caso LR (RR e depois LL): gira 30 à direita; o neto sobe ao topo.', '30'],
    ],
    desbalanceado: '30',
    final: TRES,
  },
  {
    nome: 'removal, right-left',
    link: 'i:10,5,30,20;r:5',
    fecho: 'Uma rotação dupla RL: RotacaoLL: 30, depois RotacaoRR: 10.',
    titulos: [
      'Remover 5',
      '5 < 10',
      '5 = 5',
      'Folha 5 removida',
      'Nó 10 desbalanceado: fb(2), mais alto à direita',
      'RotacaoLL: 30',
      'RotacaoRR: 10',
      'Subárvore de 20: altura 2 → 1',
      '5 removido',
    ],
    giros: [
      [
        'RotacaoLL: 30',
        'No filho 30, do lado mais alto, a subárvore de dentro (0) é mais alta que a de fora (-1 (vazia)): caso RL, uma rotação dupla. 1ª rotação do caso RL (LL e depois RR): gira à direita o filho direito 30; o neto sobe e o caso vira RR. O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoLL gira um nó à direita, RotacaoRR à esquerda; por isso o caso RL imprime RotacaoLL: 30 e depois RotacaoRR no nó desbalanceado.',
        '30',
      ],
      ['RotacaoRR: 10', '2ª rotação do caso RL (LL e depois RR): gira 10 à esquerda; o neto sobe ao topo.', '10'],
    ],
    desbalanceado: '10',
    final: TRES,
  },
  // The heavy child's subtrees are equally tall: the single rotation, and the
  // subtree keeps its height, so the climb stops at once.
  {
    nome: 'removal leaving equal heights below the heavy child: a single rotation',
    link: 'i:20,10,30,5,15;r:30',
    fecho: 'Uma rotação simples LL: RotacaoLL: 20.',
    titulos: [
      'Remover 30',
      '30 > 20',
      '30 = 30',
      'Folha 30 removida',
      'Nó 20 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoLL: 20',
      'altura de 10 não mudou: nada acima pode ter mudado',
      '30 removido',
    ],
    giros: [
      [
        'RotacaoLL: 20',
        'As duas subárvores de 10, o filho do lado mais alto, têm a mesma altura (0), caso que só uma remoção ' +
          'produz: a rotação simples já equilibra, e o módulo a escolhe (caso LL). Gira 20 à direita: 10 sobe e ' +
          '20 desce à direita, levando a subárvore direita de 10.',
        '20',
      ],
    ],
    desbalanceado: '20',
    final: ['5@0,1 H(0) fb(0)', '10@1,0 H(2) fb(1)', '15@2,2 H(0) fb(0)', '20@3,1 H(1) fb(1)'],
  },
  {
    nome: 'removal of a node with one child',
    link: 'i:20,10,30,40;r:30',
    fecho: 'Nenhum nó ficou desbalanceado: nada girou.',
    titulos: ['Remover 30', '30 > 20', '30 = 30', 'Nó 30 removido', '20: altura 2 → 1', '30 removido'],
    giros: [],
    final: ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '40@2,1 H(0) fb(0)'],
  },
  // The successor's key moves up, then the module removes it from the right
  // subtree, walking down to its old node and back up.
  {
    nome: 'removal of a node with two children',
    link: 'i:20,10,30,25;r:20',
    fecho: 'Nenhum nó ficou desbalanceado: nada girou.',
    titulos: [
      'Remover 20',
      '20 = 20',
      'Sucessor de 20: 25',
      'A chave 25 sobe',
      '25 < 30',
      '25 = 25',
      'O nó antigo de 25 sai',
      '30: altura 1 → 0',
      '25: altura 2 → 1',
      '20 removido',
    ],
    giros: [],
    final: ['10@0,1 H(0) fb(0)', '25@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)'],
  },
  // Two levels rotate, the lower first, each after its own check.
  {
    nome: 'removal that rotates at two levels',
    link: 'i:8,5,11,3,7,10,12,2,4,6,9,1;r:12',
    fecho: '2 níveis giraram, na ordem do módulo: rotação simples LL: RotacaoLL: 11; rotação simples LL: RotacaoLL: 8.',
    titulos: [
      'Remover 12',
      '12 > 8',
      '12 > 11',
      '12 = 12',
      'Folha 12 removida',
      'Nó 11 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoLL: 11',
      'Subárvore de 10: altura 2 → 1',
      'Nó 8 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoLL: 8',
      'Subárvore de 5: altura 4 → 3',
      '12 removido',
    ],
    giros: [
      [
        'RotacaoLL: 11',
        'No filho 10, do lado mais alto, a subárvore de fora (0) é mais alta que a de dentro (-1 (vazia)): caso LL, uma rotação simples. Gira 11 à direita: o filho esquerdo sobe e 11 desce à direita.',
        '11',
      ],
      [
        'RotacaoLL: 8',
        'No filho 5, do lado mais alto, a subárvore de fora (2) é mais alta que a de dentro (1): caso LL, uma rotação simples. Gira 8 à direita: o filho esquerdo sobe e 8 desce à direita.',
        '8',
      ],
    ],
    desbalanceado: '11',
    final: [
      '1@0,3 H(0) fb(0)',
      '2@1,2 H(1) fb(1)',
      '3@2,1 H(2) fb(1)',
      '4@3,2 H(0) fb(0)',
      '5@4,0 H(3) fb(0)',
      '6@5,3 H(0) fb(0)',
      '7@6,2 H(1) fb(1)',
      '8@7,1 H(2) fb(0)',
      '9@8,3 H(0) fb(0)',
      '10@9,2 H(1) fb(0)',
      '11@10,3 H(0) fb(0)',
    ],
  },
];

describe('rotations, step by step', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  for (const caso of CASOS) {
    it(caso.nome, async () => {
      const pagina = await abre(navegador, caso.link);
      const passos = await passosDaUltimaAcao(pagina);
      assert.deepEqual(
        passos.map((p) => p.titulo),
        caso.titulos,
      );

      assert.equal(passos.at(-1).explicacao, caso.fecho);

      const giros = passos.filter((p) => p.titulo.startsWith('Rotacao'));
      assert.deepEqual(
        giros.map((p) => [p.titulo, p.explicacao, (p.marcados.girando || []).join()]),
        caso.giros,
      );
      if (caso.desbalanceado) {
        const marca = passos[passos.indexOf(giros[0]) - 1];
        assert.deepEqual(marca.marcados.desbalanceado, [caso.desbalanceado]);
      }

      await fim(pagina);
      assert.deepEqual((await figura(pagina)).nos, caso.final);
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });
  }

  it('marks a stored height the climb has yet to refresh as the old one, and the legend says so', async () => {
    const pagina = await abre(navegador, 'i:30,10;i:20');
    const velhas = await pagina.evaluate(() =>
      passosDaUltima(() => {
        const nos = [...document.querySelectorAll('#arvore .nos .no[data-velha]')].map((n) => n.dataset.chave);
        const marcas = [...document.querySelectorAll('#arvore .rotulo.velha .velha')].map((m) => m.textContent);
        return `${document.getElementById('titulo-passo').textContent}: ${nos.join()} ${marcas.join()}`;
      }),
    );
    assert.deepEqual(velhas, [
      'Inserir 20:  ',
      '20 < 30:  ',
      '20 > 10:  ',
      // 10 holds H(0) with a child below it until its level refreshes it.
      'Novo nó 20: 10 *',
      '10: altura 0 → 1: 30 *',
      'Nó 30 desbalanceado: fb(2), mais alto à esquerda: 30 *',
      // The first turn of the double one leaves 30 to the second.
      'RotacaoRR: 10: 30 *',
      'RotacaoLL: 30:  ',
      'A rotação põe 20 no topo: a subida para:  ',
      '20 inserido:  ',
    ]);
    assert.ok(
      (await pagina.$eval('#cores', (c) => c.textContent)).includes('altura antiga: a subida ainda não a refez'),
    );
    await pagina.close();
  });

  it('walks the comparisons along the path and hangs the leaf where the walk ended', async () => {
    const pagina = await abre(navegador, 'i:30,20,10');
    const passos = await passosDaUltimaAcao(pagina);
    assert.equal(passos[1].explicacao, 'Segue pela esquerda de 30.');
    assert.deepEqual(passos[2].marcados.caminho.sort(), ['20', '30']);
    assert.deepEqual(passos[2].marcados.atual, ['20']);
    assert.equal(passos[3].explicacao, 'Pendurado à esquerda de 20, como folha.');
    assert.deepEqual(passos[3].marcados.novo, ['10']);
    // The way back up: 20 refreshes its height, then 30, checked, is two out.
    assert.equal(
      passos[4].explicacao,
      'De volta a 20: fb(1), não passa de 1. A altura mudou, então o nível de cima confere o seu fator.',
    );
    assert.equal(
      passos[5].explicacao,
      'A subárvore esquerda de 30 tem altura 1; a direita, -1 (vazia). A diferença passa de 1: o nó vai girar. ' +
        'O fb do módulo é essa diferença sem sinal; quem conta altura(esquerda) − altura(direita) diria 2.',
    );
    await pagina.close();
  });

  it("moves the successor's key up, then removes its old node", async () => {
    const pagina = await abre(navegador, 'i:20,10,30,25;r:20');
    const passos = await passosDaUltimaAcao(pagina);
    const [sucessor, sobe, desce, achou, sai] = passos.slice(2, 7);
    assert.deepEqual(sucessor.marcados.caminho.sort(), ['25', '30']);
    assert.deepEqual(sucessor.marcados.sucessor, ['25']);
    assert.equal(
      sobe.explicacao,
      '25 toma o lugar de 20 no mesmo nó; depois o módulo remove 25 da subárvore ' +
        'direita, onde ficou o nó antigo dela.',
    );
    assert.deepEqual(sobe.marcados.subiu, ['25']);
    assert.deepEqual(sobe.marcados.fantasma, ['25']);
    // The old node is reached by the module's own walk, and drawn dashed.
    assert.deepEqual(desce.marcados.atual, ['30']);
    assert.deepEqual(achou.marcados.fantasma, ['25']);
    assert.equal(achou.explicacao, 'Encontrou o nó antigo de 25, que não tem filho esquerdo.');
    assert.equal(sai.explicacao, 'O lugar dele fica vazio.');
    await pagina.close();
  });

  it('places each node by key order and depth, so a rotation moves nodes only up and down', async () => {
    const pagina = await abre(navegador, 'i:10,20,30');
    await fim(pagina);
    const lugares = await pagina.$$eval('#arvore .nos .no', (gs) =>
      gs.map((g) => [g.dataset.chave, g.getAttribute('cx'), g.getAttribute('cy')]),
    );
    // Columns 42 apart from x = 37, levels 110 apart from y = 37.
    assert.deepEqual(lugares.sort(), [
      ['10', '37.0', '147.0'],
      ['20', '79.0', '37.0'],
      ['30', '121.0', '147.0'],
    ]);
    const passos = await pagina.evaluate(() =>
      passosDaUltima(() =>
        [...document.querySelectorAll('#arvore .nos .no')]
          .map((g) => `${g.dataset.chave}:${g.dataset.ordem}`)
          .sort()
          .join(),
      ),
    );
    const depoisDoNovo = passos.slice(3);
    assert.ok(
      depoisDoNovo.every((o) => o === '10:0,20:1,30:2'),
      depoisDoNovo.join(' / '),
    );
    await pagina.close();
  });
});
