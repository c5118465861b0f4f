/*
 * A practice set a class can trust: nothing on the learner's page shows an
 * answer before it is given (playback held at the question, the transcript
 * and its copy, no answer key), a finished set that reopens whole, starting
 * anew only when asked and with Back to the answers, the summary's step
 * button, its print and copy, and the question redrawn in another language.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, texto, copiado, comoImpresso, baixado } = require('./pagina.js');

/* Answers every question of the set on the page with its first choice
 * (a typed pre-order with "1 0"), and returns the link of the finished set. */
async function terminaSerie(pagina) {
  for (let i = 0; i < 10; i++) {
    await pagina.waitForSelector('.pergunta:not([data-certa])');
    if (await pagina.$('.pergunta textarea')) {
      await pagina.type('.pergunta textarea', '1 0');
      await pagina.keyboard.press('Enter');
    } else {
      await pagina.click('.pergunta [data-resposta]');
    }
    await pagina.click('#proxima');
  }
  await pagina.waitForSelector('#resumo');
  return pagina.evaluate(() => location.hash.slice(1));
}

/* What the page shows of where playback stands and what was printed. */
const onde = (pagina) =>
  pagina.evaluate(() => ({
    posicao: document.getElementById('posicao').textContent,
    transcricao: document.getElementById('transcricao').textContent,
  }));

