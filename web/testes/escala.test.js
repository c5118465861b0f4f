/*
 * Large trees and small screens: below a readable zoom the nodes are dots,
 * and a node's labels show on focus; find-key centres a node and says when
 * a key is absent, by the module's look-up; on a phone the tree is on the
 * first screen.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, texto } = require('./pagina.js');

const DOIS_MIL = `i:${Array.from({ length: 2000 }, (_, i) => i + 1).join(',')}`;

describe('large trees and small screens', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it("draws a 2,000-key tree as dots at the fit, and shows a focused node's labels", async () => {
    const pagina = await abre(navegador, DOIS_MIL);
    assert.equal(await pagina.$eval('#arvore', (s) => s.classList.contains('pontos')), true);
    assert.equal(await pagina.$$eval('#arvore .no', (n) => n.length), 2000);
    assert.equal(await pagina.$$eval('#arvore .rotulo', (r) => r.length), 0);
    // Tab enters the picture, then its one focusable node.
    await pagina.evaluate(() => document.getElementById('arvore').focus());
    await pagina.keyboard.press('Tab');
    const focado = await pagina.evaluate(() => document.activeElement.dataset.chave);
    assert.ok(focado !== undefined, 'no node took the focus');
    const dica = () => pagina.$eval('#dica-no', (d) => (d.hidden ? null : d.textContent));
    assert.match(await dica(), new RegExp(`^${focado} H\\(\\d+\\) fb\\([01]\\)$`));
    // The arrows go from node to node: left is the key before.
    await pagina.keyboard.press('ArrowLeft');
    assert.equal(await pagina.evaluate(() => document.activeElement.dataset.chave), String(Number(focado) - 1));
    assert.match(await dica(), new RegExp(`^${Number(focado) - 1} H`));
    await pagina.keyboard.press('ArrowUp');
    const pai = await pagina.evaluate(() => document.activeElement.dataset.chave);
    await pagina.keyboard.press('ArrowDown');
    assert.notEqual(await pagina.evaluate(() => document.activeElement.dataset.chave), pai);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('finds a key: centres and zooms on it, says when it is absent, and refuses what is not a key', async () => {
    const pagina = await abre(navegador, DOIS_MIL);
    await faz(pagina, 'procura', '1234', 'procura-botao');
    assert.equal(await texto(pagina, 'resposta-procura'), '1234 está na árvore: centrada no desenho.');
    const { dx, dy, pontos } = await pagina.evaluate(() => {
      const quadro = document.getElementById('arvore').getBoundingClientRect();
      const no = document.querySelector('#arvore .no[data-chave="1234"]').getBoundingClientRect();
      return {
        dx: Math.abs(no.left + no.width / 2 - (quadro.left + quadro.width / 2)),
        dy: Math.abs(no.top + no.height / 2 - (quadro.top + quadro.height / 2)),
        pontos: document.getElementById('arvore').classList.contains('pontos'),
      };
    });
    assert.ok(dx < 5 && dy < 60, `the node is ${dx}, ${dy} px from the centre`);
    assert.equal(pontos, false);
    await pagina.waitForFunction(() => document.querySelector('#arvore .rotulo[data-id="1234"] .info') !== null);
    await faz(pagina, 'procura', '5000', 'procura-botao');
    assert.equal(await texto(pagina, 'resposta-procura'), '5000 não está na árvore (o módulo consultou: 0).');
    await faz(pagina, 'procura', 'abc', 'procura-botao');
    assert.equal(await texto(pagina, 'resposta-procura'), "chave inválida 'abc': não é um inteiro decimal");
    assert.equal(await pagina.$eval('#procura', (e) => e.getAttribute('aria-invalid')), 'true');
    await faz(pagina, 'procura', '1 2', 'procura-botao');
    assert.equal(await texto(pagina, 'resposta-procura'), 'Digite uma chave só.');
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it("puts the tree on a phone's first screen, the controls folded into a bar and a menu", async () => {
    const pagina = await abre(navegador, 'i:50,30,70,20,40,60,80,10,25,35,45,55,65,75,85,5', 390, 844);
    const medidas = await pagina.evaluate(() => {
      const svg = document.getElementById('arvore').getBoundingClientRect();
      const nos = [...document.querySelectorAll('#arvore .no')].map((n) => n.getBoundingClientRect());
      const barra = document.getElementById('reproducao').getBoundingClientRect();
      return {
        largura: document.documentElement.scrollWidth,
        topo: svg.top,
        baixo: svg.bottom,
        nos: nos.every((r) => r.top >= 0 && r.bottom <= barra.top && r.left >= 0 && r.right <= 390),
        barra: barra.bottom,
        menu: getComputedStyle(document.getElementById('outras-operacoes')).display,
      };
    });
    assert.ok(medidas.largura <= 390, `the page is ${medidas.largura}px wide`);
    assert.ok(medidas.nos, 'a node lies outside the first screen');
    assert.ok(medidas.barra <= 844 && medidas.barra > 780, 'the playback bar is not at the bottom');
    assert.equal(medidas.menu, 'none');
    await pagina.click('#mais-operacoes');
    assert.notEqual(await pagina.$eval('#outras-operacoes', (e) => getComputedStyle(e).display), 'none');
    assert.equal(await pagina.$eval('#mais-operacoes', (b) => b.getAttribute('aria-expanded')), 'true');
    await pagina.close();
    // Thirty-one keys are too many for the labels on a phone, not for the
    // keys: those stay, in their circles.
    const maior = await abre(navegador, `i:${Array.from({ length: 31 }, (_, i) => i + 1).join(',')}`, 390, 844);
    const detalhe = await maior.evaluate(() => ({
      classes: [...document.getElementById('arvore').classList].join(' '),
      chaves: [...document.querySelectorAll('#arvore .rotulo .chave')].filter((c) => c.checkVisibility()).length,
      rotulos: [...document.querySelectorAll('#arvore .rotulo .info')].filter((c) => c.checkVisibility()).length,
    }));
    assert.deepEqual(detalhe, { classes: 'so-chaves', chaves: 31, rotulos: 0 });
    await maior.close();
  });
});
