/*
 * Bad input: a word that is not a decimal int, a count or seed out of
 * range, or a link that breaks any rule, is named in a message and nothing
 * of it is applied. The messages are avl_shell's, from the same code.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, cola, faz, texto, figura, fim } = require('./pagina.js');

/* What the page holds: the link, the number of actions and the picture. */
async function estado(pagina) {
  return {
    link: await pagina.evaluate(() => location.hash),
    acoes: await pagina.$eval('#tempo', (t) => t.max),
    figura: await figura(pagina),
    transcricao: await texto(pagina, 'transcricao'),
  };
}

const CHAVES_RUINS = [
  ['letters', 'abc', "chave inválida 'abc': não é um inteiro decimal"],
  ['a fraction', '1.5', "chave inválida '1.5': não é um inteiro decimal"],
  ['above INT_MAX', '2147483648', "chave fora do intervalo de int '2147483648': vai de -2147483648 a 2147483647"],
  ['below INT_MIN', '-2147483649', "chave fora do intervalo de int '-2147483649': vai de -2147483648 a 2147483647"],
  ['good keys around a bad one', '10, 20 x 30', "chave inválida 'x': não é um inteiro decimal"],
  ['nothing at all', '  ,  ', 'falta a chave: digite uma ou mais, separadas por espaço ou vírgula'],
  ['markup', '<b>1</b>', "chave inválida '<b>1</b>': não é um inteiro decimal"],
  // Shown as typed, not as the bytes the module's check saw.
  ['full-width digits', '１２', "chave inválida '１２': não é um inteiro decimal"],
  ['a range without its end', '3 1..', "faixa inválida '1..': deve ser A..B, com A e B inteiros"],
  ['a range past the session', '0..100000', "chaves demais em '0..100000': no máximo 100.000 de uma vez"],
];

const ALEATORIOS_RUINS = [
  ['a count of 0', '0', '', "N inválido '0': deve ir de 1 a 100.000"],
  ['a count above the session', '100001', '', "N inválido '100001': deve ir de 1 a 100.000"],
  ['a count that fills the session', '99999', '', 'a sessão passaria de 100.000 ações; use limpar ou desfazer'],
  ['a count that is no number', 'dez', '', "N inválido 'dez': deve ir de 1 a 100.000"],
  ['a negative seed', '5', '-1', "semente inválida '-1': deve ir de 0 a 4.294.967.295"],
];

const LINKS_RUINS = [
  ['an unknown operation', 'i:1;x:2', "operação desconhecida 'x:2'"],
  ['a bad key', 'i:1,abc', "em 'i:1,abc', chave inválida 'abc': não é um inteiro decimal"],
  ['a bad key after good operations', 'i:1;r:zz', "em 'r:zz', chave inválida 'zz': não é um inteiro decimal"],
  ['a huge random count', 'a:100001,1', "em 'a:100001,1', N inválido '100001': deve ir de 1 a 100.000"],
  ['a random batch without its seed', 'a:10', "aleatório precisa de N e da semente: 'a:10'"],
  ['a broken escape', 'i:1%E0%A4%A', "link mal formado em 'i:1%E0%A4%A' (escape % inválido)"],
  ['markup', 'i:1;%3Cimg%20src=x%20onerror=alert(1)%3E', "operação desconhecida '<img src=x onerror=alert(1)>'"],
  ['a NUL inside a key', 'i:1%002', "em 'i:1\u00002', chave inválida '1\u00002': não é um inteiro decimal"],
  ['too many steps', Array(101).fill('a:1000,1').join(';'), 'o link passa de 100.000 ações'],
  ['a step counted from 0', 'i:1;passo:0,1', "passo inválido 'passo:0,1': deve ser passo:AÇÃO,PASSO, contados de 1"],
  ['an unknown language', 'i:1;idioma:fr', "idioma desconhecido 'idioma:fr': use pt ou en"],
];

