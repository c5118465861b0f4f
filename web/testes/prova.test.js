/*
 * An exam a teacher can trust, and a practice set that opens one exercise
 * at a time: no answer on the page before its time, by any path a learner
 * can take; an exam's answers final, kept in the browser and not in the
 * link; no answer given by accident; a retry that asks again; the class
 * view that keeps to its set; and its CSV read back by a spreadsheet
 * parser.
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
  copiado,
  comoImpresso,
  comNome,
  pergunta,
  responde,
  respondeEPassa,
  turma,
} = require('./pagina.js');

const CODIGO = path.join(__dirname, '..', 'pagina', 'codigo.js');
let codifica;

/* What the page shows of the step on screen, by each way it can be read:
 * the position, the caption, the picture, the lit source and the
 * transcript. */
const vista = (pagina) =>
  pagina.evaluate(() => ({
    posicao: document.getElementById('posicao').textContent,
    titulo: document.getElementById('titulo-passo').textContent,
    figura: [...document.querySelectorAll('#arvore .nos .no:not(.saindo)')]
      .map((g) => `${g.dataset.chave} ${textoDoNo(g)} ${g.getAttribute('class')}`)
      .sort()
      .join(' | '),
    fonte: document.getElementById('fonte-lugar').textContent,
    transcricao: document.getElementById('transcricao').textContent,
  }));

/* Keys pressed outside any field or button, as on the page itself. */
async function teclas(pagina, tecla, vezes = 1) {
  await pagina.evaluate(() => document.activeElement.blur());
  for (let i = 0; i < vezes; i++) await pagina.keyboard.press(tecla);
}

/* Every way to move the timeline on. */
const CAMINHOS = [
  ['the timeline dragged to its end', (p) => p.evaluate(() => moveTempo(Number(document.getElementById('tempo').max)))],
  ['the End key', (p) => teclas(p, 'End')],
  ['→ ten times', (p) => teclas(p, 'ArrowRight', 10)],
  [
    'the step button ten times',
    (p) => p.evaluate(() => Array.from({ length: 10 }, () => document.getElementById('seguinte').click())),
  ],
  ['the end button', (p) => p.evaluate(() => document.getElementById('fim').click())],
  [
    'play, until it stops by itself',
    async (p) => {
      await teclas(p, ' ');
      await p.waitForFunction(() => document.body.dataset.tocando === undefined, { timeout: 10000 });
    },
  ],
];

const rotacoes = (texto) => (texto.match(/^Rotacao/gm) || []).length;

/* The entries the browser keeps for the exams of one set and name, as
 * [key, entry] (other tests' exams may share the storage, as Firefox's
 * pages opened from disk do). */
const armazenado = (pagina, serie) =>
  pagina.evaluate(
    (s) =>
      Object.keys(localStorage)
        .filter((k) => k.startsWith(`arvore-avl-prova:${s}`))
        .map((k) => [k, JSON.parse(localStorage.getItem(k))]),
    serie,
  );
// Kept under the name as names are compared: in one form, case-folded.
const BIA = '[7,2,"x","bia"]';

