/*
 * The replay, on the module's own output: for each action, the module runs
 * on its tree (the real module, built for Node), the replay follows what it
 * printed, and its facts say what the module decided; the replayed tree is
 * the module's, and output the replay cannot follow is a difference, never a
 * wrong picture.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { Repeticao } from '../../pagina/repeticao.js';
import { confere, preOrdem } from '../../pagina/forma.js';
import { Textos } from '../../pagina/textos.js';
import { idsDoPasso } from '../../pagina/desenho/destaques.js';
import { modulo, fonteDoModulo } from './apoio.mjs';

let ModuloAVL;
let FonteAVL;
before(async () => {
  ModuloAVL = await modulo();
  FonteAVL = await fonteDoModulo();
});

/* Every node id of a shape, the husk's included. */
function ids(forma, todos = new Set()) {
  if (forma === null) return todos;
  todos.add(forma.id);
  ids(forma.esq, todos);
  ids(forma.dir, todos);
  return todos;
}

/* The key of the level a step's frames are at: the last frame of the
 * recursion's helpers. */
const nivelDe = (q) =>
  q.pilha
    .filter((f) => f.funcao === 'insere_NO' || f.funcao === 'remove_NO')
    .map((f) => f.chave)
    .pop();

/* Runs the actions ("i:10", "r:6") on one tree of the module, replaying
 * each; returns the last action's replay and what the module printed for it. */
function executa(...acoes) {
  const arvore = new ModuloAVL.Arvore();
  try {
    let forma = null;
    let ultima = null;
    for (const texto of acoes) {
      const [letra, chave] = [texto[0], Number(texto.slice(2))];
      const acao = { tipo: letra === 'i' ? 'insere' : 'remove', chave };
      const registro = arvore[acao.tipo](chave);
      ultima = { ...Repeticao.repete(forma, acao, registro, true), registro };
      assert.equal(ultima.erro, null, texto);
      assert.equal(confere(ultima.forma, arvore.copiaPreOrdem()), null, texto);
      forma = ultima.forma;
    }
    return ultima;
  } finally {
    arvore.libera();
  }
}

const reparos = (fatos) => fatos.reparos.map(({ caso, iguais, linhas }) => ({ caso, iguais, linhas }));

