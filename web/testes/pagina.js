/*
 * Opens the built page in the system's browser for the tests and for the
 * README's screenshots: Chromium, or Firefox when AVL_NAVEGADOR=firefox. The
 * page is the real build (build-web/avl.html, or the file AVL_PAGINA names),
 * opened from disk as a learner would.
 */
'use strict';

const path = require('node:path');
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const RAIZ = path.resolve(__dirname, '..', '..');
const PAGINA = process.env.AVL_PAGINA || path.join(RAIZ, 'build-web', 'avl.html');

/* The browser the tests drive: chromium (the default) or firefox. */
const NAVEGADOR = process.env.AVL_NAVEGADOR || 'chromium';
const PROGRAMAS = {
  chromium: { variavel: 'CHROMIUM', nomes: ['chromium', 'chromium-browser', 'google-chrome'] },
  firefox: { variavel: 'FIREFOX', nomes: ['firefox-esr', 'firefox'] },
};

/* The browser's program: its variable (CHROMIUM, FIREFOX) names it, else
 * the first of its names on the PATH. */
function programa() {
  const { variavel, nomes } = PROGRAMAS[NAVEGADOR];
  if (process.env[variavel]) return process.env[variavel];
  for (const nome of nomes) {
    try {
      return execFileSync('which', [nome], { encoding: 'utf8' }).trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error(`${NAVEGADOR} not found: install it or set ${variavel}`);
}

/* Starts the browser the tests drive; preferencias, the Firefox
 * preferences of a profile of its own (the system's colours forced, a
 * font size), which Chromium sets per page through its protocol. */
async function abreNavegador(preferencias = {}) {
  if (!fs.existsSync(PAGINA)) throw new Error(`${PAGINA} is missing: build the page first`);
  if (!(NAVEGADOR in PROGRAMAS)) throw new Error(`AVL_NAVEGADOR must be chromium or firefox, not ${NAVEGADOR}`);
  // Firefox is driven through WebDriver BiDi, with a profile of its own
  // whose scrollbars float over the page, as on phones and as Chromium's
  // headless ones do, so that a page's width is its window's in both.
  if (NAVEGADOR === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: programa(),
      headless: true,
      extraPrefsFirefox: { 'ui.useOverlayScrollbars': 1, ...preferencias },
    });
  }
  const args = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
  ];
  // Chromium refuses to start as root with its sandbox on; only then is it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: programa(), headless: true, args });
}

/* Put in every page the tests open: textoDoNo(no) is what a node of the
 * picture says of its height and factor, "H(h) fb(f)": its label's text
 * when labels are drawn (every node must then have one), its data when the
 * nodes are dots. moveTempo(n) puts the timeline at the state after n
 * actions, as dragging it does; passosDaUltima(le) steps forward through
 * the session's last action from the state before it, as the learner
 * would, and returns what le read at each step. */
function INSTALA_LEITURA() {
  window.moveTempo = (n) => {
    const tempo = document.getElementById('tempo');
    tempo.value = n;
    tempo.dispatchEvent(new Event('input'));
  };
  window.passosDaUltima = (le) => {
    moveTempo(Number(document.getElementById('tempo').max) - 1);
    const seguinte = document.getElementById('seguinte');
    const lidos = [];
    while (!seguinte.disabled) {
      seguinte.click();
      lidos.push(le());
    }
    return lidos;
  };
  window.textoDoNo = (no) => {
    const rotulo = document.querySelector(`#arvore .rotulos [data-id="${CSS.escape(no.dataset.id)}"] .info`);
    if (rotulo) return rotulo.textContent;
    if (!document.getElementById('arvore').classList.contains('pontos')) return 'SEM RÓTULO';
    return `H(${no.dataset.altura}) fb(${no.dataset.fb})`;
  };
}

/* Opens the page (with a link fragment, if given) and waits until the
 * module is loaded. Collects the page's errors in pagina.erros. prepara,
 * if given, sets the page up before it opens (a setting of the learner's,
 * a recorder). */
