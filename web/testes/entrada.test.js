/*
 * Bad input: a word that is not a decimal int, a count or seed out of
 * range, or a link that breaks any rule, is named in a message and nothing
 * of it is applied. The messages are avl_shell's, from the same code.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, texto, figura, fim } = require('./pagina.js');

/* What the page holds: the link, the number of actions and the picture. */
async function estado(pagina) {
  return { link: await pagina.evaluate(() => location.hash), acoes: await pagina.$eval('#tempo', (t) => t.max),
           figura: await figura(pagina), transcricao: await texto(pagina, 'transcricao') };
}

const CHAVES_RUINS = [
  ['letters', 'abc', "chave invalida 'abc': nao e um inteiro decimal"],
  ['a fraction', '1.5', "chave invalida '1.5': nao e um inteiro decimal"],
  ['above INT_MAX', '2147483648', "chave fora do intervalo de int '2147483648'"],
  ['below INT_MIN', '-2147483649', "chave fora do intervalo de int '-2147483649'"],
  ['good keys around a bad one', '10, 20 x 30', "chave invalida 'x': nao e um inteiro decimal"],
  ['nothing at all', '  ,  ', 'falta a chave: digite uma ou mais, separadas por espaco ou virgula'],
  ['markup', '<b>1</b>', "chave invalida '<b>1</b>': nao e um inteiro decimal"],
];

const ALEATORIOS_RUINS = [
  ['a count of 0', '0', '', "N invalido '0': deve ir de 1 a 1000"],
  ['a count above 1000', '1001', '', "N invalido '1001': deve ir de 1 a 1000"],
  ['a count that is no number', 'dez', '', "N invalido 'dez': deve ir de 1 a 1000"],
  ['a negative seed', '5', '-1', "semente invalida '-1': deve ir de 0 a 4294967295"],
];

const LINKS_RUINS = [
  ['an unknown operation', 'i:1;x:2', "operacao desconhecida 'x:2'"],
  ['a bad key', 'i:1,abc', "chave invalida 'abc': nao e um inteiro decimal"],
  ['a huge random count', 'a:100000,1', "N invalido '100000': deve ir de 1 a 1000"],
  ['a random batch without its seed', 'a:10', "aleatorio precisa de N e da semente: 'a:10'"],
  ['a broken escape', 'i:1%E0%A4%A', 'link mal formado (escape % invalido)'],
  ['markup', 'i:1;%3Cimg%20src=x%20onerror=alert(1)%3E', "operacao desconhecida '<img src=x onerror=alert(1)>'"],
  ['too many steps', Array(21).fill('a:1000,1').join(';'), 'o link passa de 20000 passos'],
];

describe('bad input', () => {
  let navegador;
  before(async () => { navegador = await abreNavegador(); });
  after(async () => { await navegador.close(); });

  for (const [nome, entrada, mensagem] of CHAVES_RUINS) {
    it(`refuses ${nome} in the key field, naming it, and applies nothing`, async () => {
      const pagina = await abre(navegador, 'i:1,2');
      const antes = await estado(pagina);
      for (const botao of ['insere', 'remove', 'consulta']) {
        await faz(pagina, 'chaves', entrada, botao);
        assert.equal(await texto(pagina, 'erro-chaves'), mensagem);
        assert.equal(await pagina.$eval('#chaves', (e) => e.getAttribute('aria-invalid')), 'true');
        assert.deepEqual(await estado(pagina), antes);
      }
      await pagina.close();
    });
  }

  for (const [nome, quantidade, semente, mensagem] of ALEATORIOS_RUINS) {
    it(`refuses ${nome} for the random keys`, async () => {
      const pagina = await abre(navegador, 'i:1,2');
      const antes = await estado(pagina);
      await pagina.$eval('#semente', (e, v) => { e.value = v; }, semente);
      await faz(pagina, 'quantidade', quantidade, 'aleatorio');
      assert.equal(await texto(pagina, 'erro-aleatorio'), mensagem);
      assert.deepEqual(await estado(pagina), antes);
      await pagina.close();
    });
  }

  for (const [nome, link, mensagem] of LINKS_RUINS) {
    it(`refuses a link with ${nome}: a message and an empty tree`, async () => {
      const pagina = await abre(navegador, link);
      assert.equal(await texto(pagina, 'erro-chaves'), `Link recusado: ${mensagem}.`);
      assert.deepEqual((await figura(pagina)).nos, []);
      assert.equal(await pagina.$eval('#tempo', (t) => t.max), '0');
      assert.equal(await pagina.$$eval('img', (imgs) => imgs.length), 0);
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });
  }

  it('takes a duplicate or a missing key as no error: the module answers in the transcript', async () => {
    const pagina = await abre(navegador, 'i:1,2');
    await faz(pagina, 'chaves', '2', 'insere');
    await faz(pagina, 'chaves', '9', 'remove');
    await fim(pagina);
    assert.equal(await texto(pagina, 'erro-chaves'), '');
    assert.match(await texto(pagina, 'transcricao'), /Inserindo: 2\nValor duplicado!!\nRemovendo: 9\nvalor não existe!!\n$/);
    await pagina.close();
  });

  it('takes the extremes of int, negative keys and commas', async () => {
    const pagina = await abre(navegador);
    await faz(pagina, 'chaves', '-2147483648, 2147483647,-5', 'insere');
    await pagina.click('#fim');
    assert.deepEqual((await figura(pagina)).nos,
                     ['-2147483648@0,1 H(0) fb(0)', '-5@1,0 H(1) fb(0)', '2147483647@2,1 H(0) fb(0)']);
    assert.equal(await pagina.evaluate(() => location.hash), '#i:-2147483648,2147483647,-5');
    await pagina.close();
  });
});
