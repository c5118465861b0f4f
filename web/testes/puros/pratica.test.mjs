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
  pergunta,
  perguntasDe,
  valida,
} from '../../pagina/pratica/modelo.js';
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