async function abre(navegador, fragmento = '', largura = 1200, altura = 900, prepara = null) {
  const pagina = await navegador.newPage();
  pagina.erros = [];
  pagina.on('pageerror', (e) => pagina.erros.push(String(e)));
  pagina.on('console', (m) => {
    if (m.type() === 'error') pagina.erros.push(m.text());
  });
  await pagina.setViewport({ width: largura, height: altura });
  await pagina.evaluateOnNewDocument(INSTALA_LEITURA);
  if (prepara !== null) await prepara(pagina);
  await pagina.goto(`file://${PAGINA}${fragmento ? `#${fragmento}` : ''}`);
  await pagina.waitForFunction(() => document.body.dataset.pronta !== undefined);
  return pagina;
}

/* The picture on screen, read from the SVG: each node as
 * "key@order,level H(h) fb(f)" in key order, and each edge as "parent-child". */
async function figura(pagina) {
  return pagina.evaluate(() => {
    const nos = [...document.querySelectorAll('#arvore .nos .no:not(.saindo)')]
      .sort((a, b) => a.dataset.ordem - b.dataset.ordem)
      .map((g) => `${g.dataset.chave}@${g.dataset.ordem},${g.dataset.nivel} ${textoDoNo(g)}`);
    const arestas = [...document.querySelectorAll('#arvore .arestas line')]
      .map((l) => `${l.dataset.pai}-${l.dataset.filho}`)
      .sort();
    return { nos, arestas };
  });
}

/* The caption on screen. */
async function legenda(pagina) {
  return pagina.evaluate(() => ({
    titulo: document.getElementById('titulo-passo').textContent,
    explicacao: document.getElementById('explicacao-passo').textContent,
  }));
}

/* Every step of the session's last action, as the learner sees them stepping
 * forward from the state before it: caption, highlights and keys shown. */
async function passosDaUltimaAcao(pagina) {
  return pagina.evaluate(() =>
    passosDaUltima(() => {
      const marcados = {};
      for (const g of document.querySelectorAll('#arvore .nos .no:not(.saindo)')) {
        for (const c of g.classList) if (c !== 'no') (marcados[c] = marcados[c] || []).push(g.dataset.chave);
      }
      return {
        titulo: document.getElementById('titulo-passo').textContent,
        explicacao: document.getElementById('explicacao-passo').textContent,
        marcados,
      };
    }),
  );
}

/* Goes to the step of the session's last action whose title is titulo;
 * fails, naming the titles it met, when the action has none such. */
async function vaiAoPasso(pagina, titulo) {
  const vistos = await pagina.evaluate((alvo) => {
    moveTempo(Number(document.getElementById('tempo').max) - 1);
    const seguinte = document.getElementById('seguinte');
    const titulos = [];
    for (;;) {
      const agora = document.getElementById('titulo-passo').textContent;
      if (agora === alvo) return null;
      titulos.push(agora);
      if (seguinte.disabled) return titulos;
      seguinte.click();
    }
  }, titulo);
  if (vistos !== null) throw new Error(`no step titled '${titulo}' in the last action: ${vistos.join(' | ')}`);
}

/* What pressing a copy button puts on the clipboard. */
async function copiado(pagina, botao) {
  await pagina.evaluate(() => {
    window.copiados = [];
    navigator.clipboard.writeText = async (t) => {
      window.copiados.push(t);
    };
  });
  await pagina.click(`#${botao}`);
  await pagina.waitForFunction(() => window.copiados.length === 1);
  return pagina.evaluate(() => window.copiados[0]);
}

/* Pastes texto into a field: the whole of it at once, as the clipboard
 * would, however long. */
async function cola(pagina, campo, texto) {
  await pagina.$eval(
    `#${campo}`,
    (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event('input'));
    },
    texto,
  );
}

/* Types texto in a field and presses a button, as a learner would. */
async function faz(pagina, campo, texto, botao) {
  await pagina.$eval(`#${campo}`, (e) => {
    e.value = '';
  });
  if (texto !== '') await pagina.type(`#${campo}`, texto);
  await pagina.click(`#${botao}`);
}

async function texto(pagina, id) {
  return pagina.$eval(`#${id}`, (e) => e.textContent);
}

/* Catches every file the page saves from now on, in window.arquivosSalvos
 * ({ nome, base64 } each). The page makes a file as a Blob behind a link it
 * clicks; the link's click is caught, so that the same file is read in
 * every browser, and its bytes come back as text the driver carries. */
async function pegaArquivos(pagina) {
  await pagina.evaluate(() => {
    if (window.arquivosSalvos) return;
    window.arquivosSalvos = [];
    const cria = URL.createObjectURL.bind(URL);
    const blobs = new Map();
    URL.createObjectURL = (blob) => {
      const url = cria(blob);
      blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function clica() {
      const leitor = new FileReader();
      leitor.onload = () => window.arquivosSalvos.push({ nome: this.download, base64: leitor.result.split(',')[1] });
      leitor.readAsDataURL(blobs.get(this.href));
    };
  });
}

/* The file that pressing botao saves, waited for up to tempo ms:
 * { nome, bytes }. */
async function arquivoDe(pagina, botao, tempo = 30000) {
  await pegaArquivos(pagina);
  const antes = await pagina.evaluate(() => window.arquivosSalvos.length);
  await pagina.click(`#${botao}`);
  await pagina.waitForFunction((n) => window.arquivosSalvos.length > n, { timeout: tempo }, antes);
  const { nome, base64 } = await pagina.evaluate(() => window.arquivosSalvos[window.arquivosSalvos.length - 1]);
  return { nome, bytes: Buffer.from(base64, 'base64') };
}

/* What pressing a button that saves a file would save: { nome, texto },
 * the text decoded as UTF-8 with its byte-order mark, if any, kept. */
async function baixado(pagina, botao) {
  const { nome, bytes } = await arquivoDe(pagina, botao);
  return { nome, texto: new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes) };
}

