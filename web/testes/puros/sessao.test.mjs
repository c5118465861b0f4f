/*
 * The operation log without a page: every action run on the module and
 * checked, the transcript as avl_shell and avl_demo print it, undo and
 * redo, a change stopped leaving nothing applied, the session's limit, and
 * the saved shapes and growing lists past their first blocks agreeing with
 * a replay from the start; and the checks: faults of the module on an
 * action's path and away from it, each named at the action that made it.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { Sessao } from '../../pagina/sessao.js';
import { comAltura, preOrdem } from '../../pagina/forma.js';
import { MAXIMO_ACOES } from '../../pagina/operacoes.js';
import { comArvoresVistas, comModuloTrocado, modulo, semGiros } from './apoio.mjs';

let ModuloAVL;
before(async () => {
  ModuloAVL = await modulo();
});

const SEMPRE = { parado: false, progresso: () => {} };

async function sessaoDe(ops) {
  const sessao = new Sessao();
  assert.equal(await sessao.substitui(ops, SEMPRE), null);
  return sessao;
}

/* The tree after the first n actions, as the module's own pre-order. */
function doModulo(sessao, n) {
  const arvore = sessao.moduloApos(n);
  try {
    return arvore.percurso('pre');
  } finally {
    arvore.libera();
  }
}

