/*
 * The page as a package installs it (AVL_PAGINA names the file): opened
 * from disk, it runs the module and inserts a key. Run by
 * scripts/pacotes.sh on the page unpacked from the .deb:
 *   AVL_PAGINA=.../usr/share/arvore-avl/avl.html node --test testes/instalada.js
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, figura, PAGINA } = require('./pagina.js');

describe('the installed page', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it(`opens from disk (${PAGINA}) and inserts a key`, async () => {
    assert.ok(process.env.AVL_PAGINA, 'AVL_PAGINA must name the installed page');
    const pagina = await abre(navegador, 'i:10,20');
    await faz(pagina, 'chaves', '30', 'insere');
    await pagina.click('#fim');
    assert.deepEqual((await figura(pagina)).nos, ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)']);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });
});
