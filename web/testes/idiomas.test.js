/*
 * English beside Portuguese: the main paths read in English, with the
 * module's own lines quoted as it prints them; switching keeps the
 * session, and the choice lasts in the link and in the browser.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, texto, figura, passosDaUltimaAcao } = require('./pagina.js');

describe('English', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it("tells an insertion with a rotation in English, quoting the module's lines", async () => {
    const pagina = await abre(navegador, 'i:30,20,10;idioma:en');
    assert.equal(await pagina.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await pagina.title(), 'AVL tree step by step');
    // The module's Portuguese lines are told in English where the page
    // explains how to read it.
    assert.match(await pagina.$eval('#ajuda', (e) => e.textContent), /"Inserindo: 14" \(inserting 14\)/);
    const passos = await passosDaUltimaAcao(pagina);
    assert.deepEqual(
      passos.map((p) => p.titulo),
      [
        'Insert 10',
        '10 < 30',
        '10 < 20',
        'New node 10',
        '20: height 0 → 1',
        'Node 30 unbalanced: fb(2), taller on the left',
        'RotacaoLL: 30',
        'The rotation puts 20 on top: the climb stops',
        '10 inserted',
      ],
    );
    assert.equal(passos[1].explicacao, 'Goes on to the left of 30.');
    // The factor has no sign: the step says which side is taller.
    assert.equal(
      passos[5].explicacao,
      'The left subtree of 30 has height 1; the right one, -1 (empty). The difference is above 1: the node will be ' +
        "rotated. The module's fb is that difference without a sign; counting height(left) − height(right) it would " +
        'be 2.',
    );
    assert.equal(
      passos[6].explicacao,
      'The key 10 went in on the outer side of the child 20 (to its left): LL case, a single rotation. ' +
        'Rotation LL at 30: turn 30 right; the left child rises and 30 goes down to the right.',
    );
    assert.equal(await texto(pagina, 'inicio'), '◀◀ start');
    assert.equal(await pagina.$eval('#chaves', (e) => e.placeholder), 'e.g. 10 20 30 or 10, 20, 30');
    assert.equal(await texto(pagina, 'fonte-lugar'), 'Lines 437–442: int insere_ArvAVL(ArvAVL *raiz, int valor) {');
    await pagina.close();
  });

  it('says why a move made too soon does not fit yet, in a task to do oneself', async () => {
    const pagina = await abre(navegador, 'construir:5,1;idioma:en', 1280, 900);
    await pagina.waitForSelector('[data-giro="LL"]');
    await pagina.click('[data-giro="LL"]');
    assert.match(
      await pagina.$eval('.tarefa .retorno', (e) => e.textContent),
      /^No\. Not that move yet: first \d+ goes down to an empty place; only then does the way back check the factors\. /,
    );
    await pagina.close();
  });

  it('says, at a double rotation, that the module names each single rotation by the case it repairs', async () => {
    const pagina = await abre(navegador, 'i:10,30,20;idioma:en');
    const passos = await passosDaUltimaAcao(pagina);
    const primeira = passos.find((p) => p.titulo === 'RotacaoLL: 30');
    assert.match(
      primeira.explicacao,
      / The module names each single rotation by the case it repairs: RotacaoLL turns a node right, RotacaoRR left; so the RL case prints RotacaoLL: 30, then RotacaoRR at the unbalanced node\.$/,
    );
    await pagina.close();
  });

  it("tells a removal with a successor, the module's messages, bad keys and bad links in English", async () => {
    const pagina = await abre(navegador, 'i:20,10,30,25;r:20;idioma:en');
    const titulos = (await passosDaUltimaAcao(pagina)).map((p) => p.titulo);
    assert.deepEqual(titulos.slice(0, 5), [
      'Remove 20',
      '20 = 20',
      'Successor of 20: 25',
      'The key 25 moves up',
      '25 < 30',
    ]);
    await faz(pagina, 'chaves', '99', 'remove');
    const falta = (await passosDaUltimaAcao(pagina)).find((p) => p.titulo === 'valor não existe!!');
    assert.match(falta.explicacao, /\("valor não existe!!": value does not exist\)/);
    await faz(pagina, 'chaves', 'abc', 'insere');
    assert.equal(await texto(pagina, 'erro-chaves'), "invalid key 'abc': not a decimal integer");
    await pagina.close();
    const link = await abre(navegador, 'idioma:en;i:1;x:2');
    assert.equal(await texto(link, 'erro-link'), "Link refused: unknown operation 'x:2'.");
    await link.close();
  });

  it('asks and grades a practice question in English', async () => {
    const pagina = await abre(navegador, 'i:20,10,30;idioma:en');
    await pagina.click('#pratica-minhas');
    await faz(pagina, 'chaves', '25', 'insere');
    await pagina.waitForSelector('.pergunta');
    assert.equal(
      await pagina.$eval('.pergunta .enunciado', (e) => e.textContent),
      'Where does 25 go? Under which node, and on which side?',
    );
    assert.equal(await pagina.$eval('[data-resposta="30 esquerda"]', (b) => b.textContent), 'under 30, to the left');
    await pagina.click('[data-resposta="30 esquerda"]');
    assert.match(
      await pagina.$eval('.retorno', (e) => e.textContent),
      /^Right!The right answer: under 30, to the left\. Comparisons: 25 > 20, 25 < 30\./,
    );
    await pagina.close();
  });

  it('keeps the session when the language changes, in the link and in the browser', async () => {
    const pagina = await abre(navegador, 'i:10,20,30');
    const antes = await figura(pagina);
    await pagina.select('#idioma', 'en');
    assert.equal(await pagina.evaluate(() => location.hash), '#i:10,20,30;idioma:en');
    assert.deepEqual(await figura(pagina), antes);
    assert.equal(await texto(pagina, 'posicao'), 'action 3 of 3 · step 9 of 9');
    assert.equal(await texto(pagina, 'titulo-passo'), '30 inserted');
    // A link without a language opens in the one the browser kept.
    const outra = await abre(navegador, 'i:5');
    assert.equal(await texto(outra, 'titulo-passo'), '5 inserted');
    await outra.select('#idioma', 'pt');
    assert.equal(await outra.evaluate(() => location.hash), '#i:5');
    assert.equal(await texto(outra, 'titulo-passo'), '5 inserido');
    await outra.close();
    // And a link that names its language opens in it, whatever was kept.
    const en = await abre(navegador, 'i:5;idioma:en');
    assert.equal(await texto(en, 'titulo-passo'), '5 inserted');
    await en.close();
    await pagina.close();
  });
});