describe('the replay of an action', () => {
  it("carries each decision of the module's insertions: where the key went, the unbalanced node, the case", () => {
    const casos = [
      [['i:10'], { onde: 'raiz', desbalanceado: null, reparos: [] }],
      [['i:10', 'i:5'], { onde: '10 esquerda', desbalanceado: null, reparos: [] }],
      [['i:10', 'i:5', 'i:5'], { onde: 'duplicado', desbalanceado: null, reparos: [] }],
      [
        ['i:10', 'i:20', 'i:30'],
        { onde: '20 direita', desbalanceado: 10, reparos: [{ caso: 'RR', iguais: false, linhas: ['RotacaoRR: 10'] }] },
      ],
      [
        ['i:30', 'i:20', 'i:10'],
        { onde: '20 esquerda', desbalanceado: 30, reparos: [{ caso: 'LL', iguais: false, linhas: ['RotacaoLL: 30'] }] },
      ],
      [
        ['i:30', 'i:10', 'i:20'],
        {
          onde: '10 direita',
          desbalanceado: 30,
          reparos: [{ caso: 'LR', iguais: false, linhas: ['RotacaoRR: 10', 'RotacaoLL: 30'] }],
        },
      ],
      [
        ['i:10', 'i:30', 'i:20'],
        {
          onde: '30 esquerda',
          desbalanceado: 10,
          reparos: [{ caso: 'RL', iguais: false, linhas: ['RotacaoLL: 30', 'RotacaoRR: 10'] }],
        },
      ],
    ];
    for (const [acoes, esperado] of casos) {
      const { fatos } = executa(...acoes);
      assert.deepEqual({ onde: fatos.onde, desbalanceado: fatos.desbalanceado, reparos: reparos(fatos) }, esperado);
    }
  });

  it("carries each decision of the module's removals: the successor, equal heights, several levels", () => {
    //        40              remove 10: 20 is unbalanced towards 30, whose
    //      /    \            subtrees are equally tall (a single turn);
    //    20      60          remove 40: its successor 50 moves up
    //   /  \    /  \
    // 10   30  50   70
    //     /  \        \
    //   25    35       80
    const arvore = ['i:40', 'i:20', 'i:60', 'i:10', 'i:30', 'i:50', 'i:70', 'i:25', 'i:35', 'i:80'];
    const iguais = executa(...arvore, 'r:10');
    assert.deepEqual(reparos(iguais.fatos), [{ caso: 'RR', iguais: true, linhas: ['RotacaoRR: 20'] }]);
    assert.equal(iguais.fatos.desbalanceado, 20);
    assert.equal(executa(...arvore, 'r:40').fatos.sobe, 50);
    assert.equal(executa(...arvore, 'r:20').fatos.sobe, 25);
    assert.equal(executa(...arvore, 'r:30').fatos.sobe, 35);
    assert.equal(executa(...arvore, 'r:80').fatos.sobe, null);
    const ausente = executa(...arvore, 'r:99');
    assert.deepEqual([ausente.registro.resultado, ausente.fatos.reparos], [0, []]);

    // A removal that turns at two levels: the module's lines, each level's.
    //            50
    //        /        \
    //      30          70
    //     /  \       /    \
    //   20    40   60      80
    //   /         /  \    /  \
    // 10        55   65  75   90
    //                          \
    //                           95
    const fib = [50, 30, 70, 20, 40, 60, 80, 10, 55, 65, 75, 90, 95].map((k) => `i:${k}`);
    const duas = executa(...fib, 'r:40');
    assert.deepEqual(reparos(duas.fatos), [
      { caso: 'LL', iguais: false, linhas: ['RotacaoLL: 30'] },
      { caso: 'RR', iguais: false, linhas: ['RotacaoRR: 50'] },
    ]);
    // The unbalanced node is the first one found, and so is its step.
    assert.equal(duas.fatos.desbalanceado, 30);
    assert.equal(duas.quadros[duas.fatos.passos.desbalanceado].destaque.desbalanceado, '30');
  });

  it('tells the step that shows each decision, and the comparisons of the walk down', () => {
    const r = executa('i:30', 'i:10', 'i:20');
    const { passos, comparacoes, reparos: feitos } = r.fatos;
    assert.equal(r.quadros[passos.onde].destaque.novo, '20');
    assert.equal(r.quadros[passos.desbalanceado].destaque.desbalanceado, '30');
    assert.deepEqual(
      comparacoes.map((c) => c.texto),
      ['20 < 30', '20 > 10'],
    );
    assert.ok(comparacoes.every((c) => c.quadro < passos.onde));
    const [reparo] = feitos;
    assert.deepEqual(
      [r.quadros[reparo.quadro].titulo.literal, r.quadros[reparo.ate].titulo.literal],
      ['RotacaoRR: 10', 'RotacaoLL: 30'],
    );
    const remocao = executa('i:20', 'i:10', 'i:30', 'i:25', 'r:20');
    assert.equal(remocao.quadros[remocao.fatos.passos.sucessor].destaque.sucessor, '25');
    assert.equal(remocao.quadros[remocao.fatos.passos.existe].destaque.atual, '20');
  });

  it('follows the module over a long run of random insertions and removals', () => {
    // Every action is checked against the module's tree inside executa.
    let semente = 12345;
    const aleatorio = () => {
      semente = (Math.imul(semente, 1103515245) + 12345) >>> 0;
      return (semente >>> 16) % 200;
    };
    const acoes = [];
    for (let i = 0; i < 600; i++) acoes.push(`${i % 3 === 2 ? 'r' : 'i'}:${aleatorio()}`);
    assert.ok(preOrdem(executa(...acoes).forma).length > 0);
  });

  it("says so, instead of drawing a guess, when the module's output cannot be followed", () => {
    const arvore = new ModuloAVL.Arvore();
    try {
      arvore.insere(10);
      arvore.insere(20);
      const antes = Repeticao.repete(null, { tipo: 'insere', chave: 10 }, { resultado: 1, saida: '' }, false).forma;
      const forma = Repeticao.repete(antes, { tipo: 'insere', chave: 20 }, { resultado: 1, saida: '' }, false).forma;
      const registro = arvore.insere(30);
      const casos = [
        [registro.saida.replace(/^Rotacao.*\n/gm, ''), 'divergencia.semRotacao'],
        [`${registro.saida}RotacaoLL: 20\n`, 'divergencia.girosSobrando'],
        ['RotacaoLL: 20\n', 'divergencia.rotacaoInesperada'],
      ];
      for (const [saida, chave] of casos) {
        const r = Repeticao.repete(forma, { tipo: 'insere', chave: 30 }, { resultado: 1, saida }, true);
        assert.equal(r.erro.k, chave, saida);
      }
      const repetida = Repeticao.repete(forma, { tipo: 'insere', chave: 20 }, { resultado: 1, saida: '' }, true);
      assert.equal(repetida.erro.k, 'divergencia.inseriuRepetida');
    } finally {
      arvore.libera();
    }
  });

  it('takes every answer of the module that differs from the tree as a difference: lines, results, messages', () => {
    // The shape before, from the module's own run of these keys.
    const antes = (...chaves) => (chaves.length === 0 ? null : executa(...chaves.map((k) => `i:${k}`)).forma);
    const casos = [
      // A rotation line on the right node with the wrong case, or the right
      // case on another node; a double rotation's lines on the wrong nodes.
      [[10, 20], 'insere', 30, 1, 'RotacaoLL: 10\n', 'divergencia.rotacaoInesperada'],
      [[10, 20], 'insere', 30, 1, 'RotacaoRR: 20\n', 'divergencia.rotacaoInesperada'],
      [[30, 10], 'insere', 20, 1, 'RotacaoRR: 30\nRotacaoLL: 30\n', 'divergencia.rotacaoInesperada'],
      [[30, 10], 'insere', 20, 1, 'RotacaoRR: 10\n', 'divergencia.rotacaoInesperada'],
      [[30, 10], 'insere', 20, 1, 'RotacaoRR: 10\nRotacaoLL: 10\n', 'divergencia.rotacaoInesperada'],
      [[30, 10], 'insere', 20, 1, 'RotacaoLL: 10\nRotacaoLL: 30\n', 'divergencia.rotacaoInesperada'],
      [[30, 10], 'insere', 20, 1, 'RotacaoRR: 10\nRotacaoRR: 30\n', 'divergencia.rotacaoInesperada'],
      [[30, 10], 'insere', 20, 1, 'RotacaoRR: 10\nRotacaoLL: 30\nRotacaoLL: 30\n', 'divergencia.girosSobrando'],
      // A double rotation's lines for a left-left case: the child has no
      // inner child to lift.
      [[30, 10], 'insere', 5, 1, 'RotacaoRR: 10\nRotacaoLL: 30\n', 'divergencia.semFilho'],
      // A refusal without the module's message, or a result that the tree
      // contradicts.
      // A line that only contains a trace line or a message is not one.
      [[10, 20], 'insere', 30, 1, 'RotacaoRR: 10 e mais\n', 'divergencia.semRotacao'],
      [[10, 20], 'insere', 30, 1, ' RotacaoRR: 10\n', 'divergencia.semRotacao'],
      [[10], 'insere', 10, 0, 'Valor duplicado!! x\n', 'divergencia.semMensagem'],
      [[10], 'insere', 10, 0, 'o Valor duplicado!!\n', 'divergencia.semMensagem'],
      [[10], 'remove', 99, 0, 'valor n\u00e3o existe!!.\n', 'divergencia.semMensagem'],
      [[10], 'remove', 99, 0, '-valor n\u00e3o existe!!\n', 'divergencia.semMensagem'],
      [[10], 'insere', 10, 0, '', 'divergencia.semMensagem'],
      [[10], 'remove', 99, 0, '', 'divergencia.semMensagem'],
      [[10], 'remove', 99, 1, '', 'divergencia.removeuAusente'],
      [[10, 20], 'remove', 10, 0, 'valor n\u00e3o existe!!\n', 'divergencia.naoRemoveu'],
      [[10, 20], 'insere', 20, 1, '', 'divergencia.inseriuRepetida'],
      [[10, 20], 'consulta', 99, 1, '', 'divergencia.consultaSim'],
      [[10, 20], 'consulta', 20, 0, '', 'divergencia.consultaNao'],
    ];
    for (const [chaves, tipo, chave, resultado, saida, erro] of casos) {
      const r = Repeticao.repete(antes(...chaves), { tipo, chave }, { resultado, saida }, true);
      const onde = `${chaves} ${tipo} ${chave}: ${JSON.stringify(saida)}`;
      assert.equal(r.erro && r.erro.k, erro, onde);
      // Each difference is said whole, in both languages.
      for (const idioma of ['pt', 'en']) {
        Textos.define(idioma);
        assert.doesNotMatch(Textos.valor(r.erro), /undefined|NaN|\[object/, onde);
      }
      Textos.define('pt');
    }
    // The module's own answers to the same actions follow.
    for (const [chaves, tipo, chave, resultado, saida] of [
      [[10, 20], 'insere', 30, 1, 'RotacaoRR: 10\n'],
      [[30, 10], 'insere', 20, 1, 'RotacaoRR: 10\nRotacaoLL: 30\n'],
      [[10], 'insere', 10, 0, 'Valor duplicado!!\n'],
      [[10], 'remove', 99, 0, 'valor n\u00e3o existe!!\n'],
      [[10, 20], 'consulta', 20, 1, ''],
      [[10, 20], 'consulta', 99, 0, ''],
    ]) {
      assert.equal(Repeticao.repete(antes(...chaves), { tipo, chave }, { resultado, saida }, true).erro, null);
    }
  });

  it('records steps that read whole in both languages, light lines of the source and mark nodes of their tree', () => {
    const arvore = new ModuloAVL.Arvore();
    const publicas = {
      insere: 'insere_ArvAVL',
      remove: 'remove_ArvAVL',
      consulta: 'consulta_ArvAVL',
      limpa: 'libera_ArvAVL',
    };
    try {
      let forma = null;
      let semente = 99;
      for (let i = 0; i < 400; i++) {
        // A 32-bit generator, its high bits for the choices.
        semente = (Math.imul(semente, 1103515245) + 12345) >>> 0;
        const chave = (semente >>> 16) % 40;
        const tipo = i === 200 ? 'limpa' : ['insere', 'insere', 'remove', 'consulta'][(semente >>> 8) % 4];
        const registro =
          tipo === 'limpa'
            ? (arvore.limpa(), { resultado: 1, saida: '' })
            : tipo === 'consulta'
              ? { resultado: arvore.consulta(chave), saida: '' }
              : arvore[tipo](chave);
        const r = Repeticao.repete(forma, { tipo, chave }, registro, true);
        assert.equal(r.erro, null);
        const linhasDoModulo = registro.saida.split('\n').filter(Repeticao.ehLinhaDoModulo).length;
        let impresso = 0;
        r.quadros.forEach((q, j) => {
          const onde = `${tipo} ${chave}, step ${j}`;
          for (const idioma of ['pt', 'en']) {
            Textos.define(idioma);
            for (const texto of [Textos.valor(q.titulo), Textos.valor(q.explicacao)]) {
              assert.ok(texto.length > 0 && !/undefined|NaN|\[object/.test(texto), `${onde}: ${texto}`);
            }
          }
          assert.ok(q.codigo.length > 0, onde);
          for (const lugar of q.codigo) assert.ok(FonteAVL.lugares[lugar], `${onde}: ${lugar}`);
          // The public function's frame until the last step, when every
          // frame has returned.
          const ultimo = j === r.quadros.length - 1;
          assert.deepEqual(q.pilha.length === 0 ? null : q.pilha[0].funcao, ultimo ? null : publicas[tipo], onde);
          for (const { funcao } of q.pilha) assert.ok(FonteAVL.texto.includes(` ${funcao}(`), `${onde}: ${funcao}`);
          const noPasso = ids(q.forma);
          for (const id of idsDoPasso(q.destaque).filter((x) => x !== undefined))
            assert.ok(noPasso.has(id), `${onde}: ${id}`);
          // A step of the climb is its level's, and marks that level's node.
          if (q.subida) assert.equal(q.destaque.atual, String(nivelDe(q)), onde);
          assert.ok(q.impresso === undefined || q.impresso >= impresso, onde);
          impresso = q.impresso === undefined ? impresso : q.impresso;
        });
        assert.equal(impresso, linhasDoModulo, `${tipo} ${chave}`);
        forma = r.forma;
      }
    } finally {
      Textos.define('pt');
      arvore.libera();
    }
  });

  it('lights, at each rotation, the node it turns, the lines that call it and the calls in progress', () => {
    const chaveDe = (forma, id) =>
      forma === null ? null : forma.id === id ? forma.chave : (chaveDe(forma.esq, id) ?? chaveDe(forma.dir, id));
    const giros = ({ quadros }) =>
      quadros
        .filter((q) => q.destaque.girando !== undefined)
        .map((q) => ({
          linha: q.titulo.literal,
          gira: chaveDe(q.forma, q.destaque.girando),
          codigo: q.codigo,
          pilha: q.pilha.slice(-3).map((f) => `${f.funcao}@${f.chave}`),
        }));
    // An insertion's double rotation: its level's test, then each single one.
    assert.deepEqual(giros(executa('i:30', 'i:10', 'i:20')), [
      {
        linha: 'RotacaoRR: 10',
        gira: 10,
        codigo: ['insere.gira.esq.dupla', 'RotacaoLR.1', 'RotacaoRR'],
        pilha: ['insere_NO@30', 'RotacaoLR@30', 'RotacaoRR@10'],
      },
      {
        linha: 'RotacaoLL: 30',
        gira: 30,
        codigo: ['insere.gira.esq.dupla', 'RotacaoLR.2', 'RotacaoLL'],
        pilha: ['insere_NO@30', 'RotacaoLR@30', 'RotacaoLL@30'],
      },
    ]);
    // A removal's: the rebalancing helper of the heavy side, and its choice.
    const [direita] = giros(executa('i:20', 'i:10', 'i:30', 'i:40', 'r:10'));
    assert.deepEqual(
      [direita.linha, direita.gira, direita.pilha],
      ['RotacaoRR: 20', 20, ['remove_NO@20', 'balanceiaDireita@20', 'RotacaoRR@20']],
    );
    assert.deepEqual(direita.codigo.slice(1), ['balanceia.dir.simples', 'RotacaoRR']);
    const [esquerda] = giros(executa('i:20', 'i:10', 'i:30', 'i:5', 'r:30'));
    assert.deepEqual(esquerda.pilha, ['remove_NO@20', 'balanceiaEsquerda@20', 'RotacaoLL@20']);
    assert.deepEqual(esquerda.codigo.slice(1), ['balanceia.esq.simples', 'RotacaoLL']);
    // The unbalanced node's step names its taller side, and only its node.
    const desbalanceado = executa('i:20', 'i:10', 'i:30', 'i:40', 'r:10').quadros.find(
      (q) => q.titulo.k === 'passo.desbalanceado',
    );
    assert.deepEqual(desbalanceado.titulo.p, { chave: 20, fb: 2, lado: 'direita' });
    assert.deepEqual(Object.keys(desbalanceado.destaque), ['desbalanceado']);
  });

  it("keeps each step's own path of comparisons, and shows an insertion the heap refused", () => {
    const { quadros } = executa('i:20', 'i:10', 'i:30', 'i:5');
    const caminhos = quadros
      .filter((q) => q.destaque.atual !== undefined && q.destaque.caminho)
      .map((q) => q.destaque.caminho.length);
    assert.deepEqual(caminhos.slice(0, 2), [1, 2]);
    // The module refused a key that is not there, printing nothing: only
    // an exhausted heap does that. The tree stays as it was.
    const antes = executa('i:10').forma;
    const r = Repeticao.repete(antes, { tipo: 'insere', chave: 5 }, { resultado: 0, saida: '' }, true);
    assert.equal(r.erro, null);
    assert.equal(preOrdem(r.forma), '10:0');
    const falta = r.quadros.find((q) => q.explicacao.k === 'passo.semMemoria.explica');
    assert.deepEqual([falta.titulo, falta.codigo], [{ k: 'passo.semMemoria', p: { chave: 5 } }, ['insere.folha']]);
    assert.deepEqual(falta.pilha.at(-1), { funcao: 'insere_NO', chave: null });
    const fim = r.quadros.at(-1);
    assert.deepEqual(
      [fim.titulo, fim.explicacao.k, fim.codigo],
      [{ k: 'passo.semMemoria', p: { chave: 5 } }, 'passo.nadaMuda', ['insere_ArvAVL']],
    );
    assert.equal(r.fatos.passos.onde, r.quadros.indexOf(falta));
    // In place of a replay that went wrong: one step, the module's tree and why.
    assert.deepEqual(Repeticao.quadroDeAviso(antes, 'x'), {
      forma: antes,
      titulo: { k: 'aviso.titulo', p: {} },
      explicacao: { k: 'aviso.explica', p: { erro: 'x' } },
      destaque: {},
      codigo: [],
      pilha: [],
      aviso: true,
    });
    assert.throws(
      () => Repeticao.repete(null, { tipo: 'gira', chave: 1 }, { resultado: 1, saida: '' }, true),
      /ação desconhecida gira/,
    );
  });

  it("says what the module has printed by each step, and how an insertion's search begins", () => {
    // A double rotation prints its two lines one step at a time.
    const { quadros } = executa('i:30', 'i:10', 'i:20');
    const impressos = quadros.map((q) => q.impresso);
    const primeira = quadros.findIndex((q) => q.titulo.literal === 'RotacaoRR: 10');
    const segunda = quadros.findIndex((q) => q.titulo.literal === 'RotacaoLL: 30');
    assert.ok(primeira > 0 && segunda > primeira);
    assert.deepEqual(
      [impressos[primeira - 1], impressos[primeira], impressos[segunda], impressos[impressos.length - 1]],
      [0, 1, 2, 2],
    );
    // The first step of an insertion says whether the tree is empty.
    assert.equal(executa('i:5').quadros[0].explicacao.k, 'passo.inserir.vazia');
    assert.equal(executa('i:5', 'i:6').quadros[0].explicacao.k, 'passo.inserir.busca');
  });
});
