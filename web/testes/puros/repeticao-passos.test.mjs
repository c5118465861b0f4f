/*
 * The steps of an action as a learner reads them: for a few actions that
 * take each branch of the walk down and of the climb, every step's title in
 * Portuguese, in order (a climb's level marked "↑"), the explanations that
 * say why, the nodes lit, and where each decision is shown and asked about.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { Repeticao } from '../../pagina/repeticao.js';
import { Textos } from '../../pagina/textos.js';
import { modulo } from './apoio.mjs';

let ModuloAVL;
before(async () => {
  ModuloAVL = await modulo();
  Textos.define('pt');
});

const TIPOS = { i: 'insere', r: 'remove', c: 'consulta' };

/* The last action's replay, after the keys before it were inserted, all on
 * one tree of the module. */
function replayDe(chaves, ultima) {
  const arvore = new ModuloAVL.Arvore();
  try {
    let forma = null;
    let r = null;
    for (const texto of [...chaves.map((k) => `i:${k}`), ultima]) {
      const acao = { tipo: TIPOS[texto[0]], chave: Number(texto.slice(2)) };
      const registro =
        acao.tipo === 'consulta'
          ? { resultado: arvore.consulta(acao.chave), saida: '' }
          : arvore[acao.tipo](acao.chave);
      r = Repeticao.repete(forma, acao, registro, true);
      assert.equal(r.erro, null, texto);
      forma = r.forma;
    }
    return r;
  } finally {
    arvore.libera();
  }
}

const titulos = (r) => r.quadros.map((q) => Textos.valor(q.titulo) + (q.subida ? ' ↑' : ''));
const explicacao = (r, i) => Textos.valor(r.quadros[i].explicacao);

//        40
//      /    \
//    20      60
//   /  \    /  \
// 10   30  50   70
//     /  \        \
//   25    35       80
const QUARENTA = [40, 20, 60, 10, 30, 50, 70, 25, 35, 80];

//              20
//          /        \
//        10          40
//       /  \       /    \
//      5    15   30      50
//     / \  / \   /  \    / \
//    3  7 12 17 25   35 45  55
//                \   / \
//                27 33 37
const VINTE = [20, 10, 40, 5, 15, 30, 50, 3, 7, 12, 17, 25, 35, 45, 55, 27, 33, 37];

