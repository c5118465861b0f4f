/*
 * The module's texts as the page shows them: the demonstration's transcript
 * against the one written by hand for avl_demo, the refusal messages (the
 * missing-key one holds the byte 0xE3), the printers and the info line, and
 * the sideways drawing that is the picture's text alternative.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { abreNavegador, abre, faz, texto, fim, passosDaUltimaAcao, RAIZ } = require('./pagina.js');

const TRANSCRICOES = path.join(RAIZ, 'tests', 'transcricoes');

describe("the module's texts", () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it("replays the demonstration with avl_demo's transcript, less the pause, and its rotations as steps", async () => {
    const pagina = await abre(navegador);
    await pagina.click('#demonstracao');
    await fim(pagina);
    const esperado =
      fs.readFileSync(path.join(TRANSCRICOES, 'demo_antes_da_pausa.txt'), 'latin1') +
      fs.readFileSync(path.join(TRANSCRICOES, 'demo_depois_da_pausa.txt'), 'latin1');
    assert.equal(await texto(pagina, 'transcricao'), esperado);
    assert.equal(await pagina.evaluate(() => location.hash), '#d');

    // Every step of the run, from its start: the rotations in avl_demo's order.
    const titulos = await pagina.evaluate(() => {
      document.getElementById('inicio').click();
      const vistos = [];
      while (!document.getElementById('seguinte').disabled) {
        document.getElementById('seguinte').click();
        vistos.push(document.getElementById('titulo-passo').textContent);
      }
      return vistos;
    });
    assert.deepEqual(
      titulos.filter((t) => t.startsWith('Rotacao')),
      ['RotacaoRR: 1', 'RotacaoRR: 3', 'RotacaoRR: 2', 'RotacaoRR: 5', 'RotacaoRR: 7'],
    );
    // The removal of 6, two children: 7 moves up, the module removes it from
    // the right subtree, and both levels on the way back keep their heights.
    assert.deepEqual(titulos.slice(-11), [
      'Remover 6',
      '6 > 4',
      '6 = 6',
      'Sucessor de 6: 7',
      'A chave 7 sobe',
      '7 < 8',
      '7 = 7',
      'O nó antigo de 7 sai',
      'altura de 8 não mudou: nada acima pode ter mudado',
      'altura de 7 não mudou: nada acima pode ter mudado',
      '6 removido',
    ]);
    await pagina.close();
  });

  it('shows the module\'s messages for a duplicate and for a missing key, "ã" decoded from Windows-1252', async () => {
    const pagina = await abre(navegador, 'i:5');
    await faz(pagina, 'chaves', '5', 'insere');
    assert.deepEqual(
      (await passosDaUltimaAcao(pagina)).map((p) => p.titulo),
      ['Inserir 5', 'Valor duplicado!!', '5 já estava na árvore'],
    );
    await faz(pagina, 'chaves', '7', 'remove');
    assert.deepEqual(
      (await passosDaUltimaAcao(pagina)).map((p) => p.titulo),
      ['Remover 7', '7 > 5', 'valor não existe!!', '7 não estava na árvore'],
    );
    await fim(pagina);
    assert.equal(
      await texto(pagina, 'transcricao'),
      'Inserindo: 5\nInserindo: 5\nValor duplicado!!\nRemovendo: 7\nvalor não existe!!\n',
    );
    await pagina.close();
  });

  it('answers the printers and the info line from the module, for the state on screen', async () => {
    const pagina = await abre(navegador, 'i:2,1,3;i:4');
    const pergunta = async (botao) => {
      await pagina.click(`#${botao}`);
      return texto(pagina, 'resposta');
    };
    assert.equal(await pergunta('pre'), 'No 2: 2\nNo 1: 0\nNo 3: 1\nNo 4: 0\n');
    assert.equal(await pergunta('em'), 'No 1: H(0) fb(0)\nNo 2: H(2) fb(1)\nNo 3: H(1) fb(1)\nNo 4: H(0) fb(0)\n');
    assert.equal(await pergunta('pos'), '1\n4\n3\n2\n');
    assert.equal(await pergunta('info'), 'vazia: nao, nos: 4, niveis: 3\n');
    assert.equal(
      await texto(pagina, 'desenho-texto'),
      '    /-- 4 H(0) fb(0)\n/-- 3 H(1) fb(1)\n2 H(2) fb(1)\n\\-- 1 H(0) fb(0)\n',
    );

    // Back to the start: an empty tree, which the printers leave blank.
    await pagina.click('#inicio');
    assert.equal(await pergunta('pre'), '(arvore vazia)\n');
    assert.equal(await pergunta('info'), 'vazia: sim, nos: 0, niveis: 0\n');
    assert.equal(await texto(pagina, 'desenho-texto'), '(arvore vazia)\n');
    await pagina.close();
  });
});