describe('the session', () => {
  it("keeps each action's module answer and writes the transcript as the console programs do", async () => {
    const sessao = await sessaoDe([
      { tipo: 'aleatorio', quantidade: 2, semente: 7 },
      { tipo: 'insere', chaves: [10, 20, 30, 10] },
      { tipo: 'remove', chaves: [20, 99] },
      { tipo: 'consulta', chaves: [30, 20] },
      { tipo: 'limpa' },
    ]);
    const chaves = ModuloAVL.chavesAleatorias(2, 7);
    assert.equal(sessao.total, 2 + 4 + 2 + 2 + 1);
    assert.deepEqual(sessao.inicios, [0, 2, 6, 8, 10]);
    assert.deepEqual(
      [0, 1, 2, 5, 6, 9, 10].map((i) => sessao.operacaoDe(i)),
      [0, 0, 1, 1, 2, 3, 4],
    );
    assert.deepEqual(sessao.acao(9), { tipo: 'consulta', chave: 20, demonstracao: false });
    assert.deepEqual(
      [5, 7, 8, 9].map((i) => sessao.registro(i).resultado),
      [0, 0, 1, 0],
    );
    const texto = sessao.transcricao();
    assert.ok(texto.startsWith(`semente: 7\nInserindo: ${chaves[0]}\nInserindo: ${chaves[1]}\n`), texto);
    assert.ok(texto.includes('Inserindo: 30\nRotacaoRR: 10\n'), texto);
    assert.ok(texto.includes('Inserindo: 10\nValor duplicado!!\n'), texto);
    assert.ok(texto.includes('Removendo: 99\nvalor n\u00e3o existe!!\n'), texto);
    assert.ok(texto.includes('30: esta na arvore\n20: nao esta na arvore\n'), texto);
    // Only a random batch's first key has the seed before it; a clear is
    // the new tree's drawing alone.
    assert.ok(sessao.texto(2).startsWith('Inserindo: 10\n'), sessao.texto(2));
    assert.equal(sessao.texto(10), '(arvore vazia)\n');
    // Part of it: actions de to ate - 1.
    assert.equal(
      sessao.transcricao(8, 6),
      'Removendo: 20\n' + sessao.registro(6).saida + 'Removendo: 99\n' + sessao.registro(7).saida,
    );
    assert.equal(sessao.erro(3), null);
    // Where each action's lines start, for a transcript drawn in parts: the
    // seed and the first key's line, then the second key's own line.
    assert.deepEqual(
      [0, 1, 2, 3].map((i) => sessao.linhaDe(i)),
      [0, 2, 3, 3 + sessao.texto(2).split('\n').length - 1],
    );
    assert.equal(sessao.linhaDe(sessao.total), texto.split('\n').length - 1);
    // Counted on as the session grows, and anew after a cut to nothing.
    await sessao.aplica([{ tipo: 'insere', chaves: [77] }], SEMPRE);
    assert.equal(sessao.linhaDe(sessao.total), sessao.transcricao().split('\n').length - 1);
    while (sessao.desfaz());
    assert.equal(sessao.linhaDe(0), 0);
    await sessao.refaz(SEMPRE);
    assert.equal(sessao.linhaDe(sessao.total), sessao.transcricao().split('\n').length - 1);
  });

  it("writes the demonstration's blocks as avl_demo prints them, and knows what each did", async () => {
    const sessao = await sessaoDe([{ tipo: 'demonstracao' }]);
    assert.equal(sessao.total, 11);
    assert.deepEqual(sessao.acao(10), { tipo: 'remove', chave: 6, demonstracao: true });
    assert.equal(sessao.registro(10).resultado, 1);
    assert.equal(sessao.texto(0), '');
    assert.equal(sessao.texto(1), sessao.registro(1).saida);
    assert.ok(sessao.texto(1).startsWith('========================\nInserindo: 1\n'), sessao.texto(1));
    assert.ok(sessao.texto(10).startsWith('========================\nRemovendo 6\n'), sessao.texto(10));
    assert.match(sessao.texto(3), /RotacaoRR: 1/);
  });

  it('undoes and redoes whole operations, the module put back as it was', async () => {
    // A new session has nothing to undo or redo.
    const nova = new Sessao();
    assert.deepEqual([nova.desfaz(), nova.desfeitas, nova.total], [false, [], 0]);
    const sessao = await sessaoDe([
      { tipo: 'insere', chaves: [1, 2, 3] },
      { tipo: 'remove', chaves: [2] },
      { tipo: 'insere', chaves: [7] },
    ]);
    const antes = doModulo(sessao, sessao.total);
    assert.equal(sessao.desfaz(), true);
    assert.equal(sessao.desfaz(), true);
    assert.equal(sessao.total, 3);
    assert.equal(sessao.arvore.percurso('pre'), doModulo(sessao, 3));
    assert.equal(preOrdem(sessao.forma), '2:1 1:0 3:0');
    assert.equal(sessao.desfaz(), true);
    assert.equal(sessao.desfaz(), false);
    assert.equal(sessao.total, 0);
    assert.equal(sessao.forma, null);
    // Redone one at a time, the last undone first.
    assert.equal(await sessao.refaz(SEMPRE), null);
    assert.equal(sessao.total, 3);
    assert.deepEqual(sessao.desfeitas, [
      { tipo: 'insere', chaves: [7] },
      { tipo: 'remove', chaves: [2] },
    ]);
    assert.equal(await sessao.refaz(SEMPRE), null);
    assert.equal(await sessao.refaz(SEMPRE), null);
    assert.equal(sessao.arvore.percurso('pre'), antes);
    // A new operation forgets what was undone.
    sessao.desfaz();
    assert.equal(await sessao.aplica([{ tipo: 'insere', chaves: [9] }], SEMPRE), null);
    assert.deepEqual(sessao.desfeitas, []);
  });

  it('applies nothing of a change that was stopped, and refuses one past its limit', async () => {
    const sessao = await sessaoDe([{ tipo: 'insere', chaves: [5] }]);
    const para = { parado: true, progresso: () => {} };
    assert.equal(await sessao.aplica([{ tipo: 'aleatorio', quantidade: 20000, semente: 1 }], para), 'parado');
    assert.equal(sessao.total, 1);
    assert.equal(sessao.arvore.percurso('pre'), doModulo(sessao, 1));
    assert.equal(await sessao.substitui([{ tipo: 'aleatorio', quantidade: 20000, semente: 1 }], para), 'parado');
    assert.deepEqual(sessao.operacoes, [{ tipo: 'insere', chaves: [5] }]);
    assert.equal(sessao.total, 1);
    // A stop asked for before is heeded however short the change.
    const poucas = { tipo: 'insere', chaves: Array.from({ length: 200 }, (_, i) => i + 10) };
    assert.equal(await sessao.aplica([poucas], para), 'parado');
    assert.equal(sessao.total, 1);
    // Nor is a redo that was stopped lost.
    const consultas = { tipo: 'consulta', chaves: Array.from({ length: 60000 }, (_, i) => i) };
    assert.equal(await sessao.aplica([consultas], SEMPRE), null);
    sessao.desfaz();
    assert.equal(await sessao.refaz(para), 'parado');
    assert.deepEqual(sessao.desfeitas, [consultas]);
    assert.equal(sessao.total, 1);
    const cheia = await sessao.aplica([{ tipo: 'aleatorio', quantidade: MAXIMO_ACOES, semente: 1 }], SEMPRE);
    assert.deepEqual(cheia, { k: 'sessao.cheia', p: { maximo: MAXIMO_ACOES } });
    assert.equal(sessao.total, 1);
    // Up to the limit itself, its progress told along the way.
    const ate = [{ tipo: 'consulta', chaves: Array.from({ length: MAXIMO_ACOES - 1 }, (_, i) => i) }];
    const ditos = [];
    const progresso = (feitas, total) => ditos.push([feitas, total]);
    assert.equal(await sessao.aplica(ate, { parado: false, progresso }), null);
    assert.equal(sessao.total, MAXIMO_ACOES);
    assert.ok(ditos.length > 0);
    ditos.forEach(([feitas, total], k) => {
      const antes = k === 0 ? 0 : ditos[k - 1][0];
      assert.ok(feitas > antes && feitas <= total && total === MAXIMO_ACOES - 1, `${feitas} of ${total}`);
    });
    // A replacement stopped puts the long session back, in slices of its own.
    assert.equal(await sessao.substitui([poucas], para), 'parado');
    assert.equal(sessao.total, MAXIMO_ACOES);
  });

  it('takes no operation it does not know, and never takes a fault for a stop', async () => {
    const sessao = await sessaoDe([{ tipo: 'insere', chaves: [5] }]);
    await assert.rejects(sessao.aplica([{ tipo: 'gira', chaves: [1] }], SEMPRE), /operação desconhecida gira/);
    const outra = await sessaoDe([{ tipo: 'insere', chaves: [5] }]);
    await assert.rejects(outra.substitui([{ tipo: 'gira', chaves: [1] }], SEMPRE), /operação desconhecida gira/);
  });

  it('gives the event loop its turns during long work, and puts a long session back when a change is stopped', async () => {
    const sessao = await sessaoDe([{ tipo: 'aleatorio', quantidade: 3000, semente: 3 }]);
    const antes = sessao.transcricao();
    let turnos = 0;
    const relogio = setInterval(() => turnos++, 0);
    const para = { parado: false, progresso: () => {} };
    const mudanca = sessao.substitui([{ tipo: 'aleatorio', quantidade: 60000, semente: 4 }], para);
    // Stopped while it runs: the session before it comes back whole.
    setTimeout(() => (para.parado = true), 20);
    assert.equal(await mudanca, 'parado');
    clearInterval(relogio);
    assert.ok(turnos > 0);
    assert.equal(sessao.transcricao(), antes);
    assert.deepEqual(sessao.operacoes, [{ tipo: 'aleatorio', quantidade: 3000, semente: 3 }]);
    assert.equal(sessao.arvore.percurso('pre'), doModulo(sessao, sessao.total));
  });

  it("keeps an action the replay cannot follow as a disagreement, with the module's tree, until it is cut", async () => {
    // Faults between the module and the page: an insertion's trace lines are
    // lost on their way, and a look-up of 99 is answered the wrong way.
    const trocas = {
      insere: semGiros,
      consulta: (consulta) =>
        function (chave) {
          const r = consulta.call(this, chave);
          return chave === 99 ? 1 - r : r;
        },
    };
    const sessao = await comModuloTrocado(trocas, () =>
      sessaoDe([
        { tipo: 'insere', chaves: [1, 2, 3, 4] },
        { tipo: 'consulta', chaves: [99, 4] },
      ]),
    );
    assert.deepEqual(
      [0, 1, 2, 3, 4, 5].map((i) => sessao.erro(i) !== null),
      [false, false, true, false, true, false],
    );
    // The module's own tree stands after the rotation the page missed, and
    // the actions after it go on from there.
    const { erro, formaDoModulo } = sessao.erro(2);
    assert.ok(erro);
    assert.equal(preOrdem(formaDoModulo), '2:1 1:0 3:0');
    assert.equal(preOrdem(sessao.formaAntes(3)), '2:1 1:0 3:0');
    assert.equal(preOrdem(sessao.forma), '2:2 1:0 3:1 4:0');
    assert.equal(preOrdem(sessao.erro(4).formaDoModulo), '2:2 1:0 3:1 4:0');
    // Such an action is one step: the warning, over the module's tree.
    const r = sessao.repeticao(2);
    assert.deepEqual([r.quadros.length, r.erro, r.fatos], [1, erro, {}]);
    assert.equal(preOrdem(r.quadros[0].forma), '2:1 1:0 3:0');
    // Undone, it is forgotten with its action.
    sessao.desfaz();
    assert.equal(sessao.erro(4), null);
    assert.ok(sessao.erro(2));
    sessao.desfaz();
    assert.equal(sessao.erro(2), null);
  });

  it("checks every change against the module's tree, even one its printout does not show", async () => {
    // A fault of the module that prints nothing: after the second insertion
    // its root keeps a stale height.
    const velha = (copiaPreOrdem) =>
      function () {
        const copia = copiaPreOrdem.call(this);
        return copia.total === 2 ? { ...copia, alturas: Int32Array.of(0, 0) } : copia;
      };
    const sessao = await comModuloTrocado({ copiaPreOrdem: velha }, () =>
      sessaoDe([{ tipo: 'insere', chaves: [1, 2] }]),
    );
    assert.equal(sessao.erro(0), null);
    assert.equal(sessao.erro(1).erro.k, 'divergencia.altura');
  });

  it('shares the replays last asked for, and forgets those of the actions it cuts', async () => {
    const sessao = await sessaoDe([
      { tipo: 'insere', chaves: Array.from({ length: 19 }, (_, i) => i + 1) },
      { tipo: 'insere', chaves: [20] },
    ]);
    const dadas = Array.from({ length: 20 }, (_, i) => sessao.repeticao(i));
    // The last sixteen asked for are kept, and each is the same replay.
    assert.equal(sessao.repeticao(19), dadas[19]);
    assert.equal(sessao.repeticao(4), dadas[4]);
    assert.notEqual(sessao.repeticao(3), dadas[3]);
    assert.deepEqual(semSeries(sessao.repeticao(3)), semSeries(dadas[3]));
    // An action cut and made again is replayed again.
    sessao.desfaz();
    await sessao.aplica([{ tipo: 'insere', chaves: [50] }], SEMPRE);
    assert.match(preOrdem(sessao.repeticao(19).quadros.at(-1).forma), / 50:0$/);
  });

  it('finds every shape from its saved ones as a replay from the start would, past the first blocks', async () => {
    // Past 1,024 actions (the lists' first block) and many saved shapes.
    const sessao = await sessaoDe([
      { tipo: 'aleatorio', quantidade: 1500, semente: 11 },
      { tipo: 'remove', chaves: ModuloAVL.chavesAleatorias(1500, 11).slice(0, 300) },
    ]);
    assert.equal(sessao.total, 1800);
    const pontos = [0, 1, 255, 256, 257, 1023, 1024, 1025, 1600, 1799, 1800];
    const porReplay = formasPorReplay(sessao, pontos);
    for (const i of pontos.slice(0, -1)) assert.equal(preOrdem(sessao.formaAntes(i)), porReplay.get(i), i);
    assert.equal(preOrdem(sessao.forma), porReplay.get(1800));
    // Cut back into the first block: the saved shapes and lists follow.
    sessao.desfaz();
    assert.equal(sessao.total, 1500);
    assert.equal(preOrdem(sessao.formaAntes(1499)), formasPorReplay(sessao, [1499]).get(1499));
    assert.equal(sessao.arvore.percurso('pre'), doModulo(sessao, 1500));
    // And new actions past the shapes the cut forgot are found anew.
    await sessao.aplica([{ tipo: 'remove', chaves: ModuloAVL.chavesAleatorias(1500, 11).slice(700, 1000) }], SEMPRE);
    const depois = [1536, 1700, 1799];
    const novas = formasPorReplay(sessao, depois);
    for (const i of depois) assert.equal(preOrdem(sessao.formaAntes(i)), novas.get(i), i);
  });
});

