/*
 * Presenting, for a projector and a clicker, and a lesson: its stops and
 * notes made in the page, kept in the link, presented from a fresh page.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, comoImpresso } = require('./pagina.js');

/* Where the timeline stands, as the presenter's counter says it. */
const contador = (pagina) => pagina.$eval('#contador', (e) => e.textContent);

/* Every position of the session, walked with the playback bar's own step
 * button from the start. */
async function posicoes(pagina) {
  return pagina.evaluate(() => {
    moveTempo(0);
    const vistas = [document.getElementById('contador').textContent];
    const seguinte = document.getElementById('seguinte');
    while (!seguinte.disabled) {
      seguinte.click();
      vistas.push(document.getElementById('contador').textContent);
    }
    return vistas;
  });
}

/* The sizes on screen, in pixels, of the caption's lines and of a node's
 * key and labels (an SVG text's size times the picture's scale). */
async function tamanhos(pagina) {
  return pagina.evaluate(() => {
    const px = (e) => parseFloat(getComputedStyle(e).fontSize);
    const escala = document.getElementById('arvore').getScreenCTM().a;
    const menor = (seletor) => Math.min(...[...document.querySelectorAll(seletor)].map((e) => px(e) * escala));
    return {
      titulo: px(document.getElementById('titulo-passo')),
      explicacao: px(document.getElementById('explicacao-passo')),
      chave: menor('#arvore .rotulo .chave'),
      info: menor('#arvore .rotulo .info'),
    };
  });
}

const opacidade = (pagina, id) => pagina.$eval(`#${id}`, (e) => getComputedStyle(e).opacity);

describe('presenting', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it('shows the caption, the keys and the labels large at 1920x1080, the controls away until the pointer moves', async () => {
    for (const link of ['i:3,1,2;apresenta', 'd;apresenta']) {
      const pagina = await abre(navegador, link, 1920, 1080);
      assert.equal(await pagina.evaluate(() => document.body.dataset.apresentando), 'sim', link);
      const t = await tamanhos(pagina);
      assert.ok(t.titulo >= 36 && t.explicacao >= 36, `${link}: caption ${JSON.stringify(t)}`);
      assert.ok(t.chave >= 28, `${link}: keys ${t.chave}`);
      assert.ok(t.info >= 20, `${link}: heights and factors ${t.info}`);
      assert.equal(await pagina.$eval('.subtitulo', (e) => getComputedStyle(e).display), 'none');
      assert.ok(await pagina.$eval('h1', (e) => e.getBoundingClientRect().width <= 1));
      assert.equal(await pagina.$eval('#operacoes', (e) => getComputedStyle(e).display), 'none');
      assert.equal(await opacidade(pagina, 'reproducao'), '0');
      await pagina.mouse.move(400, 400);
      await pagina.mouse.move(420, 420);
      await pagina.waitForFunction(() => getComputedStyle(document.getElementById('reproducao')).opacity === '1');
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    }
  });

  it('moves as a clicker says, blanks and brings the screen back, and leaves with Esc', async () => {
    const pagina = await abre(navegador, 'i:3,1,2', 1920, 1080);
    const todas = await posicoes(pagina);
    await pagina.click('#apresentar');
    assert.equal(await pagina.evaluate(() => document.body.dataset.apresentando), 'sim');
    assert.match(await pagina.evaluate(() => location.hash), /^#i:3,1,2;apresenta$/);
    await pagina.keyboard.press('Home');
    assert.equal(await contador(pagina), todas[0]);
    // Each key's move, from where the one before left the timeline.
    const teclas = [
      ['PageDown', 1],
      ['ArrowRight', 2],
      [' ', 3],
      ['ArrowDown', 4],
      ['PageUp', 3],
      ['ArrowLeft', 2],
      ['ArrowUp', 1],
      ['End', todas.length - 1],
      ['Home', 0],
    ];
    for (const [tecla, onde] of teclas) {
      await pagina.keyboard.press(tecla);
      assert.equal(await contador(pagina), todas[onde], tecla);
    }
    for (const tecla of ['b', '.']) {
      await pagina.keyboard.press(tecla);
      assert.equal(await pagina.evaluate(() => document.body.dataset.apagada), 'sim', tecla);
      assert.equal(await pagina.$eval('#quadro', (e) => getComputedStyle(e).visibility), 'hidden', tecla);
      // Blanked, the clicker's steps wait.
      await pagina.keyboard.press('PageDown');
      assert.equal(await contador(pagina), todas[0], tecla);
      await pagina.keyboard.press(tecla);
      assert.equal(await pagina.evaluate(() => document.body.dataset.apagada), undefined, tecla);
      assert.equal(await pagina.$eval('#quadro', (e) => getComputedStyle(e).visibility), 'visible', tecla);
    }
    await pagina.keyboard.press('Escape');
    assert.equal(await pagina.evaluate(() => document.body.dataset.apresentando), undefined);
    assert.equal(await pagina.evaluate(() => location.hash), '#i:3,1,2');
    assert.notEqual(await pagina.$eval('.subtitulo', (e) => getComputedStyle(e).display), 'none');
    // Out of presenting, the arrows step as before, and B is no key.
    await pagina.keyboard.press('ArrowRight');
    assert.equal(await contador(pagina), todas[1]);
    await pagina.keyboard.press('b');
    assert.equal(await pagina.evaluate(() => document.body.dataset.apagada), undefined);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });
});