describe('bad input', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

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
      await cola(pagina, 'semente', semente);
      await faz(pagina, 'quantidade', quantidade, 'aleatorio');
      assert.equal(await texto(pagina, 'erro-aleatorio'), mensagem);
      assert.deepEqual(await estado(pagina), antes);
      await pagina.close();
    });
  }

  for (const [nome, link, mensagem] of LINKS_RUINS) {
    it(`refuses a link with ${nome}: a message and an empty tree`, async () => {
      const pagina = await abre(navegador, link);
      // The refusal is the link's, said above the page; the keys field is not
      // the culprit.
      assert.equal(await texto(pagina, 'erro-link'), `Link recusado: ${mensagem}.`);
      assert.equal(await pagina.$eval('#erro-link', (e) => e.hidden), false);
      assert.equal(await texto(pagina, 'erro-chaves'), '');
      assert.notEqual(await pagina.$eval('#chaves', (e) => e.getAttribute('aria-invalid')), 'true');
      assert.deepEqual((await figura(pagina)).nos, []);
      assert.equal(await pagina.$eval('#tempo', (t) => t.max), '0');
      assert.equal(await pagina.$$eval('img', (imgs) => imgs.length), 0);
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });
  }

  it('refuses a pasted line over the limit whole, saying its length and the limit, and keeps it as pasted', async () => {
    const pagina = await abre(navegador, 'i:1,2');
    const antes = await estado(pagina);
    const linha = Array.from({ length: 14000 }, (_, i) => i + 1).join(' ');
    assert.equal(linha.length, 72893);
    // Pasted: the field takes the whole line, nothing is cut.
    await cola(pagina, 'chaves', linha);
    assert.equal(await pagina.$eval('#chaves', (e) => e.value.length), 72893);
    await pagina.click('#insere');
    assert.equal(
      await texto(pagina, 'erro-chaves'),
      'entrada longa demais: 72.893 bytes, e o máximo é 65.536; nada foi aplicado',
    );
    assert.deepEqual(await estado(pagina), antes);
    // The same holds for the other fields.
    await cola(pagina, 'quantidade', '7'.repeat(70000));
    await pagina.click('#aleatorio');
    assert.equal(
      await texto(pagina, 'erro-aleatorio'),
      'entrada longa demais: 70.000 bytes, e o máximo é 65.536; nada foi aplicado',
    );
    assert.deepEqual(await estado(pagina), antes);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('takes a duplicate or a missing key as no error: the module answers in the transcript', async () => {
    const pagina = await abre(navegador, 'i:1,2');
    await faz(pagina, 'chaves', '2', 'insere');
    await faz(pagina, 'chaves', '9', 'remove');
    await fim(pagina);
    assert.equal(await texto(pagina, 'erro-chaves'), '');
    assert.match(
      await texto(pagina, 'transcricao'),
      /Inserindo: 2\nValor duplicado!!\nRemovendo: 9\nvalor não existe!!\n$/,
    );
    await pagina.close();
  });

  it('takes a range of keys, descending too, and writes it in the link as a range', async () => {
    const pagina = await abre(navegador);
    await faz(pagina, 'chaves', '5..1, 7', 'insere');
    await fim(pagina);
    assert.equal(await pagina.evaluate(() => location.hash), '#i:5..1,7');
    assert.match(await texto(pagina, 'transcricao'), /^Inserindo: 5\nInserindo: 4\nInserindo: 3\nRotacaoLL: 5\n/);
    assert.match(await texto(pagina, 'posicao'), /^ação 6 de 6 · /);
    await pagina.close();
  });

  it('takes the extremes of int, negative keys and commas', async () => {
    const pagina = await abre(navegador);
    await faz(pagina, 'chaves', '-2147483648, 2147483647,-5', 'insere');
    await pagina.click('#fim');
    assert.deepEqual((await figura(pagina)).nos, [
      '-2147483648@0,1 H(0) fb(0)',
      '-5@1,0 H(1) fb(0)',
      '2147483647@2,1 H(0) fb(0)',
    ]);
    assert.equal(await pagina.evaluate(() => location.hash), '#i:-2147483648,2147483647,-5');
    await pagina.close();
  });
});
