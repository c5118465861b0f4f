/*
 * Each rotation case on insertion and on removal, step by step: the
 * captions (a rotation's is the module's trace line), the highlights, and
 * the final picture. Written by hand from the rules of the AVL tree.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, figura, passosDaUltimaAcao, fim } = require('./pagina.js');

const EXPLICA = {
  LL: (k) => `Caso LL: a subárvore esquerda do filho esquerdo de ${k} ficou alta demais; ` +
             `gira à direita: o filho esquerdo sobe e ${k} desce à direita.`,
  RR: (k) => `Caso RR: a subárvore direita do filho direito de ${k} ficou alta demais; ` +
             `gira à esquerda: o filho direito sobe e ${k} desce à esquerda.`,
  LR1: (k) => `Caso LR (RR e depois LL), 1ª rotação: gira à esquerda o filho esquerdo ${k}; o neto sobe e o caso vira LL.`,
  LR2: (k) => `Caso LR (RR e depois LL), 2ª rotação: gira ${k} à direita; o neto sobe ao topo.`,
  RL1: (k) => `Caso RL (LL e depois RR), 1ª rotação: gira à direita o filho direito ${k}; o neto sobe e o caso vira RR.`,
  RL2: (k) => `Caso RL (LL e depois RR), 2ª rotação: gira ${k} à esquerda; o neto sobe ao topo.`,
};

const TRES = ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)'];

/* link: the session; titulos: every caption title of its last action;
 * giros: [trace line, explanation] of each rotation step, in order;
 * desbalanceado: the node marked before turning; final: the picture. */
const CASOS = [
  { nome: 'insertion, left-left', link: 'i:30,20,10',
    titulos: ['Inserir 10', '10 < 30', '10 < 20', 'Novo nó 10', 'Nó 30 desbalanceado: fb(2)', 'RotacaoLL: 30', '10 inserido'],
    giros: [['RotacaoLL: 30', EXPLICA.LL(30), '30']], desbalanceado: '30', final: TRES },
  { nome: 'insertion, right-right', link: 'i:10,20,30',
    titulos: ['Inserir 30', '30 > 10', '30 > 20', 'Novo nó 30', 'Nó 10 desbalanceado: fb(2)', 'RotacaoRR: 10', '30 inserido'],
    giros: [['RotacaoRR: 10', EXPLICA.RR(10), '10']], desbalanceado: '10', final: TRES },
  { nome: 'insertion, left-right', link: 'i:30,10,20',
    titulos: ['Inserir 20', '20 < 30', '20 > 10', 'Novo nó 20', 'Nó 30 desbalanceado: fb(2)',
              'RotacaoRR: 10', 'RotacaoLL: 30', '20 inserido'],
    giros: [['RotacaoRR: 10', EXPLICA.LR1(10), '10'], ['RotacaoLL: 30', EXPLICA.LR2(30), '30']],
    desbalanceado: '30', final: TRES },
  { nome: 'insertion, right-left', link: 'i:10,30,20',
    titulos: ['Inserir 20', '20 > 10', '20 < 30', 'Novo nó 20', 'Nó 10 desbalanceado: fb(2)',
              'RotacaoLL: 30', 'RotacaoRR: 10', '20 inserido'],
    giros: [['RotacaoLL: 30', EXPLICA.RL1(30), '30'], ['RotacaoRR: 10', EXPLICA.RL2(10), '10']],
    desbalanceado: '10', final: TRES },
  { nome: 'removal, right-right', link: 'i:20,10,30,40;r:10',
    titulos: ['Remover 10', '10 < 20', '10 = 10', 'Folha 10 removida', 'Nó 20 desbalanceado: fb(2)', 'RotacaoRR: 20', '10 removido'],
    giros: [['RotacaoRR: 20', EXPLICA.RR(20), '20']], desbalanceado: '20',
    final: ['20@0,1 H(0) fb(0)', '30@1,0 H(1) fb(0)', '40@2,1 H(0) fb(0)'] },
  { nome: 'removal, left-left', link: 'i:20,10,30,5;r:30',
    titulos: ['Remover 30', '30 > 20', '30 = 30', 'Folha 30 removida', 'Nó 20 desbalanceado: fb(2)', 'RotacaoLL: 20', '30 removido'],
    giros: [['RotacaoLL: 20', EXPLICA.LL(20), '20']], desbalanceado: '20',
    final: ['5@0,1 H(0) fb(0)', '10@1,0 H(1) fb(0)', '20@2,1 H(0) fb(0)'] },
  { nome: 'removal, left-right', link: 'i:30,10,40,20;r:40',
    titulos: ['Remover 40', '40 > 30', '40 = 40', 'Folha 40 removida', 'Nó 30 desbalanceado: fb(2)',
              'RotacaoRR: 10', 'RotacaoLL: 30', '40 removido'],
    giros: [['RotacaoRR: 10', EXPLICA.LR1(10), '10'], ['RotacaoLL: 30', EXPLICA.LR2(30), '30']],
    desbalanceado: '30', final: TRES },
  { nome: 'removal, right-left', link: 'i:10,5,30,20;r:5',
    titulos: ['Remover 5', '5 < 10', '5 = 5', 'Folha 5 removida', 'Nó 10 desbalanceado: fb(2)',
              'RotacaoLL: 30', 'RotacaoRR: 10', '5 removido'],
    giros: [['RotacaoLL: 30', EXPLICA.RL1(30), '30'], ['RotacaoRR: 10', EXPLICA.RL2(10), '10']],
    desbalanceado: '10', final: TRES },
  { nome: 'removal leaving equal heights below the heavy child: a single rotation',
    link: 'i:20,10,30,5,15;r:30',
    titulos: ['Remover 30', '30 > 20', '30 = 30', 'Folha 30 removida', 'Nó 20 desbalanceado: fb(2)', 'RotacaoLL: 20', '30 removido'],
    giros: [['RotacaoLL: 20', EXPLICA.LL(20), '20']], desbalanceado: '20',
    final: ['5@0,1 H(0) fb(0)', '10@1,0 H(2) fb(1)', '15@2,2 H(0) fb(0)', '20@3,1 H(1) fb(1)'] },
  { nome: 'removal of a node with one child', link: 'i:20,10,30,40;r:30',
    titulos: ['Remover 30', '30 > 20', '30 = 30', 'Nó 30 removido', '30 removido'],
    giros: [], final: ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '40@2,1 H(0) fb(0)'] },
  { nome: 'removal of a node with two children', link: 'i:20,10,30,25;r:20',
    titulos: ['Remover 20', '20 = 20', 'Sucessor de 20: 25', 'A chave 25 sobe', 'O nó antigo de 25 sai', '20 removido'],
    giros: [], final: ['10@0,1 H(0) fb(0)', '25@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)'] },
];

