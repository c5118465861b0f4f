/*
 * A run exported as an animation: the GIF decoded here (omggif), the video
 * decoded in the browser (mediabunny's own reader, put in the page by the
 * test), both held against the page's picture of a step.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { GifReader } = require('omggif');
const { abreNavegador, abre, pegaArquivos, arquivoDe, NAVEGADOR } = require('./pagina.js');

const [LARGURA, ALTURA] = [1280, 720];
const SEGURA = 1000;
const FPS = 10;

/* The file pressing botao saves: { nome, bytes }. */
const exporta = (pagina, botao) => arquivoDe(pagina, botao, 120000);

/* The page open on the left-right case's last action, its first step on
 * screen, the export's choices made; steps, its number of steps. */
async function casoEsquerdaDireita(navegador) {
  const pagina = await abre(navegador, 'i:3,1,2', LARGURA, 900);
  await pegaArquivos(pagina);
  await pagina.click('#animacao summary');
  await pagina.select('#animacao-tamanho', `${LARGURA}x${ALTURA}`);
  await pagina.select('#animacao-segura', String(SEGURA));
  await pagina.select('#animacao-fps', String(FPS));
  // The browser is asked which video it encodes once the choices open.
  await pagina.waitForFunction(() => document.getElementById('animacao-formato').textContent !== '');
  const passos = await pagina.evaluate(() => {
    moveTempo(2);
    document.getElementById('seguinte').click();
    return Number(/de (\d+)$/.exec(document.getElementById('posicao').textContent)[1]);
  });
  return { pagina, passos };
}

/* Every frame of a GIF as the viewer shows it (each drawn over the one
 * before), with its delay in hundredths of a second. */
function quadrosDoGif(bytes) {
  const gif = new GifReader(new Uint8Array(bytes));
  const tela = new Uint8Array(gif.width * gif.height * 4);
  const quadros = [];
  for (let i = 0; i < gif.numFrames(); i++) {
    gif.decodeAndBlitFrameRGBA(i, tela);
    quadros.push({ rgba: tela.slice(), atraso: gif.frameInfo(i).delay });
  }
  return { largura: gif.width, altura: gif.height, quadros };
}

/* The mean difference of two pictures' channels, and the share of pixels
 * that differ by more than 48 in some channel. */
function diferenca(a, b) {
  let soma = 0;
  let longe = 0;
  for (let i = 0; i < a.length; i += 4) {
    let maior = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a[i + c] - b[i + c]);
      soma += d;
      maior = Math.max(maior, d);
    }
    if (maior > 48) longe++;
  }
  return { media: soma / ((a.length / 4) * 3), longe: longe / (a.length / 4) };
}

/* The frames that end each step's hold: the delays of a step add up to the
 * hold. */
function finsDosPassos(quadros) {
  const fins = [];
  let tempo = 0;
  quadros.forEach((q, i) => {
    tempo += q.atraso * 10;
    if (tempo >= SEGURA) {
      assert.equal(tempo, SEGURA, `the frames up to ${i} pass a step's hold`);
      fins.push(i);
      tempo = 0;
    }
  });
  assert.equal(tempo, 0);
  return fins;
}

