/*
 * Opens the built page in the system's Chromium for the tests and for the
 * README's screenshot. The page is the real build (build-web/avl.html, or
 * the file AVL_PAGINA names), opened from disk as a learner would.
 */
'use strict';

const path = require('node:path');
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const RAIZ = path.resolve(__dirname, '..', '..');
const PAGINA = process.env.AVL_PAGINA || path.join(RAIZ, 'build-web', 'avl.html');

/* The browser: CHROMIUM names it, else the first chromium on the PATH. */
function navegador() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const nome of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [nome], { encoding: 'utf8' }).trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error('Chromium not found: install it or set CHROMIUM');
}

async function abreNavegador() {
  if (!fs.existsSync(PAGINA)) throw new Error(`${PAGINA} is missing: build the page first`);
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-quic'];
  // Chromium refuses to start as root with its sandbox on; only then is it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: navegador(), headless: true, args });
}

/* Opens the page (with a link fragment, if given) and waits until the
 * module is loaded. Collects the page's errors in pagina.erros. */
async function abre(navegador, fragmento = '', largura = 1200, altura = 900) {
  const pagina = await navegador.newPage();
  pagina.erros = [];
  pagina.on('pageerror', (e) => pagina.erros.push(String(e)));
  pagina.on('console', (m) => { if (m.type() === 'error') pagina.erros.push(m.text()); });
  await pagina.setViewport({ width: largura, height: altura });
  await pagina.goto(`file://${PAGINA}${fragmento ? `#${fragmento}` : ''}`);
  await pagina.waitForFunction(() => document.body.dataset.pronta !== undefined);
  return pagina;
}

module.exports = { abreNavegador, abre, RAIZ, PAGINA };
