/*
 * The page for every learner: axe-core's rules of WCAG 2.0 to 2.2, levels
 * A and AA, and its best practices, in every mode at a laptop's size and a
 * phone's; and each Tab stop scrolled clear of the bars fixed on screen.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { abreNavegador, abre, comNome, faz, PAGINA } = require('./pagina.js');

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
  // States a learner reaches: a node focused, a tree of a thousand keys,
  // the text alternative open (of a small tree and of a large one), the
  // source beside the picture.
  [
    'a node focused',
    { link: 'i:30,10,20;passo:3,7', prepara: (p) => p.$eval('#arvore .no[data-chave="30"]', (n) => n.focus()) },
  ],
  ['a tree of a thousand keys', `i:${Array.from({ length: 1000 }, (_, i) => (i * 7919) % 1000).join(',')}`],
  ['the text alternative open', { link: 'i:30,10,20', prepara: (p) => p.click('#alternativa summary') }],
  // A range of 100,000 keys, its text alternative by parts: closed subtrees
  // with their buttons, and the transcript drawn in parts.
  ['100,000 keys, the text alternative open', { link: 'i:0..99999', prepara: (p) => p.click('#alternativa summary') }],
  ['the source open', { link: 'i:30,10,20;passo:3,7', prepara: (p) => p.click('#mostra-fonte') }],
  // The class view with its table: flags, a class list, who is missing.
  ['the class view with its table', { link: 'turma', prepara: preparaTurma }],
  // Presenting a lesson, at a stop with its note; then its controls shown;
  // and the export's choices open.
  ['presenting a lesson', 'i:30,10,20;paradas:2,1,Olhe%20a%20raiz|3,7,Aqui%20gira'],
  [
    'presenting, its controls shown',
    { link: 'i:30,10,20;apresenta', prepara: (p) => p.mouse.move(200, 200).then(() => p.mouse.move(220, 220)) },
  ],
  ['the export open', { link: 'i:30,10,20', prepara: (p) => p.click('#animacao summary') }],
];

/* Codes graded against a class list: one flagged, one off the list, one
 * learner missing, a long answer. */
async function preparaTurma(pagina) {
  const { codifica } = await import(path.join(__dirname, '..', 'pagina', 'codigo.js'));
  const base = { semente: 7, nivel: 1, prova: false, cada: false, entregue: 1797811200 };
  const respostas = ['98 esquerda', '41', 'RotacaoLL: 97', '59:2 41:1 25:0 47:0 76:1 95:0'];
  const codigos = [
    codifica({ ...base, nome: 'Ana Lima', respostas, id: 'ana@x' }),
    codifica({ ...base, nome: 'Caio', respostas: [], entregue: 4102444800 }),
  ];
  await pagina.$eval('#codigos', (e, texto) => (e.value = texto), codigos.join('\n'));
  await pagina.click('#corrige');
  await pagina.waitForSelector('#tabela-turma');
  await pagina.$eval('#lista-da-turma', (d) => (d.open = true));
  await pagina.$eval('#lista-turma', (e) => (e.value = 'Ana Lima\nBia Reis'));
  await pagina.$eval('#usa-lista', (b) => b.click());
  await pagina.waitForSelector('#faltam li');
}
const TAMANHOS = [
  [1280, 720],
  [390, 844],
];