const CASOS = {
  // A double rotation; the climb stops at the turned level.
  lr: [
    [30, 10],
    'i:20',
    [
      'Inserir 20',
      '20 < 30',
      '20 > 10',
      'Novo nó 20',
      '10: altura 0 → 1 ↑',
      'Nó 30 desbalanceado: fb(2), mais alto à esquerda',
      'RotacaoRR: 10',
      'RotacaoLL: 30',
      'A rotação põe 20 no topo: a subida para',
      '20 inserido',
    ],
  ],
  // The climb up to the root, each level taller.
  ateARaiz: [
    [20, 10, 30],
    'i:5',
    ['Inserir 5', '5 < 20', '5 < 10', 'Novo nó 5', '10: altura 0 → 1 ↑', '20: altura 1 → 2 ↑', '5 inserido'],
  ],
  // The climb stopping where a height did not change.
  para: [
    [20, 10, 30, 5],
    'i:15',
    [
      'Inserir 15',
      '15 < 20',
      '15 > 10',
      'Novo nó 15',
      'altura de 10 não mudou: nada acima pode ter mudado ↑',
      '15 inserido',
    ],
  ],
  rr: [
    [10, 20],
    'i:30',
    [
      'Inserir 30',
      '30 > 10',
      '30 > 20',
      'Novo nó 30',
      '20: altura 0 → 1 ↑',
      'Nó 10 desbalanceado: fb(2), mais alto à direita',
      'RotacaoRR: 10',
      'A rotação põe 20 no topo: a subida para',
      '30 inserido',
    ],
  ],
  vazia: [[], 'i:5', ['Inserir 5', 'Novo nó 5', '5 inserido']],
  duplicada: [[10, 5], 'i:5', ['Inserir 5', '5 < 10', 'Valor duplicado!!', '5 já estava na árvore']],
  // A single rotation where the heavy child's subtrees are equally tall.
  iguais: [
    QUARENTA,
    'r:10',
    [
      'Remover 10',
      '10 < 40',
      '10 < 20',
      '10 = 10',
      'Folha 10 removida',
      'Nó 20 desbalanceado: fb(2), mais alto à direita',
      'RotacaoRR: 20',
      'altura de 30 não mudou: nada acima pode ter mudado ↑',
      '10 removido',
    ],
  ],
  // Two children: the successor's key moves up, its old node leaves, a
  // level below turns and the node itself is checked.
  sucessor: [
    QUARENTA,
    'r:40',
    [
      'Remover 40',
      '40 = 40',
      'Sucessor de 40: 50',
      'A chave 50 sobe',
      '50 < 60',
      '50 = 50',
      'O nó antigo de 50 sai',
      'Nó 60 desbalanceado: fb(2), mais alto à direita',
      'RotacaoRR: 60',
      'Subárvore de 70: altura 2 → 1 ↑',
      'altura de 50 não mudou: nada acima pode ter mudado ↑',
      '40 removido',
    ],
  ],
  // The climb stops below a two-children node: the levels between return
  // at once, and that node's level still checks itself.
  acimaDaParada: [
    VINTE,
    'r:20',
    [
      'Remover 20',
      '20 = 20',
      'Sucessor de 20: 25',
      'A chave 25 sobe',
      '25 < 40',
      '25 < 30',
      '25 = 25',
      'O nó antigo de 25 sai',
      'altura de 30 não mudou: nada acima pode ter mudado ↑',
      'altura de 25 não mudou: nada acima pode ter mudado ↑',
      '20 removido',
    ],
  ],
  // A node with one child: the child takes its place.
  umFilho: [
    QUARENTA,
    'r:70',
    [
      'Remover 70',
      '70 > 40',
      '70 > 60',
      '70 = 70',
      'Nó 70 removido',
      '60: altura 2 → 1 ↑',
      'altura de 40 não mudou: nada acima pode ter mudado ↑',
      '70 removido',
    ],
  ],
  umFilhoEsquerdo: [
    [20, 10, 30, 5],
    'r:10',
    ['Remover 10', '10 < 20', '10 = 10', 'Nó 10 removido', '20: altura 2 → 1 ↑', '10 removido'],
  ],
  achada: [QUARENTA, 'c:30', ['Consultar 30', '30 < 40', '30 > 20', '30 está na árvore']],
  naoAchada: [QUARENTA, 'c:99', ['Consultar 99', '99 > 40', '99 > 60', '99 > 70', '99 > 80', '99 não está na árvore']],
  ausente: [
    QUARENTA,
    'r:99',
    ['Remover 99', '99 > 40', '99 > 60', '99 > 70', '99 > 80', 'valor não existe!!', '99 não estava na árvore'],
  ],
};

