/*
 * An exam's progress in the browser's storage, without a page: kept and
 * read back, one attempt counted each time a set's exam starts anew, and
 * storage that is missing, blocked, full or edited by hand said so, never
 * a failure.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  abreProva,
  chaveDaProva,
  entregaProva,
  guardaProva,
  leRegistro,
  registraResposta,
} from '../../pagina/pratica/guarda.js';

const SERIE = { semente: 42, nivel: 1, prova: true, cada: false, nome: 'Ana' };
const cabem = () => true;

/* A storage as the browser's: text items by key; cheio refuses writes,
 * bloqueado refuses everything. */
function armazem({ cheio = false, bloqueado = false } = {}) {
  const itens = new Map();
  return {
    itens,
    getItem(k) {
      if (bloqueado) throw new Error('SecurityError');
      return itens.has(k) ? itens.get(k) : null;
    },
    setItem(k, v) {
      if (bloqueado || cheio) throw new Error('QuotaExceededError');
      itens.set(k, String(v));
    },
  };
}

describe("an exam's progress", () => {
  it('is kept by set and name, and opens again as it was, answers and times', () => {
    const a = armazem();
    const { registro, aviso } = abreProva(a, SERIE, 1000, 10, cabem);
    assert.equal(aviso, null);
    assert.deepEqual(registro, { inicio: 1000, entregue: null, tentativa: 1, respostas: [] });
    registro.respostas.push('32 esquerda', '7');
    assert.equal(guardaProva(a, SERIE, registro), true);
    assert.deepEqual(abreProva(a, SERIE, 2000, 10, cabem), { registro, aviso: null });
    // The same name in another Unicode form or case is the same exam;
    // another name, or the same name in another set or mode, is another.
    assert.equal(chaveDaProva({ ...SERIE, nome: 'ANA ' }), chaveDaProva(SERIE));
    assert.equal(
      chaveDaProva({ ...SERIE, nome: 'Silva, Jo\u00e3o' }),
      chaveDaProva({ ...SERIE, nome: 'Silva, Joa\u0303o' }),
    );
    for (const outra of [{ nome: 'Bia' }, { semente: 43 }, { cada: true }, { prova: false }]) {
      assert.notEqual(chaveDaProva({ ...SERIE, ...outra }), chaveDaProva(SERIE));
    }
  });

  it('takes over an exam a page before kept under the name as typed', () => {
    const a = armazem();
    const comoEra = { inicio: 1000, entregue: null, tentativa: 1, respostas: ['7'] };
    a.itens.set('arvore-avl-prova:[42,1,"x","Ana"]', JSON.stringify(comoEra));
    assert.deepEqual(abreProva(a, SERIE, 2000, 10, cabem), { registro: comoEra, aviso: null });
    assert.deepEqual(abreProva(a, { ...SERIE, nome: 'ana' }, 3000, 10, cabem).registro, comoEra);
    assert.deepEqual(JSON.parse(a.itens.get(chaveDaProva(SERIE))), comoEra);
  });

  it('keeps the first answer given, and the first hand-in, when two tabs hold the same exam', () => {
    const a = armazem();
    const { registro } = abreProva(a, SERIE, 100, 2, cabem);
    const outraAba = abreProva(a, SERIE, 101, 2, cabem).registro;
    const daPrimeira = registraResposta(a, SERIE, registro, 0, 'sim', 2);
    assert.deepEqual(daPrimeira.registro.respostas, ['sim']);
    // The other tab's answer to the same question does not replace it.
    const daOutra = registraResposta(a, SERIE, outraAba, 0, 'nao', 2);
    assert.deepEqual(daOutra, { registro: daPrimeira.registro, escrito: true });
    const segunda = registraResposta(a, SERIE, daOutra.registro, 1, 'nao', 2).registro;
    assert.deepEqual(segunda.respostas, ['sim', 'nao']);
    // Another exam begun since (a new start) is not this one: its answers do not count here.
    const outra = { ...segunda, inicio: 150, respostas: ['nao'] };
    assert.deepEqual(registraResposta(a, SERIE, outra, 1, 'sim', 2).registro.respostas, ['nao', 'sim']);
    guardaProva(a, SERIE, segunda);
    const entregue = entregaProva(a, SERIE, segunda, 200, 2).registro;
    assert.equal(entregue.entregue, 200);
    assert.deepEqual(entregaProva(a, SERIE, segunda, 300, 2), { registro: entregue, escrito: true });
    assert.deepEqual(leRegistro(a.itens.get(chaveDaProva(SERIE)), 2).registro, entregue);
  });

  it('never loses an answer held in this tab or kept by another, nor fails when the entry is gone', () => {
    const a = armazem();
    const { registro } = abreProva(a, SERIE, 100, 3, cabem);
    // Another tab answered the first question: this one, still without it,
    // answers the second, after it.
    const outra = registraResposta(a, SERIE, registro, 0, 'sim', 3).registro;
    assert.deepEqual(registraResposta(a, SERIE, registro, 1, 'nao', 3).registro.respostas, ['sim', 'nao']);
    // Answers this tab holds that the storage did not keep (it was full)
    // stay when the next one is written, and when the exam is handed in.
    const guardado = { ...outra, respostas: ['sim'] };
    guardaProva(a, SERIE, guardado);
    const aqui = { ...outra, respostas: ['sim', 'nao'] };
    assert.deepEqual(registraResposta(a, SERIE, aqui, 2, '7', 3).registro.respostas, ['sim', 'nao', '7']);
    guardaProva(a, SERIE, guardado);
    const todas = { ...outra, respostas: ['sim', 'nao', '7'] };
    assert.deepEqual(entregaProva(a, SERIE, todas, 200, 3).registro.respostas, ['sim', 'nao', '7']);
    // The entry removed, or the storage blocked, since the exam began.
    a.itens.clear();
    assert.deepEqual(registraResposta(a, SERIE, registro, 0, 'sim', 3).registro.respostas, ['sim']);
    a.itens.clear();
    assert.equal(entregaProva(a, SERIE, todas, 300, 3).registro.entregue, 300);
    const bloqueado = armazem({ bloqueado: true });
    assert.deepEqual(registraResposta(bloqueado, SERIE, registro, 0, 'sim', 3), {
      registro: { ...registro, respostas: ['sim'] },
      escrito: false,
    });
    assert.equal(entregaProva(bloqueado, SERIE, todas, 300, 3).escrito, false);
  });

  it("counts the attempts at a set's exam in this browser, under any name", () => {
    const a = armazem();
    assert.equal(abreProva(a, SERIE, 1, 10, cabem).registro.tentativa, 1);
    assert.equal(abreProva(a, { ...SERIE, nome: 'Bia' }, 2, 10, cabem).registro.tentativa, 2);
    assert.equal(abreProva(a, SERIE, 3, 10, cabem).registro.tentativa, 1);
    a.itens.delete(chaveDaProva(SERIE));
    assert.equal(abreProva(a, SERIE, 4, 10, cabem).registro.tentativa, 3);
    // Each set and mode counts its own; a count edited by hand starts again.
    assert.equal(abreProva(a, { ...SERIE, nivel: 2 }, 5, 10, cabem).registro.tentativa, 1);
    assert.equal(abreProva(a, { ...SERIE, cada: true }, 5, 10, cabem).registro.tentativa, 1);
    const contagem = 'arvore-avl-tentativas:42,1,x';
    assert.equal(a.itens.get(contagem), '3');
    for (const [editada, seguinte] of [
      ['muitas', 1],
      ['x5', 1],
      ['5x', 1],
      ['12345678', 1],
      ['12', 13],
    ]) {
      a.itens.set(contagem, editada);
      a.itens.delete(chaveDaProva(SERIE));
      assert.equal(abreProva(a, SERIE, 6, 10, cabem).registro.tentativa, seguinte, editada);
    }
    // What is kept is a copy: changing the exam in memory changes nothing kept.
    const aberta = abreProva(a, SERIE, 7, 10, cabem).registro;
    aberta.respostas.push('sim');
    assert.deepEqual(abreProva(a, SERIE, 8, 10, cabem).registro.respostas, []);
  });

  it('refuses an entry edited by hand whole, saying why, and starts a new attempt', () => {
    const casos = [
      ['{', 'prova.guardada.ilegivel'],
      ['null', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":5,"tentativa":1,"respostas":["a","b"]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":20.5,"tentativa":1,"respostas":["a","b"]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":null,"tentativa":0,"respostas":[]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":null,"tentativa":1,"respostas":[1]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":null,"tentativa":1,"respostas":[["a"]]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":null,"tentativa":1,"respostas":["a","b","c"]}', 'prova.guardada.ruim'],
      // Handed in before every answer was given.
      ['{"inicio":10,"entregue":20,"tentativa":1,"respostas":["a"]}', 'prova.guardada.ruim'],
      ['"texto"', 'prova.guardada.ruim'],
      ['{"inicio":-1,"entregue":null,"tentativa":1,"respostas":[]}', 'prova.guardada.ruim'],
      ['{"inicio":1.5,"entregue":null,"tentativa":1,"respostas":[]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":-3,"tentativa":1,"respostas":["a","b"]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":null,"tentativa":1.5,"respostas":[]}', 'prova.guardada.ruim'],
      ['{"inicio":10,"entregue":null,"tentativa":1,"respostas":"ab"}', 'prova.guardada.ruim'],
      [`{"inicio":10,"entregue":null,"tentativa":1,"respostas":["${'x'.repeat(401)}"]}`, 'prova.guardada.ruim'],
    ];
    for (const [texto, erro] of casos) {
      assert.equal(leRegistro(texto, 2).erro.k, erro, texto);
      const a = armazem();
      a.itens.set(chaveDaProva(SERIE), texto);
      const { registro, aviso } = abreProva(a, SERIE, 30, 2, cabem);
      assert.equal(aviso.erro.k, erro, texto);
      assert.deepEqual(registro.respostas, []);
      assert.equal(JSON.parse(a.itens.get(chaveDaProva(SERIE))).inicio, 30);
    }
    // At its limits: started at 0, handed in the same second, a long answer.
    const noLimite = { inicio: 0, entregue: 0, tentativa: 1, respostas: ['x'.repeat(400), 'sim'] };
    assert.deepEqual(leRegistro(JSON.stringify(noLimite), 2), { registro: noLimite });
    // Answers that are well formed but do not fit the exam's questions.
    const a = armazem();
    a.itens.set(chaveDaProva(SERIE), '{"inicio":1,"entregue":null,"tentativa":1,"respostas":["x"]}');
    assert.equal(abreProva(a, SERIE, 2, 2, () => false).aviso.erro.k, 'prova.guardada.naoCabem');
  });

  it('goes on where storage is missing, blocked or full, and says what will not survive a reload', () => {
    assert.deepEqual(abreProva(null, SERIE, 5, 10, cabem), {
      registro: { inicio: 5, entregue: null, tentativa: 1, respostas: [] },
      aviso: 'semArmazem',
    });
    assert.equal(abreProva(armazem({ bloqueado: true }), SERIE, 5, 10, cabem).aviso, 'semArmazem');
    const cheio = armazem({ cheio: true });
    const { registro, aviso } = abreProva(cheio, SERIE, 5, 10, cabem);
    assert.equal(aviso, 'naoGuardou');
    assert.equal(guardaProva(cheio, SERIE, registro), false);
    assert.equal(guardaProva(null, SERIE, registro), false);
  });
});
