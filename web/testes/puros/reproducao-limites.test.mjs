/*
 * The timeline at its edges: a timeline just made, the last step of an
 * action against the end of the session and a hold at that very step, the
 * speed changed while it plays, and a long change that keeps telling its
 * progress.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { Sessao } from '../../pagina/sessao.js';
import { Reproducao } from '../../pagina/reproducao.js';
import { Textos } from '../../pagina/textos.js';
import { modulo } from './apoio.mjs';

before(modulo);

const SEMPRE = { parado: false, progresso: () => {} };
const segura = (teto) => ({ teto: () => teto, antesDe: () => false, antesDeMudar: () => {} });
const onde = (r) => [r.vista.acao, r.vista.quadro];
const espera = (ms) => new Promise((ok) => setTimeout(ok, ms));

/* A timeline over a session of ops, with the times it told progress. */
async function linha(ops) {
  const sessao = new Sessao();
  assert.equal(await sessao.substitui(ops, SEMPRE), null);
  const progressos = [];
  const r = new Reproducao(sessao, {
    mostra: () => {},
    tocou: () => {},
    trabalha: () => {},
    progresso: () => progressos.push(performance.now()),
  });
  return { sessao, r, progressos };
}

const quadrosDe = (sessao, i) => sessao.repeticao(i, sessao.formaAntes(i)).quadros.length;

describe('the timeline at its edges', () => {
  it('starts before the first action, stopped: a step goes to the first, play plays', async () => {
    const { r } = await linha([{ tipo: 'insere', chaves: [10, 20] }]);
    assert.equal(r.tocando, false);
    assert.equal(r.seguinte(0), true);
    assert.deepEqual(onde(r), [0, 0]);
    const nova = (await linha([{ tipo: 'insere', chaves: [10, 20] }])).r;
    nova.defineVelocidade(1000);
    nova.alternaToca();
    assert.equal(nova.tocando, true);
    nova.toca(false);
    // With nothing running, stopping a change does nothing.
    nova.para();
    assert.equal(nova.ocupada, false);
  });

  it('is at its end only at the last step of the last action, or at the step a hold allows', async () => {
    const { sessao, r } = await linha([{ tipo: 'insere', chaves: [10, 20, 30] }]);
    const ultimoDe = (i) => quadrosDe(sessao, i) - 1;
    for (const [acao, quadro, fim] of [
      [0, -1, false],
      [2, 0, false],
      [2, -1, true],
    ]) {
      r.irPara(acao, quadro, 0);
      assert.equal(r.noFim(), fim, `${acao},${quadro}`);
    }
    // The end, asked for without a hold, is the last step of the session.
    r.irPara(-1, 0, 0);
    r.mostraFim();
    assert.deepEqual(onde(r), [2, ultimoDe(2)]);
    // A hold at a step of an action: its last step (-1) is past it.
    r.segura(segura({ acao: 1, quadro: 1 }));
    r.irPara(1, -1, 0);
    assert.deepEqual(onde(r), [1, 1]);
    assert.equal(r.noFim(), true);
    // The earliest hold wins, whichever was put first.
    r.segura(segura({ acao: 2, quadro: 0 }));
    assert.deepEqual(r.teto(), { acao: 1, quadro: 1 });
  });

  it('comes back from forgotten steps, and with no step on screen is not at its end', async () => {
    const { r } = await linha([{ tipo: 'insere', chaves: [10, 20] }]);
    r.irPara(0, -1, 0);
    r.esquece();
    assert.equal(r.noFim(), false);
    r.irPara(0, 0, 0);
    assert.deepEqual(onde(r), [0, 0]);
    const vazia = (await linha([])).r;
    vazia.esquece();
    assert.equal(vazia.noFim(), false);
  });

  it('shows every level of a climb when stepped by hand, and playing fast lands on its last', async () => {
    // Insert 6 into a full tree: every level on its way grows, none turns.
    const ops = [
      { tipo: 'insere', chaves: [50, 25, 75, 12, 37, 62, 87] },
      { tipo: 'insere', chaves: [6] },
    ];
    const { sessao, r } = await linha(ops);
    const ultima = sessao.total - 1;
    r.defineVelocidade(4);
    r.irPara(ultima, 0, 0);
    let vistos = 1;
    while (r.seguinte(0)) vistos++;
    assert.equal(vistos, quadrosDe(sessao, ultima));
    // Playing, the climb goes by in one step that lands on its last level.
    const quadros = sessao.repeticao(ultima, sessao.formaAntes(ultima)).quadros;
    const primeiro = quadros.findIndex((q) => q.subida);
    let fim = primeiro;
    while (quadros[fim + 1].subida) fim++;
    assert.ok(fim > primeiro);
    r.irPara(ultima, primeiro - 1, 0);
    r.tocando = true;
    r.seguinte(0);
    r.tocando = false;
    assert.deepEqual(onde(r), [ultima, fim]);
  });

  it('plays on at a new speed at once, when the speed changes while it plays', async () => {
    const { r } = await linha([{ tipo: 'insere', chaves: [10, 20, 30, 40, 50] }]);
    r.irPara(-1, 0, 0);
    r.toca(true);
    r.defineVelocidade(1000);
    assert.equal(r.tocando, true);
    const antes = onde(r);
    // A step at the old speed takes 1,100 ms; at the new one, about 1.
    const ate = performance.now() + 500;
    while (performance.now() < ate && onde(r).join() === antes.join()) await espera(2);
    assert.notDeepEqual(onde(r), antes, 'playback still waits a step at the old speed');
    r.toca(false);
  });

  it('keeps telling the progress of a long change while it runs', async () => {
    const { sessao, r, progressos } = await linha([]);
    const inicio = performance.now();
    const longa = r.muda((controle) => sessao.aplica([{ tipo: 'aleatorio', quantidade: 60000, semente: 6 }], controle));
    // The work gives way between its blocks: wait for a report past 400 ms.
    const ate = performance.now() + 20000;
    while (performance.now() < ate && !progressos.some((t) => t - inicio > 400)) await espera(20);
    r.para();
    assert.equal(await longa, 'parado');
    assert.ok(
      progressos.some((t) => t - inicio > 400),
      `progress told at ${progressos.map((t) => Math.round(t - inicio))}`,
    );
  });

  it('names the empty start and says what to do there', async () => {
    const { r } = await linha([]);
    r.irPara(-1, 0, 0);
    assert.equal(
      Textos.valor(r.quadroAtual().explicacao),
      'Digite chaves e escolha uma operação, ou veja a demonstração.',
    );
  });
});