async function abreModo(navegador, modo, largura, altura) {
  if (typeof modo === 'string') return abre(navegador, modo, largura, altura);
  if (modo.prepara) {
    const pagina = await abre(navegador, modo.link, largura, altura);
    await modo.prepara(pagina);
    return pagina;
  }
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

/* The contrast of two colours "rgb(r, g, b)", as WCAG measures it. */
function contraste(a, b) {
  const luz = (cor) => {
    const [r, g, bl] = cor
      .match(/[\d.]+/g)
      .slice(0, 3)
      .map((c) => {
        const v = Number(c) / 255;
        return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [claro, escuro] = [luz(a), luz(b)].sort((x, y) => y - x);
  return (claro + 0.05) / (escuro + 0.05);
}

/* The text of the polite live regions and statuses of the page, by id (or
 * by place, for those without). */
async function regioesVivas(pagina) {
  return pagina.evaluate(() =>
    Object.fromEntries(
      [...document.querySelectorAll('[aria-live], [role="status"], [role="alert"]')].map((e, i) => [
        e.id || `${e.className || e.tagName} ${i}`,
        e.textContent,
      ]),
    ),
  );
}

/* Where the focused element is hidden (by a box that scrolls around it, or
 * by the window), or '' when it is on screen, or its start for one taller
 * than a box; the page itself must never have the focus after a move of
 * it. */
async function focoFora(pagina) {
  return pagina.evaluate(() => {
    const foco = document.activeElement;
    if (foco === document.body) return 'the focus on the page itself';
    const r = foco.getBoundingClientRect();
    const caixas = [];
    for (let e = foco.parentElement; e !== null; e = e.parentElement) {
      if (/(auto|scroll|hidden)/.test(getComputedStyle(e).overflowY)) caixas.push(e.getBoundingClientRect());
    }
    caixas.push({ top: 0, bottom: innerHeight, left: 0, right: innerWidth });
    // One taller than the smallest box shows its start.
    const menor = Math.min(...caixas.map((c) => c.bottom - c.top));
    const fora = caixas.some(
      (c) => r.top < c.top - 1 || r.top > c.bottom - 1 || (r.bottom > c.bottom + 1 && r.height <= menor),
    );
    return fora
      ? `${foco.id || foco.getAttribute('class') || foco.tagName} at ${Math.round(r.top)}-${Math.round(r.bottom)}`
      : '';
  });
}

/* Starts recording what the page's live regions say: each change of one
 * while it is live, as its whole text (the regions are atomic, or short);
 * ditos(pagina) then returns [[region, text]] in order. */
async function gravaAnuncios(pagina) {
  await pagina.evaluate(() => {
    window.anuncios = [];
    const viva = (e) => e.closest('[aria-live], [role="status"], [role="alert"]');
    new MutationObserver((mudancas) => {
      const vistas = new Set();
      for (const m of mudancas) {
        const alvo = m.target.nodeType === Node.ELEMENT_NODE ? m.target : m.target.parentElement;
        const regiao = alvo && viva(alvo);
        if (!regiao || vistas.has(regiao) || regiao.getAttribute('aria-live') === 'off') continue;
        vistas.add(regiao);
        window.anuncios.push([regiao.id, regiao.textContent.trim()]);
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}
const ditos = (pagina) => pagina.evaluate(() => window.anuncios.filter(([, texto]) => texto !== ''));

/* The page of link with a setting of the learner's: set on the page before
 * it opens (pagina, through Chromium's protocol or a script of the
 * learner's), or, in Firefox, by the preferences of a browser of its own
 * (firefox; null where Firefox has none, absent where the page's way serves
 * both). Resolves to { pagina, fecha }, or null. */
async function comAjuste(navegador, link, { pagina: ajusta, firefox }, largura = 1200, altura = 900) {
  if (process.env.AVL_NAVEGADOR === 'firefox' && firefox !== undefined) {
    if (firefox === null) return null;
    const proprio = await abreNavegador(firefox);
    const pagina = await abre(proprio, link, largura, altura);
    return { pagina, fecha: () => proprio.close() };
  }
  const pagina = await abre(navegador, link, largura, altura, ajusta);
  return { pagina, fecha: () => pagina.close() };
}

const mudadas = (antes, depois) => Object.keys(depois).filter((k) => antes[k] !== depois[k]);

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

  it('names every node on screen at each step, its key first, its place as it is now', async () => {
    const pagina = await abre(navegador, 'i:50,30,10');
    // A node focused before the rotation is named anew after it.
    await pagina.evaluate(() => moveTempo(2));
    await pagina.$eval('#arvore .no[data-chave="50"]', (n) => n.focus());
    const passos = await pagina.evaluate(() =>
      passosDaUltima(() =>
        [...document.querySelectorAll('#arvore .no:not(.saindo)')].map((n) => ({
          chave: n.dataset.chave,
          raiz: n.dataset.nivel === '0',
          papel: n.getAttribute('role'),
          nome: n.getAttribute('aria-label'),
        })),
      ),
    );
    assert.ok(passos.length > 4);
    for (const nos of passos) {
      for (const n of nos) {
        assert.equal(n.papel, 'img');
        assert.ok(n.nome !== null && n.nome.startsWith(`${n.chave}: `), JSON.stringify(n));
        assert.equal(n.nome.includes(', raiz'), n.raiz, n.nome);
      }
    }
    const fim = passos[passos.length - 1];
    assert.equal(fim.find((n) => n.chave === '50').nome, '50: altura 0, fb 0, filho direito de 30, folha');
    assert.equal(fim.find((n) => n.chave === '30').nome, '30: altura 1, fb 0, raiz');
    // Home and End on a node go to the first and the last key, the step
    // left where it is.
    const tempo = await pagina.$eval('#tempo', (t) => t.value);
    await pagina.$eval('#arvore .no[data-chave="30"]', (n) => n.focus());
    for (const [tecla, chave] of [
      ['End', '50'],
      ['Home', '10'],
    ]) {
      await pagina.keyboard.press(tecla);
      assert.equal(await pagina.evaluate(() => document.activeElement.dataset.chave), chave);
    }
    assert.equal(await pagina.$eval('#tempo', (t) => t.value), tempo);
    // While a mode asks for a node, each is a button.
    const tarefas = await abre(navegador, 'construir:5,1');
    assert.deepEqual(await tarefas.$$eval('#arvore .no', (ns) => [...new Set(ns.map((n) => n.getAttribute('role')))]), [
      'button',
    ]);
    await tarefas.close();
    await pagina.close();
  });

  it('tells every highlight by its outline besides its colour, with text and outlines legible', async () => {
    const pagina = await abre(navegador, 'i:30,10,20;passo:3,7');
    const { marcas, rotulos, simples } = await pagina.evaluate(() => {
      const marcas = [...document.querySelectorAll('.legenda-cores svg.cor circle')].map((c) => {
        const s = getComputedStyle(c);
        return {
          classe: c.getAttribute('class'),
          largura: s.strokeWidth,
          traco: s.strokeDasharray,
          cor: s.stroke,
          fundo: s.fill,
        };
      });
      // A node's labels of every kind, drawn for a moment to read their style.
      const camada = document.querySelector('#arvore .rotulos');
      const rotulos = [];
      for (const grupo of ['rotulo', 'rotulo velha', 'rotulo fantasma']) {
        const g = document.createElementNS('http://www.w3.org/2000/svg', 'g');
        g.setAttribute('class', grupo);
        for (const classe of ['chave', 'info', 'lado', 'velha']) {
          const e = document.createElementNS('http://www.w3.org/2000/svg', 'text');
          e.setAttribute('class', classe);
          g.append(e);
        }
        camada.append(g);
        for (const e of g.children)
          rotulos.push({ onde: `${grupo} .${e.getAttribute('class')}`, cor: getComputedStyle(e).fill });
        g.remove();
      }
      const simples = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
      simples.setAttribute('class', 'no');
      document.querySelector('#arvore .nos').append(simples);
      const { strokeWidth, strokeDasharray } = getComputedStyle(simples);
      simples.remove();
      return { marcas, rotulos, simples: `${strokeWidth} ${strokeDasharray}` };
    });
    assert.equal(marcas.length, 7);
    // No two kinds share their outline: in greyscale, each is still itself.
    const contornos = marcas.map((m) => `${m.largura} ${m.traco}`);
    assert.equal(new Set(contornos).size, marcas.length, JSON.stringify(marcas));
    // Nor does any share a plain node's: the path too has its own.
    assert.ok(!contornos.includes(simples), `${simples} is a plain node's outline`);
    const branco = 'rgb(255, 255, 255)';
    for (const m of marcas) assert.ok(contraste(m.cor, branco) >= 3, `${m.classe}: outline ${m.cor} on white`);
    // Labels stand on the white frame, below their nodes; a key inside its
    // node, on the node's fill.
    for (const r of rotulos) assert.ok(contraste(r.cor, branco) >= 4.5, `${r.onde}: ${r.cor} on white`);
    const chave = rotulos.find((r) => r.onde === 'rotulo .chave').cor;
    for (const m of marcas) assert.ok(contraste(chave, m.fundo) >= 4.5, `key ${chave} on ${m.classe} ${m.fundo}`);
    await pagina.close();
  });

  it('says each step once, by its caption, and a move of a task once more, by its outcome', async () => {
    const pagina = await abre(navegador, 'i:30,10,20;passo:3,2');
    let antes = await regioesVivas(pagina);
    await pagina.click('#seguinte');
    let depois = await regioesVivas(pagina);
    assert.deepEqual(mudadas(antes, depois), ['legenda']);
    await pagina.close();

    const tarefas = await abre(navegador, 'construir:5,1');
    antes = await regioesVivas(tarefas);
    await tarefas.click('#mostra-lance');
    depois = await regioesVivas(tarefas);
    assert.deepEqual(mudadas(antes, depois).sort(), ['anuncio', 'legenda']);
    assert.deepEqual(tarefas.erros, []);
    await tarefas.close();
  });

  // The system's colours forced (in Firefox, as its "never the page's
  // colours" does), and more contrast asked for (Chromium only).
  for (const [nome, preferencia, firefox] of [
    ['forced colours', { name: 'forced-colors', value: 'active' }, { 'browser.display.document_color_use': 2 }],
    ['more contrast', { name: 'prefers-contrast', value: 'more' }, null],
  ]) {
    it(`keeps the picture legible with ${nome}: labels, outlines and edges against its background`, async (t) => {
      const link = 'i:30,10,20;passo:3,7';
      const usual = await abre(navegador, link);
      const normal = await usual.$eval('#arvore .arestas line', (l) => getComputedStyle(l).strokeWidth);
      await usual.close();
      const ajustada = await comAjuste(navegador, link, {
        pagina: async (p) => {
          const cdp = await p.createCDPSession();
          await cdp.send('Emulation.setEmulatedMedia', { features: [preferencia] });
        },
        firefox,
      });
      if (ajustada === null) return t.skip('set only through Chromium');
      const { pagina, fecha } = ajustada;
      const lido = await pagina.evaluate(() => {
        const estilo = (e) => getComputedStyle(e);
        return {
          fundo: estilo(document.getElementById('arvore')).backgroundColor,
          pagina: estilo(document.body).backgroundColor,
          nos: [...document.querySelectorAll('#arvore .no')].map((n) => [
            n.getAttribute('class'),
            estilo(n).fill,
            estilo(n).stroke,
          ]),
          rotulos: [...document.querySelectorAll('#arvore .rotulo text')].map((e) => [
            e.getAttribute('class'),
            estilo(e).fill,
          ]),
        };
      });
      const aresta = await pagina.$eval('#arvore .arestas line', (l) => [
        getComputedStyle(l).stroke,
        getComputedStyle(l).strokeWidth,
      ]);
      for (const [classe, fill] of lido.rotulos)
        assert.ok(contraste(fill, lido.fundo) >= 4.5, `.${classe} ${fill} on ${lido.fundo}`);
      for (const [classe, fill, stroke] of lido.nos) {
        assert.ok(contraste(stroke, fill) >= 3, `${classe}: outline ${stroke} on ${fill}`);
        assert.ok(contraste(fill, lido.fundo) < 1.5 || classe !== 'no', `${classe}: ${fill} on ${lido.fundo}`);
      }
      assert.ok(contraste(aresta[0], lido.fundo) >= 3, `edge ${aresta[0]} on ${lido.fundo}`);
      // Forced, the picture is in the system's colours, as the page is.
      if (preferencia.name === 'forced-colors') assert.equal(lido.fundo, lido.pagina);
      if (preferencia.name === 'prefers-contrast') {
        assert.ok(parseFloat(aresta[1]) > parseFloat(normal), `edges ${aresta[1]} wide, ${normal} before`);
        for (const [classe, fill] of lido.rotulos)
          if (classe !== 'lado' && classe !== 'velha')
            assert.ok(contraste(fill, lido.fundo) >= 7, `.${classe} ${fill}`);
      }
      await fecha();
    });
  }

  // The learner's own text: the browser's font at twice its size (set as
  // a user does, through Chromium's protocol), or WCAG's text spacing (a
  // style of the learner's, as a bookmarklet puts it).
  /* Puts a style sheet of the learner's on the page, once it is read. */
  function poeEstilo(estilo) {
    document.addEventListener('DOMContentLoaded', () => {
      const e = document.createElement('style');
      e.textContent = estilo;
      document.head.append(e);
    });
  }
  const ESPACAMENTO =
    '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }' +
    ' p { margin-bottom: 2em !important; }';
  for (const texto of ['font at 200%', 'text spacing']) {
    for (const [largura, altura] of [
      [1280, 720],
      [320, 568],
    ]) {
      it(`keeps every control on screen and the picture large with the ${texto}, ${largura}x${altura}`, async () => {
        for (const link of ['i:30,10,20', 'pratica:7,2', 'construir:5,1']) {
          const usual = await abre(navegador, link, largura, altura);
          const antes = await usual.$eval('#arvore', (svg) => svg.getBoundingClientRect().width);
          await usual.close();
          const grande = texto === 'font at 200%';
          const { pagina, fecha } = await comAjuste(
            navegador,
            link,
            grande
              ? {
                  pagina: async (p) => {
                    const cdp = await p.createCDPSession();
                    await cdp.send('Page.enable');
                    await cdp.send('Page.setFontSizes', { fontSizes: { standard: 32, fixed: 26 } });
                  },
                  firefox: { 'font.size.variable.x-western': 32, 'font.size.monospace.x-western': 26 },
                }
              : { pagina: (p) => p.evaluateOnNewDocument(poeEstilo, ESPACAMENTO) },
            largura,
            altura,
          );
          const lido = await pagina.evaluate(() => ({
            largo: document.documentElement.scrollWidth,
            arvore: document.getElementById('arvore').getBoundingClientRect().width,
            // What stands past the window's sides, out of reach (the
            // inside of a box that scrolls is that box's).
            fora: [...document.querySelectorAll('body *')]
              .filter((e) => {
                for (let c = e.parentElement; c !== document.body; c = c.parentElement)
                  if (getComputedStyle(c).overflowX !== 'visible') return false;
                return e.checkVisibility() && !e.closest('svg');
              })
              .filter((e) => {
                const r = e.getBoundingClientRect();
                return r.width > 0 && (r.right > innerWidth + 1 || r.left < -1);
              })
              .map((e) => e.id || e.className || e.tagName),
          }));
          assert.ok(lido.largo <= largura, `${link}: the page is ${lido.largo} px wide`);
          assert.deepEqual(lido.fora, [], link);
          assert.ok(lido.arvore >= antes / 2, `${link}: the picture is ${lido.arvore} px wide, ${antes} usually`);
          await fecha();
        }
      });
    }
  }

  it('gives the focus once, and says the words a field is described by only through it', async () => {
    const focos = async (link) => {
      const pagina = await abre(navegador, link, 1200, 900, (p) =>
        p.evaluateOnNewDocument(() => {
          window.focados = [];
          document.addEventListener('focusin', (ev) => window.focados.push(ev.target.getAttribute('aria-label')), true);
        }),
      );
      await new Promise((r) => setTimeout(r, 200));
      return pagina;
    };
    const tarefas = await focos('construir:5,1');
    assert.equal((await tarefas.evaluate(() => window.focados)).length, 1);
    await tarefas.close();
    // The exam asks for the name: the field, focused, is described by it.
    const prova = await focos('pratica:11,1;prova');
    const lido = await prova.evaluate(() => ({
      focado: document.activeElement.id,
      descricao: document.getElementById('instrucoes-nome').textContent,
      dito: document.getElementById('anuncio').textContent,
    }));
    assert.equal(lido.focado, 'nome');
    assert.match(lido.descricao, /^Esta é uma prova/);
    assert.equal(lido.dito, '');
    await prova.keyboard.press('Enter');
    assert.equal(await prova.$eval('#nome', (c) => c.getAttribute('aria-invalid')), 'true');
    await prova.close();
  });

  it('says where the timeline is on its slider, and how many codes the class view graded', async () => {
    const pagina = await abre(navegador, 'i:30,10,20;passo:2,1');
    const [texto, posicao] = await pagina.$eval('#tempo', (t) => [
      t.getAttribute('aria-valuetext'),
      document.getElementById('posicao').textContent,
    ]);
    assert.equal(texto, posicao);
    assert.match(texto, /^ação 2 de 3 · passo 1 de /);
    await pagina.close();
    const turma = await abre(navegador, 'turma');
    await turma.$eval('#codigos', (e) => (e.value = 'isto não é um código'));
    await turma.click('#corrige');
    await turma.waitForFunction(() => document.getElementById('turma-corrigidos').textContent !== '');
    assert.equal(await turma.$eval('#turma-corrigidos', (e) => e.textContent), '0 códigos corrigidos, 1 recusado.');
    await turma.close();
  });

  it("tells each worksheet tree by its shape: the root first, each node's parent and side", async () => {
    const pagina = await abre(navegador, 'folha:11,1');
    const [nome, chaves] = await pagina.$eval('#folha svg', (svg) => [
      svg.getAttribute('aria-label'),
      [...svg.querySelectorAll('circle')].length,
    ]);
    const nos = nome.split('; ');
    assert.equal(nos.length, chaves);
    assert.match(nos[0], /^\d+: altura \d+, raiz/);
    for (const n of nos.slice(1)) assert.match(n, /^\d+: altura \d+, filho (esquerdo|direito) de \d+/, n);
    assert.ok(!/fb/.test(nome), nome);
    await pagina.close();
  });

  it('keeps the caption quiet while the timeline plays, saying where it starts and where it stops', async () => {
    const pagina = await abre(navegador, '');
    await pagina.select('#velocidade', '64');
    await gravaAnuncios(pagina);
    await faz(pagina, 'chaves', '30 20 10 5 4', 'insere');
    await pagina.waitForFunction(() => document.body.dataset.tocando === undefined);
    await new Promise((r) => setTimeout(r, 100));
    // Where it starts (the first new step, shown before it plays), then
    // nothing until it stops at the end.
    const legenda = (await ditos(pagina)).filter(([id]) => id === 'legenda').map(([, texto]) => texto.split('\n')[0]);
    assert.deepEqual(legenda, ['Inserir 30', '4 inserido']);
    assert.equal(await pagina.$eval('#toca', (b) => b.getAttribute('aria-label')), 'Tocar (espaço)');
    await pagina.close();
  });

  it('plays new operations by themselves unless the learner says not to, or asks for reduced motion', async () => {
    const pagina = await abre(navegador, '');
    assert.equal(await pagina.$eval('#toca-sozinho', (c) => c.checked), true);
    // Turned off, it stays off when the page opens again.
    await pagina.click('#toca-sozinho');
    await faz(pagina, 'chaves', '30 20 10', 'insere');
    assert.equal(await pagina.evaluate(() => document.body.dataset.tocando), undefined);
    assert.match(await pagina.$eval('#posicao', (p) => p.textContent), /^ação 1 de 3 · passo 1 de /);
    await pagina.reload();
    await pagina.waitForFunction(() => document.body.dataset.pronta !== undefined);
    assert.equal(await pagina.$eval('#toca-sozinho', (c) => c.checked), false);
    await pagina.click('#toca-sozinho');
    await pagina.close();
    // Reduced motion asked for by the system: off until turned on.
    const calma = await navegador.newPage();
    try {
      await calma.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    } catch {
      await calma.close();
      return; // a browser whose driver cannot ask for it
    }
    const com = await abre(navegador, '');
    await com.evaluate(() => localStorage.removeItem('arvore-avl-toca-sozinho'));
    await com.close();
    await calma.goto(`file://${PAGINA}`);
    await calma.waitForFunction(() => document.body.dataset.pronta !== undefined);
    assert.equal(await calma.$eval('#toca-sozinho', (c) => c.checked), false);
    await calma.close();
  });

  for (const idioma of ['pt', 'en']) {
    it(`marks each part with its own language: the page's, the module's output, the source's (${idioma})`, async () => {
      const pagina = await abre(navegador, `i:30,10,20;passo:3,7;idioma:${idioma}`);
      const lingua = (seletor) =>
        pagina.$eval(seletor, (e) => e.closest('[lang]').getAttribute('lang')).catch(() => 'missing');
      const partes = {};
      for (const [nome, seletor] of [
        ['page', '#titulo-passo'],
        ['Português', '#idioma option[value="pt"]'],
        ['English', '#idioma option[value="en"]'],
        ['transcript', '#transcricao'],
        ['source', '#fonte-codigo .linha'],
        ["the caption's code", '#legenda-fonte span'],
      ]) {
        partes[nome] = await lingua(seletor);
      }
      // The module's messages quoted in the help: Portuguese in English.
      partes.citados = await pagina.$$eval('#ajuda [lang]', (es) => es.map((e) => `${e.lang} ${e.textContent}`));
      assert.deepEqual(partes, {
        page: idioma === 'pt' ? 'pt-BR' : 'en',
        Português: 'pt-BR',
        English: 'en',
        transcript: 'pt-BR',
        source: 'en',
        "the caption's code": 'en',
        citados: idioma === 'pt' ? [] : ['pt-BR Valor duplicado!!', 'pt-BR valor não existe!!'],
      });
      await pagina.close();
    });
  }

  // A phone held sideways, or a laptop's page zoomed to 200%; and 320 px
  // wide, a page zoomed to 400%.
  for (const [largura, altura] of [
    [640, 360],
    [320, 568],
  ]) {
    for (const [nome, link] of [
      ['a session', 'i:30,10,20,5,40'],
      ['a practice set', 'pratica:7,2'],
      ['a set of tasks', 'construir:5,1'],
    ]) {
      it(`keeps the tree at least half the screen, its keys legible, at ${largura}x${altura}: ${nome}`, async () => {
        const pagina = await abre(navegador, link, largura, altura);
        const medida = await pagina.evaluate(() => {
          const svg = document.getElementById('arvore');
          return {
            largo: document.documentElement.scrollWidth,
            alturaDaArvore: svg.getBoundingClientRect().height,
            fixas: [...document.querySelectorAll('#reproducao, #pergunta-area')]
              .filter((e) => getComputedStyle(e).position === 'fixed')
              .map((e) => e.id),
          };
        });
        // Each node wide enough for its key, fitted or zoomed in.
        const no = () =>
          pagina.$eval('#arvore', (svg) => ({
            pontos: svg.classList.contains('pontos'),
            diametro: svg.querySelector('.no').getBoundingClientRect().width,
          }));
        for (let i = 0; i < 3 && (await no()).diametro < 24; i++) await pagina.click('#mais');
        assert.ok(medida.largo <= largura, `the page is ${medida.largo} px wide`);
        assert.ok(medida.alturaDaArvore >= altura / 2, `the tree is ${medida.alturaDaArvore} px high`);
        assert.deepEqual(medida.fixas, []);
        const { pontos, diametro } = await no();
        assert.equal(pontos, false);
        assert.ok(diametro >= 24, `a node is ${diametro} px across`);
        assert.deepEqual(pagina.erros, []);
        await pagina.close();
      });
    }
  }

  for (const [largura, altura] of [
    [1280, 720],
    [1366, 768],
  ]) {
    it(`ends the picture's frame and its buttons on a laptop's screen, the source beside: ${largura}x${altura}`, async () => {
      const pagina = await abre(navegador, 'i:30,10,20,5,40,50,45;passo:7,3', largura, altura);
      const fundos = await pagina.evaluate(() =>
        Object.fromEntries(
          ['arvore', 'exporta', 'copia-passo', 'mostra-fonte'].map((id) => [
            id,
            document.getElementById(id).getBoundingClientRect().bottom,
          ]),
        ),
      );
      assert.equal(await pagina.$eval('#fonte', (f) => f.hidden), false);
      for (const [id, fundo] of Object.entries(fundos)) assert.ok(fundo <= altura, `#${id} ends at ${fundo}`);
      await pagina.close();

      // A practice question's choices are all in view, none cut by a box.
      const pratica = await abre(navegador, 'pratica:7,2', largura, altura);
      const cortadas = await pratica.evaluate(() =>
        [...document.querySelectorAll('.pergunta .opcoes button')]
          .filter((b) => {
            const r = b.getBoundingClientRect();
            return (
              r.bottom > innerHeight || document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) !== b
            );
          })
          .map((b) => b.textContent),
      );
      assert.deepEqual(cortadas, []);
      await pratica.close();
    });
  }

  // Each focus move the page makes, as a learner meets it: a question
  // opening, answered, the next; a task opening, its move shown, the next.
  const MOVIMENTOS = [
    ['pratica:7,2', ['.pergunta [data-resposta]', '#proxima']],
    ['construir:5,1', ['#mostra-lance', '#mostra-lance']],
  ];
  for (const [largura, altura] of [
    [1280, 720],
    [1366, 768],
    [1024, 768],
    [844, 390],
    [768, 1024],
    [640, 360],
    [390, 844],
    [320, 180],
  ]) {
    it(`brings the focus into view after each move of it, in every box that scrolls: ${largura}x${altura}`, async () => {
      for (const [link, cliques] of MOVIMENTOS) {
        const pagina = await abre(navegador, link, largura, altura);
        const vistos = [await focoFora(pagina)];
        for (const seletor of cliques) {
          await pagina.waitForSelector(seletor);
          await pagina.$eval(seletor, (b) => b.click());
          vistos.push(await focoFora(pagina));
        }
        assert.deepEqual(
          vistos.filter((v) => v !== ''),
          [],
          link,
        );
        await pagina.close();
      }
    });
  }
});

/* A screen reader's path through a whole set: every move found by its role
 * and name in the browser's accessibility tree, as a screen reader's user
 * finds it, and made with the keyboard; at each move, what has the focus
 * and what the live regions said. Chromium's accessibility tree is the one
 * puppeteer reads. */
describe("a screen reader's path", { skip: process.env.AVL_NAVEGADOR === 'firefox' }, () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  /* The accessibility tree's nodes, flattened, and the one focused. */
  async function arvoreLida(pagina, interessantes = true) {
    const todos = [];
    const junta = (n) => {
      todos.push(n);
      for (const f of n.children || []) junta(f);
    };
    junta(await pagina.accessibility.snapshot({ interestingOnly: interessantes }));
    return { todos, focado: todos.find((n) => n.focused) || null };
  }

  /* Presses the control of that role and name, focused first, with Enter. */
  async function aperta(pagina, papel, nome) {
    const e = await pagina.waitForSelector(`aria/${nome}[role="${papel}"]`);
    await e.focus();
    await pagina.keyboard.press('Enter');
  }

  const legendaDita = async (pagina) => (await ditos(pagina)).filter(([id]) => id === 'legenda');

  it('answers a whole practice set: each verdict said first, once, the caption not said over it', async () => {
    const pagina = await abre(navegador, 'pratica:7,2');
    await gravaAnuncios(pagina);
    for (let i = 1; i <= 10; i++) {
      const lida = await arvoreLida(pagina);
      const { todos } = lida;
      let { focado } = lida;
      assert.match(focado.name, new RegExp(`^Exercício ${i} de 10`), JSON.stringify(focado));
      const antes = (await ditos(pagina)).length;
      const campo = todos.find((n) => n.role === 'textbox' && /pré-ordem/.test(n.name));
      if (campo === undefined) {
        // The first choice of the question's group.
        const grupo = todos.find((n) => n.role === 'group' && (n.children || []).some((c) => c.role === 'button'));
        await aperta(pagina, 'button', grupo.children.find((c) => c.role === 'button').name);
      } else {
        // A typed pre-order: wrong, but well formed.
        const e = await pagina.waitForSelector(`aria/${campo.name}[role="textbox"]`);
        await e.type('1 0');
        await pagina.keyboard.press('Enter');
      }
      const novos = (await ditos(pagina)).slice(antes);
      assert.deepEqual(
        novos.map(([id]) => id),
        ['anuncio'],
        JSON.stringify(novos),
      );
      assert.match(novos[0][1], /^(Certo!|Não\.) /);
      const frases = novos[0][1].split(/(?<=[.!?])\s+/);
      assert.equal(new Set(frases).size, frases.length, novos[0][1]);
      ({ focado } = await arvoreLida(pagina));
      assert.equal(focado.name, i === 10 ? 'Ver o resumo' : 'Próxima');
      await pagina.keyboard.press('Enter');
    }
    const { focado } = await arvoreLida(pagina);
    assert.equal(focado.role, 'heading');
    assert.match(focado.name, /^Resumo: \d+ de 10 perguntas certas$/);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it("does a whole set of tasks by the module's moves: each instruction described, each move said", async () => {
    const pagina = await abre(navegador, 'construir:5,1');
    await gravaAnuncios(pagina);
    for (let lances = 0; lances < 80; lances++) {
      let { focado } = await arvoreLida(pagina);
      if (focado.role === 'heading') break;
      // Where the focus is, the move asked is described.
      const descrito = await pagina.evaluate(() => {
        const e = document.activeElement.closest('[aria-describedby]');
        return e === null ? null : document.getElementById(e.getAttribute('aria-describedby')).textContent;
      });
      const enunciado = await pagina.evaluate(() => document.getElementById('enunciado')?.textContent ?? null);
      if (focado.name === 'Próxima tarefa' || focado.name === 'Ver o resumo') {
        await pagina.keyboard.press('Enter');
        continue;
      }
      assert.equal(descrito, enunciado, JSON.stringify(focado));
      const barra = (await arvoreLida(pagina, false)).todos.find((n) => n.role === 'toolbar');
      assert.equal(barra.description, enunciado);
      const antes = (await ditos(pagina)).length;
      await aperta(pagina, 'button', 'Mostrar o lance');
      const novos = (await ditos(pagina)).slice(antes).filter(([id]) => id === 'anuncio');
      assert.equal(novos.length, 1);
      assert.match(novos[0][1], /^O lance do módulo: .+\. Conta como erro\.$/);
      ({ focado } = await arvoreLida(pagina));
      // After a rotation the question comes back in the toolbar.
      if (/Rotação/.test(novos[0][1]) && focado.name !== 'Próxima tarefa' && focado.name !== 'Ver o resumo')
        assert.equal(focado.name, 'Nenhum nó desbalanceado');
    }
    const { focado } = await arvoreLida(pagina);
    assert.equal(focado.role, 'heading');
    assert.deepEqual(pagina.erros, []);
    assert.ok((await legendaDita(pagina)).length > 0);
    await pagina.close();
  });
});
