/*
 * The timeline without a page: stepping through a session's actions and
 * back, the holds a mode puts on it and the earliest one winning, playback
 * and its speed (a climb's levels merged only above 1×), and a change of
 * the session that stops the playback, and any change still running.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { Sessao } from '../../pagina/sessao.js';
import { Reproducao, antes } from '../../pagina/reproducao.js';
import { Textos } from '../../pagina/textos.js';
import { modulo } from './apoio.mjs';

before(modulo);

const SEMPRE = { parado: false, progresso: () => {} };

/* A timeline over a session of ops, with what it told the page. */
async function linha(ops) {
  const sessao = new Sessao();
  assert.equal(await sessao.substitui(ops, SEMPRE), null);
  const ditos = { mostra: 0, tocou: [], trabalha: [], progresso: [] };
  const r = new Reproducao(sessao, {
    mostra: () => ditos.mostra++,
    tocou: (t) => ditos.tocou.push(t),
    trabalha: (c) => ditos.trabalha.push(c === null ? 'fim' : 'inicio'),
    progresso: (feitas, total) => ditos.progresso.push([feitas, total]),
  });
  return { sessao, r, ditos };
}

const onde = (r) => [r.vista.acao, r.vista.quadro];
const esperaAte = async (condicao) => {
  for (let i = 0; i < 500 && !condicao(); i++) await new Promise((ok) => setTimeout(ok, 2));
  assert.ok(condicao());
};