describe('rotations, step by step', () => {
  let navegador;
  before(async () => { navegador = await abreNavegador(); });
  after(async () => { await navegador.close(); });

  for (const caso of CASOS) {
    it(caso.nome, async () => {
      const pagina = await abre(navegador, caso.link);
      const passos = await passosDaUltimaAcao(pagina);
      assert.deepEqual(passos.map((p) => p.titulo), caso.titulos);

      const giros = passos.filter((p) => p.titulo.startsWith('Rotacao'));
      assert.deepEqual(giros.map((p) => [p.titulo, p.explicacao, (p.marcados.girando || []).join()]), caso.giros);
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

  it('walks the comparisons along the path and hangs the leaf where the walk ended', async () => {
    const pagina = await abre(navegador, 'i:30,20,10');
    const passos = await passosDaUltimaAcao(pagina);
    assert.equal(passos[1].explicacao, 'Segue pela esquerda de 30.');
    assert.deepEqual(passos[2].marcados.caminho.sort(), ['20', '30']);
    assert.deepEqual(passos[2].marcados.atual, ['20']);
    assert.equal(passos[3].explicacao, 'Pendurado à esquerda de 20, como folha.');
    assert.deepEqual(passos[3].marcados.novo, ['10']);
    assert.equal(passos[4].explicacao, 'A subárvore esquerda de 30 tem altura 1; a direita, -1 (vazia). A diferença passa de 1.');
    await pagina.close();
  });

  it('moves the successor\'s key up, then removes its old node', async () => {
    const pagina = await abre(navegador, 'i:20,10,30,25;r:20');
    const passos = await passosDaUltimaAcao(pagina);
    const [sucessor, sobe, sai] = passos.slice(2, 5);
    assert.deepEqual(sucessor.marcados.caminho.sort(), ['25', '30']);
    assert.deepEqual(sucessor.marcados.sucessor, ['25']);
    assert.equal(sobe.explicacao, '25 toma o lugar de 20; o nó que a guardava sai em seguida.');
    assert.deepEqual(sobe.marcados.subiu, ['25']);
    assert.deepEqual(sobe.marcados.fantasma, ['25']);
    assert.equal(sai.explicacao, 'Era uma folha: o lugar dele fica vazio.');
    await pagina.close();
  });

  it('places each node by key order and depth, so a rotation moves nodes only up and down', async () => {
    const pagina = await abre(navegador, 'i:10,20,30');
    await fim(pagina);
    const lugares = await pagina.$$eval('#arvore .nos .no', (gs) => gs.map((g) => [g.dataset.chave, g.getAttribute('transform')]));
    assert.deepEqual(lugares.sort(), [['10', 'translate(36.0 100.0)'], ['20', 'translate(80.0 36.0)'], ['30', 'translate(124.0 100.0)']]);
    const passos = await pagina.evaluate(() => {
      const ordens = [];
      const tempo = document.getElementById('tempo');
      tempo.value = 2;
      tempo.dispatchEvent(new Event('input'));
      while (!document.getElementById('seguinte').disabled) {
        document.getElementById('seguinte').click();
        ordens.push([...document.querySelectorAll('#arvore .nos .no')].map((g) => `${g.dataset.chave}:${g.dataset.ordem}`).sort().join());
      }
      return ordens;
    });
    const depoisDoNovo = passos.slice(3);
    assert.ok(depoisDoNovo.every((o) => o === '10:0,20:1,30:2'), depoisDoNovo.join(' / '));
    await pagina.close();
  });
});