/* Lays the page out as it prints: the style sheet's print rules applied
 * on screen, the same way in every browser. */
async function comoImpresso(pagina) {
  await pagina.evaluate(() => {
    const regras = [];
    for (const folha of document.styleSheets) {
      for (const r of folha.cssRules) {
        if (r instanceof CSSMediaRule && r.media.mediaText === 'print') {
          for (const dentro of r.cssRules) regras.push(dentro.cssText);
        }
      }
    }
    const estilo = document.createElement('style');
    estilo.textContent = regras.join('\n');
    document.head.append(estilo);
  });
}

/* A fault between the module and the page: from now on the module's trace
 * lines of an insertion are lost on their way to the replay. */
async function perdeRotacoes(pagina) {
  await pagina.evaluate(() => {
    const { Arvore } = PaginaAVL.ModuloAVL;
    const insere = Arvore.prototype.insere;
    Arvore.prototype.insere = function (chave) {
      const r = insere.call(this, chave);
      return { ...r, saida: r.saida.replace(/^Rotacao.*\n/gm, '') };
    };
  });
}

/* Jumps to the end of the session, with no gliding left to wait for. */
async function fim(pagina) {
  await pagina.evaluate(() => moveTempo(document.getElementById('tempo').max));
}

/* ---- A practice set, an exam and the class view, as their tests drive them */

/* The question on the page: its kind, key, tree before, first answer's
 * grade, the choices, the one marked right, how many marks and the reply. */
const pergunta = (pagina) =>
  pagina.$eval('.pergunta', (e) => ({
    tipo: e.dataset.pergunta,
    chave: e.dataset.chave,
    antes: e.dataset.antes,
    certa: e.dataset.certa,
    opcoes: [...e.querySelectorAll('[data-resposta]')].map((b) => b.dataset.resposta),
    aCerta: (e.querySelector('[data-resposta].a-certa') || { dataset: {} }).dataset.resposta,
    marcas: e.querySelectorAll('.marca').length,
    retorno: e.querySelector('.retorno').textContent,
  }));

/* Answers the question on the page: a choice, or a typed pre-order. */
async function responde(pagina, resposta) {
  const campo = await pagina.$('.pergunta textarea');
  if (campo) {
    await campo.type(resposta);
    await pagina.keyboard.press('Enter');
  } else {
    await pagina.click(`.pergunta [data-resposta="${resposta}"]`);
  }
}

/* Answers the question on the page with its first choice (or "1:0"), goes
 * on, and returns the question as it was asked. */
async function respondeEPassa(pagina) {
  await pagina.waitForSelector('.pergunta');
  const q = await pergunta(pagina);
  await responde(pagina, q.tipo === 'preordem' ? '1:0' : q.opcoes[0]);
  await pagina.click('#proxima');
  return q;
}

/* A set that asks the name first (each learner's own, or an exam): the
 * link, then the name and Enter. */
async function comNome(navegador, link, nome) {
  const pagina = await abre(navegador, link, 1280, 900);
  await pagina.type('#nome', nome);
  await pagina.keyboard.press('Enter');
  await pagina.waitForSelector('.pergunta');
  return pagina;
}

/* The class view of link (turma, or turma:SEMENTE,NIVEL...) with codigos
 * pasted and graded. */
async function turma(navegador, link, codigos) {
  const pagina = await abre(navegador, link, 1280, 900);
  await pagina.$eval('#codigos', (e, texto) => (e.value = texto), codigos.join('\n'));
  await pagina.click('#corrige');
  await pagina.waitForFunction(
    (n) =>
      document.querySelectorAll('#tabela-turma tbody tr').length +
        document.querySelectorAll('#erros-turma li').length >=
      n,
    {},
    codigos.filter((c) => c.trim() !== '').length,
  );
  return pagina;
}

module.exports = {
  pergunta,
  responde,
  respondeEPassa,
  comNome,
  turma,
  abreNavegador,
  abre,
  figura,
  legenda,
  passosDaUltimaAcao,
  vaiAoPasso,
  copiado,
  pegaArquivos,
  arquivoDe,
  baixado,
  comoImpresso,
  cola,
  faz,
  texto,
  fim,
  perdeRotacoes,
  RAIZ,
  PAGINA,
  NAVEGADOR,
};
