/*
 * Moving through a session: stepping back and forward, the timeline, undo
 * and redo restore earlier pictures; the link rebuilds the same session;
 * every control is reachable and usable from the keyboard.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, texto, figura, fim } = require('./pagina.js');

// Mid-insertion the picture shows the heights the module has stored so far:
// 20 refreshed, 10 still at its old height while its factor is checked.
const CORRENTE = ['10@0,0 H(1) fb(2)', '20@1,1 H(1) fb(1)', '30@2,2 H(0) fb(0)'];
const EQUILIBRADA = ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)'];

/* The pictures of every step, walking with one button until it is disabled. */
async function caminha(pagina, botao) {
  return pagina.evaluate((id) => {
    const vistos = [];
    const b = document.getElementById(id);
    const figura = () =>
      [...document.querySelectorAll('#arvore .nos .no:not(.saindo)')]
        .sort((x, y) => x.dataset.ordem - y.dataset.ordem)
        .map((g) => `${g.dataset.chave}@${g.dataset.ordem},${g.dataset.nivel} ${textoDoNo(g)}`)
        .join(' ');
    vistos.push(figura());
    while (!b.disabled) {
      b.click();
      vistos.push(figura());
    }
    return vistos;
  }, botao);
}

describe('moving through a session', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it('steps forward and back through the same pictures', async () => {
    const pagina = await abre(navegador, 'i:10,20,30;r:10');
    await pagina.click('#inicio');
    const adiante = await caminha(pagina, 'seguinte');
    const atras = await caminha(pagina, 'anterior');
    assert.deepEqual(atras.reverse(), adiante);
    // The chain 10-20-30 is drawn, unbalanced, before the module's rotation.
    assert.ok(adiante.includes(CORRENTE.join(' ')));
    assert.equal(adiante[0], '');
    await pagina.close();
  });

  it('goes back to any earlier state on the timeline', async () => {
    const pagina = await abre(navegador, 'i:10,20,30;r:10');
    const vaiPara = (n) => pagina.evaluate((v) => moveTempo(v), n);
    await vaiPara(2);
    assert.deepEqual((await figura(pagina)).nos, ['10@0,0 H(1) fb(1)', '20@1,1 H(0) fb(0)']);
    assert.equal(await texto(pagina, 'posicao'), 'ação 2 de 4 · passo 5 de 5');
    await vaiPara(3);
    assert.deepEqual((await figura(pagina)).nos, EQUILIBRADA);
    await vaiPara(0);
    assert.deepEqual((await figura(pagina)).nos, []);
    await pagina.close();
  });

  it('undoes and redoes whole operations, with the link following', async () => {
    const pagina = await abre(navegador, 'i:10,20,30;r:20');
    await pagina.click('#desfaz');
    assert.deepEqual((await figura(pagina)).nos, EQUILIBRADA);
    assert.equal(await pagina.evaluate(() => location.hash), '#i:10,20,30');
    await pagina.click('#desfaz');
    assert.deepEqual((await figura(pagina)).nos, []);
    assert.equal(await pagina.evaluate(() => location.hash), '');
    assert.equal(await pagina.$eval('#desfaz', (b) => b.disabled), true);
    await pagina.click('#refaz');
    await fim(pagina);
    assert.deepEqual((await figura(pagina)).nos, EQUILIBRADA);
    // A new operation drops what was undone.
    await faz(pagina, 'chaves', '5', 'insere');
    assert.equal(await pagina.$eval('#refaz', (b) => b.disabled), true);
    assert.equal(await pagina.evaluate(() => location.hash), '#i:10,20,30;i:5');
    await pagina.close();
  });

  it('rebuilds the same tree and history from the link, and on reload', async () => {
    const pagina = await abre(navegador);
    await faz(pagina, 'chaves', '5 3 8', 'insere');
    await faz(pagina, 'chaves', '3', 'remove');
    await pagina.$eval('#semente', (e) => {
      e.value = '9';
    });
    await faz(pagina, 'quantidade', '20', 'aleatorio');
    await faz(pagina, 'chaves', '8', 'consulta');
    await pagina.click('#limpa');
    await pagina.click('#demonstracao');
    await faz(pagina, 'chaves', '100', 'insere');
    await fim(pagina);
    const link = await pagina.evaluate(() => location.hash);
    assert.equal(link, '#i:5,3,8;r:3;a:20,9;c:8;l;d;i:100');
    const antes = {
      figura: await figura(pagina),
      transcricao: await texto(pagina, 'transcricao'),
      posicao: await texto(pagina, 'posicao'),
    };

    const outra = await abre(navegador, link.slice(1));
    assert.deepEqual(
      {
        figura: await figura(outra),
        transcricao: await texto(outra, 'transcricao'),
        posicao: await texto(outra, 'posicao'),
      },
      antes,
    );
    await outra.reload();
    await outra.waitForFunction(() => document.body.dataset.pronta === 'sim');
    assert.deepEqual(await figura(outra), antes.figura);
    await outra.close();
    await pagina.close();
  });

  it('reaches every control with Tab', async () => {
    const pagina = await abre(navegador, 'i:1,2,3;i:4');
    await pagina.click('#desfaz');
    await pagina.click('#anterior');
    const vistos = [];
    await pagina.evaluate(() => document.activeElement.blur());
    for (let i = 0; i < 60; i++) {
      await pagina.keyboard.press('Tab');
      vistos.push(await pagina.evaluate(() => document.activeElement.id));
    }
    for (const id of [
      'idioma',
      'chaves',
      'insere',
      'remove',
      'consulta',
      'quantidade',
      'semente',
      'aleatorio',
      'demonstracao',
      'limpa',
      'procura',
      'procura-botao',
      'inicio',
      'anterior',
      'toca',
      'seguinte',
      'fim',
      'velocidade',
      'desfaz',
      'refaz',
      'tempo',
      'mais',
      'menos',
      'ajusta',
      'arvore',
      'exporta',
      'copia-passo',
      'mostra-fonte',
      'fonte-codigo',
      'pratica-minhas',
      'pratica-semente',
      'pratica-nivel',
      'nome',
      'pratica-comeca',
      'copia-transcricao',
      'copia-link',
      'transcricao',
      'pre',
      'em',
      'pos',
      'info',
    ]) {
      assert.ok(vistos.includes(id), `${id} is not reached with Tab: ${vistos.join(' ')}`);
    }
    await pagina.close();
  });

  it('inserts with Enter in the field, and steps, plays and pauses with the shortcuts', async () => {
    const pagina = await abre(navegador);
    await pagina.focus('#chaves');
    await pagina.keyboard.type('10 20 30');
    await pagina.keyboard.press('Enter');
    assert.equal(await pagina.evaluate(() => location.hash), '#i:10,20,30');
    assert.equal(await texto(pagina, 'toca'), '❚❚ pausar');
    await pagina.evaluate(() => document.activeElement.blur());
    await pagina.keyboard.press(' ');
    assert.equal(await texto(pagina, 'toca'), '▶ tocar');
    await pagina.keyboard.press('End');
    assert.equal(await texto(pagina, 'posicao'), 'ação 3 de 3 · passo 9 de 9');
    await pagina.keyboard.press('ArrowLeft');
    assert.equal(await texto(pagina, 'posicao'), 'ação 3 de 3 · passo 8 de 9');
    await pagina.keyboard.press('ArrowRight');
    assert.equal(await texto(pagina, 'posicao'), 'ação 3 de 3 · passo 9 de 9');
    await pagina.keyboard.press('Home');
    assert.equal(await texto(pagina, 'posicao'), 'início · 3 ações');
    await pagina.keyboard.press(' ');
    assert.equal(await texto(pagina, 'toca'), '❚❚ pausar');
    await pagina.close();
  });
});
