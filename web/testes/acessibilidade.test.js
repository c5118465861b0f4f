/*
 * The page for every learner: axe-core's rules of WCAG 2.0 to 2.2, levels
 * A and AA, and its best practices, in every mode at a laptop's size and a
 * phone's; and each Tab stop scrolled clear of the bars fixed on screen.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { abreNavegador, abre, comNome } = require('./pagina.js');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const REGRAS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

/* Each mode as a learner or a teacher meets it: its link, or a page made
 * ready some other way. */
const MODOS = [
  ['the plain page', ''],
  ['a session in the middle of a rotation', 'i:30,10,20;passo:3,7'],
  ['a practice set', 'pratica:7,2'],
  ['a set of tasks', 'construir:5,1'],
  ["a learner's own set, asking the name", 'pratica:11,1;cada'],
  ['an exam, its first question', { link: 'pratica:11,1;prova', nome: 'Ana' }],
  ['the class view', 'turma'],
  ['the worksheet', 'folha:11,1'],
];
const TAMANHOS = [
  [1280, 720],
  [390, 844],
];

async function abreModo(navegador, modo, largura, altura) {
  if (typeof modo === 'string') return abre(navegador, modo, largura, altura);
  const pagina = await comNome(navegador, modo.link, modo.nome);
  await pagina.setViewport({ width: largura, height: altura });
  return pagina;
}

/* axe's violations of the page as it stands: rule, and where. */
async function violacoes(pagina) {
  await pagina.evaluate(AXE);
  return pagina.evaluate(async (tags) => {
    const { violations } = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, REGRAS);
}

/* The Tab stops, at most limite of them, that end under a bar fixed on
 * screen (the focused element outside it, their boxes meeting). */
async function focosCobertos(pagina, limite) {
  const cobertos = [];
  await pagina.evaluate(() => document.activeElement.blur());
  for (let i = 0; i < limite; i++) {
    await pagina.keyboard.press('Tab');
    const coberto = await pagina.evaluate(() => {
      const e = document.activeElement;
      if (e === document.body) return null;
      const r = e.getBoundingClientRect();
      const fixas = [...document.querySelectorAll('#reproducao, #pergunta-area')].filter(
        (f) => getComputedStyle(f).position === 'fixed' && !f.contains(e) && f.checkVisibility(),
      );
      const sob = fixas.find((f) => {
        const b = f.getBoundingClientRect();
        return r.bottom > b.top && r.top < b.bottom && r.right > b.left && r.left < b.right;
      });
      return sob
        ? `${e.id || e.tagName.toLowerCase()}${e.textContent ? ` "${e.textContent.slice(0, 20)}"` : ''} under #${sob.id}`
        : '';
    });
    if (coberto === null) break;
    if (coberto !== '') cobertos.push(coberto);
  }
  return cobertos;
}

describe('every learner', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  for (const [nome, modo] of MODOS) {
    for (const [largura, altura] of TAMANHOS) {
      it(`breaks none of axe's rules: ${nome}, ${largura}x${altura}`, async () => {
        const pagina = await abreModo(navegador, modo, largura, altura);
        assert.deepEqual(await violacoes(pagina), []);
        await pagina.close();
      });
      it(`keeps every Tab stop clear of the fixed bars: ${nome}, ${largura}x${altura}`, async () => {
        const pagina = await abreModo(navegador, modo, largura, altura);
        assert.deepEqual(await focosCobertos(pagina, 80), []);
        await pagina.close();
      });
    }
  }
});
