/*
 * The teacher's side, as a class would use it: each learner's own set from
 * one link (the exam's own tests are in prova.test.js), result codes graded
 * again in the class view (perfect, wrong, changed, and bad codes each on
 * its line), the class's CSV, and a worksheet for paper.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const {
  abreNavegador,
  abre,
  baixado,
  comoImpresso,
  comNome,
  pergunta,
  responde,
  respondeEPassa,
  turma,
} = require('./pagina.js');

const CODIGO = path.join(__dirname, '..', 'pagina', 'codigo.js');
let codifica;

/* Goes through a whole set answering the first choice (or "1:0"), and
 * returns each question as it was asked. */
async function percorre(pagina) {
  const vistas = [];
  for (let i = 0; i < 10; i++) vistas.push(await respondeEPassa(pagina));
  await pagina.waitForSelector('#resumo');
  return vistas;
}

const linhas = (pagina) => pagina.$$eval('#tabela-turma tbody tr', (trs) => trs.map((tr) => ({ ...tr.dataset })));

describe("the teacher's side", () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
    ({ codifica } = await import(CODIGO));
  });
  after(() => navegador.close());

  it('gives each name its own set of the same kinds, and one name the same set across reloads', async () => {
    const ana = await comNome(navegador, 'pratica:42,2;cada', 'Ana');
    assert.equal(await ana.evaluate(() => location.hash), '#pratica:42,2;cada;nome:Ana');
    const deAna = await percorre(ana);
    await ana.close();
    const bia = await comNome(navegador, 'pratica:42,2;cada', 'Bia');
    const deBia = await percorre(bia);
    await bia.close();
    assert.deepEqual(
      deAna.map((q) => q.tipo),
      deBia.map((q) => q.tipo),
    );
    assert.notDeepEqual(
      deAna.map((q) => q.antes),
      deBia.map((q) => q.antes),
    );
    const outraVez = await abre(navegador, 'pratica:42,2;cada;nome:Ana', 1280, 900);
    assert.equal((await pergunta(outraVez)).antes, deAna[0].antes);
    await outraVez.close();
  });

  it("grades codes again on the module: a perfect learner's full, a wrong one's none, a changed answer changed", async () => {
    // The right answers, as the page's own feedback marks them.
    const pagina = await abre(navegador, 'pratica:42,1', 1280, 900);
    const certas = [];
    const erradas = [];
    for (let i = 0; i < 10; i++) {
      await pagina.waitForSelector('.pergunta');
      const q = await pergunta(pagina);
      await responde(pagina, q.tipo === 'preordem' ? '1:0' : q.opcoes[0]);
      const dita = await pergunta(pagina);
      if (q.tipo === 'preordem') {
        certas.push([...dita.retorno.matchAll(/No (-?\d+): (-?\d+)/g)].map((m) => `${m[1]}:${m[2]}`).join(' '));
        erradas.push('1:0');
      } else {
        const certa = dita.certa === 'sim' ? q.opcoes[0] : dita.aCerta;
        certas.push(certa);
        erradas.push(q.opcoes.find((o) => o !== certa));
      }
      await pagina.click('#proxima');
    }
    const doAluno = await pagina.$eval('#resumo', (r) => ({ codigo: r.dataset.codigo, acertos: r.dataset.acertos }));
    await pagina.close();
    const base = { semente: 42, nivel: 1, prova: false, cada: false };
    const mudada = [...certas];
    mudada[3] = erradas[3];
    const codigos = [
      codifica({ ...base, nome: 'Perfeita', respostas: certas }),
      codifica({ ...base, nome: 'Errada', respostas: erradas }),
      codifica({ ...base, nome: 'Mudada', respostas: mudada }),
      doAluno.codigo,
    ];
    const vista = await turma(navegador, 'turma', codigos);
    assert.deepEqual(
      (await linhas(vista)).map((l) => [l.nome, l.acertos, l.total]),
      [
        ['Perfeita', '10', '10'],
        ['Errada', '0', '10'],
        ['Mudada', '9', '10'],
        ['', doAluno.acertos, '10'],
      ],
    );
    assert.match(
      await vista.$eval('#tabela-turma tfoot', (e) => e.textContent),
      /^Acertos por tipo de pergunta: onde entra \d+%/,
    );
    assert.ok((await vista.$$('#mais-erradas button')).length > 0);
    assert.deepEqual(vista.erros, []);
    await vista.close();
  });

  it('refuses each bad code on its own line, takes the rest, and marks a name given twice', async () => {
    const bom = codifica({ semente: 7, nivel: 1, prova: false, cada: false, nome: 'Ana', respostas: [] });
    const [, carga] = bom.split('-');
    const codigos = [
      bom,
      bom.slice(0, -2),
      bom.replace(carga, carga.slice(0, 4) + (carga[4] === 'A' ? 'B' : 'A') + carga.slice(5)),
      codifica({ semente: 7, nivel: 1, prova: false, cada: false, nome: 'X', respostas: ['nada disso'] }),
      '<img src=x onerror="window.invadida=1">',
      bom,
    ];
    const vista = await turma(navegador, 'turma', codigos);
    const erros = await vista.$$eval('#erros-turma li', (li) => li.map((l) => l.textContent));
    assert.deepEqual(erros, [
      'Linha 2 recusada: não é um código de resultado.',
      'Linha 3 recusada: o código não confere: foi cortado ou alterado.',
      'Linha 4 recusada: as respostas não cabem na série do código.',
      'Linha 5 recusada: não é um código de resultado.',
    ]);
    const tabela = await linhas(vista);
    assert.deepEqual(
      tabela.map((l) => [l.nome, l.repetido]),
      [
        ['Ana', 'sim'],
        ['Ana', 'sim'],
      ],
    );
    assert.equal(await vista.evaluate(() => window.invadida), undefined);
    await vista.close();
  });

  it('exports the table as CSV that keeps names with commas, quotes and a leading "="', async () => {
    const nomes = ['Silva, Ana', 'Zé "Z"', '=1+1'];
    const codigos = nomes.map((nome) =>
      codifica({ semente: 7, nivel: 1, prova: false, cada: false, nome, respostas: [] }),
    );
    const vista = await turma(navegador, 'turma', codigos);
    const { nome, texto } = await baixado(vista, 'exporta-turma');
    assert.equal(nome, 'avl-turma.csv');
    // Each line's first field, read as RFC 4180 says.
    const primeiros = texto
      .split('\r\n')
      .slice(1, -1)
      .map((linha) => {
        const m = /^"((?:[^"]|"")*)"|^([^,]*)/.exec(linha);
        return m[1] !== undefined ? m[1].replace(/""/g, '"') : m[2];
      });
    assert.deepEqual(primeiros, ['Silva, Ana', 'Zé "Z"', "'=1+1"]);
    await vista.close();
  });

  it("opens each learner's own exercise at a place of the set that learners of their own sets missed", async () => {
    const codigos = ['Ana', 'Bia'].map((nome) =>
      codifica({ semente: 42, nivel: 1, prova: false, cada: true, nome, respostas: [] }),
    );
    const vista = await turma(navegador, 'turma:42,1;cada', codigos);
    const botoes = await vista.$$eval('#mais-erradas li:first-child button', (bs) =>
      bs.map((b) => ({ pergunta: b.dataset.pergunta, texto: b.textContent })),
    );
    assert.deepEqual(botoes, [
      { pergunta: '1', texto: 'abrir o exercício de Ana' },
      { pergunta: '1', texto: 'abrir o exercício de Bia' },
    ]);
    assert.match(await vista.$eval('#mais-erradas li:first-child', (li) => li.textContent), /em 2 árvores diferentes/);
    // Each opens its learner's tree (both pressed before the page follows
    // the first link).
    const abertos = await vista.$$eval('#mais-erradas li:first-child button', (bs) =>
      bs.map((b) => {
        b.click();
        return location.hash;
      }),
    );
    assert.notEqual(abertos[0], abertos[1]);
    await vista.close();
  });

  it('shows a long answer in one line of the table that opens to the whole', async () => {
    const preordem = '59:2 41:1 25:0 47:0 76:1 95:0';
    const respostas = ['98 esquerda', '41', 'RotacaoLL: 97', preordem];
    const codigo = codifica({ semente: 7, nivel: 1, prova: false, cada: false, nome: 'Ana', respostas });
    const vista = await turma(navegador, 'turma', [codigo]);
    const celulas = await vista.$$eval('#tabela-turma tbody td', (tds) =>
      tds.map((td) => {
        const d = td.querySelector('details');
        return d === null ? null : { inicio: d.querySelector('summary').textContent, inteira: d.textContent };
      }),
    );
    const abertas = celulas.filter((c) => c !== null);
    assert.equal(abertas.length, 1);
    assert.match(abertas[0].inicio, /^✓ 59:2 41:1 .*…$/);
    assert.ok(abertas[0].inteira.endsWith(`✓ ${preordem}`), abertas[0].inteira);
    await vista.close();
  });

  it("prints the class view's table alone, by the browser's own print too, each row whole on a page", async () => {
    const codigos = ['Ana', 'Bia'].map((nome) =>
      codifica({ semente: 7, nivel: 1, prova: false, cada: false, nome, respostas: [] }),
    );
    const vista = await turma(navegador, 'turma', codigos);
    await comoImpresso(vista);
    const impresso = await vista.evaluate(() => ({
      visiveis: ['codigos', 'corrige', 'arquivos', 'imprime-turma', 'tabela-turma'].filter((id) =>
        document.getElementById(id).checkVisibility(),
      ),
      quebra: [...document.querySelectorAll('#tabela-turma tr')].map((tr) => getComputedStyle(tr).breakInside),
    }));
    assert.deepEqual(impresso.visiveis, ['tabela-turma']);
    assert.deepEqual(new Set(impresso.quebra), new Set(['avoid']));
    await vista.close();
  });

  it('prints a worksheet: the questions with their trees and no answers, the key on a page of its own', async () => {
    const pagina = await abre(navegador, 'folha:42,1', 1000, 1400);
    await pagina.waitForSelector('#folha li[data-questao]');
    await comoImpresso(pagina);
    const folha = await pagina.evaluate(() => ({
      questoes: [...document.querySelectorAll('#folha li[data-questao]')].map((li) => ({
        texto: li.textContent,
        arvore: li.querySelector('svg') !== null,
      })),
      chave: document.querySelectorAll('#folha-gabarito li').length,
      quebra: getComputedStyle(document.getElementById('folha-gabarito')).breakBefore,
      operacoes: getComputedStyle(document.getElementById('operacoes')).display,
    }));
    assert.equal(folha.questoes.length, 10);
    assert.ok(folha.questoes.every((q) => q.arvore && !/RotacaoLL|RotacaoRR|abaixo de/.test(q.texto)));
    assert.equal(folha.chave, 10);
    assert.equal(folha.quebra, 'page');
    assert.equal(folha.operacoes, 'none');
    await pagina.close();
  });
});