/* Faults put into the module as it runs an insertion (from the n-th made
 * on a tree of the module, counted per tree, so that a tree made anew to
 * find the action behaves alike): either it changes its tree in secret
 * (segredo, given the tree and the key inserted), or its copies read one
 * node (chave) otherwise (le, given the key and height read: the new pair). */
function falha({ desde, segredo, chave, le, so = ['copiaPreOrdem', 'copiaParte'] }) {
  const ativa = (arvore) => arvore.insercoes >= desde;
  const insere = (original) =>
    function (k) {
      this.insercoes = (this.insercoes ?? 0) + 1;
      const r = original.call(this, k);
      if (segredo && this.insercoes === desde) segredo(this, k);
      return r;
    };
  const lida = (original) =>
    function (...args) {
      const copia = original.apply(this, args);
      if (!le || !ativa(this)) return copia;
      const [chaves, alturas] = [Int32Array.from(copia.chaves), Int32Array.from(copia.alturas)];
      chaves.forEach((c, j) => {
        if (c === chave) [chaves[j], alturas[j]] = le(c, alturas[j]);
      });
      return { ...copia, chaves, alturas };
    };
  return { insere, ...Object.fromEntries(so.map((copia) => [copia, lida])) };
}

/* Keys 10, 20, ..., 640 in ascending order: every insertion goes down the
 * right spine, so the left side is away from every path after the first
 * few. The fault begins at the 40th insertion (action 39). */
