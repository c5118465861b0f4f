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
import { modulo } from './apoio.mjs';

before(modulo);

/* A set's questions, on a session of its exercises. */
async function perguntasDaSerie(semente, nivel) {
  const exercicios = geraSerie(semente, nivel);
  const sessao = new Sessao();
  assert.equal(await sessao.substitui(operacoesDe(exercicios), { parado: false, progresso: () => {} }), null);
  return { exercicios, perguntas: perguntasDe(sessao, exercicios), sessao };
}

const linhasDe = (p) => (p.certa === 'nenhuma' ? [] : p.certa.split('; '));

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
      const { perguntas } = await perguntasDaSerie(7, nivel);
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
      // Each case on the nearest nodes of the way up, by the first key named.
      [
        [30, 10],
        'insere',
        20,
        'rotacoes',
        [
          'RotacaoLL: 10',
          'RotacaoRR: 10',
          'RotacaoRR: 10; RotacaoLL: 30',
          'RotacaoLL: 20; RotacaoRR: 10',
          'RotacaoLL: 30',
          'RotacaoRR: 30',
          'nenhuma',
        ],
        'O módulo imprimiu: RotacaoRR: 10, depois RotacaoLL: 30.',
      ],
      [[30, 10], 'insere', 20, 'desbalanceado', ['10', '20', '30', 'nenhum'], 'altura 1; a direita, -1 (vazia)'],
      // Any key but the one removed.
      [[20, 10, 30, 25], 'remove', 20, 'sobe', ['10', '25', '30'], 'o sucessor é a menor chave à sua direita'],
      [[10, 20], 'remove', 99, 'existe', ['sim', 'nao'], 'Comparações: 99 > 10, 99 > 20.'],
      [[30, 10], 'insere', 20, 'preordem', [], 'A pré-ordem do módulo: No 20: 1, No 10: 0, No 30: 0.'],
    ];
    for (const [arvore, acaoTipo, chave, tipo, opcoes, porque] of casos) {
      const sessao = new Sessao();
      await sessao.substitui(
        [
          { tipo: 'insere', chaves: arvore },
          { tipo: acaoTipo, chaves: [chave] },
        ],
        { parado: false, progresso: () => {} },
      );
      const p = pergunta(sessao, sessao.total - 1, tipo);
      assert.deepEqual(
        p.opcoes.map((o) => o.resposta),
        opcoes,
        tipo,
      );
      assert.ok(p.explica.map(Textos.valor).join(' ').includes(porque), `${tipo}: ${p.explica.map(Textos.valor)}`);
      // Each choice reads as a text of its own.
      assert.ok(p.opcoes.every((o) => Textos.valor(o.rotulo).length > 0));
    }
  });

  it('relaxes a need no tree can meet to the plainer one, and says so when none is left', () => {
    // An insertion never has equal heights to turn on: "iguais" gives way to "gira".
    const [e] = geraExercicios(7, [{ tipo: 'rotacoes', acaoTipo: 'insere', precisa: 'iguais' }], 1);
    assert.equal(e.acaoTipo, 'insere');
    assert.throws(
      () => geraExercicios(7, [{ tipo: 'rotacoes', acaoTipo: 'insere', precisa: 'nenhuma' }], 1),
      /no exercise/,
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
  });

  it("is not graded where the replay cannot follow the module's answer", async () => {
    const sessao = new Sessao();
    await sessao.substitui([{ tipo: 'insere', chaves: [10, 20, 30] }], { parado: false, progresso: () => {} });
    const p = pergunta(sessao, 2, 'rotacoes');
    assert.equal(p.certa, 'RotacaoRR: 10');
    assert.equal(corrige({ ...p, erro: { k: 'divergencia.semRotacao' } }, p.certa), false);
  });
});
