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
const Papa = require('papaparse');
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

  it('carries the identifier a learner types beside the name into the link and the code', async () => {
    const pagina = await abre(navegador, 'pratica:42,1;cada', 1280, 900);
    assert.equal(await pagina.$eval('#identificador', (e) => e.checkVisibility()), true);
    // A set that asks no name offers no identifier.
    const livre = await abre(navegador, 'pratica:42,1', 1280, 900);
    assert.equal(await livre.$eval('#identificador', (e) => e.checkVisibility()), false);
    await livre.close();
    await pagina.type('#nome', 'Ana');
    await pagina.type('#identificador', ' ana.lima@escola.example ');
    await pagina.keyboard.press('Enter');
    await pagina.waitForSelector('.pergunta');
    assert.equal(
      await pagina.evaluate(() => location.hash),
      '#pratica:42,1;cada;nome:Ana;id:ana.lima%40escola.example',
    );
    await percorre(pagina);
    const codigo = await pagina.$eval('#resumo', (r) => r.dataset.codigo);
    const { decodifica } = await import(CODIGO);
    assert.deepEqual((({ nome, id }) => ({ nome, id }))(decodifica(codigo).resultado), {
      nome: 'Ana',
      id: 'ana.lima@escola.example',
    });
    await pagina.close();
  });

  it('matches the codes to a class list, says who has not handed in, and exports the grades by identifier', async () => {
    const base = { semente: 7, nivel: 1, prova: false, cada: false, respostas: [], entregue: 1797811200 };
    const codigos = [
      codifica({ ...base, nome: 'A. Lima', id: 'ANA@escola.example' }),
      codifica({ ...base, nome: 'bia  reis' }),
      codifica({ ...base, nome: 'Caio' }),
    ];
    const vista = await turma(navegador, 'turma', codigos);
    await vista.click('#lista-da-turma summary');
    const lista =
      'First name,Last name,Email address\nAna,Lima,ana@escola.example\nBia,Reis,bia@escola.example\nDavi,Melo,davi@escola.example\n';
    await vista.$eval('#lista-turma', (e, texto) => (e.value = texto), lista);
    await vista.click('#usa-lista');
    await vista.waitForSelector('#faltam li');
    assert.deepEqual(
      (await linhas(vista)).map((l) => [l.nome, l.lista]),
      [
        ['A. Lima', 'sim'],
        ['bia  reis', 'sim'],
        ['Caio', 'nao'],
      ],
    );
    assert.deepEqual(await vista.$$eval('#faltam li', (li) => li.map((l) => l.textContent)), ['Davi Melo']);
    assert.match(
      await vista.$eval('#tabela-turma caption', (c) => c.textContent),
      / · 1 código fora da lista · 1 aluno não entregou$/,
    );
    const { nome, texto } = await baixado(vista, 'exporta-notas');
    assert.equal(nome, 'avl-notas.csv');
    const lido = Papa.parse(texto.replace(/^\uFEFF/, ''), { newline: '\r\n', skipEmptyLines: true });
    assert.deepEqual(lido.errors, []);
    const acertos = (await linhas(vista)).map((l) => l.acertos);
    assert.deepEqual(lido.data, [
      ['Identificador', 'Nome', 'Nota (de 10)'],
      ['ANA@escola.example', 'A. Lima', acertos[0]],
      ['bia@escola.example', 'bia  reis', acertos[1]],
    ]);
    assert.equal(
      await vista.$eval('#turma-corrigidos', (e) => e.textContent),
      '1 código sem identificador ficou fora do arquivo de notas.',
    );
    // A list that cannot be read is refused whole; the one before stays.
    await vista.$eval('#lista-turma', (e) => (e.value = 'Name,Email\n"Ana,ana@x\n'));
    await vista.click('#usa-lista');
    assert.equal(
      await vista.$eval('#turma-corrigidos', (e) => e.textContent),
      'Lista recusada: linha 2 da lista: aspas sem fechar.',
    );
    assert.deepEqual(await vista.$$eval('#faltam li', (li) => li.map((l) => l.textContent)), ['Davi Melo']);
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

  // A4's width inside the margins, at 96 px an inch: portrait and landscape.
  for (const [largura, folha] of [
    [718, 'portrait'],
    [1047, 'landscape'],
  ]) {
    it(`prints the class view's table alone on A4 ${folha}, every column and every answer whole`, async () => {
      const preordem = '59:2 41:1 25:0 47:0 76:1 95:0';
      const respostas = ['98 esquerda', '41', 'RotacaoLL: 97', preordem];
      const pratica = { semente: 7, nivel: 1, prova: false, cada: false, entregue: 1797812100 };
      const exame = { semente: 7, nivel: 1, prova: true, cada: false, inicio: 1797811200 };
      const codigos = [
        codifica({
          ...pratica,
          nome: 'Silva, João Carlos de Albuquerque',
          respostas,
          id: 'joao.albuquerque@escola.example',
        }),
        codifica({ ...exame, nome: '=1+1', respostas: [], entregue: exame.inicio + 20, tentativa: 5000 }),
        codifica({ ...pratica, nome: 'Bia', respostas: [] }),
      ];
      const vista = await turma(navegador, 'turma', codigos);
      // With a class list: a column more, and who has not handed in.
      await vista.$eval('#lista-turma', (e) => (e.value = 'Silva, João Carlos de Albuquerque\nBia\nCaio'));
      await vista.click('#lista-da-turma summary');
      await vista.click('#usa-lista');
      await vista.waitForSelector('#faltam li');
      await vista.setViewport({ width: largura, height: 900 });
      await comoImpresso(vista);
      const impresso = await vista.evaluate(() => {
        const tabela = document.getElementById('tabela-turma');
        const borda = tabela.getBoundingClientRect();
        const celulas = [...tabela.querySelectorAll('th, td')];
        return {
          visiveis: [
            'codigos',
            'corrige',
            'arquivos',
            'imprime-turma',
            'arvore',
            'tabela-turma',
            'turma-confianca',
            'faltam',
          ].filter((id) => document.getElementById(id).checkVisibility()),
          quebra: [...tabela.querySelectorAll('tr')].map((tr) => getComputedStyle(tr).breakInside),
          largura: [tabela.scrollWidth, tabela.parentElement.clientWidth, document.documentElement.scrollWidth],
          foraDaFolha: celulas.filter((c) => c.getBoundingClientRect().right > borda.right + 1).length,
          colunas: tabela.querySelectorAll('thead th').length,
          recusados: document.getElementById('erros-turma').textContent,
          // Each answer as it prints: what of it shows, sign and all.
          respostas: [...tabela.querySelectorAll('tbody tr:first-child td.certo, tbody tr:first-child td.errado')].map(
            (td) => td.innerText.trim(),
          ),
        };
      });
      assert.equal(impresso.recusados, '');
      assert.deepEqual(impresso.visiveis, ['tabela-turma', 'turma-confianca', 'faltam']);
      assert.deepEqual(new Set(impresso.quebra), new Set(['avoid']));
      const [tabela, caixa, pagina] = impresso.largura;
      assert.ok(tabela <= caixa && pagina <= largura, `${impresso.largura} in ${largura}`);
      assert.equal(impresso.foraDaFolha, 0);
      assert.equal(impresso.colunas, 11 + 10);
      // Every answer given, whole, the long one too, after its sign.
      assert.equal(impresso.respostas.length, 10);
      assert.ok(
        impresso.respostas.every((r) => /^[✓✗] |^—$/.test(r)),
        impresso.respostas.join(' | '),
      );
      assert.ok(
        impresso.respostas.some((r) => r.replace(/\s+/g, ' ').endsWith(preordem)),
        impresso.respostas.join(' | '),
      );
      await vista.close();
    });
  }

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