const ASCENDENTES = Array.from({ length: 64 }, (_, i) => 10 * (i + 1));
const ACAO = 39;
const FALHAS = [
  // Away from the action's path: found by the whole check, then named.
  { nome: 'a wrong height deep in the tree', chave: 20, le: (c, a) => [c, a + 1], k: 'divergencia.altura' },
  { nome: 'a wrong key deep in the tree', chave: 20, le: (c, a) => [c + 1, a], k: 'divergencia.outraChave' },
  {
    nome: 'a lost subtree',
    segredo: (arvore) => arvore.remove(10),
    k: 'divergencia.soNaRepeticao',
  },
  // On the path: found as the action is checked.
  { nome: 'a wrong height at the root', naHora: true, chave: 160, le: (c, a) => [c, a + 1], k: 'divergencia.altura' },
  {
    nome: 'the new leaf lost',
    naHora: true,
    segredo: (arvore, k) => arvore.remove(k),
    k: 'divergencia.soNaRepeticao',
  },
  // Two copies of one tree that differ: the partial one reads the root
  // otherwise, the whole one does not.
  {
    nome: 'two copies that differ',
    naHora: true,
    chave: 160,
    le: (c, a) => [c, a + 1],
    so: ['copiaParte'],
    k: 'divergencia.desconhecida',
  },
];