describe('an exam a teacher can trust', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
    ({ codifica } = await import(CODIGO));
  });
  after(() => navegador.close());

  it('shows nothing of an answer before the hand-in, by any path, and only the answers given after it', async () => {
    const pagina = await abre(navegador, 'pratica:42,1;prova', 1280, 900);
    // An exam asks for the name first, and says it is required.
    assert.equal(await pagina.$('.pergunta'), null);
    assert.equal(await pagina.$eval('#rotulo-nome', (e) => e.textContent), 'Seu nome (obrigatório)');
    assert.equal(await pagina.$eval('#instrucoes-nome', (e) => !e.hidden && e.textContent.includes('prova')), true);
    await pagina.type('#nome', 'Ana João');
    await pagina.keyboard.press('Enter');
    for (let i = 0; i < 3; i++) await respondeEPassa(pagina);
    await pagina.waitForSelector('.pergunta');
    // Question 4 opens with the focus on itself, not on a choice.
    assert.equal(await pagina.evaluate(() => document.activeElement.className), 'pergunta');
    // The page holds that exercise alone, at its question's step.
    for (const respondida of [false, true]) {
      const segura = await vista(pagina);
      assert.equal(rotacoes(segura.transcricao), 0);
      for (const [caminho, faz] of CAMINHOS) {
        await faz(pagina);
        assert.deepEqual(await vista(pagina), segura, `${caminho} (answered: ${respondida})`);
      }
      assert.equal(await copiado(pagina, 'copia-transcricao'), segura.transcricao);
      assert.doesNotMatch(await pagina.evaluate(() => location.hash), /respostas/);
      if (!respondida) {
        // Space and Enter on the question answer nothing.
        await pagina.focus('.pergunta');
        await pagina.keyboard.press(' ');
        await pagina.keyboard.press('Enter');
        assert.equal((await pergunta(pagina)).retorno, '');
        await responde(pagina, '1:0');
        assert.match((await pergunta(pagina)).retorno, /^Resposta registrada: .*A correção vem no fim da prova\./);
        assert.equal(await pagina.$('.tentar'), null);
      }
    }
    await pagina.click('#proxima');
    for (let i = 4; i < 10; i++) await respondeEPassa(pagina);
    await pagina.waitForSelector('#resumo');
    const fim = await pagina.evaluate(() => ({
      texto: document.getElementById('resumo').textContent,
      acertos: document.getElementById('resumo').dataset.acertos,
      colunas: [...document.querySelectorAll('#resumo th')].map((th) => th.textContent),
      tempo: document.getElementById('tempo').max,
      transcricao: document.getElementById('transcricao').textContent,
      chave: document.getElementById('abre-gabarito'),
    }));
    assert.equal(fim.acertos, undefined);
    assert.deepEqual(fim.colunas, ['Pergunta', 'Sua resposta']);
    assert.doesNotMatch(fim.texto, /[✓✗]|Resposta certa|certa\)|errada\)/);
    assert.match(
      fim.texto,
      /Prova da série 42, nível 1 · Ana João · começada \d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC, entregue /,
    );
    // The code's file keeps the name's letters whole.
    assert.equal((await baixado(pagina, 'baixa-codigo')).nome, 'avl-resultado-42-1-Ana-João.txt');
    assert.equal(fim.tempo, '0');
    assert.equal(fim.transcricao, '');
    assert.equal(fim.chave, null);
    await comoImpresso(pagina);
    assert.equal(await pagina.$eval('#transcricao', (e) => e.textContent), '');
    await pagina.close();
  });

  it('keeps its answers final: a link cannot carry them, a reload shows the code handed in', async () => {
    const pagina = await comNome(navegador, 'pratica:7,2;prova;nota', 'Bia');
    const primeira = await respondeEPassa(pagina);
    const [[, guardada]] = await armazenado(pagina, BIA);
    assert.deepEqual(guardada.respostas, [primeira.opcoes[0]]);
    assert.equal(guardada.tentativa, 1);
    // A forged link with other answers is refused whole; the exam is as it was.
    await pagina.evaluate(() => {
      location.hash = `${location.hash};respostas:${encodeURIComponent('RotacaoRR: 1')}`;
    });
    await pagina.waitForFunction(() => !document.getElementById('erro-link').hidden);
    assert.equal(
      await pagina.$eval('#erro-link', (e) => e.textContent),
      'Link recusado: uma prova guarda as respostas no navegador, não no link.',
    );
    await pagina.evaluate(() => {
      location.hash = 'pratica:7,2;prova;nota;nome:Bia';
    });
    await pagina.waitForFunction(() => document.querySelector('.pergunta h2')?.textContent.startsWith('Exercício 2'));
    for (let i = 1; i < 10; i++) await respondeEPassa(pagina);
    await pagina.waitForSelector('#resumo');
    const { codigo, acertos } = await pagina.$eval('#resumo', (r) => ({ ...r.dataset }));
    // With nota, the score, and still no key nor which answer was right.
    assert.match(acertos, /^\d+$/);
    assert.equal(await pagina.$('#resumo [data-certa]'), null);
    await pagina.reload();
    await pagina.waitForSelector('#resumo');
    assert.equal(await pagina.$eval('#resumo', (r) => r.dataset.codigo), codigo);
    assert.equal(await pagina.$('.pergunta'), null);
    // An entry edited by hand is refused whole, and a new attempt begins.
    await pagina.evaluate(
      ([chave]) => localStorage.setItem(chave, '{"inicio":"ontem"}'),
      (await armazenado(pagina, BIA))[0],
    );
    await pagina.reload();
    await pagina.waitForSelector('.pergunta .aviso-prova');
    assert.equal(
      await pagina.$eval('.aviso-prova', (e) => e.textContent),
      'A prova guardada neste navegador foi recusada (registro mal formado): esta é uma nova tentativa.',
    );
    assert.equal((await armazenado(pagina, BIA))[0][1].tentativa, 2);
    await pagina.close();
  });

  it('runs where the browser keeps nothing, and says that a reload starts over', async () => {
    const pagina = await navegador.newPage();
    await pagina.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('blocked', 'SecurityError');
        },
      });
    });
    await pagina.goto(
      `file://${path.resolve(__dirname, '..', '..', 'build-web', 'avl.html')}#pratica:5,3;prova;nome:Cy`,
    );
    await pagina.waitForSelector('.pergunta .aviso-prova');
    assert.match(
      await pagina.$eval('.aviso-prova', (e) => e.textContent),
      /recarregar a página começa a prova de novo/,
    );
    await respondeEPassa(pagina);
    assert.match(await pagina.$eval('.pergunta h2', (e) => e.textContent), /^Exercício 2 de 10/);
    await pagina.close();
  });

  it("makes an exam's set of its own, which a practice link with the same seed and name does not show", async () => {
    const prova = await comNome(navegador, 'pratica:11,1;prova;cada', 'Ana');
    const daProva = await pergunta(prova);
    await prova.close();
    const pratica = await comNome(navegador, 'pratica:11,1;cada', 'Ana');
    const daPratica = await pergunta(pratica);
    await pratica.close();
    assert.equal(daProva.tipo, daPratica.tipo);
    assert.notEqual(daProva.antes, daPratica.antes);
  });
});