describe('a run exported as an animation', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  let gifDoCaso = null; // the left-right case's GIF, decoded, for the video's test

  it('makes a GIF of the action on screen: a picture per step, the hold and the glides timed, each hold the page’s picture of its step', async () => {
    const { pagina, passos } = await casoEsquerdaDireita(navegador);
    const { nome, bytes } = await exporta(pagina, 'exporta-gif');
    assert.equal(nome, 'avl-insere-2.gif');
    const gif = quadrosDoGif(bytes);
    assert.deepEqual([gif.largura, gif.altura], [LARGURA, ALTURA]);
    assert.ok(gif.quadros.length >= passos);
    const fins = finsDosPassos(gif.quadros);
    assert.equal(fins.length, passos);
    // The glides' frames last a frame at the rate chosen; the steps that
    // move nodes glide, the first shows at once.
    for (const q of gif.quadros) assert.ok(q.atraso === 100 / FPS || q.atraso % (100 / FPS) === 0, String(q.atraso));
    assert.equal(fins[0], 0);
    assert.ok(
      fins.some((f, i) => i > 0 && f - fins[i - 1] > 1),
      'some step glides',
    );
    // Each step's picture differs from the one before.
    for (let i = 1; i < fins.length; i++) {
      assert.ok(diferenca(gif.quadros[fins[i]].rgba, gif.quadros[fins[i - 1]].rgba).media > 0, `step ${i + 1}`);
    }
    // A step's hold is the page's picture of that step, made alone: the
    // fourth step, the mark and the step on screen both on it.
    const k = 3;
    await pagina.evaluate((n) => {
      moveTempo(2);
      for (let i = 0; i <= n; i++) document.getElementById('seguinte').click();
    }, k);
    await pagina.click('#marca-inicio');
    const sozinho = quadrosDoGif((await exporta(pagina, 'exporta-gif')).bytes);
    assert.equal(sozinho.quadros.length, 1);
    const d = diferenca(sozinho.quadros[0].rgba, gif.quadros[fins[k]].rgba);
    assert.ok(d.media < 1.5 && d.longe < 0.002, JSON.stringify(d));
    // Without a lesson's notes, no room is kept for one: the tree, fitted
    // by its height, reaches down to where a note would stand.
    const ultimo = gif.quadros[fins[fins.length - 1]].rgba;
    let escuros = 0;
    for (let y = ALTURA - 100; y < ALTURA - 30; y++) {
      for (let x = 0; x < LARGURA; x++) if (ultimo[4 * (y * LARGURA + x)] < 128) escuros++;
    }
    assert.ok(escuros > 0, 'the bottom band is empty');
    gifDoCaso = { gif, fins, passos };
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('makes a video of it, MP4 where the browser encodes H.264 and WebM otherwise, timed and drawn as the GIF', async (t) => {
    if (gifDoCaso === null) return t.skip('the GIF test failed');
    const { pagina, passos } = await casoEsquerdaDireita(navegador);
    const { nome, bytes } = await exporta(pagina, 'exporta-video');
    assert.equal(nome, NAVEGADOR === 'chromium' ? 'avl-insere-2.mp4' : 'avl-insere-2.webm');
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
    // mediabunny's reader, as its package ships it, in a page of its own.
    const leitor = fs.readFileSync(
      path.join(__dirname, '..', 'node_modules', 'mediabunny', 'dist', 'bundles', 'mediabunny.min.cjs'),
      'utf8',
    );
    // A page from disk, as the page under test is: WebCodecs asks for a
    // secure context.
    const vazia = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'avl-video-')), 'vazia.html');
    fs.writeFileSync(vazia, '<!DOCTYPE html><title>video</title>');
    const aparte = await navegador.newPage();
    await aparte.goto(`file://${vazia}`);
    await aparte.evaluate(`(() => { const module = { exports: {} }; const exports = module.exports;
      ${leitor}
      window.Mediabunny = module.exports; })()`);
    const k = 3;
    const lido = await aparte.evaluate(
      async (base64, meio) => {
        const { Input, BufferSource, ALL_FORMATS, VideoSampleSink } = window.Mediabunny;
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const input = new Input({ source: new BufferSource(bytes), formats: ALL_FORMATS });
        const duracao = await input.computeDuration();
        const faixa = await input.getPrimaryVideoTrack();
        const sink = new VideoSampleSink(faixa);
        const quadros = [];
        for await (const amostra of sink.samples()) {
          quadros.push([amostra.timestamp, amostra.duration]);
          amostra.close();
        }
        const amostra = await sink.getSample(meio);
        const canvas = document.createElement('canvas');
        [canvas.width, canvas.height] = [faixa.displayWidth, faixa.displayHeight];
        const ctx = canvas.getContext('2d');
        amostra.draw(ctx, 0, 0);
        amostra.close();
        const rgba = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
        let binario = '';
        for (let i = 0; i < rgba.length; i += 0x8000) binario += String.fromCharCode(...rgba.subarray(i, i + 0x8000));
        return { duracao, quadros, largura: canvas.width, altura: canvas.height, rgba: btoa(binario) };
      },
      bytes.toString('base64'),
      // The middle of the hold of step k+1 (its glide over by then).
      (k + 0.9) * (SEGURA / 1000),
    );
    assert.deepEqual([lido.largura, lido.altura], [LARGURA, ALTURA]);
    assert.ok(Math.abs(lido.duracao - passos * (SEGURA / 1000)) < 1 / FPS, String(lido.duracao));
    // A picture a frame, as in the GIF, each starting and lasting a whole
    // number of frames at the rate chosen.
    assert.equal(lido.quadros.length, gifDoCaso.gif.quadros.length);
    lido.quadros.forEach(([inicio, duracao], i) => {
      const emQuadros = (s) => s * FPS;
      assert.ok(Math.abs(emQuadros(inicio) - Math.round(emQuadros(inicio))) < 1e-3, `frame ${i} starts at ${inicio}`);
      assert.equal(Math.round(duracao * 100), gifDoCaso.gif.quadros[i].atraso, `frame ${i} lasts ${duracao}`);
    });
    const d = diferenca(
      new Uint8Array(Buffer.from(lido.rgba, 'base64')),
      gifDoCaso.gif.quadros[gifDoCaso.fins[k]].rgba,
    );
    assert.ok(d.media < 4 && d.longe < 0.01, JSON.stringify(d));
    await aparte.close();
  });

  it('stops leaving nothing behind, and refuses a run too long, saying so', async () => {
    const pagina = await abre(navegador, 'a:120,5', LARGURA, 900);
    await pegaArquivos(pagina);
    await pagina.click('#animacao summary');
    await pagina.select('#animacao-alcance', 'sessao');
    // Stopped the moment its progress shows.
    await pagina.evaluate(() => {
      new MutationObserver((_, observador) => {
        if (document.getElementById('animacao-trabalho').hidden) return;
        observador.disconnect();
        setTimeout(() => document.getElementById('animacao-para').click(), 0);
      }).observe(document.getElementById('animacao-trabalho'), { attributes: true });
    });
    await pagina.click('#exporta-gif');
    await pagina.waitForFunction(() => /^Exportação parada/.test(document.getElementById('estado').textContent));
    const depois = await pagina.evaluate(() => ({
      arquivos: window.arquivosSalvos.length,
      fora: document.querySelectorAll('body > [inert]').length,
      trabalho: document.getElementById('animacao-trabalho').hidden,
      gif: document.getElementById('exporta-gif').disabled,
    }));
    assert.deepEqual(depois, { arquivos: 0, fora: 0, trabalho: true, gif: false });
    await pagina.close();
    const longa = await abre(navegador, 'a:400,5', LARGURA, 900);
    await longa.click('#animacao summary');
    await longa.select('#animacao-alcance', 'sessao');
    await longa.click('#exporta-gif');
    assert.match(await longa.$eval('#estado', (e) => e.textContent), /^Passos demais para uma animação/);
    assert.equal(await longa.evaluate(() => document.querySelectorAll('body > [inert]').length), 0);
    await longa.close();
    // A practice set offers no export, and its buttons pressed from a
    // script draw nothing of its steps.
    const pratica = await abre(navegador, 'pratica:7,2', LARGURA, 900);
    await pegaArquivos(pratica);
    assert.equal(await pratica.$eval('#animacao', (e) => e.checkVisibility()), false);
    await pratica.evaluate(() => document.getElementById('exporta-gif').click());
    await new Promise((ok) => setTimeout(ok, 300));
    assert.deepEqual(
      await pratica.evaluate(() => ({
        arquivos: window.arquivosSalvos.length,
        trabalho: document.getElementById('animacao-trabalho').hidden,
        fora: document.querySelectorAll('body > [inert]').length,
      })),
      { arquivos: 0, trabalho: true, fora: 0 },
    );
    await pratica.close();
  });
});