describe("the session's checks", () => {
  for (const caso of FALHAS) {
    it(`names the action that made ${caso.nome}`, async () => {
      const { resultado: sessao, feitas } = await comArvoresVistas(() =>
        comModuloTrocado(falha({ desde: ACAO + 1, ...caso }), () =>
          sessaoDe([{ tipo: 'insere', chaves: ASCENDENTES }]),
        ),
      );
      const erradas = [...sessao.erros.keys()];
      assert.equal(Math.min(...erradas), ACAO, `${erradas}`);
      assert.equal(sessao.erro(ACAO).erro.k, caso.k);
      // The actions after it run again, the same ones.
      assert.deepEqual(
        Array.from({ length: sessao.total }, (_, j) => sessao.acao(j).chave),
        ASCENDENTES,
      );
      // Found by halving (a fault that stays is named at each action after
      // it too), each tree made for it freed: the session keeps its own.
      if (erradas.length === 1) assert.ok(feitas.length <= 2 + Math.log2(ASCENDENTES.length), `${feitas.length}`);
      assert.deepEqual(
        feitas.filter((a) => a !== sessao.arvore && a.raiz !== 0),
        [],
      );
      assert.notEqual(sessao.arvore.raiz, 0);
    });
  }

  it('checks an action whole when the replay made a node no tree of the module has', async () => {
    const { Repeticao } = await import('../../pagina/repeticao.js');
    const repete = Repeticao.repete;
    // The replay of 30's insertion leaves the new root a height too tall.
    Repeticao.repete = (forma, acao, ...resto) => {
      const r = repete(forma, acao, ...resto);
      return acao.chave === 30 ? { ...r, forma: comAltura(r.forma, r.forma.altura + 1) } : r;
    };
    try {
      const sessao = await sessaoDe([{ tipo: 'insere', chaves: [10, 20, 30, 40] }]);
      assert.deepEqual([...sessao.erros.keys()], [2]);
    } finally {
      Repeticao.repete = repete;
    }
  });

  it('checks whole again what a cut took back, and a tree emptied at a saved shape', async () => {
    const sessao = await sessaoDe([{ tipo: 'insere', chaves: ASCENDENTES }]);
    sessao.desfaz();
    await comModuloTrocado(falha({ desde: ACAO + 1, ...FALHAS[0] }), () =>
      sessao.aplica([{ tipo: 'insere', chaves: ASCENDENTES }], SEMPRE),
    );
    assert.equal(sessao.erro(ACAO).erro.k, 'divergencia.altura');
    // 128 keys in, 128 out: the 256th action leaves the tree empty.
    const metade = Array.from({ length: 128 }, (_, i) => i);
    const vazia = await sessaoDe([
      { tipo: 'insere', chaves: metade },
      { tipo: 'remove', chaves: metade },
    ]);
    assert.deepEqual([vazia.total, vazia.forma, vazia.erros.size], [256, null, 0]);
  });

  it('names a look-up that changed the tree in secret, though a look-up is checked by its answer alone', async () => {
    const consulta = (original) =>
      function (chave) {
        const r = original.call(this, chave);
        if (chave === 20) this.remove(10);
        return r;
      };
    const sessao = await comModuloTrocado({ consulta }, () =>
      sessaoDe([
        { tipo: 'insere', chaves: ASCENDENTES },
        { tipo: 'consulta', chaves: [30, 20, 40] },
      ]),
    );
    assert.deepEqual([...sessao.erros.keys()], [ASCENDENTES.length + 1]);
    assert.equal(sessao.erro(ASCENDENTES.length + 1).erro.k, 'divergencia.soNaRepeticao');
  });

  it('finds a fault on the path as the action is checked, one away from it at the whole check', async () => {
    for (const caso of FALHAS) {
      await comModuloTrocado(falha({ desde: ACAO + 1, ...caso }), () => {
        const sessao = new Sessao();
        sessao.inicios.push(0);
        sessao.operacoes.push({ tipo: 'insere', chaves: ASCENDENTES });
        for (const chave of ASCENDENTES.slice(0, ACAO + 5)) sessao.executaUma({ tipo: 'insere', chave }, chave === 10);
        assert.equal(sessao.erro(0), null, 'a sound action checked whole');
        assert.equal(sessao.erro(ACAO) !== null, caso.naHora === true, caso.nome);
        sessao.confereTudo();
        assert.equal(sessao.erro(ACAO).erro.k, caso.k, caso.nome);
        assert.equal(sessao.conferidas, sessao.total);
      });
    }
  });

  it('checks the whole tree at the end of a batch, and at saved shapes while it is cheap', async () => {
    const inteiras = [];
    const conta = (copiaPreOrdem) =>
      function () {
        const copia = copiaPreOrdem.call(this);
        inteiras.push(copia.total);
        return copia;
      };
    const sessao = await comModuloTrocado({ copiaPreOrdem: conta }, () =>
      sessaoDe([{ tipo: 'insere', chaves: Array.from({ length: 5000 }, (_, i) => i) }]),
    );
    // The saved shapes every 256 actions, while a tree of at most 8 nodes an
    // action since the last check; then the batch's end.
    const esperadas = [];
    let desde = 0;
    for (let n = 256; n < 5000; n += 256) {
      if (n <= 8 * (n - desde)) {
        esperadas.push(n);
        desde = n;
      }
    }
    assert.deepEqual(inteiras, [...esperadas, 5000]);
    assert.equal(sessao.conferidas, 5000);
  });
});

/* A replay as plain data, without its nodes' serial numbers (a node made
 * again has a new one). */
const semSeries = (replay) => JSON.parse(JSON.stringify(replay, (k, v) => (k === 'serie' ? undefined : v)));

/* The shapes before each action of pontos (in order), as pre-orders,
 * replayed one action at a time from the empty tree, saving nothing. */
function formasPorReplay(sessao, pontos) {
  const formas = new Map();
  let forma = null;
  for (let j = 0; j <= pontos[pontos.length - 1]; j++) {
    if (pontos.includes(j)) formas.set(j, preOrdem(forma));
    if (j < sessao.total) forma = sessao.formaDepois(j, forma);
  }
  return formas;
}