describe('a practice set, one exercise at a time', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(() => navegador.close());

  it("opens only up to the next exercise's question once one is answered, by any path", async () => {
    const pagina = await abre(navegador, 'pratica:7,2', 1280, 900);
    await pagina.waitForSelector('.pergunta');
    const q = await pergunta(pagina);
    await responde(pagina, q.opcoes[0]);
    // Exercise 1 turned twice; exercise 2's lines must stay unprinted.
    for (const [caminho, faz] of CAMINHOS) {
      await faz(pagina);
      const { transcricao } = await vista(pagina);
      assert.equal(rotacoes(transcricao), 2, caminho);
    }
    assert.equal(rotacoes(await copiado(pagina, 'copia-transcricao')), 2);
    await teclas(pagina, 'End');
    const teto = await vista(pagina);
    await pagina.click('#proxima');
    await pagina.waitForSelector('.pergunta h2');
    assert.equal((await vista(pagina)).posicao, teto.posicao);
    // The whole set opens at its summary.
    for (let i = 1; i < 10; i++) await respondeEPassa(pagina);
    await pagina.waitForSelector('#resumo');
    await teclas(pagina, 'End');
    assert.match((await vista(pagina)).posicao, /^ação 72 de 72 /);
    await pagina.close();
  });

  it('asks again on "Tentar de novo", and counts the first answer, saying so', async () => {
    const pagina = await abre(navegador, 'pratica:7,2', 1280, 900);
    await pagina.waitForSelector('.pergunta');
    const pedida = await vista(pagina);
    const q = await pergunta(pagina);
    await responde(pagina, q.opcoes[0]);
    const { aCerta } = await pergunta(pagina);
    const errada = q.opcoes.find((o) => o !== aCerta);
    // A first answer that is wrong, then the right one on trying again.
    if (q.opcoes[0] === aCerta) {
      await pagina.close();
      throw new Error('the first choice of this set is the right one: pick another set');
    }
    await pagina.click('.tentar');
    const outraVez = await pergunta(pagina);
    assert.equal(outraVez.marcas, 0);
    assert.equal(outraVez.aCerta, undefined);
    assert.equal(outraVez.retorno, '');
    assert.deepEqual(await vista(pagina), pedida);
    await responde(pagina, aCerta);
    const certa = await pergunta(pagina);
    assert.match(certa.retorno, /^Certo!/);
    assert.match(certa.retorno, /Vale a primeira resposta: /);
    assert.equal(certa.certa, 'nao');
    await pagina.click('#proxima');
    for (let i = 1; i < 10; i++) await respondeEPassa(pagina);
    await pagina.waitForSelector('#resumo');
    const linha = await pagina.$eval('#resumo tbody tr', (tr) => tr.cells[1].textContent);
    assert.match(linha, /^✗ .* \(depois, ao tentar de novo: RotacaoRR: 20; RotacaoLL: 34\) \(errada\)$/);
    assert.ok(errada !== undefined);
    await pagina.close();
  });

  it("keeps a task's answer off the picture while its move is asked: no factor above the climb", async () => {
    const pagina = await abre(navegador, 'construir:5,1', 1280, 900);
    await pagina.waitForSelector('.tarefa');
    const fb89 = () =>
      pagina.$eval('#arvore .nos .no[data-chave="89"]', (g) => [g.dataset.fb || null, textoDoNo(g).includes('fb(')]);
    await pagina.click('#mostra-lance'); // 78 hangs; the first unbalanced node is asked
    await pagina.waitForSelector('.tarefa[data-erros="1"]');
    assert.deepEqual(await fb89(), [null, false]);
    assert.doesNotMatch(await pagina.$eval('#desenho-texto', (e) => e.textContent), /89 H\(1\) fb/);
    await pagina.click('#mostra-lance'); // 89 is found: now its factor shows
    await pagina.waitForSelector('.tarefa[data-erros="2"]');
    assert.deepEqual(await fb89(), ['2', true]);
    await pagina.close();
  });
});

