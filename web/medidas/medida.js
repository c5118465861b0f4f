/*
 * medida.js: measures the built page in headless Chromium and prints a
 * table of its speed, beside an older build of the page when one is given:
 *
 *   node medidas/medida.js [--antes OLDER.html] [--pagina PAGE.html] [--pequeno]
 *
 * Figures: the time until a link is ready (a link of ascending keys, and
 * ten batches of random keys), the time of one step back or forward on a
 * large tree (the click's own work plus the frame it draws, without the
 * wait for the next frame; at 1,000 nodes, steps in a row and a step after
 * a pause), the JavaScript heap once the largest tree is
 * open, and the session's limit. Then the session's growth: ascending
 * ranges of 10,000, 30,000 and 100,000 keys and 100,000 random keys, each
 * until ready, with a step and the heap at the largest, and how much
 * longer 100,000 keys take than 10,000. Then the export of the
 * demonstration's whole run as an animation at 1280x720, as a GIF and as a
 * video, against the time the run takes to play at 1× (the target: the
 * export in a tenth of it). The browser is Chromium, or
 * Firefox with AVL_NAVEGADOR=firefox (whose heap is not read: it offers no
 * such figure to a script). --pequeno measures small sizes only, so that CI
 * can run the script in seconds and it cannot rot; the figures are printed,
 * never checked.
 */
'use strict';

const path = require('node:path');
const { abreNavegador, NAVEGADOR, PAGINA } = require('../testes/pagina.js');

function opcoes(argv) {
  const lidas = { antes: null, pagina: PAGINA, pequeno: false };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--antes') lidas.antes = path.resolve(argv[++i]);
    else if (argv[i] === '--pagina') lidas.pagina = path.resolve(argv[++i]);
    else if (argv[i] === '--pequeno') lidas.pequeno = true;
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  return lidas;
}

const crescentes = (n) => `i:${Array.from({ length: n }, (_, i) => i + 1).join(',')}`;
/* Ascending keys in operations of 5,000 keys, each within a link item's bound. */
const crescentesEmPartes = (n) =>
  Array.from({ length: Math.ceil(n / 5000) }, (_, k) =>
    crescentes(Math.min(5000, n - 5000 * k)).replace(/\d+/g, (d) => String(Number(d) + 5000 * k)),
  ).join(';');
const aleatorias = (lotes, n) => Array.from({ length: lotes }, (_, i) => `a:${n},${i + 1}`).join(';');

