/*
 * monta_pagina.js: run when the page is built. Bundles the page's modules
 * (pagina/principal.js and what it imports) into one script with esbuild,
 * and puts it, with the style sheet, into the page's HTML, so that the page
 * is one file that opens from disk and requests nothing:
 *
 *   node monta_pagina.js pagina/index.html GERADOS avl.html
 *
 * GERADOS is the folder of what the build generates: the module's loader
 * (avl_modulo.js, with the WebAssembly inside) and its located source
 * (fonte_avl.js), which the modules import as "@gerado/NAME".
 *
 * In the HTML,
 *   <link rel="stylesheet" href="NAME">       becomes <style>...</style>
 *   <script type="module" src="NAME"></script> becomes <script>BUNDLE</script>
 * and the script-src of the Content-Security-Policy, written there as
 * 'sha256-DO-SCRIPT', becomes the hash of that one script, so that no other
 * script can run in the page. A reference to any other file, or a file that
 * would end its element early, stops the build rather than make a page that
 * breaks at run time.
 */
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { execFileSync } = require('node:child_process');

const MARCA_DO_HASH = "'sha256-DO-SCRIPT'";
const FOLHA = /<link rel="stylesheet" href="([^"]+)">/g;
const SCRIPT = /<script type="module" src="([^"]+)"><\/script>/g;

class Falta extends Error {}

/* The generated files, imported as "@gerado/NAME", from the build's folder. */
const gerados = (pasta) => ({
  name: 'gerados',
  setup(build) {
    build.onResolve({ filter: /^@gerado\// }, (a) => ({ path: path.resolve(pasta, a.path.slice('@gerado/'.length)) }));
  },
});

/* esbuild, as pinned in web/package-lock.json: on a fresh clone npm ci
 * installs it first. */
function esbuild() {
  const web = path.join(__dirname, '..');
  if (!fs.existsSync(path.join(web, 'node_modules', 'esbuild'))) {
    console.error('monta_pagina.js: installing the pinned npm packages (npm ci in web/)');
    execFileSync('npm', ['ci', '--no-audit', '--no-fund'], { cwd: web, stdio: ['ignore', 'inherit', 'inherit'] });
  }
  return require('esbuild');
}

async function empacota(entrada, pasta) {
  const r = await esbuild().build({
    entryPoints: [entrada],
    bundle: true,
    format: 'iife',
    globalName: 'PaginaAVL',
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'inline',
    // Without the spaces and line breaks of the modules as written (and of
    // the vendored files, which esbuild would print out in full), the
    // browser holds less of the script; names and syntax stay as written.
    minifyWhitespace: true,
    write: false,
    logLevel: 'silent',
    plugins: [gerados(pasta)],
  });
  for (const aviso of r.warnings) console.error(`monta_pagina.js: ${aviso.text}`);
  return r.outputFiles[0].text;
}

/* Text that can stand inside <elemento>...</elemento>. */
function conteudo(nome, texto, elemento) {
  if (texto.toLowerCase().includes(`</${elemento}`)) {
    throw new Falta(`${nome}: contains </${elemento}, which would end the element early`);
  }
  return texto;
}

async function principal([modelo, pasta, saida]) {
  if (!modelo || !pasta || !saida) throw new Falta('usage: node monta_pagina.js index.html GERADOS avl.html');
  const dir = path.dirname(modelo);
  let html = fs.readFileSync(modelo, 'utf8');

  const resto = html.replace(FOLHA, '').replace(SCRIPT, '');
  const referencia = / (src|href)="[^#"][^"]*"/.exec(resto);
  if (referencia) throw new Falta(`${modelo}: a reference to another file is left in the page:${referencia[0]}`);
  const scripts = [...html.matchAll(SCRIPT)];
  if (scripts.length !== 1) throw new Falta(`${modelo}: the page has ${scripts.length} module scripts, not one`);
  if (html.split(MARCA_DO_HASH).length !== 2) throw new Falta(`${modelo}: ${MARCA_DO_HASH} is not in the CSP once`);

  html = html.replace(FOLHA, (_, nome) => {
    const css = fs.readFileSync(path.join(dir, nome), 'utf8');
    return `<style>\n${conteudo(nome, css, 'style')}</style>`;
  });
  const nome = scripts[0][1];
  const script = `\n${conteudo(nome, await empacota(path.join(dir, nome), pasta), 'script')}`;
  const hash = crypto.createHash('sha256').update(script, 'utf8').digest('base64');
  html = html.replace(SCRIPT, () => `<script>${script}</script>`).replace(MARCA_DO_HASH, () => `'sha256-${hash}'`);
  fs.writeFileSync(saida, html);
}

principal(process.argv.slice(2)).catch((e) => {
  if (e instanceof Falta) console.error(`monta_pagina.js: ${e.message}`);
  else if (e.errors) for (const erro of e.errors) console.error(`monta_pagina.js: ${erro.text}`);
  else console.error(e);
  process.exit(1);
});