describe('the steps of an action', () => {
  const replays = {};
  before(() => {
    for (const [nome, [chaves, ultima]] of Object.entries(CASOS)) replays[nome] = replayDe(chaves, ultima);
  });

  it('are titled in order, down the tree and back up, as the module runs', () => {
    for (const [nome, [, , esperados]] of Object.entries(CASOS))
      assert.deepEqual(titulos(replays[nome]), esperados, nome);
  });

  it('say why: where a key hangs, why a case, which turn, why the climb goes on or stops', () => {
    const casos = [
      ['lr', 3, 'Pendurado à direita de 10, como folha.'],
      ['lr', 4, 'De volta a 10: fb(1), não passa de 1. A altura mudou, então o nível de cima confere o seu fator.'],
      ['lr', 7, '2ª rotação do caso LR (RR e depois LL): gira 30 à direita; o neto sobe ao topo.'],
      [
        'lr',
        8,
        'Na inserção, a rotação devolve à subárvore a altura que ela tinha antes (1): nada acima pode ter mudado.',
      ],
      ['lr', 9, 'Uma rotação dupla LR: RotacaoRR: 10, depois RotacaoLL: 30.'],
      ['ateARaiz', 5, 'De volta à raiz 20: fb(1), não passa de 1. A altura mudou; acima da raiz não há mais nada.'],
      ['vazia', 0, 'A árvore está vazia: o novo nó será a raiz.'],
      ['vazia', 1, 'Pendurado no lugar vazio da raiz.'],
      ['para', 3, 'Pendurado à direita de 10, como folha.'],
      ['para', 5, 'Nenhum nó ficou desbalanceado: nada girou.'],
      ['iguais', 4, 'O lugar dele fica vazio.'],
      [
        'iguais',
        6,
        'As duas subárvores de 30, o filho do lado mais alto, têm a mesma altura (0), caso que só uma remoção ' +
          'produz: a rotação simples já equilibra, e o módulo a escolhe (caso RR). Gira 20 à esquerda: 30 sobe e 20 ' +
          'desce à esquerda, levando a subárvore esquerda de 30.',
      ],
      [
        'sucessor',
        8,
        'No filho 70, do lado mais alto, a subárvore de fora (0) é mais alta que a de dentro (-1 (vazia)): caso RR, ' +
          'uma rotação simples. Gira 60 à esquerda: o filho direito sobe e 60 desce à esquerda.',
      ],
      [
        'sucessor',
        9,
        'Depois da rotação, 70 está no topo, com fb(0), e a subárvore ficou mais baixa: o nível de cima confere o seu fator.',
      ],
      ['sucessor', 5, 'Encontrou o nó antigo de 50, que não tem filho esquerdo.'],
      ['acimaDaParada', 1, 'Encontrou a chave.'],
      ['acimaDaParada', 7, 'Seu único filho, 27, sobe para o lugar dele.'],
      ['umFilho', 4, 'Seu único filho, 80, sobe para o lugar dele.'],
      ['umFilhoEsquerdo', 3, 'Seu único filho, 5, sobe para o lugar dele.'],
      [
        'rr',
        6,
        'A chave 30 entrou do lado de fora do filho 20 (à direita dele): caso RR, uma rotação simples. Gira 10 à ' +
          'esquerda: o filho direito sobe e 10 desce à esquerda.',
      ],
      ['achada', 3, 'Encontrada depois de 3 comparações.'],
      ['naoAchada', 5, 'A busca chegou a um lugar vazio depois de 4 comparações.'],
    ];
    for (const [nome, i, texto] of casos) assert.equal(explicacao(replays[nome], i), texto, `${nome} ${i}`);
    // The first turn of a double rotation begins with why this case.
    assert.ok(
      explicacao(replays.lr, 6).startsWith(
        'A chave 20 entrou do lado de dentro do filho 10, o da esquerda: caso LR, uma rotação dupla. 1ª rotação do caso LR',
      ),
    );
  });

  it('light the nodes each step is about, and the lines of the source a stop runs', () => {
    const casos = [
      ['lr', 8, { atual: '20' }],
      ['duplicada', 2, { caminho: ['10', '5'], atual: '5' }],
      ['ausente', 5, { caminho: ['40', '60', '70', '80'] }],
      ['umFilho', 4, { subiu: '80' }],
      ['sucessor', 3, { subiu: '50', fantasma: 'fantasma 50' }],
      ['acimaDaParada', 7, { subiu: '27' }],
      ['achada', 3, { caminho: ['40', '20', '30'], encontrado: '30' }],
      ['naoAchada', 5, { caminho: ['40', '60', '70', '80'], encontrado: undefined }],
    ];
    for (const [nome, i, destaque] of casos)
      assert.deepEqual(replays[nome].quadros[i].destaque, destaque, `${nome} ${i}`);
    // A stop lights its level's check and height, and the parent's return
    // when there is a parent.
    assert.deepEqual(replays.para.quadros[4].codigo, ['insere.fb.dir', 'insere.altura', 'insere.para.esq']);
    assert.deepEqual(replays.acimaDaParada.quadros[9].codigo, ['remove.doisFilhos', 'remove.altura']);
  });

  it('ask each question before the step that answers it, and know the step that shows each decision', () => {
    assert.deepEqual(replays.lr.pontos, { onde: 1, desbalanceado: 4, rotacoes: 6 });
    assert.deepEqual(replays.lr.fatos.passos, { onde: 3, desbalanceado: 5 });
    assert.deepEqual(replays.sucessor.pontos, { existe: 1, sobe: 2, desbalanceado: 7, rotacoes: 8 });
    assert.deepEqual(replays.sucessor.fatos.passos, { existe: 1, sucessor: 2, sobe: 3, desbalanceado: 7 });
    assert.deepEqual(replays.ausente.fatos.passos, { existe: 5 });
    assert.deepEqual(replays.duplicada.fatos.passos, { onde: 2 });
    // The climb's stops, where do it yourself's last move is judged.
    assert.deepEqual(replays.acimaDaParada.fatos.paradas, [8, 9]);
    assert.deepEqual(replays.lr.fatos.paradas, [8]);
  });
});
