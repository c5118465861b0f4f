/*
 * The page as a whole: it asks nothing of the network, it reads at phone
 * width, the picture has its text alternative and the caption is announced,
 * a large tree fits the width and zooms, the picture exports as SVG and the
 * transcript copies.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { abreNavegador, abre, faz, texto, baixado, PAGINA } = require('./pagina.js');

describe('the page', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it('is one file that fetches nothing', async () => {
    const pedidos = [];
    const pagina = await navegador.newPage();
    pagina.on('request', (r) => pedidos.push(r.url()));
    await pagina.goto(`file://${PAGINA}#i:1,2,3`);
    await pagina.waitForFunction(() => document.body.dataset.pronta === 'sim');
    const outros = pedidos.filter((url) => url !== `file://${PAGINA}#i:1,2,3` && !url.startsWith('data:'));
    assert.deepEqual(outros, []);
    await pagina.close();
  });

  it('gives the picture a text alternative and announces each caption', async () => {
    const pagina = await abre(navegador, 'i:2,1');
    const svg = await pagina.$eval('#arvore', (s) => ({
      role: s.getAttribute('role'),
      descrita: s.getAttribute('aria-describedby'),
    }));
    assert.deepEqual(svg, { role: 'group', descrita: 'descricao-passo' });
    assert.equal(
      await texto(pagina, 'descricao-passo'),
      '1 inserido. Nenhum nó ficou desbalanceado: nada girou. Nenhum nó destacado.',
    );
    assert.equal(await texto(pagina, 'desenho-texto'), '2 H(1) fb(1)\n\\-- 1 H(0) fb(0)\n');
    // The tree as a nested list, each node named in words.
    assert.deepEqual(await pagina.$$eval('#arvore-lista li', (lis) => lis.map((li) => li.firstChild.textContent)), [
      '2: altura 1, fb 1, mais alto à esquerda, raiz',
      '1: altura 0, fb 0, filho esquerdo de 2, folha',
    ]);
    assert.equal(await pagina.$$eval('#arvore-lista > li > ul > li', (lis) => lis.length), 1);
    assert.equal(await pagina.$eval('#legenda', (l) => l.getAttribute('aria-live')), 'polite');
    // A node says its name when focused, in the page's language; the
    // arrows go to its parent and back.
    const nome = () => pagina.evaluate(() => document.activeElement.getAttribute('aria-label'));
    await pagina.$eval('#arvore .no[data-chave="1"]', (no) => no.focus());
    assert.equal(await nome(), '1: altura 0, fb 0, filho esquerdo de 2, folha');
    await pagina.keyboard.press('ArrowUp');
    assert.equal(await nome(), '2: altura 1, fb 1, mais alto à esquerda, raiz');
    await pagina.select('#idioma', 'en');
    await pagina.$eval('#arvore .no[data-chave="1"]', (no) => no.focus());
    assert.equal(await nome(), '1: height 0, balance 0, left child of 2, leaf');
    // The language chosen is kept for the pages after: back to the default.
    await pagina.select('#idioma', 'pt');
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('wraps its controls at phone width, with nothing wider than the screen', async () => {
    const pagina = await abre(navegador, 'a:200,3', 360, 740);
    const largura = await pagina.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(largura <= 360, `the page is ${largura}px wide`);
    const svg = await pagina.$eval('#arvore', (s) => s.getBoundingClientRect().width);
    assert.ok(svg <= 360 && svg > 300, `the picture is ${svg}px wide`);
    await pagina.close();
  });

  it('fits a thousand keys in the width, and zooms and pans', async () => {
    const pagina = await abre(navegador, 'a:1000,5');
    const visao = () => pagina.$eval('#arvore', (s) => s.getAttribute('viewBox').split(' ').map(Number));
    const [x, , w] = await visao();
    const nos = await pagina.$$eval('#arvore .nos .no', (gs) => gs.map((g) => Number(g.getAttribute('cx'))));
    assert.ok(nos.length > 600);
    assert.ok(Math.min(...nos) >= x && Math.max(...nos) <= x + w, 'some node lies outside the fitted view');

    await pagina.click('#mais');
    const perto = await visao();
    assert.ok(Math.abs(perto[2] - w / 1.5) < 1, `zoomed view ${perto}`);
    await pagina.$eval('#arvore', (s) => s.focus());
    await pagina.keyboard.press('ArrowRight');
    const movida = await visao();
    assert.ok(movida[0] > perto[0], `panned view ${movida}`);
    await pagina.click('#ajusta');
    assert.deepEqual((await visao())[0], x);
    assert.deepEqual((await visao())[2], w);
    await pagina.close();
  });

  it('exports the picture as a standalone SVG file', async () => {
    const pagina = await abre(navegador, 'i:10,20,30,40');
    const { nome, texto: svg } = await baixado(pagina, 'exporta');
    // Named after the action and step on screen: the last of inserting 40.
    assert.equal(nome, 'arvore-avl-acao-4-passo-7.svg');
    assert.match(svg, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    assert.match(svg, /<style>/);
    // Its colours written out, for tools that know no custom properties.
    assert.match(svg, /\.no\.desbalanceado \{ fill: #ffd9d6; stroke: #b3261e;/);
    assert.doesNotMatch(svg, /var\(--(?!raio-ponto)|:root/);
    assert.deepEqual([...svg.matchAll(/data-chave="(-?\d+)"/g)].map((m) => m[1]).sort(), ['10', '20', '30', '40']);
    // Its edges, each from a parent down to its child.
    const arestas = [...svg.matchAll(/<line [^>]*>/g)].map(
      ([l]) => `${/data-pai="(-?\d+)"/.exec(l)?.[1]}-${/data-filho="(-?\d+)"/.exec(l)?.[1]}`,
    );
    assert.deepEqual(arestas.filter((a) => a !== 'undefined-undefined').sort(), ['20-10', '20-30', '30-40']);
    // It carries its caption, a legend and a background, and its title and
    // description are in the file.
    assert.match(svg, /<text [^>]*class="titulo-exportado"[^>]*>40 inserido<\/text>/);
    assert.match(svg, />Nenhum nó ficou desbalanceado: nada girou.<\/text>/);
    assert.match(svg, />nó desbalanceado<\/text>/);
    assert.match(svg, />nó antigo do sucessor, que sai<\/text>/);
    assert.match(svg, /<rect [^>]*fill="#fff"/);
    assert.match(svg, /aria-labelledby="exportada-titulo exportada-descricao"/);
    assert.match(svg, /<title id="exportada-titulo">A árvore AVL — 40 inserido<\/title>/);
    assert.match(svg, /<desc id="exportada-descricao">40 inserido\. [^<]*\n {4}\/-- 40 H\(0\) fb\(0\)\n/);
    assert.equal(await texto(pagina, 'estado'), 'Desenho exportado como arvore-avl-acao-4-passo-7.svg.');
    await pagina.close();
  });

  it('lays the exported legend out without an item overlapping another or cut, in both languages', async () => {
    for (const idioma of ['pt', 'en']) {
      const pasta = fs.mkdtempSync(path.join(os.tmpdir(), 'avl-svg-'));
      const pagina = await abre(navegador, `i:2,1;idioma:${idioma}`);
      const { nome, texto: svg } = await baixado(pagina, 'exporta');
      fs.writeFileSync(path.join(pasta, nome), svg);
      // The file itself, opened as a picture of its own.
      const arquivo = await navegador.newPage();
      await arquivo.goto(`file://${path.join(pasta, nome)}`);
      const { caixas, largura, altura, marcas } = await arquivo.evaluate(() => {
        const svg = document.documentElement;
        return {
          caixas: [...document.querySelectorAll('.cores-exportadas .item')].map((g) => {
            const b = g.getBBox();
            return { texto: g.textContent, x: b.x, y: b.y, d: b.x + b.width, b: b.y + b.height };
          }),
          largura: Number(svg.getAttribute('width')),
          altura: Number(svg.getAttribute('height')),
          marcas: document.querySelectorAll('.cores-exportadas circle').length,
        };
      });
      assert.equal(caixas.length, 9, idioma);
      assert.equal(marcas, 7, `${idioma}: one mark a highlight, none for the signs`);
      for (const c of caixas) {
        assert.ok(c.x >= 0 && c.d <= largura && c.y >= 0 && c.b <= altura, `${idioma}: ${c.texto} is cut`);
      }
      for (const [i, a] of caixas.entries()) {
        for (const b of caixas.slice(i + 1)) {
          const juntos = a.x < b.d && b.x < a.d && a.y < b.b && b.y < a.b;
          assert.ok(!juntos, `${idioma}: ${a.texto} overlaps ${b.texto}`);
        }
      }
      await arquivo.close();
      await pagina.close();
      fs.rmSync(pasta, { recursive: true });
    }
  });

  it('copies the transcript up to the step on screen, and the link', async () => {
    const pagina = await abre(navegador);
    await pagina.evaluate(() => {
      window.copiados = [];
      navigator.clipboard.writeText = async (t) => {
        window.copiados.push(t);
      };
    });
    await faz(pagina, 'chaves', '3 2 1', 'insere');
    await pagina.click('#inicio');
    await pagina.click('#copia-transcricao');
    await pagina.evaluate(() => moveTempo(2));
    await pagina.click('#copia-transcricao');
    await pagina.click('#fim');
    await pagina.click('#copia-transcricao');
    await pagina.click('#copia-link');
    await pagina.waitForFunction(() => window.copiados.length === 4);
    const [noInicio, apos2, noFim, link] = await pagina.evaluate(() => window.copiados);
    assert.deepEqual(
      [noInicio, apos2, noFim],
      ['', 'Inserindo: 3\nInserindo: 2\n', 'Inserindo: 3\nInserindo: 2\nInserindo: 1\nRotacaoLL: 3\n'],
    );
    assert.match(link, /^file:\/\/.*avl\.html#i:3,2,1$/);
    assert.equal(await texto(pagina, 'estado'), 'Link copiado.');
    await pagina.close();
  });
});
