/*
 * The language tables, without a browser: both hold the same keys, of the
 * same kind, and every key the page names in its HTML or in its scripts is
 * in them.
 */
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.resolve(__dirname, '..');
const contexto = { Intl, console };
vm.createContext(contexto);
vm.runInContext(`${fs.readFileSync(path.join(WEB, 'textos.js'), 'utf8')}\nthis.Textos = Textos;`, contexto);
const { TABELAS, IDIOMAS } = contexto.Textos;

describe('the language tables', () => {
  it('hold the same keys in every language, each a text of the same kind', () => {
    assert.deepEqual([...IDIOMAS], ['pt', 'en']);
    const [pt, en] = [TABELAS.pt, TABELAS.en];
    assert.deepEqual(
      Object.keys(en).filter((k) => !(k in pt)),
      [],
    );
    assert.deepEqual(
      Object.keys(pt).filter((k) => !(k in en)),
      [],
    );
    for (const k of Object.keys(pt)) assert.equal(typeof en[k], typeof pt[k], k);
  });

  it('hold every key the page names', () => {
    const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
    const nomeadas = [...html.matchAll(/data-t(?:-title|-aria-label|-placeholder)?="([^"]+)"/g)].map((m) => m[1]);
    for (const arquivo of fs.readdirSync(WEB).filter((a) => a.endsWith('.js'))) {
      const js = fs.readFileSync(path.join(WEB, arquivo), 'utf8');
      nomeadas.push(...[...js.matchAll(/\b(?:t|T|Textos\.t)\(\s*'([a-z][\w.-]*)'/g)].map((m) => m[1]));
      nomeadas.push(...[...js.matchAll(/\bDivergencia\(\s*'([a-z][\w.-]*)'/g)].map((m) => m[1]));
    }
    assert.ok(nomeadas.length > 150, `only ${nomeadas.length} keys found`);
    const faltam = [...new Set(nomeadas)].filter((k) => !(k in TABELAS.pt));
    assert.deepEqual(faltam, []);
  });
});
