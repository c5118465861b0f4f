/*
 * The practice's sets and grading, without a page: a set is the same for
 * the same seed, each place gets the kind of action its level asks for, and
 * a question's right answer is what the module did, among its choices.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { Sessao } from '../../pagina/sessao.js';
import {
  corrige,
  exerciciosDaSerie,
  geraSerie,
  operacoesDe,
  geraExercicios,
  lePreOrdem,
  pergunta,
  perguntasDe,
  respostasLidas,
  sessaoDaSerie,
  tiposDe,
  valida,
} from '../../pagina/pratica/modelo.js';
import { Textos } from '../../pagina/textos.js';
import { daCopia } from '../../pagina/forma.js';
import { comArvoresVistas, comModuloTrocado, modulo, semGiros } from './apoio.mjs';

let ModuloAVL;
before(async () => {
  ModuloAVL = await modulo();
});

/* A set's questions, on a session of its exercises. */
async function perguntasDaSerie(semente, nivel) {
  const exercicios = geraSerie(semente, nivel);
  const sessao = new Sessao();
  assert.equal(await sessao.substitui(operacoesDe(exercicios), { parado: false, progresso: () => {} }), null);
  return { exercicios, perguntas: perguntasDe(sessao, exercicios), sessao };
}

const linhasDe = (p) => (p.certa === 'nenhuma' ? [] : p.certa.split('; '));

/* Whether step q, where question p returns, shows p's right answer. */
function mostraResposta(q, p) {
  const { titulo, destaque } = q;
  switch (p.tipo) {
    case 'onde':
      return p.certa === 'duplicado' ? titulo.literal === 'Valor duplicado!!' : destaque.novo === String(p.chave);
    case 'existe':
      return titulo.literal === (p.certa === 'sim' ? `${p.chave} = ${p.chave}` : 'valor n\u00e3o existe!!');
    case 'sobe':
      return destaque.subiu === p.certa;
    case 'desbalanceado':
      return destaque.desbalanceado === p.certa;
    case 'rotacoes':
      return titulo.literal === linhasDe(p).at(-1);
    default:
      return true;
  }
}

/* What the module did for a candidate exercise's last key, on a tree of
 * the keys before it: its result, how many rotation lines it printed, and
 * whether the key's node had two children. */
function feito(chaves, acaoTipo) {
  const arvore = new ModuloAVL.Arvore();
  try {
    for (const k of chaves.slice(0, -1)) arvore.insere(k);
    const chave = chaves.at(-1);
    let n = daCopia(arvore.copiaPreOrdem());
    while (n !== null && n.chave !== chave) n = chave < n.chave ? n.esq : n.dir;
    const { resultado, saida } = arvore[acaoTipo](chave);
    const giros = (saida.match(/^Rotacao/gm) || []).length;
    return { resultado, giros, doisFilhos: n !== null && n.esq !== null && n.dir !== null };
  } finally {
    arvore.libera();
  }
}

/* Needs that can be told from what the module did, as a set's places ask. */
const ATENDE = {
  simples: (f) => f.resultado === 1 && f.giros === 1,
  dupla: (f) => f.resultado === 1 && f.giros === 2,
  ausente: (f) => f.resultado === 0,
  presente: (f) => f.resultado === 1,
  gira: (f) => f.resultado === 1 && f.giros > 0,
  doisFilhos: (f) => f.resultado === 1 && f.doisFilhos,
  umFilho: (f) => f.resultado === 1 && !f.doisFilhos,
};

/* The first of the generator's candidates for place lugar that meets a need. */
function primeiroQueAtende(semente, nivel, lugar, acaoTipo, precisa) {
  for (let tentativa = 0; ; tentativa++) {
    const chaves = ModuloAVL.exercicio(semente, nivel, lugar, tentativa);
    if (ATENDE[precisa](feito(chaves, acaoTipo))) return { arvore: chaves.slice(0, -1), chave: chaves.at(-1) };
  }
}

