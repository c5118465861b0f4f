/*
 * The page's state and its one gate, without a page: a change applied and
 * told to every view once, with the fields it changed; a change asked for
 * while the views hear of one waits its turn; nothing but the gate writes.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { criaEstado } from '../../pagina/estado.js';

const novo = () => criaEstado({ sessao: 's', reproducao: 'r', idioma: 'pt' });

describe("the page's state", () => {
  it('starts with no mode, name, set waiting or switch on, playing new operations, every panel closed, not presenting', () => {
    const { modo, idioma, nome, identificador, espera, minhas, tocaSozinho, paineis, apresentando, apagada, paradas } =
      novo().le();
    assert.deepEqual(
      {
        modo,
        idioma,
        nome,
        identificador,
        espera,
        minhas,
        tocaSozinho,
        paineis: { ...paineis },
        apresentando,
        apagada,
        paradas,
      },
      {
        modo: null,
        idioma: 'pt',
        nome: '',
        identificador: '',
        espera: null,
        minhas: null,
        tocaSozinho: true,
        paineis: { fonte: false, menu: false, alternativa: false },
        apresentando: false,
        apagada: false,
        paradas: [],
      },
    );
  });

  it('applies a change, then tells every view once what changed; a change of nothing tells no one', () => {
    const estado = novo();
    const ditos = [];
    estado.observa((e, mudou) => ditos.push(['a', e.modo, e.paineis.fonte, [...mudou].sort()]));
    estado.observa((e, mudou) => ditos.push(['b', e.modo, e.paineis.fonte, [...mudou].sort()]));
    estado.muda({ modo: 'livre', paineis: { fonte: true } });
    estado.muda({ modo: 'livre', paineis: { fonte: true } });
    estado.muda({ paineis: { menu: false } });
    assert.deepEqual(ditos, [
      ['a', 'livre', true, ['modo', 'paineis', 'paineis.fonte']],
      ['b', 'livre', true, ['modo', 'paineis', 'paineis.fonte']],
    ]);
    // The other panels are kept as they were.
    assert.deepEqual({ ...estado.le().paineis }, { fonte: true, menu: false, alternativa: false });
    assert.equal(estado.le().sessao, 's');
  });

  it('changes each of its fields, a set waiting for the name coming and going', () => {
    const estado = novo();
    const ditos = [];
    estado.observa((e, mudou) => ditos.push([...mudou].join()));
    const lido = { pratica: { semente: 7, nivel: 1 }, prova: true };
    estado.muda({ espera: lido, minhas: 'perguntas', nome: 'Ana', idioma: 'en' });
    estado.muda({ espera: null });
    estado.muda({ minhas: null });
    estado.muda({ tocaSozinho: false });
    estado.muda({ apresentando: true, apagada: true });
    const dadas = [{ acao: 0, quadro: 1, nota: '' }];
    estado.muda({ paradas: dadas });
    // A lesson's stops are the state's own, frozen, each of them too.
    const { paradas } = estado.le();
    assert.deepEqual(paradas, dadas);
    assert.ok(Object.isFrozen(paradas) && Object.isFrozen(paradas[0]) && paradas[0] !== dadas[0]);
    assert.deepEqual(ditos, [
      'espera,minhas,nome,idioma',
      'espera',
      'minhas',
      'tocaSozinho',
      'apresentando,apagada',
      'paradas',
    ]);
    assert.equal(estado.le().espera, null);
  });

  it('tells a change asked for by a view after every view heard of the one before', () => {
    const estado = novo();
    const ditos = [];
    estado.observa((e, mudou) => {
      ditos.push(`a:${[...mudou]}:${e.idioma}`);
      if (mudou.has('modo')) estado.muda({ idioma: 'en' });
    });
    estado.observa((e, mudou) => ditos.push(`b:${[...mudou]}:${e.idioma}`));
    estado.muda({ modo: 'pratica' });
    assert.deepEqual(ditos, ['a:modo:pt', 'b:modo:pt', 'a:idioma:en', 'b:idioma:en']);
  });

  it('is written by its gate alone, and refuses a field it does not have', () => {
    const estado = novo();
    assert.throws(() => {
      estado.le().modo = 'outro';
    }, TypeError);
    assert.throws(() => {
      estado.le().paineis.fonte = true;
    }, TypeError);
    assert.throws(() => estado.muda({ modos: 'livre' }), /no field modos/);
    // A refused change leaves the gate open for the next one.
    estado.muda({ nome: 'Ana' });
    assert.equal(estado.le().nome, 'Ana');
    estado.muda({ identificador: 'ana@x' });
    assert.equal(estado.le().identificador, 'ana@x');
  });
});
