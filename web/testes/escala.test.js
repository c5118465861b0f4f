/*
 * Large trees and small screens: below a readable zoom the nodes are dots,
 * and a node's labels show on focus; a very large tree shows its top levels
 * and triangles for the subtrees below, which open; the view stays over the
 * tree; find-key centres a node and says when a key is absent, by the
 * module's look-up; on a phone the tree is on the first screen.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, texto } = require('./pagina.js');

const DOIS_MIL = `i:${Array.from({ length: 2000 }, (_, i) => i + 1).join(',')}`;
const DEZ_MIL = `i:${Array.from({ length: 10000 }, (_, i) => i + 1).join(',')}`;

/* What the picture shows: its nodes (keys), its triangles (root key: node
 * count, height), whether it shows labels, and its view. */
const quadro = (pagina) =>
  pagina.evaluate(() => ({
    nos: [...document.querySelectorAll('#arvore .nos .no')].map((n) => n.dataset.chave),
    triangulos: [...document.querySelectorAll('#arvore .triangulo')].map(
      (t) => `${t.dataset.chave}: ${t.dataset.nos}, H(${t.dataset.altura})`,
    ),
    rotulos: document.querySelectorAll('#arvore .rotulo .info').length,
    visao: document.getElementById('arvore').getAttribute('viewBox'),
  }));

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

  it("keeps a focused node's tooltip true to the step on screen as the steps change", async () => {
    const pagina = await abre(navegador, 'i:30,20,10');
    await pagina.$eval('#arvore .no[data-chave="30"]', (no) => no.focus());
    const vistas = await pagina.evaluate(() => {
      const dica = document.getElementById('dica-no');
      const vistas = [];
      for (let i = 0; i < 8; i++) {
        document.getElementById('anterior').click();
        const no = document.querySelector('#arvore .no[data-chave="30"]');
        vistas.push({
          dica: dica.hidden ? null : dica.textContent,
          nome: no && no.getAttribute('aria-label'),
          altura: no && no.dataset.altura,
          fb: no && no.dataset.fb,
        });
      }
      return vistas;
    });
    // The tooltip shows the labels, the name says them in words, both of
    // the step on screen.
    for (const { dica, nome, altura, fb } of vistas) {
      assert.ok(dica.startsWith(`30 H(${altura}) fb(${fb})`), JSON.stringify(vistas));
      assert.ok(nome.startsWith(`30: altura ${altura}`), JSON.stringify(vistas));
    }
    // The labels did change on the way back: it was a leaf, then the root.
    assert.ok(new Set(vistas.map((v) => v.nome)).size > 1, JSON.stringify(vistas));
    await pagina.close();
  });

  it('draws a 10,000-key tree as its top levels, with labels, over triangles that open by click or Enter', async () => {
    const pagina = await abre(navegador, DEZ_MIL);
    const inteira = await quadro(pagina);
    // 10,000 ascending keys: the root 4096, then 2048 and 6144, then four
    // more; below them eight subtrees, each its count of nodes and height.
    assert.deepEqual(
      inteira.nos.sort((a, b) => a - b),
      ['1024', '2048', '3072', '4096', '5120', '6144', '8192'],
    );
    assert.equal(inteira.rotulos, 7);
    assert.deepEqual(inteira.triangulos, [
      '512: 1023, H(9)',
      '1536: 1023, H(9)',
      '2560: 1023, H(9)',
      '3584: 1023, H(9)',
      '4608: 1023, H(9)',
      '5632: 1023, H(9)',
      '7168: 2047, H(10)',
      '9216: 1808, H(10)',
    ]);
    assert.equal(
      await pagina.$eval('#arvore .triangulo', (t) => [t.getAttribute('aria-label'), t.textContent].join(' | ')),
      'Subárvore de 512: 1.023 nós, H(9). Enter a abre. | 1.023 nós H(9)',
    );
    // A click opens a triangle: its three levels, with triangles below.
    await pagina.click('#arvore .triangulo[data-chave="512"] polygon');
    const aberta = await quadro(pagina);
    assert.deepEqual(
      aberta.nos.filter((k) => k < 1024).sort((a, b) => a - b),
      ['128', '256', '384', '512', '640', '768', '896'],
    );
    assert.equal(aberta.triangulos.length, 8 - 1 + 8);
    // Enter on a focused triangle opens it, and the focus goes to its root.
    await pagina.$eval('#arvore .triangulo[data-chave="9216"]', (t) => t.focus());
    await pagina.keyboard.press('Enter');
    assert.equal(await pagina.evaluate(() => document.activeElement.dataset.chave), '9216');
    assert.ok((await quadro(pagina)).nos.includes('9728'));
    // "ajustar" closes them and fits the whole again.
    await pagina.click('#ajusta');
    const ajustada = await quadro(pagina);
    assert.deepEqual(
      [ajustada.nos.sort((a, b) => a - b), ajustada.triangulos.sort(), ajustada.visao],
      [inteira.nos, inteira.triangulos.sort(), inteira.visao],
    );
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it("draws the nodes of a large tree's step, and the path to them, out of their triangles", async () => {
    const pagina = await abre(navegador, `${DEZ_MIL};passo:10000,8`);
    const { nos, triangulos } = await quadro(pagina);
    assert.equal(await texto(pagina, 'titulo-passo'), '10000 > 9920');
    for (const chave of ['4096', '6144', '8192', '9216', '9728', '9856', '9920']) assert.ok(nos.includes(chave), chave);
    assert.equal(await pagina.$eval('#arvore .no.atual', (n) => n.dataset.chave), '9920');
    assert.ok(triangulos.length > 8);
    await pagina.close();
  });

  it('keeps the view over the tree: no zoom past the fit, and no wheel or drag onto an empty frame', async () => {
    const pagina = await abre(navegador, DEZ_MIL);
    const ajustada = (await quadro(pagina)).visao;
    // Something of the tree lies in the view: a node or a triangle.
    const algoAVista = () =>
      pagina.evaluate(() => {
        const svg = document.getElementById('arvore');
        const v = svg.getBoundingClientRect();
        return [...svg.querySelectorAll('.nos .no, .triangulo polygon')].some((e) => {
          const r = e.getBoundingClientRect();
          return r.right > v.left && r.left < v.right && r.bottom > v.top && r.top < v.bottom;
        });
      });
    const caixa = await (await pagina.$('#arvore')).boundingBox();
    await pagina.mouse.move(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
    for (let i = 0; i < 25; i++) {
      await pagina.mouse.wheel({ deltaY: -240 });
      assert.ok(await algoAVista(), `zoomed in ${i + 1} times: an empty frame`);
    }
    // Dragged far away, the view stays with the tree.
    await pagina.mouse.down();
    // Far corner of the picture, as far as the window shows it.
    await pagina.mouse.move(caixa.x + caixa.width - 2, Math.min(caixa.y + caixa.height, 900) - 2, { steps: 5 });
    await pagina.mouse.move(caixa.x + 2, caixa.y + 2, { steps: 5 });
    await pagina.mouse.up();
    assert.ok(await algoAVista(), 'dragged: an empty frame');
    for (let i = 0; i < 40; i++) await pagina.mouse.wheel({ deltaY: 240 });
    const [, , w, h] = (await quadro(pagina)).visao.split(' ').map(Number);
    const [, , wAjuste, hAjuste] = ajustada.split(' ').map(Number);
    assert.ok(w <= wAjuste + 0.5 && h <= hAjuste + 0.5, `zoomed out past the fit: ${w} × ${h}`);
    await pagina.click('#ajusta');
    assert.equal((await quadro(pagina)).visao, ajustada);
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

  it('opens 100,000 keys given as a range: its last step, the transcript, a step back, a look-up and the list', async () => {
    const pagina = await abre(navegador, 'i:0..99999');
    assert.equal(await pagina.evaluate(() => location.hash), '#i:0..99999');
    const fim = await texto(pagina, 'posicao');
    assert.match(fim, /^ação 100\.000 de 100\.000 · passo (\d+) de \1$/);
    // The transcript's end: the last action marked, the one before it whole.
    assert.match(
      await pagina.$eval('#transcricao mark', (m) => m.textContent),
      /^Inserindo: 99999\n(RotacaoRR: \d+\n)?$/,
    );
    assert.match(await texto(pagina, 'transcricao'), /\nInserindo: 99998\n(RotacaoRR: \d+\n)?Inserindo: 99999\n/);
    // The whole transcript scrolls, but only the lines near the view are in
    // the page: at the top, the first insertions.
    const topo = await pagina.$eval('#transcricao', async (pre) => {
      pre.scrollTop = 0;
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50)));
      return { inicio: pre.textContent.slice(0, 52), tamanho: pre.textContent.length, altura: pre.scrollHeight };
    });
    assert.equal(topo.inicio, 'Inserindo: 0\nInserindo: 1\nInserindo: 2\nRotacaoRR: 0\n');
    assert.ok(topo.tamanho < 50000, `${topo.tamanho} characters drawn`);
    assert.ok(topo.altura > 100000 * 10, `${topo.altura} px for every line`);
    await pagina.click('#anterior');
    const [, total] = /passo \d+ de (\d+)/.exec(fim);
    assert.equal(await texto(pagina, 'posicao'), `ação 100.000 de 100.000 · passo ${total - 1} de ${total}`);
    await faz(pagina, 'procura', '77777', 'procura-botao');
    assert.equal(await texto(pagina, 'resposta-procura'), '77777 está na árvore: centrada no desenho.');
    assert.ok(await pagina.$('#arvore .no[data-chave="77777"]'));
    // The text alternative holds what the picture shows, its triangles as
    // closed subtrees that open from the list.
    await pagina.$eval('#alternativa', (d) => (d.open = true));
    await pagina.waitForFunction(() => document.querySelector('#arvore-lista button') !== null);
    const antes = await pagina.$$eval('#arvore-lista li', (lis) => lis.length);
    assert.ok(antes < 200, `${antes} items`);
    const aberta = await pagina.$eval('#arvore-lista li:has(> button)', (li) => li.dataset.id);
    await pagina.click('#arvore-lista li:has(> button) > button');
    await pagina.waitForFunction((id) => document.activeElement.dataset.id === id, {}, aberta);
    assert.ok((await pagina.$$eval('#arvore-lista li', (lis) => lis.length)) > antes);
    assert.match(await texto(pagina, 'desenho-texto'), /\[subárvore fechada: [\d.]+ nós\]/);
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