describe('a practice set', () => {
  it('is the same for the same seed, and another for another seed', () => {
    assert.deepEqual(geraSerie(42, 1), geraSerie(42, 1));
    assert.notDeepEqual(geraSerie(42, 1), geraSerie(43, 1));
  });

  it("makes an exam's set of its own: the same kinds, no tree of the practice sets of its seed", () => {
    for (const nivel of [1, 3]) {
      for (const nome of ['', 'Ana']) {
        const cada = nome !== '';
        const prova = exerciciosDaSerie({ semente: 42, nivel, cada, prova: true, nome });
        const praticas = [geraSerie(42, nivel), exerciciosDaSerie({ semente: 42, nivel, cada, prova: false, nome })];
        assert.deepEqual(
          prova.map((e) => [e.tipo, e.acaoTipo]),
          praticas[0].map((e) => [e.tipo, e.acaoTipo]),
        );
        const arvores = new Set(praticas.flat().map((e) => JSON.stringify([e.arvore, e.chave])));
        assert.ok(
          prova.every((e) => !arvores.has(JSON.stringify([e.arvore, e.chave]))),
          `${nivel} ${nome}`,
        );
      }
    }
  });

  it("gives each place of its level the kind of action it asks for, graded by the module's answer", async () => {
    for (const nivel of [1, 2, 3]) {
      const { perguntas, sessao, exercicios } = await perguntasDaSerie(7, nivel);
      assert.equal(perguntas.length, 10);
      for (const p of perguntas) {
        assert.equal(p.erro, null);
        assert.equal(p.acaoTipo, nivel === 3 ? 'remove' : 'insere');
        assert.ok(corrige(p, p.certa), p.tipo);
        if (p.tipo === 'preordem') continue;
        // The module's answer is one of the choices, each offered once.
        const respostas = p.opcoes.map((o) => o.resposta);
        assert.ok(respostas.includes(p.certa), `${p.tipo}: ${p.certa}`);
        assert.equal(new Set(respostas).size, respostas.length);
        for (const errada of respostas.filter((r) => r !== p.certa)) assert.equal(corrige(p, errada), false);
        // Nothing is asked after the step that shows its answer.
        assert.ok(p.ponto <= p.retorno + 1, p.tipo);
        assert.ok(mostraResposta(sessao.repeticao(p.acao).quadros[p.retorno], p), `${p.tipo}: ${p.certa}`);
      }
      // Each place's exercise is the generator's first tree for that place
      // that meets its need, so that a seed keeps its set, and the links and
      // codes handed out stay good.
      const precisas = {
        1: Array(10).fill('simples'),
        2: Array(10).fill('dupla'),
        3: { 0: 'ausente', 1: 'doisFilhos', 2: 'gira', 5: 'gira', 8: 'presente' },
      }[nivel];
      for (const [lugar, precisa] of Object.entries(precisas)) {
        const { arvore, chave, acaoTipo } = exercicios[lugar];
        assert.deepEqual(
          { arvore, chave },
          primeiroQueAtende(7, nivel, Number(lugar), acaoTipo, precisa),
          `level ${nivel}, place ${lugar}`,
        );
      }
      const rotacoes = perguntas.filter((p) => p.tipo === 'rotacoes').map(linhasDe);
      if (nivel === 1) assert.ok(rotacoes.every((l) => l.length === 1));
      if (nivel === 2) assert.ok(rotacoes.every((l) => l.length === 2));
    }
  });

  it('asks at level 3 about a missing key, a successor and a removal that turns twice', async () => {
    const { perguntas } = await perguntasDaSerie(11, 3);
    const existe = perguntas.filter((p) => p.tipo === 'existe').map((p) => p.certa);
    assert.deepEqual(existe.sort(), ['nao', 'sim']);
    for (const p of perguntas.filter((q) => q.tipo === 'sobe')) {
      // The successor: the least key greater than the removed one.
      const chaves = p.antes.split(' ').map((kh) => Number(kh.split(':')[0]));
      assert.equal(Number(p.certa), Math.min(...chaves.filter((k) => k > p.chave)));
    }
    assert.ok(perguntas.some((p) => p.tipo === 'rotacoes' && linhasDe(p).length >= 2));
  });

  it('answers each kind of question with what the module did, on trees written by hand', async () => {
    const casos = [
      [[30, 10], 'insere', 20, 'onde', '10 direita'],
      [[30, 10], 'insere', 10, 'onde', 'duplicado'],
      [[], 'insere', 5, 'onde', 'raiz'],
      [[10, 20], 'remove', 99, 'existe', 'nao'],
      [[10, 20], 'remove', 20, 'existe', 'sim'],
      [[20, 10, 30, 25], 'remove', 20, 'sobe', '25'],
      [[30, 10], 'insere', 20, 'desbalanceado', '30'],
      [[10], 'insere', 20, 'desbalanceado', 'nenhum'],
      [[30, 10], 'insere', 20, 'rotacoes', 'RotacaoRR: 10; RotacaoLL: 30'],
      [[10], 'insere', 20, 'rotacoes', 'nenhuma'],
      [[30, 10], 'insere', 20, 'preordem', '20:1 10:0 30:0'],
    ];
    for (const [arvore, acaoTipo, chave, tipo, certa] of casos) {
      const sessao = new Sessao();
      const ops = [
        ...(arvore.length > 0 ? [{ tipo: 'insere', chaves: arvore }] : []),
        { tipo: acaoTipo, chaves: [chave] },
      ];
      await sessao.substitui(ops, { parado: false, progresso: () => {} });
      const p = pergunta(sessao, sessao.total - 1, tipo);
      assert.equal(p.certa, certa, `${tipo} ${acaoTipo} ${chave}`);
      assert.ok(tipo === 'preordem' || p.opcoes.some((o) => o.resposta === certa), tipo);
    }
  });

  it('offers the choices a learner could mean, in an order that hides the answer, and says why the answer is right', async () => {
    const casos = [
      // Every empty place, in key order, and "it is there already".
      [
        [30, 10],
        'insere',
        20,
        'onde',
        ['10 esquerda', '10 direita', '30 direita', 'duplicado'],
        'Comparações: 20 < 30, 20 > 10.',
      ],
      // A double turn: through each child that has children, both ways.
      [
        [30, 10],
        'insere',
        20,
        'rotacoes',
        ['RotacaoLL: 10; RotacaoRR: 30', 'RotacaoRR: 10; RotacaoLL: 30', 'nenhuma'],
        'O módulo imprimiu: RotacaoRR: 10, depois RotacaoLL: 30.',
      ],
      [[30, 10], 'insere', 20, 'desbalanceado', ['10', '20', '30', 'nenhum'], 'altura 1; a direita, -1 (vazia)'],
      // Any key but the one removed.
      [[20, 10, 30, 25], 'remove', 20, 'sobe', ['10', '25', '30'], 'o sucessor é a menor chave à sua direita'],
      [[10, 20], 'remove', 99, 'existe', ['sim', 'nao'], 'Comparações: 99 > 10, 99 > 20.'],
      [[30, 10], 'insere', 20, 'preordem', [], 'A pré-ordem do módulo: No 20: 1, No 10: 0, No 30: 0.'],
      // The first key of a tree: no comparison to tell, nothing to turn.
      [[], 'insere', 5, 'onde', ['raiz', 'duplicado'], ['Pendurado no lugar vazio da raiz.']],
      [[], 'insere', 5, 'desbalanceado', ['5', 'nenhum'], ['Nenhum nó ficou desbalanceado: nada girou.']],
      // Nothing turns: single turns where the way up could first turn.
      [
        [10],
        'insere',
        20,
        'rotacoes',
        ['RotacaoLL: 10', 'RotacaoRR: 10', 'nenhuma'],
        ['Nenhum nó ficou desbalanceado: nada girou.', 'O módulo imprimiu: nenhuma rotação.'],
      ],
      // The way up begins to the right of the root; a leaf cannot turn.
      [
        [10, 30],
        'insere',
        20,
        'rotacoes',
        ['RotacaoLL: 30; RotacaoRR: 10', 'RotacaoRR: 30; RotacaoLL: 10', 'nenhuma'],
        'O módulo imprimiu: RotacaoLL: 30, depois RotacaoRR: 10.',
      ],
      // A removal's double turn: its heavy child is off the way up.
      [
        [20, 10, 30, 25],
        'remove',
        10,
        'rotacoes',
        ['RotacaoLL: 30; RotacaoRR: 20', 'RotacaoRR: 30; RotacaoLL: 20', 'nenhuma'],
        'O módulo imprimiu: RotacaoLL: 30, depois RotacaoRR: 20.',
      ],
      [
        [20, 10, 30],
        'insere',
        5,
        'onde',
        ['10 esquerda', '10 direita', '30 esquerda', '30 direita', 'duplicado'],
        'Comparações: 5 < 20, 5 < 10.',
      ],
      // Only the search's comparisons, not the successor's.
      [[20, 10, 30, 25], 'remove', 20, 'existe', ['sim', 'nao'], ['Comparações: 20 = 20.', 'Encontrou a chave.']],
    ];
    for (const [arvore, acaoTipo, chave, tipo, opcoes, porque] of casos) {
      const sessao = new Sessao();
      await sessao.substitui([
        ...(arvore.length > 0 ? [{ tipo: 'insere', chaves: arvore }] : []),
        { tipo: acaoTipo, chaves: [chave] },
      ]);
      const p = pergunta(sessao, sessao.total - 1, tipo);
      // Places in the tree's order; nodes and turns in an order drawn, the
      // choice that says none last.
      const sorteadas = ['rotacoes', 'desbalanceado', 'sobe'].includes(tipo);
      const ultima = (lista) => (['nenhuma', 'nenhum'].includes(lista[lista.length - 1]) ? lista.slice(-1) : []);
      const ordenadas = (lista) => [...lista.slice(0, lista.length - ultima(lista).length).sort(), ...ultima(lista)];
      const vieram = p.opcoes.map((o) => o.resposta);
      assert.deepEqual(sorteadas ? ordenadas(vieram) : vieram, sorteadas ? ordenadas(opcoes) : opcoes, tipo);
      const explica = p.explica.map(Textos.valor);
      if (Array.isArray(porque)) assert.deepEqual(explica, porque, tipo);
      else assert.ok(explica.join(' ').includes(porque), `${tipo}: ${explica}`);
      // Each choice reads as a text of its own.
      assert.ok(p.opcoes.every((o) => Textos.valor(o.rotulo).length > 0));
    }
  });

  it('offers, when nothing turns, single turns at the node above where the climb begins and its nearest', async () => {
    // 27 hangs right of 25: the climb would first turn at 30 (25's parent),
    // offered with two of the nearest nodes that have a child (20 and 25,
    // smaller keys; 50 and 70, larger), 30's rank among them drawn.
    const sessao = new Sessao();
    await sessao.substitui([
      { tipo: 'insere', chaves: [50, 20, 70, 10, 30, 60, 80, 5, 15, 25, 35, 55, 65, 75, 85] },
      { tipo: 'insere', chaves: [27] },
    ]);
    const p = pergunta(sessao, sessao.total - 1, 'rotacoes');
    assert.equal(p.certa, 'nenhuma');
    const nos = [...new Set(p.opcoes.slice(0, -1).map((o) => Number(o.resposta.split(': ')[1])))].sort((a, b) => a - b);
    assert.ok(
      [
        [30, 50, 70],
        [20, 30, 50],
        [20, 25, 30],
      ].some((esperados) => JSON.stringify(esperados) === JSON.stringify(nos)),
      String(nos),
    );
    assert.equal(p.opcoes.length, 7);
    // And the first node out of balance: none, offered with the keys of 30
    // and four of its nearest, 30's rank among the five drawn.
    const d = pergunta(sessao, sessao.total - 1, 'desbalanceado');
    const chavesDe = (q) =>
      JSON.stringify(
        q.opcoes
          .slice(0, -1)
          .map((o) => Number(o.resposta))
          .sort((a, b) => a - b),
      );
    assert.ok(
      [
        [30, 35, 50, 60, 70],
        [20, 30, 35, 50, 70],
        [20, 25, 30, 35, 50],
        [10, 20, 25, 30, 35],
        [10, 20, 25, 27, 30],
      ].some((esperadas) => JSON.stringify(esperadas) === chavesDe(d)),
      chavesDe(d),
    );
    // A single level's turn says why in the words of its step.
    const remove = new Sessao();
    await remove.substitui([
      { tipo: 'insere', chaves: [40, 20, 60, 10, 30, 50, 70, 25, 35, 80] },
      { tipo: 'remove', chaves: [40] },
    ]);
    assert.deepEqual(pergunta(remove, remove.total - 1, 'rotacoes').explica.map(Textos.valor), [
      'No filho 70, do lado mais alto, a subárvore de fora (0) é mais alta que a de dentro (-1 (vazia)): caso RR, ' +
        'uma rotação simples. Gira 60 à esquerda: o filho direito sobe e 60 desce à esquerda.',
      'O módulo imprimiu: RotacaoRR: 60.',
    ]);
  });

  it("asks about a learner's own action on a tree too small to turn, offering what can be", async () => {
    const casos = [
      [[10, 20], 'remove', 20, 'desbalanceado', ['10', 'nenhum']],
      [[10, 20], 'remove', 20, 'rotacoes', ['nenhuma']],
      [[10], 'remove', 10, 'desbalanceado', ['nenhum']],
      [[10], 'remove', 10, 'rotacoes', ['nenhuma']],
      [[], 'insere', 5, 'rotacoes', ['nenhuma']],
    ];
    for (const [arvore, acaoTipo, chave, tipo, opcoes] of casos) {
      const sessao = new Sessao();
      await sessao.substitui([
        ...(arvore.length > 0 ? [{ tipo: 'insere', chaves: arvore }] : []),
        { tipo: acaoTipo, chaves: [chave] },
      ]);
      const p = pergunta(sessao, sessao.total - 1, tipo);
      assert.deepEqual(
        p.opcoes.map((o) => o.resposta),
        opcoes,
        `${acaoTipo} ${chave} ${tipo}`,
      );
    }
  });

  it("labels each choice in the learner's language", async () => {
    const sessao = new Sessao();
    await sessao.substitui([{ tipo: 'insere', chaves: [30, 10, 20] }]);
    const rotulos = (tipo) => pergunta(sessao, 2, tipo).opcoes.map((o) => Textos.valor(o.rotulo));
    assert.deepEqual(rotulos('onde'), [
      'abaixo de 10, à esquerda',
      'abaixo de 10, à direita',
      'abaixo de 30, à direita',
      'já está na árvore (Valor duplicado!!)',
    ]);
    try {
      Textos.define('en');
      assert.deepEqual(rotulos('rotacoes').slice(-1), ['none']);
      assert.ok(rotulos('rotacoes').includes('RotacaoRR: 10; RotacaoLL: 30'));
    } finally {
      Textos.define('pt');
    }
  });

  it('relaxes a need no tree can meet to the plainer one, and says so when none is left', () => {
    // An insertion never has equal heights to turn on: "iguais" gives way to "gira".
    const [e] = geraExercicios(7, [{ tipo: 'rotacoes', acaoTipo: 'insere', precisa: 'iguais' }], 1, 3);
    assert.deepEqual({ arvore: e.arvore, chave: e.chave }, primeiroQueAtende(7, 1, 3, 'insere', 'gira'));
    assert.throws(
      () => geraExercicios(7, [{ tipo: 'rotacoes', acaoTipo: 'insere', precisa: 'nenhuma' }], 1),
      /no exercise for place 0 \(nenhuma\)/,
    );
  });

  it("offers, for a removal that turns at two levels, every mix of each level's turn and a wrong one as deep", async () => {
    // Remove 40: 30 turns (LL), then 50 leans right on 70's inner side (RL).
    const sessao = new Sessao();
    await sessao.substitui([
      { tipo: 'insere', chaves: [50, 30, 70, 20, 40, 60, 80, 10, 55, 65, 90, 52] },
      { tipo: 'remove', chaves: [40] },
    ]);
    const p = pergunta(sessao, sessao.total - 1, 'rotacoes');
    assert.equal(p.certa, 'RotacaoLL: 30; RotacaoLL: 70; RotacaoRR: 50');
    // 30's mirror; at 50 (alone at its depth), the double through 20.
    assert.deepEqual(p.opcoes.map((o) => o.resposta).sort(), [
      'RotacaoLL: 30; RotacaoLL: 70; RotacaoRR: 50',
      'RotacaoLL: 30; RotacaoRR: 20; RotacaoLL: 50',
      'RotacaoRR: 30; RotacaoLL: 70; RotacaoRR: 50',
      'RotacaoRR: 30; RotacaoRR: 20; RotacaoLL: 50',
      'nenhuma',
    ]);
  });

  it('relaxes each need to the plainer one when the generator never meets it', () => {
    // The generator patched to give one tree for every try.
    const exercicio = ModuloAVL.exercicio;
    const casos = [
      // Two children, no turn: "doisFilhosGira" gives way to "doisFilhos".
      [[20, 10, 30, 20], 'doisFilhosGira', true],
      // One turn, single: "duplaNaRemocao" and "varias" give way to "gira".
      [[20, 10, 30, 40, 10], 'duplaNaRemocao', true],
      [[20, 10, 30, 40, 10], 'varias', true],
      // A leaf, no turn: "umFilhoGira" gives way to "umFilho", and a key
      // that is there to "presente"; a missing key meets neither.
      [[20, 10, 30, 10], 'umFilhoGira', true],
      [[20, 10, 30, 10], 'presente', true],
      [[20, 10, 30, 99], 'umFilhoGira', false],
    ];
    try {
      for (const [chaves, precisa, serve] of casos) {
        ModuloAVL.exercicio = () => chaves;
        const gera = () => geraExercicios(7, [{ tipo: 'sobe', acaoTipo: 'remove', precisa }], 3);
        if (serve) assert.deepEqual(gera()[0].chave, chaves.at(-1), precisa);
        else assert.throws(gera, /no exercise for place 0 \(umFilhoGira\)/);
      }
    } finally {
      ModuloAVL.exercicio = exercicio;
    }
  });

  it('frees every tree it tries, and never takes one the replay disagrees with', async () => {
    const lugar = [{ tipo: 'onde', acaoTipo: 'insere', precisa: 'simples' }];
    const [certo] = geraExercicios(7, lugar, 1);
    const chaves = [...certo.arvore, certo.chave].sort((a, b) => a - b);
    // A module whose tree, for that exercise alone, is not what it printed.
    const outraDessa = (copiaPreOrdem) =>
      function () {
        const copia = copiaPreOrdem.call(this);
        const ordem = [...copia.chaves].sort((a, b) => a - b);
        const essa = ordem.length === chaves.length && ordem.every((k, i) => k === chaves[i]);
        return essa ? { ...copia, alturas: copia.alturas.map((a) => a + 1) } : copia;
      };
    const {
      resultado: [outro],
      feitas,
    } = await comArvoresVistas(() =>
      comModuloTrocado({ copiaPreOrdem: outraDessa }, () => geraExercicios(7, lugar, 1)),
    );
    assert.notDeepEqual(outro, certo);
    assert.ok(feitas.length > 0);
    assert.deepEqual(
      feitas.filter((a) => a.raiz !== 0),
      [],
    );
  });

  it("asks about an action's decisions in the module's order, only those it made", () => {
    const comSucessor = { sobe: 25 };
    assert.deepEqual(tiposDe({ tipo: 'insere' }, 1, {}), ['onde', 'desbalanceado', 'rotacoes']);
    assert.deepEqual(tiposDe({ tipo: 'insere' }, 0, {}), ['onde']);
    assert.deepEqual(tiposDe({ tipo: 'remove' }, 0, {}), ['existe']);
    assert.deepEqual(tiposDe({ tipo: 'remove' }, 1, { sobe: null }), ['existe', 'desbalanceado', 'rotacoes']);
    assert.deepEqual(tiposDe({ tipo: 'remove' }, 1, comSucessor), ['existe', 'sobe', 'desbalanceado', 'rotacoes']);
    assert.deepEqual(tiposDe({ tipo: 'consulta' }, 1, {}), []);
  });

  it('meets every need of a level-3 set without relaxing it, for the seeds handed out', async () => {
    for (const semente of [7, 11, 42]) {
      const { perguntas, sessao } = await perguntasDaSerie(semente, 3);
      const fatos = perguntas.map((p) => sessao.repeticao(p.acao, sessao.formaAntes(p.acao)).fatos);
      const removeu = perguntas.map((p) => sessao.registro(p.acao).resultado === 1);
      const linhas = perguntas.map((p) => (sessao.registro(p.acao).saida.match(/^Rotacao/gm) || []).length);
      const precisa = [
        !removeu[0],
        removeu[1] && fatos[1].sobe !== null,
        removeu[2] && linhas[2] > 0,
        removeu[3] && fatos[3].reparos.some((r) => r.iguais),
        removeu[4] && fatos[4].reparos.length >= 2,
        removeu[5] && linhas[5] > 0,
        removeu[6] && fatos[6].sobe !== null && linhas[6] > 0,
        removeu[7] && fatos[7].reparos.some((r) => r.linhas.length === 2),
        removeu[8],
        removeu[9] && fatos[9].reparos.some((r) => r.linhas.length === 2),
      ];
      assert.deepEqual(precisa, Array(10).fill(true), `seed ${semente}`);
    }
  });

  it('reads typed pre-orders and grades a set on a session of its own', async () => {
    assert.deepEqual(lePreOrdem('20 1 10 0'), { resposta: '20:1 10:0' });
    assert.deepEqual(lePreOrdem('20:1, 10:0'), { resposta: '20:1 10:0' });
    assert.equal(lePreOrdem('').recusa.k, 'pratica.preordem.vazia');
    assert.ok(lePreOrdem('20').recusa);
    const exercicios = geraSerie(42, 1);
    const { sessao, perguntas } = await sessaoDaSerie(exercicios);
    assert.equal(
      sessao.total,
      exercicios.reduce((s, e) => s + 2 + e.arvore.length, 0),
    );
    assert.deepEqual(
      perguntas.map((p) => p.tipo),
      exercicios.map((e) => e.tipo),
    );
    // A link's or a code's answers as the questions keep them: a typed
    // pre-order in k:h words, any other answer as it came.
    const i = perguntas.findIndex((p) => p.tipo === 'preordem');
    const dadas = perguntas.map(() => undefined);
    dadas[0] = 'qualquer';
    dadas[i] = perguntas[i].certa.replace(/:/g, ' ');
    const lidas = respostasLidas(perguntas, dadas);
    assert.equal(lidas[0], 'qualquer');
    assert.equal(lidas[i], perguntas[i].certa);
    assert.ok(corrige(perguntas[i], lidas[i]));
    assert.equal(lidas[1], undefined);
    assert.deepEqual(respostasLidas(perguntas, ['20 1']), ['20 1']);
    // A key answered stays a key; an answer past the set's end stays as it came.
    const d = perguntas.findIndex((p) => p.tipo === 'desbalanceado');
    const chaves = perguntas.map(() => undefined);
    chaves[d] = '30';
    chaves[perguntas.length] = '20 1';
    assert.deepEqual(respostasLidas(perguntas, chaves).slice(d), ['30', ...chaves.slice(d + 1)]);
  });

  it('tells, for a removal that turns at several levels, which lines turned each', async () => {
    const { perguntas, sessao } = await perguntasDaSerie(11, 3);
    const p = perguntas[4];
    const { reparos } = sessao.repeticao(p.acao, sessao.formaAntes(p.acao)).fatos;
    assert.ok(reparos.length >= 2);
    const porque = p.explica.map(Textos.valor);
    reparos.forEach((r, k) => assert.ok(porque[k].startsWith(`${r.linhas.join('; ')}:`), porque[k]));
  });

  it('takes only the answers its questions can have', async () => {
    const { perguntas } = await perguntasDaSerie(42, 1);
    const [onde] = perguntas;
    const preordem = perguntas.find((p) => p.tipo === 'preordem');
    assert.ok(valida(onde, onde.opcoes[0].resposta));
    assert.equal(valida(onde, 'qualquer coisa'), false);
    assert.ok(valida(preordem, preordem.certa));
    assert.equal(valida(preordem, '59 41'), false);
    assert.equal(valida(preordem, ''), false);
    // Past the set's end anything fits: it is refused elsewhere.
    assert.ok(valida(undefined, 'qualquer coisa'));
    // What the choices of a page before this one offered still fits, so
    // that its codes read: any empty place, any key, any rotation lines.
    const sessao = new Sessao();
    await sessao.substitui([
      { tipo: 'insere', chaves: [50, 30, 70, 20, 40, 60, 80, 10] },
      { tipo: 'insere', chaves: [5] },
    ]);
    const naSerie = (tipo) => pergunta(sessao, sessao.total - 1, tipo, 0);
    assert.ok(!naSerie('onde').opcoes.some((o) => o.resposta === '20 direita'));
    for (const [tipo, antiga] of [
      ['onde', '20 direita'],
      ['desbalanceado', '80'],
      ['rotacoes', 'RotacaoLL: 80; RotacaoRR: 40'],
    ]) {
      assert.ok(valida(naSerie(tipo), antiga), `${tipo} ${antiga}`);
    }
    // Rotation lines whole, no more, no less; "none" is one of the choices.
    for (const [linhas, cabe] of [
      ['RotacaoLL: 1; RotacaoRR: -2; RotacaoLL: 3', true],
      ['nenhuma', true],
      ['xRotacaoLL: 5', false],
      ['RotacaoLL: 5 e mais', false],
      ['RotacaoLL: 5;RotacaoRR: 6', false],
    ]) {
      assert.equal(valida(naSerie('rotacoes'), linhas), cabe, linhas);
    }
    assert.equal(valida(naSerie('desbalanceado'), 'RotacaoLL: 5'), false);
    assert.ok(valida(naSerie('desbalanceado'), 'nenhum'));
    assert.equal(valida(naSerie('onde'), '30 esquerda'), false);
    assert.equal(valida(naSerie('desbalanceado'), '99'), false);
    assert.equal(valida(naSerie('rotacoes'), 'RotacaoXY: 80'), false);
  });

  it("is not graded where the replay cannot follow the module's answer", async () => {
    const sessao = new Sessao();
    await sessao.substitui([{ tipo: 'insere', chaves: [10, 20, 30] }], { parado: false, progresso: () => {} });
    const p = pergunta(sessao, 2, 'rotacoes');
    assert.equal(p.certa, 'RotacaoRR: 10');
    assert.equal(corrige({ ...p, erro: { k: 'divergencia.semRotacao' } }, p.certa), false);
    assert.throws(() => pergunta(sessao, 2, 'altura'), /no such question altura/);
    // An action the module answered in a way the replay could not follow:
    // the question carries why, with no answer and nothing to choose.
    const errada = new Sessao();
    await comModuloTrocado({ insere: semGiros }, () => errada.substitui([{ tipo: 'insere', chaves: [10, 20, 30] }]));
    const q = pergunta(errada, 2, 'rotacoes');
    assert.deepEqual(
      [q.erro.k, q.certa, q.opcoes, corrige(q, 'RotacaoRR: 10')],
      ['divergencia.semRotacao', null, [], false],
    );
  });
});