describe('the timeline', () => {
  it('orders steps by action, then by step within it', () => {
    const casos = [
      [{ acao: 0, quadro: 5 }, { acao: 1, quadro: 0 }, true],
      [{ acao: 1, quadro: 0 }, { acao: 0, quadro: 5 }, false],
      [{ acao: 2, quadro: 1 }, { acao: 2, quadro: 2 }, true],
      [{ acao: 2, quadro: 2 }, { acao: 2, quadro: 1 }, false],
      [{ acao: 2, quadro: 2 }, { acao: 2, quadro: 2 }, false],
      [{ acao: -1, quadro: 0 }, { acao: 0, quadro: 0 }, true],
    ];
    for (const [a, b, esperado] of casos)
      assert.equal(antes(a, b), esperado, `${JSON.stringify(a)} ${JSON.stringify(b)}`);
  });

  it('steps through every step of every action and back, from the empty start', async () => {
    const { sessao, r, ditos } = await linha([{ tipo: 'insere', chaves: [10, 20, 30] }]);
    r.irPara(-1, 0, 0);
    assert.equal(r.acoesFeitas(), 0);
    const passos = [onde(r)];
    while (r.seguinte()) passos.push(onde(r));
    const quadros = [0, 1, 2].map((i) => sessao.repeticao(i, sessao.formaAntes(i)).quadros.length);
    assert.equal(passos.length, 1 + quadros.reduce((a, b) => a + b, 0));
    assert.deepEqual(passos.slice(0, 3), [
      [-1, 0],
      [0, 0],
      [0, 1],
    ]);
    assert.deepEqual(passos[passos.length - 1], [2, quadros[2] - 1]);
    assert.ok(r.noFim());
    assert.equal(r.acoesFeitas(), 3);
    // Back one step at a time, over each action's first step, to the start.
    const voltas = [];
    for (let i = 0; i < passos.length - 1; i++) {
      r.anterior();
      voltas.push(onde(r));
    }
    assert.deepEqual(voltas, passos.slice(0, -1).reverse());
    r.anterior();
    assert.deepEqual(onde(r), [-1, 0]);
    assert.equal(ditos.mostra, 2 * passos.length - 1);
    // Past an action's last step (-1), to the state after n actions.
    r.irPara(1, 999, 0);
    assert.deepEqual(onde(r), [1, quadros[1] - 1]);
    r.vaiAoEstado(2);
    assert.deepEqual(onde(r), [1, quadros[1] - 1]);
    assert.equal(r.acoesFeitas(), 2);
    r.vaiAoEstado(0);
    assert.deepEqual(onde(r), [-1, 0]);
    // The empty start is a step of its own, with nothing lit nor running.
    const inicio = r.quadroAtual();
    assert.deepEqual([inicio.forma, inicio.codigo, inicio.pilha, inicio.destaque], [null, [], [], {}]);
    assert.equal(Textos.valor(inicio.titulo), 'Árvore vazia');
    // An action's result counts as done only at its last step.
    r.irPara(0, 0, 0);
    assert.equal(r.acoesFeitas(), 0);
    r.irPara(0, -1, 0);
    assert.equal(r.acoesFeitas(), 1);
  });

  it('never goes past the earliest hold, and asks each hold before a step', async () => {
    const { r } = await linha([{ tipo: 'insere', chaves: [10, 20, 30, 40] }]);
    const antesDe = [];
    r.segura({ teto: () => ({ acao: 2, quadro: 1 }), antesDe: () => false, antesDeMudar: () => {} });
    r.segura({ teto: () => null, antesDe: (a, q) => antesDe.push([a, q]) > 99, antesDeMudar: () => {} });
    assert.deepEqual(r.teto(), { acao: 2, quadro: 1 });
    r.mostraFim();
    assert.deepEqual(onde(r), [2, 1]);
    assert.ok(r.noFim());
    assert.equal(r.seguinte(), false);
    r.irPara(1, 0, 0);
    assert.equal(r.noFim(), false);
    antesDe.length = 0;
    while (r.seguinte());
    assert.deepEqual(onde(r), [2, 1]);
    assert.deepEqual(antesDe[0], [1, 1]);
    // A hold that keeps a step holds the timeline where it is.
    r.segura({ teto: () => ({ acao: 1, quadro: 2 }), antesDe: (a) => a === 1, antesDeMudar: () => {} });
    assert.deepEqual(r.teto(), { acao: 1, quadro: 2 });
    r.irPara(1, 0, 0);
    assert.equal(r.seguinte(), false);
    assert.deepEqual(onde(r), [1, 0]);
  });

  it("runs what a hold or a step's view asks for once the move is over, never inside it", async () => {
    const { sessao } = await linha([]);
    assert.equal(await sessao.substitui([{ tipo: 'insere', chaves: [10, 20, 30] }], SEMPRE), null);
    const feitos = [];
    let dentro = 0; // how deep the drawing of steps is nested
    const r = new Reproducao(sessao, {
      mostra: () => {
        dentro++;
        feitos.push(`mostra ${r.vista.acao},${r.vista.quadro} em ${dentro}`);
        // The view of the step asks for a move of its own.
        if (r.vista.acao === 2 && r.vista.quadro === 0) r.agenda(() => r.irPara(0, 0, 0));
        dentro--;
      },
      tocou: () => {},
      trabalha: () => {},
      progresso: () => {},
    });
    r.segura({
      teto: () => null,
      antesDe: (a, q) => {
        if (a !== 1 || q !== 1) return false;
        r.agenda(() => feitos.push(`segurou em ${r.vista.acao},${r.vista.quadro}`));
        return true;
      },
      antesDeMudar: () => {},
    });
    r.irPara(1, 0, 0);
    feitos.length = 0;
    assert.equal(r.seguinte(), false);
    assert.deepEqual(feitos, ['segurou em 1,0']);
    feitos.length = 0;
    r.irPara(2, 0, 0);
    assert.deepEqual(feitos, ['mostra 2,0 em 1', 'mostra 0,0 em 1']);
    // Out of any move, what is asked for runs at once.
    r.agenda(() => feitos.push('já'));
    assert.equal(feitos[feitos.length - 1], 'já');
  });

  it('waits for the outermost move, when a step is drawn inside another, and stops playing where a hold keeps it', async () => {
    const { sessao } = await linha([]);
    assert.equal(await sessao.substitui([{ tipo: 'insere', chaves: [10, 20, 30] }], SEMPRE), null);
    const feitos = [];
    let dentro = 0;
    const r = new Reproducao(sessao, {
      mostra: () => {
        dentro++;
        // A view that asks for a wish and then draws another step at once.
        if (r.vista.acao === 1 && r.vista.quadro === 1) {
          r.agenda(() => feitos.push(`desejo em ${dentro}`));
          r.irPara(1, 0, 0);
        }
        dentro--;
      },
      tocou: () => {},
      trabalha: () => {},
      progresso: () => {},
    });
    r.irPara(1, 1, 0);
    assert.deepEqual(feitos, ['desejo em 0']);
    r.segura({ teto: () => null, antesDe: (a) => a === 2, antesDeMudar: () => {} });
    r.irPara(1, -1, 0);
    r.tocando = true;
    assert.equal(r.seguinte(), false);
    assert.equal(r.tocando, false);
  });

  it('plays to the end, and above 1× lets a climb go by in one step', async () => {
    // Insert 6 into a full tree: every level on its way grows, none turns.
    const ops = [
      { tipo: 'insere', chaves: [50, 25, 75, 12, 37, 62, 87] },
      { tipo: 'insere', chaves: [6] },
    ];
    const { sessao, r, ditos } = await linha(ops);
    const ultima = sessao.total - 1;
    const { quadros } = sessao.repeticao(ultima, sessao.formaAntes(ultima));
    const subidas = quadros.filter((q) => q.subida).length;
    assert.equal(subidas, 3);
    for (const [velocidade, vistos] of [
      [1, quadros.length],
      [4, quadros.length - subidas + 1],
    ]) {
      r.defineVelocidade(velocidade);
      r.irPara(ultima, 0, 0);
      const antes = ditos.mostra;
      r.tocando = true;
      while (r.seguinte(0));
      r.tocando = false;
      assert.equal(ditos.mostra - antes + 1, vistos, `${velocidade}×`);
    }
    // Playing for real: a step at once on alternaToca, then one a tick.
    r.defineVelocidade(1000);
    r.irPara(ultima, 0, 0);
    r.alternaToca();
    assert.equal(r.tocando, true);
    assert.deepEqual(onde(r), [ultima, 1]);
    await esperaAte(() => !r.tocando);
    assert.ok(r.noFim());
    assert.deepEqual(ditos.tocou.slice(-1), [false]);
    assert.equal(r.duracaoDoPasso(), 1.1);
  });

  it('stops the playback and any change still running before it runs another change', async () => {
    const { sessao, r, ditos } = await linha([]);
    const avisados = [];
    r.segura({ teto: () => null, antesDe: () => false, antesDeMudar: () => avisados.push('mudou') });
    // A long change, stopped by the next one: it undoes itself.
    const longa = r.muda((controle) => sessao.aplica([{ tipo: 'aleatorio', quantidade: 50000, semente: 3 }], controle));
    assert.equal(r.ocupada, true);
    const curta = r.muda((controle) => sessao.aplica([{ tipo: 'insere', chaves: [1] }], controle));
    assert.equal(await longa, 'parado');
    assert.equal(await curta, null);
    assert.equal(sessao.total, 1);
    assert.equal(r.ocupada, false);
    assert.deepEqual(avisados, ['mudou', 'mudou']);
    assert.deepEqual(ditos.trabalha, ['inicio', 'fim', 'inicio', 'fim']);
    // Work that lasts tells its progress, after a moment.
    const ditosAntes = ditos.progresso.length;
    const demorada = r.muda((controle) =>
      sessao.aplica([{ tipo: 'aleatorio', quantidade: 99999, semente: 6 }], controle),
    );
    // Stopped as soon as it told its progress, however fast the machine.
    while (ditos.progresso.length === ditosAntes && r.ocupada) await new Promise((ok) => setTimeout(ok, 5));
    r.para();
    assert.equal(await demorada, 'parado');
    assert.ok(ditos.progresso.length > ditosAntes);
    // para() stops the change running.
    const parada = r.muda((controle) =>
      sessao.aplica([{ tipo: 'aleatorio', quantidade: 50000, semente: 4 }], controle),
    );
    r.para();
    assert.equal(await parada, 'parado');
    assert.equal(sessao.total, 1);
    // A change started while playing stops it.
    r.irPara(-1, 0, 0);
    r.toca(true);
    await r.muda(async () => null);
    assert.equal(r.tocando, false);
    // Going to the end or to a state stops the playing, and so does
    // forgetting the steps; nothing starts while a change runs.
    for (const vai of [() => r.mostraFim(), () => r.vaiAoEstado(0), () => r.esquece()]) {
      r.irPara(-1, 0, 0);
      r.toca(true);
      vai();
      assert.equal(r.tocando, false);
    }
    const antes = ditos.tocou.length;
    r.toca(false);
    assert.equal(ditos.tocou.length, antes);
    r.irPara(-1, 0, 0);
    const correndo = r.muda((controle) =>
      sessao.aplica([{ tipo: 'aleatorio', quantidade: 50000, semente: 5 }], controle),
    );
    r.alternaToca();
    assert.equal(r.tocando, false);
    r.para();
    await correndo;
    // The steps on screen are forgotten when asked.
    r.esquece();
    assert.deepEqual([r.vista.acao, r.vista.repeticao], [-1, null]);
  });
});