describe('a lesson', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  const NOTA = 'Veja: <b>dupla</b> & <img src=x onerror="document.title=1"> | 1,2';

  /* Makes a lesson on the left-right case: stops at its 3rd and 9th steps
   * and at its last, the first two with notes; returns the link and every
   * position of the session. */
  async function fazLicao(pagina) {
    const todas = await posicoes(pagina);
    const vaiA = (k) =>
      pagina.evaluate((n) => {
        moveTempo(0);
        for (let i = 0; i < n; i++) document.getElementById('seguinte').click();
      }, k);
    for (const [k, nota] of [
      [3, NOTA],
      [9, 'Agora gira.'],
      [todas.length - 1, ''],
    ]) {
      await vaiA(k);
      await pagina.click('#poe-parada');
      if (nota !== '') await pagina.type('#nota-texto', nota);
    }
    return { link: await pagina.evaluate(() => location.hash.slice(1)), todas };
  }

  it('made in the page, opens in a fresh page presenting at its first stop, the same stops and notes, as text', async () => {
    const feita = await abre(navegador, 'i:3,1;i:2', 1280, 800);
    const { link, todas } = await fazLicao(feita);
    assert.match(link, /^i:3,1;i:2;paradas:[^;]+\|[^;]+\|[^;]+$/);
    const lista = await feita.$$eval('#lista-paradas li', (l) => l.map((e) => e.textContent));
    // An undo takes the stops of the operation it takes back (i:2, the
    // last two) out of the list and the link; a redo brings them back.
    await feita.click('#desfaz');
    assert.deepEqual(await feita.$$eval('#lista-paradas li', (l) => l.map((e) => e.textContent)), lista.slice(0, 1));
    assert.match(await feita.evaluate(() => location.hash), /^#i:3,1;paradas:1,3,[^|]+$/);
    await feita.click('#refaz');
    assert.deepEqual(await feita.$$eval('#lista-paradas li', (l) => l.map((e) => e.textContent)), lista);
    assert.equal(await feita.evaluate(() => location.hash.slice(1)), link);
    await feita.close();
    const pagina = await abre(navegador, link, 1920, 1080);
    assert.equal(await pagina.evaluate(() => document.body.dataset.apresentando), 'sim');
    assert.deepEqual(await pagina.$$eval('#lista-paradas li', (l) => l.map((e) => e.textContent)), lista);
    assert.equal(lista.length, 3);
    assert.equal(await contador(pagina), todas[3]);
    const nota = await pagina.$eval('#nota-parada', (e) => ({
      texto: e.textContent,
      filhos: e.children.length,
      visivel: e.offsetParent !== null,
      px: parseFloat(getComputedStyle(e).fontSize),
    }));
    assert.deepEqual(nota, { texto: NOTA, filhos: 0, visivel: true, px: 36 });
    assert.notEqual(await pagina.title(), '1');
    // The same session, step by step.
    assert.deepEqual(await posicoes(pagina), todas);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('goes from stop to stop, the steps between played, or skipped with Shift; back at once', async () => {
    const feita = await abre(navegador, 'i:3,1,2', 1280, 800);
    const { link, todas } = await fazLicao(feita);
    await feita.close();
    const pagina = await abre(navegador, link, 1920, 1080);
    // Played: the counter passes the steps between on its way.
    const vistos = () => pagina.evaluate(() => window.vistos);
    await pagina.evaluate(() => {
      window.vistos = [];
      new MutationObserver(() => window.vistos.push(document.getElementById('contador').textContent)).observe(
        document.getElementById('contador'),
        { childList: true, characterData: true, subtree: true },
      );
    });
    await pagina.keyboard.press('PageDown');
    await pagina.waitForFunction((alvo) => document.getElementById('contador').textContent === alvo, {}, todas[9]);
    assert.deepEqual([...new Set(await vistos())], todas.slice(4, 10));
    assert.equal(await pagina.$eval('#nota-parada', (e) => e.textContent), 'Agora gira.');
    // Skipped: straight to the last stop, which has no note.
    await pagina.evaluate(() => (window.vistos = []));
    await pagina.keyboard.down('Shift');
    await pagina.keyboard.press('PageDown');
    await pagina.keyboard.up('Shift');
    assert.equal(await contador(pagina), todas[todas.length - 1]);
    assert.deepEqual([...new Set(await vistos())], [todas[todas.length - 1]]);
    assert.equal(await pagina.$eval('#nota-parada', (e) => e.hidden), true);
    // Past the last stop, nothing; back, to the stop before.
    await pagina.keyboard.press('PageDown');
    assert.equal(await contador(pagina), todas[todas.length - 1]);
    await pagina.keyboard.press('PageUp');
    assert.equal(await contador(pagina), todas[9]);
    await pagina.keyboard.press('ArrowLeft');
    assert.equal(await contador(pagina), todas[3]);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('prints as a handout: a panel a stop, its picture, caption and note as text, six to a page', async () => {
    const paradas = Array.from({ length: 7 }, (_, i) => `${i + 1},1,${encodeURIComponent(`<i>nota</i> ${i + 1}`)}`);
    const pagina = await abre(navegador, `i:3,1,2,5,6,7,8;paradas:${paradas.join('|')};idioma:en`, 1280, 900);
    await pagina.keyboard.press('Escape');
    await pagina.evaluate(() => {
      window.print = () => (window.impresso = true);
    });
    await pagina.click('#imprime-licao');
    await comoImpresso(pagina);
    const paineis = await pagina.$$eval('#folheto .painel-folheto', (l) =>
      l.map((e) => {
        const r = e.getBoundingClientRect();
        const img = e.querySelector('img');
        return {
          x: Math.round(r.x),
          y: Math.round(r.y),
          altura: r.height,
          imagem: img.complete && img.naturalWidth > 0,
          titulo: e.querySelector('strong').textContent,
          nota: e.querySelector('.nota').textContent,
          marcas: e.querySelectorAll('figcaption i').length,
        };
      }),
    );
    assert.equal(await pagina.evaluate(() => window.impresso), true);
    assert.equal(paineis.length, 7);
    paineis.forEach((p, i) => {
      assert.deepEqual(
        [p.imagem, p.titulo, p.nota, p.marcas],
        [true, `Insert ${[3, 1, 2, 5, 6, 7, 8][i]}`, `<i>nota</i> ${i + 1}`, 0],
      );
    });
    // Two across, three down: six in a third of an A4's height each.
    const seis = paineis.slice(0, 6);
    assert.equal(new Set(seis.map((p) => p.x)).size, 2);
    assert.equal(new Set(seis.map((p) => p.y)).size, 3);
    const mm = 96 / 25.4;
    for (const p of seis) assert.ok(p.altura * 3 <= 277 * mm, String(p.altura));
    // After the print, the panels are gone.
    await pagina.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.equal(await pagina.$$eval('#folheto *', (l) => l.length), 0);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('refuses a link with a malformed stop or an oversized note, naming the rule', async () => {
    const casos = [
      ['i:3,1,2;paradas:1,0', /parada inválida '1,0': deve ser AÇÃO,PASSO/],
      ['i:3,1,2;paradas:2,1|1,1', /parada fora de ordem '1,1'/],
      [`i:3,1,2;paradas:1,1,${'x'.repeat(281)}`, /nota inválida em .*: até 280 caracteres/],
      ['pratica:1,1;apresenta', /paradas e apresenta vão só com as operações de uma sessão/],
    ];
    for (const [link, regra] of casos) {
      const pagina = await abre(navegador, link);
      assert.match(await pagina.$eval('#erro-link', (e) => e.textContent), regra, link);
      assert.equal(await pagina.evaluate(() => document.body.dataset.apresentando), undefined, link);
      assert.equal(await pagina.$$eval('#lista-paradas li', (l) => l.length), 0, link);
      await pagina.close();
    }
    // A stop past the session's steps is said, and left out.
    const pagina = await abre(navegador, 'i:3,1,2;paradas:1,1|9,1');
    assert.match(await pagina.$eval('#erro-link', (e) => e.textContent), /a parada '9,1' aponta para um passo/);
    assert.equal(await pagina.$$eval('#lista-paradas li', (l) => l.length), 1);
    await pagina.close();
  });
});