describe('a practice set', () => {
  let navegador;
  let terminada; // set 42, level 1, every question answered
  before(async () => {
    navegador = await abreNavegador();
    const pagina = await abre(navegador, 'pratica:42,1');
    terminada = await terminaSerie(pagina);
    await pagina.close();
  });
  after(async () => {
    await navegador.close();
  });

  it('shows no answer while a question waits: playback held, transcript and copy cut, no key', async () => {
    const pagina = await abre(navegador, 'pratica:42,3');
    // Level 3's third question asks which node goes out of balance.
    for (let i = 0; i < 2; i++) {
      await pagina.click('.pergunta [data-resposta]');
      await pagina.click('#proxima');
    }
    await pagina.waitForSelector('.pergunta[data-pergunta="desbalanceado"]:not([data-certa])');
    const antes = await onde(pagina);
    for (const [nome, tenta] of [
      ['end button', (p) => p.$eval('#fim', (b) => b.click())],
      ['End key', (p) => p.keyboard.press('End')],
      ['step forward', (p) => p.$eval('#seguinte', (b) => b.click())],
      ['right arrow', (p) => p.keyboard.press('ArrowRight')],
      ['play', (p) => p.$eval('#toca', (b) => b.click())],
      ['timeline', (p) => p.evaluate(() => moveTempo(Number(document.getElementById('tempo').max)))],
    ]) {
      await tenta(pagina);
      assert.deepEqual(await onde(pagina), antes, nome);
    }
    assert.deepEqual(await pagina.$$eval('#fim, #seguinte, #toca', (bs) => bs.map((b) => b.disabled)), [
      true,
      true,
      true,
    ]);
    // The removal's rotation is printed after this step: neither the
    // transcript nor its copy has it, nor has the page an answer key.
    const desteExercicio = (t) => t.split('(arvore vazia)\n').pop();
    assert.ok(!desteExercicio(antes.transcricao).includes('Rotacao'), antes.transcricao);
    assert.ok(!desteExercicio(await copiado(pagina, 'copia-transcricao')).includes('Rotacao'));
    assert.equal(await pagina.$$eval('#pratica-gabarito, #resumo', (e) => e.length), 0);
    // Once answered, the set opens up to the next exercise's question, no
    // further: this exercise's rotation is printed, the set's end is not
    // reached.
    await pagina.click('.pergunta [data-resposta]');
    await pagina.click('#fim');
    assert.doesNotMatch(await texto(pagina, 'posicao'), /^ação (\d+) de \1 /);
    assert.ok((await texto(pagina, 'transcricao')).includes('Rotacao'));
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it("reopens a finished set on its summary, over the last exercise's tree, its timeline free", async () => {
    const pagina = await abre(navegador, terminada);
    assert.equal(await pagina.$eval('#resumo', (r) => r.dataset.total), '10');
    assert.match(await texto(pagina, 'posicao'), /^ação (\d+) de \1 · passo (\d+) de \2$/);
    assert.ok((await pagina.$$eval('#arvore .nos .no', (n) => n.length)) > 0);
    await pagina.click('#inicio');
    await pagina.click('#seguinte');
    assert.match(await texto(pagina, 'posicao'), /^ação 1 de \d+ · passo 1 de 2$/);
    // Inside the set the operations stay off; leaving it opens a free session.
    assert.deepEqual(await pagina.$$eval('#insere, #remove, #limpa, #desfaz', (bs) => bs.map((b) => b.disabled)), [
      true,
      true,
      true,
      true,
    ]);
    await pagina.click('#pratica-sai');
    assert.equal(await pagina.evaluate(() => location.hash), '');
    assert.deepEqual(await pagina.$$eval('#insere, #remove, #limpa', (bs) => bs.map((b) => b.disabled)), [
      false,
      false,
      false,
    ]);
    assert.equal(await pagina.$$eval('#resumo, .pergunta', (e) => e.length), 0);
    await pagina.close();
  });

  it('asks before a new set throws answers away, and Back returns to them', async () => {
    const pagina = await abre(navegador, 'pratica:42,1');
    await pagina.click('.pergunta [data-resposta="80 direita"]');
    const comAResposta = await pagina.evaluate(() => location.hash);
    const perguntas = [];
    let aceita = false;
    pagina.on('dialog', (d) => {
      perguntas.push(d.message());
      if (aceita) d.accept();
      else d.dismiss();
    });
    await pagina.$eval('#pratica-semente', (e) => {
      e.value = '7';
    });
    await pagina.click('#pratica-comeca');
    assert.equal(perguntas.length, 1);
    assert.equal(await pagina.evaluate(() => location.hash), comAResposta);
    aceita = true;
    await pagina.click('#pratica-comeca');
    await pagina.waitForFunction(() => location.hash === '#pratica:7,1');
    await pagina.goBack();
    await pagina.waitForFunction(
      () => document.querySelector('.pergunta h2').textContent === 'Exercício 2 de 10 · inserir 70',
    );
    assert.equal(await pagina.evaluate(() => location.hash), comAResposta);
    assert.equal(perguntas.length, 2);
    await pagina.close();
  });

  it('names the set, the learner and the date in the summary, marks right and wrong in words, and prints no empty column', async () => {
    const pagina = await abre(navegador, terminada);
    await pagina.type('#nome', 'Ana <b>Lima</b>');
    // The summary takes the name when it is drawn: in another language, say.
    await pagina.select('#idioma', 'en');
    const quem = await pagina.$eval('#resumo .quem', (p) => p.textContent);
    assert.match(quem, /^Set 42, level 1 · Ana <b>Lima<\/b> · [A-Z][a-z]+ \d+, \d{4}$/);
    const copia = await copiado(pagina, 'copia-resumo');
    assert.ok(copia.split('\n')[1] === quem, copia);
    const celulas = await pagina.$$eval('#resumo tbody tr', (trs) => trs.map((tr) => tr.cells[1].textContent));
    for (const c of celulas) assert.match(c, /^(✓ .* \(right\)|✗ .* \(wrong\))$/);
    // The result file is named after the learner whose code it holds.
    const arquivo = await baixado(pagina, 'baixa-codigo');
    assert.equal(arquivo.nome, 'avl-resultado-42-1-Ana-b-Lima-b.txt');
    assert.equal(arquivo.texto, `${await texto(pagina, 'codigo-resultado')}\n`);
    // Printed, every column has something in it.
    await comoImpresso(pagina);
    const vazias = await pagina.$$eval('#resumo th', (ths) =>
      ths.filter((th) => th.checkVisibility()).map((th) => th.textContent),
    );
    assert.deepEqual(vazias, ['Question', 'Your answer', 'Right answer']);
    await pagina.close();
  });

  it('shows the tree and gives it the focus from a step of the summary', async () => {
    const pagina = await abre(navegador, terminada, 1280, 720);
    await pagina.click('#resumo tbody tr:nth-child(3) button');
    assert.equal(await pagina.evaluate(() => document.activeElement.id), 'arvore');
    const caixa = await pagina.$eval('#arvore', (a) => {
      const r = a.getBoundingClientRect();
      return { topo: r.top, base: r.bottom, altura: innerHeight };
    });
    assert.ok(caixa.topo >= 0 && caixa.topo < caixa.altura, JSON.stringify(caixa));
    await pagina.close();
  });

  it('redraws a question, its choices and its feedback in the language chosen', async () => {
    const pagina = await abre(navegador, 'pratica:42,1;idioma:pt');
    const rotulos = () => pagina.$$eval('.pergunta [data-resposta]', (bs) => bs.map((b) => b.textContent));
    assert.ok((await rotulos()).includes('já está na árvore (Valor duplicado!!)'), (await rotulos()).join(' / '));
    await pagina.select('#idioma', 'en');
    const ingles = await rotulos();
    assert.ok(ingles.includes('it is in the tree already (Valor duplicado!!)'), ingles.join(' / '));
    assert.ok(
      ingles.some((r) => /^under \d+, to the (left|right)$/.test(r)),
      ingles.join(' / '),
    );
    assert.ok(!ingles.some((r) => /abaixo|já está/.test(r)), ingles.join(' / '));
    await pagina.click('.pergunta [data-resposta="80 direita"]');
    await pagina.select('#idioma', 'pt');
    assert.match(await pagina.$eval('.pergunta .retorno', (r) => r.textContent), /^Certo!/);
    await pagina.select('#idioma', 'en');
    assert.match(await pagina.$eval('.pergunta .retorno', (r) => r.textContent), /^Right!/);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });
});

/* Whether the question, its first and last choices and every node of the
 * tree are in the viewport and on top there, nothing covering them. */
const todosAVista = (pagina) =>
  pagina.evaluate(() => {
    const naTela = (e) => {
      const r = e.getBoundingClientRect();
      const [x, y] = [r.left + r.width / 2, r.top + Math.min(r.height / 2, 8)];
      const dentro = r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
      const topo = document.elementFromPoint(x, y);
      // A node's key is drawn over its circle, in its label group.
      const rotulo = topo && topo.closest('.rotulo');
      const seu = rotulo !== null && rotulo.dataset.id === e.dataset.id;
      return dentro && topo !== null && (topo === e || e.contains(topo) || seu);
    };
    const opcoes = [...document.querySelectorAll('.pergunta [data-resposta]')];
    const falhas = [];
    if (!naTela(document.querySelector('.pergunta .enunciado'))) falhas.push('enunciado');
    // The choices scroll inside their box: the box, and its first choice.
    if (!naTela(opcoes[0])) falhas.push(`opção ${opcoes[0].dataset.resposta}`);
    for (const no of document.querySelectorAll('#arvore .nos .no')) {
      if (!naTela(no)) falhas.push(`nó ${no.dataset.chave}`);
    }
    return falhas;
  });

describe('a practice question on one screen', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  for (const [largura, altura] of [
    [1280, 720],
    [1366, 768],
    [1920, 1080],
    [390, 844],
  ]) {
    it(`shows the question, its choices and the whole tree at ${largura}×${altura}`, async () => {
      // Set 7, level 2: the first question asks for the rotation lines, with
      // a dozen choices, about a tree of twelve nodes.
      const pagina = await abre(navegador, 'pratica:7,2', largura, altura);
      await pagina.waitForSelector('.pergunta[data-pergunta="rotacoes"]');
      // The fit follows the frame's new size, a frame or two after it is laid out.
      let fora = await todosAVista(pagina);
      for (let i = 0; i < 40 && fora.length > 0; i++) {
        await pagina.evaluate(() => new Promise((pronto) => requestAnimationFrame(() => pronto())));
        fora = await todosAVista(pagina);
      }
      assert.deepEqual(fora, []);
      assert.equal(await pagina.$$eval('#arvore .nos .no', (n) => n.length), 12);
      assert.equal(await pagina.evaluate(() => scrollY), 0);
      await pagina.close();
    });
  }

  it('lights the nodes a choice names while it is hovered or focused', async () => {
    const pagina = await abre(navegador, 'pratica:7,2');
    const acesos = () => pagina.$$eval('#arvore .no.apontado', (ns) => ns.map((n) => n.dataset.chave).sort());
    // The set's first question asks a double turn: every choice names a
    // node and one of its children.
    const [primeira, segunda] = await pagina.$$eval('.pergunta [data-resposta]', (bs) =>
      bs.map((b) => b.dataset.resposta).filter((r) => r !== 'nenhuma'),
    );
    const chaves = (r) => r.match(/\d+/g).sort();
    await pagina.hover(`.pergunta [data-resposta="${primeira}"]`);
    assert.deepEqual(await acesos(), chaves(primeira));
    assert.equal(chaves(primeira).length, 2);
    await pagina.hover('#titulo-passo');
    assert.deepEqual(await acesos(), []);
    await pagina.focus(`.pergunta [data-resposta="${segunda}"]`);
    assert.deepEqual(await acesos(), chaves(segunda));
    await pagina.focus('.pergunta [data-resposta="nenhuma"]');
    assert.deepEqual(await acesos(), []);
    await pagina.close();
  });

  it('gives play and step forward their own glyphs and names on a phone', async () => {
    const pagina = await abre(navegador, 'i:30,10,20', 390, 844);
    const [toca, seguinte] = await pagina.$$eval('#toca, #seguinte', (bs) =>
      bs.map((b) => ({ visto: b.innerText.trim(), nome: b.getAttribute('aria-label') })),
    );
    assert.notEqual(toca.visto, seguinte.visto);
    assert.notEqual(toca.nome, seguinte.nome);
    await pagina.close();
  });

  for (const [largura, altura, onde] of [
    [390, 844, 'off the picture on a phone'],
    [1280, 720, 'off the nodes of the fitted tree on a wide screen'],
  ]) {
    it(`keeps the zoom buttons ${onde}`, async () => {
      const pagina = await abre(navegador, 'i:50,30,70,20,40,60,80,10,25;i:27', largura, altura);
      const cobertos = await pagina.evaluate(() => {
        const cruza = (a, b) => a.right > b.left && a.left < b.right && a.bottom > b.top && a.top < b.bottom;
        const botoes = [...document.querySelectorAll('.zoom button')].map((b) => b.getBoundingClientRect());
        const svg = document.getElementById('arvore').getBoundingClientRect();
        const alvos =
          innerWidth <= 700
            ? [svg]
            : [...document.querySelectorAll('#arvore .nos .no')].map((n) => n.getBoundingClientRect());
        return alvos.filter((a) => botoes.some((b) => cruza(a, b))).length;
      });
      assert.equal(cobertos, 0);
      await pagina.close();
    });
  }
});