/* Before any script of the page runs: note the moment it says it is ready. */
function anotaProntidao() {
  new MutationObserver((_, observador) => {
    if (document.body && document.body.dataset.pronta !== undefined) {
      window.prontaEm = performance.now();
      observador.disconnect();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-pronta'] });
}

/* Opens pagina at fragmento; returns the page and the milliseconds from the
 * start of navigation until it was ready. */
async function abreMedindo(navegador, pagina, fragmento) {
  const aba = await navegador.newPage();
  await aba.setViewport({ width: 1200, height: 900 });
  await aba.evaluateOnNewDocument(anotaProntidao);
  await aba.goto(`file://${pagina}#${fragmento}`, { timeout: 0 });
  await aba.waitForFunction(() => window.prontaEm !== undefined, { timeout: 0, polling: 200 });
  return { aba, pronta: await aba.evaluate(() => window.prontaEm) };
}

/* The median cost of one step back, then forward, from the end: steps in
 * a row, each click as soon as the frame before is drawn (as holding an
 * arrow key does), or, with pausa, each after the page has settled. */
async function passo(aba, vezes, pausa = false) {
  return aba.evaluate(
    async (n, espera) => {
      const mede = async (id) => {
        if (espera) await new Promise((r) => setTimeout(r, 400));
        const t0 = performance.now();
        document.getElementById(id).click();
        const js = performance.now() - t0;
        let quadro = 0;
        await new Promise((r) =>
          requestAnimationFrame(() => {
            const t2 = performance.now();
            setTimeout(() => {
              quadro = performance.now() - t2;
              r();
            }, 0);
          }),
        );
        return js + quadro;
      };
      const tempos = [];
      for (let i = 0; i < n; i++) tempos.push(await mede('anterior'));
      for (let i = 0; i < n; i++) tempos.push(await mede('seguinte'));
      tempos.sort((a, b) => a - b);
      return tempos[Math.floor(tempos.length / 2)];
    },
    vezes,
    pausa,
  );
}

async function heap(aba) {
  if (NAVEGADOR !== 'chromium') return null;
  const cdp = await aba.createCDPSession();
  await cdp.send('HeapProfiler.enable');
  await cdp.send('HeapProfiler.collectGarbage');
  return (await cdp.send('Runtime.getHeapUsage')).usedSize;
}

/* The time until a link of n actions is ready, or null when the page
 * did not take it (an older build, without ranges), with its page open. */
async function prontaCom(navegador, pagina, fragmento, n) {
  const aberta = await abreMedindo(navegador, pagina, fragmento);
  const acoes = await aberta.aba.$eval('#tempo', (t) => Number(t.max));
  return { ...aberta, pronta: acoes === n ? aberta.pronta : null };
}

/* The session's growth, in ranges of ascending keys and in random keys;
 * nothing for an older build that takes no ranges (whose session grew as
 * n squared: 100,000 random keys would take it many minutes). */
async function medeCrescimento(navegador, pagina, figuras, tamanhos) {
  const [pequeno, medio, grande] = tamanhos.faixas;
  const primeira = await prontaCom(navegador, pagina, `i:0..${pequeno - 1}`, pequeno);
  await primeira.aba.close();
  if (primeira.pronta === null) return;
  for (const [nome, n] of [
    ['faixaPequena', pequeno],
    ['faixaMedia', medio],
  ]) {
    const { aba, pronta } = await prontaCom(navegador, pagina, `i:0..${n - 1}`, n);
    figuras[nome] = pronta;
    await aba.close();
  }
  const maior = await prontaCom(navegador, pagina, `i:0..${grande - 1}`, grande);
  figuras.faixaGrande = maior.pronta;
  figuras.passoFaixa = maior.pronta === null ? null : await passo(maior.aba, tamanhos.vezes);
  figuras.heapFaixa = maior.pronta === null ? null : await heap(maior.aba);
  await maior.aba.close();
  figuras.crescimento = maior.pronta === null ? null : figuras.faixaGrande / figuras.faixaPequena;
  const sorteadas = await prontaCom(navegador, pagina, `a:${grande},7`, grande);
  figuras.sorteadas = sorteadas.pronta;
  await sorteadas.aba.close();
}

/* The export of a run (fragmento's session whole, or with soAcao the
 * action on screen) as a GIF and as a video at 1280x720, in ms each (null
 * for a build without it, or a browser without video), and its playing
 * time at 1×: its steps at 1,100 ms each. */
async function medeExportacao(navegador, pagina, figuras, fragmento, soAcao) {
  const { aba } = await abreMedindo(navegador, pagina, fragmento);
  try {
    if ((await aba.$('#exporta-gif')) === null) return;
    await aba.evaluate(() => {
      window.salvos = 0;
      HTMLAnchorElement.prototype.click = () => window.salvos++;
    });
    // The steps exported: from the start, or from the action before the
    // last, every step on.
    const passos = await aba.evaluate((acao) => {
      const tempo = document.getElementById('tempo');
      tempo.value = acao ? Number(tempo.max) - 1 : 0;
      tempo.dispatchEvent(new Event('input'));
      const seguinte = document.getElementById('seguinte');
      let n = 0;
      while (!seguinte.disabled) {
        seguinte.click();
        n++;
      }
      return n;
    }, soAcao);
    figuras.tocar = passos * 1100;
    await aba.click('#animacao summary');
    await aba.select('#animacao-alcance', soAcao ? 'acao' : 'sessao');
    await aba.select('#animacao-tamanho', '1280x720');
    await aba.waitForFunction(() => document.getElementById('animacao-formato').textContent !== '');
    for (const [botao, chave] of [
      ['exporta-gif', 'exportaGif'],
      ['exporta-video', 'exportaVideo'],
    ]) {
      if (await aba.$eval(`#${botao}`, (b) => b.disabled)) continue;
      const antes = await aba.evaluate(() => window.salvos);
      const inicio = Date.now();
      await aba.click(`#${botao}`);
      await aba.waitForFunction((n) => window.salvos > n, { timeout: 300000 }, antes);
      figuras[chave] = Date.now() - inicio;
      figuras[`${chave}Razao`] = figuras.tocar / figuras[chave];
    }
  } finally {
    await aba.close();
  }
}

/* Every figure for one build of the page. */
async function mede(navegador, pagina, tamanhos) {
  const figuras = {};
  const grande = await abreMedindo(navegador, pagina, crescentesEmPartes(tamanhos.crescentes));
  figuras.crescentes = grande.pronta;
  figuras.passoGrande = await passo(grande.aba, tamanhos.vezes);
  figuras.heap = await heap(grande.aba);
  // A page from before its modules were bundled kept the session in a global.
  figuras.limite = await grande.aba.evaluate(() =>
    typeof PaginaAVL !== 'undefined'
      ? PaginaAVL.MAXIMO_ACOES
      : typeof Sessao !== 'undefined'
        ? Sessao.MAXIMO_ACOES
        : null,
  );
  await grande.aba.close();
  const lotes = await abreMedindo(navegador, pagina, aleatorias(tamanhos.lotes, tamanhos.porLote));
  figuras.aleatorias = lotes.pronta;
  await lotes.aba.close();
  const medio = await abreMedindo(navegador, pagina, crescentes(tamanhos.medio));
  figuras.passoMedio = await passo(medio.aba, tamanhos.vezes);
  figuras.passoMedioPausado = await passo(medio.aba, tamanhos.vezes, true);
  await medio.aba.close();
  await medeCrescimento(navegador, pagina, figuras, tamanhos);
  await medeExportacao(navegador, pagina, figuras, tamanhos.exportado, tamanhos.soAcao);
  return figuras;
}

const numero = (n, casas = 0) => n.toLocaleString('en', { minimumFractionDigits: casas, maximumFractionDigits: casas });
/* A figure not measured (an older build without ranges, Firefox's heap). */
const ou = (formato) => (v) => (v === null || v === undefined ? '—' : formato(v));
const segundos = ou((ms) => `${numero(ms / 1000, 2)} s`);
const ms = ou((v) => `${numero(v, 1)} ms`);
const mb = ou((b) => `${numero(b / 1e6, 1)} MB`);
const vezes = ou((v) => `${numero(v, 1)} ×`);

async function principal() {
  const { antes, pagina, pequeno } = opcoes(process.argv.slice(2));
  const tamanhos = pequeno
    ? {
        crescentes: 500,
        lotes: 2,
        porLote: 100,
        medio: 100,
        vezes: 3,
        faixas: [100, 300, 1000],
        exportado: 'i:3,1,2',
        soAcao: true,
      }
    : {
        crescentes: 10000,
        lotes: 10,
        porLote: 1000,
        medio: 1000,
        vezes: 5,
        faixas: [10000, 30000, 100000],
        exportado: 'd',
        soAcao: false,
      };
  const exportada = pequeno ? 'the left-right case’s last action' : 'the demonstration’s whole run';
  const [dez, trinta, cem] = tamanhos.faixas.map((n) => numero(n));
  const navegador = await abreNavegador();
  try {
    const agora = await mede(navegador, pagina, tamanhos);
    const velho = antes ? await mede(navegador, antes, tamanhos) : null;
    const linhas = [
      [`ready, a link of ${numero(tamanhos.crescentes)} ascending keys`, 'crescentes', segundos, '≤ 1.5 s'],
      [`ready, ${tamanhos.lotes} × ${numero(tamanhos.porLote)} random keys`, 'aleatorias', segundos, '≤ 1 s'],
      [`steps back or forward in a row, ${numero(tamanhos.medio)} nodes`, 'passoMedio', ms, '≤ 16 ms'],
      [`one step back or forward after a pause, ${numero(tamanhos.medio)} nodes`, 'passoMedioPausado', ms, '≤ 16 ms'],
      [`one step back or forward, ${numero(tamanhos.crescentes)} nodes`, 'passoGrande', ms, '≤ 50 ms'],
      [`JavaScript heap, ${numero(tamanhos.crescentes)} nodes open`, 'heap', mb, 'no larger than before'],
      ['session limit, actions', 'limite', (v) => (v === null ? '?' : numero(v)), '≥ 100,000'],
      [`ready, ${dez} ascending keys as a range`, 'faixaPequena', segundos, 'no slower than the keys above'],
      [`ready, ${trinta} ascending keys as a range`, 'faixaMedia', segundos, ''],
      [`ready, ${cem} ascending keys as a range`, 'faixaGrande', segundos, '≤ 3 s'],
      [`ready, ${cem} random keys (a:${tamanhos.faixas[2]},7)`, 'sorteadas', segundos, '≤ 4 s'],
      [`growth from ${dez} to ${cem} ascending keys`, 'crescimento', vezes, '≤ 16 ×'],
      [`one step back or forward, ${cem} nodes`, 'passoFaixa', ms, '≤ 50 ms'],
      [`JavaScript heap, ${cem} nodes open`, 'heapFaixa', mb, '≤ 64 MB'],
      [`playing ${exportada} at 1×`, 'tocar', segundos, ''],
      [`exporting it as a GIF, 1280x720`, 'exportaGif', segundos, ''],
      [`exporting it as a video, 1280x720`, 'exportaVideo', segundos, ''],
      ['playing time ÷ GIF export time', 'exportaGifRazao', vezes, '≥ 10 ×'],
      ['playing time ÷ video export time', 'exportaVideoRazao', vezes, '≥ 10 ×'],
    ];
    console.log(`${NAVEGADOR}\n`);
    const cabeca = velho ? ['figure', 'older build', 'this build', 'target'] : ['figure', 'this build', 'target'];
    console.log(`| ${cabeca.join(' | ')} |`);
    console.log(`|${cabeca.map((_, i) => (i === 0 || i === cabeca.length - 1 ? '---' : '---:')).join('|')}|`);
    for (const [rotulo, chave, formato, alvo] of linhas) {
      const celulas = velho
        ? [rotulo, formato(velho[chave]), formato(agora[chave]), alvo]
        : [rotulo, formato(agora[chave]), alvo];
      console.log(`| ${celulas.join(' | ')} |`);
    }
  } finally {
    await navegador.close();
  }
}

principal().catch((e) => {
  console.error(e);
  process.exit(1);
});
