/*
 * The language tables: both hold the same keys, of the same kind, and every
 * key the page names in its HTML or in its modules is in them.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { Textos } from '../../pagina/textos.js';

const PAGINA = path.join(import.meta.dirname, '..', '..', 'pagina');
const { TABELAS, IDIOMAS } = Textos;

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
    const html = fs.readFileSync(path.join(PAGINA, 'index.html'), 'utf8');
    const nomeadas = [...html.matchAll(/data-t(?:-title|-aria-label|-placeholder)?="([^"]+)"/g)].map((m) => m[1]);
    for (const arquivo of fs.readdirSync(PAGINA, { recursive: true }).filter((a) => a.endsWith('.js'))) {
      const js = fs.readFileSync(path.join(PAGINA, arquivo), 'utf8');
      nomeadas.push(...[...js.matchAll(/\b(?:t|T|Textos\.t)\(\s*'([a-z][\w.-]*)'/g)].map((m) => m[1]));
      nomeadas.push(...[...js.matchAll(/\bDivergencia\(\s*'([a-z][\w.-]*)'/g)].map((m) => m[1]));
    }
    assert.ok(nomeadas.length > 150, `only ${nomeadas.length} keys found`);
    const faltam = [...new Set(nomeadas)].filter((k) => !(k in TABELAS.pt));
    assert.deepEqual(faltam, []);
  });
});