describe('the class view of a set', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
    ({ codifica } = await import(CODIGO));
  });
  after(() => navegador.close());

  it('grades only the codes of its set and mode, refusing others with the set they are of', async () => {
    const prova = { semente: 42, nivel: 1, prova: true, cada: false, respostas: [] };
    const codigos = [
      codifica({ ...prova, prova: false, nome: 'Ana', entregue: 1797811200 }),
      codifica({ ...prova, nome: 'Bia', inicio: 1797811200, entregue: 1797812100, tentativa: 1 }),
      codifica({ ...prova, nome: 'Bia', inicio: 1797813000, entregue: 1797813900, tentativa: 2 }),
      codifica({ ...prova, semente: 7, nome: 'Cy' }),
    ];
    const vista42 = await turma(navegador, 'turma:42,1;prova', codigos);
    assert.deepEqual(await vista42.$$eval('#erros-turma li', (li) => li.map((l) => l.textContent)), [
      'Linha 1 recusada: o código é da série 42, nível 1, prática, e a turma é da série 42, nível 1, prova.',
      'Linha 4 recusada: o código é da série 7, nível 1, prova, e a turma é da série 42, nível 1, prova.',
    ]);
    const linhas = await vista42.$$eval('#tabela-turma tbody tr', (trs) =>
      trs.map((tr) => [
        tr.dataset.nome,
        tr.dataset.serie,
        tr.dataset.repetido,
        [...tr.cells].slice(2, 8).map((c) => c.textContent),
      ]),
    );
    // A name handed in twice is shown twice, each with its own times.
    assert.deepEqual(linhas, [
      ['Bia', '42,1,x', 'sim', ['42', '1', 'prova', '2026-12-21 00:00:00 UTC', '2026-12-21 00:15:00 UTC', '1']],
      ['Bia', '42,1,x', 'sim', ['42', '1', 'prova', '2026-12-21 00:30:00 UTC', '2026-12-21 00:45:00 UTC', '2']],
    ]);
    assert.equal(
      await vista42.$eval('#tabela-turma caption', (c) => c.textContent.split(' · ')[0]),
      'Turma da série 42, nível 1, prova',
    );
    await vista42.close();
    // Plain turma takes any set, each set's rows together.
    const todas = await turma(navegador, 'turma', codigos);
    assert.deepEqual(
      await todas.$$eval('#tabela-turma tbody tr', (trs) => trs.map((tr) => `${tr.dataset.nome} ${tr.dataset.serie}`)),
      ['Ana 42,1,p', 'Bia 42,1,x', 'Bia 42,1,x', 'Cy 7,1,x'],
    );
    await todas.close();
  });

  it('exports CSV with a byte-order mark, with commas or semicolons, that a parser reads back whole', async () => {
    const nomes = ['Silva, João', 'Zé "Z"; o segundo', '=1+1', 'Иван Петров'];
    const codigos = nomes.map((nome) =>
      codifica({ semente: 7, nivel: 1, prova: false, cada: false, nome, respostas: [], entregue: 1797811200 }),
    );
    // The first name again, its accent typed apart, handed in a year ahead.
    const adiante = 1797811200 + 365 * 86400;
    codigos.push(
      codifica({
        semente: 7,
        nivel: 1,
        prova: false,
        cada: false,
        nome: 'Silva, Joa\u0303o',
        respostas: [],
        entregue: adiante,
      }),
    );
    const vista7 = await turma(navegador, 'turma', codigos);
    for (const [botao, separador, arquivo] of [
      ['exporta-turma', ',', 'avl-turma.csv'],
      ['exporta-turma-pv', ';', 'avl-turma-ponto-e-virgula.csv'],
    ]) {
      const { nome, texto } = await baixado(vista7, botao);
      assert.equal(nome, arquivo);
      assert.equal(texto[0], '\uFEFF');
      const lido = Papa.parse(texto.slice(1), { delimiter: separador, newline: '\r\n', skipEmptyLines: true });
      assert.deepEqual(lido.errors, []);
      const [cabeca, ...linhas] = lido.data;
      assert.deepEqual(cabeca.slice(0, 11), [
        'Nome',
        'Identificador',
        'Série',
        'Nível',
        'Modo',
        'Início (UTC)',
        'Entrega (UTC)',
        'Tentativa',
        'Acertos',
        'Total',
        'Alertas',
      ]);
      // A name given twice keeps its mark, each row as typed.
      assert.deepEqual(
        linhas.map((l) => l[0]),
        [
          'Silva, João (nome repetido)',
          'Zé "Z"; o segundo',
          "'=1+1",
          'Иван Петров',
          'Silva, Joa\u0303o (nome repetido)',
        ],
      );
      assert.deepEqual(linhas[0].slice(1, 11), [
        '—',
        '7',
        '1',
        'prática',
        '—',
        '2026-12-21 00:00:00 UTC',
        '—',
        '0',
        '10',
        '',
      ]);
      assert.equal(linhas[4][10], 'entregue no futuro');
    }
    await vista7.close();
  });
});
