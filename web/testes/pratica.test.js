/*
 * The practice mode, answered as a learner would: each kind of question on
 * small trees written by hand from the rules of AVL trees, right answers
 * graded right and wrong ones wrong; seeded sets that are the same
 * wherever they are opened, of their level's kind by the module's own
 * output; no grading where the replay does not follow the module; a whole
 * set by keyboard, its summary, copy and print view, and the answer key;
 * bad answers and hostile links.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, texto, copiado, comoImpresso, perdeRotacoes } = require('./pagina.js');

/* The question waiting on the page. */
const pergunta = (pagina) =>
  pagina.$eval('.pergunta', (e) => ({
    pergunta: e.dataset.pergunta,
    acao: e.dataset.acao,
    chave: e.dataset.chave,
    antes: e.dataset.antes,
    certa: e.dataset.certa,
    opcoes: [...e.querySelectorAll('[data-resposta]')].map((b) => b.dataset.resposta),
    retorno: e.querySelector('.retorno').textContent,
  }));

/* Answers a question: a choice's button, or the text typed in its field
 * and Enter. */
async function responde(pagina, resposta) {
  const campo = await pagina.$('.pergunta textarea');
  if (campo) {
    await campo.evaluate((c) => {
      c.value = '';
    });
    await campo.focus();
    // Shift+Enter starts a new line; Enter alone answers.
    const linhas = resposta.split('\n');
    for (let i = 0; i < linhas.length; i++) {
      if (i > 0) {
        await pagina.keyboard.down('Shift');
        await pagina.keyboard.press('Enter');
        await pagina.keyboard.up('Shift');
      }
      await campo.type(linhas[i]);
    }
    await pagina.keyboard.press('Enter');
  } else {
    await pagina.click(`.pergunta [data-resposta="${resposta}"]`);
  }
}

/* On the learner's own operation: answers every question before the one of
 * kind tipo with its first choice, then that one with resposta. */
async function respondeAte(pagina, tipo, resposta) {
  for (let i = 0; i < 6; i++) {
    await pagina.waitForSelector('.pergunta:not([data-certa])', { timeout: 10000 });
    const atual = await pergunta(pagina);
    if (atual.pergunta === tipo) {
      await responde(pagina, resposta);
      return { antes: atual, depois: await pergunta(pagina) };
    }
    await responde(pagina, atual.opcoes[0]);
    await pagina.click('#proxima');
  }
  throw new Error(`no ${tipo} question came`);
}

/* Opens a session, turns the questions on and makes one operation. */
async function propria(navegador, link, [campo, chave, botao]) {
  const pagina = await abre(navegador, link);
  await pagina.select('#velocidade', '64');
  await pagina.click('#pratica-minhas');
  await faz(pagina, campo, chave, botao);
  return pagina;
}

/* Each question on a tree written by hand: its right answer, two wrong
 * ones (one where only one exists), and what the explanation says. */
const CASOS = [
  {
    nome: 'where a key goes: below a leaf',
    link: 'i:20,10,30',
    op: ['chaves', '25', 'insere'],
    tipo: 'onde',
    antes: '20:1 10:0 30:0',
    certa: '30 esquerda',
    erradas: ['10 direita', 'duplicado'],
    explica:
      'A resposta certa: abaixo de 30, à esquerda. Comparações: 25 > 20, 25 < 30. Pendurado à esquerda de 30, como folha.',
  },
  {
    nome: 'where a key goes: the root of an empty tree',
    link: '',
    op: ['chaves', '5', 'insere'],
    tipo: 'onde',
    antes: '',
    certa: 'raiz',
    erradas: ['duplicado'],
    explica: 'A resposta certa: na raiz. Pendurado no lugar vazio da raiz.',
  },
  {
    nome: 'where a key goes: nowhere, a duplicate',
    link: 'i:20,10,30',
    op: ['chaves', '10', 'insere'],
    tipo: 'onde',
    antes: '20:1 10:0 30:0',
    certa: 'duplicado',
    erradas: ['10 esquerda', '30 direita'],
    explica: 'A resposta certa: em lugar nenhum: a chave já estava lá (Valor duplicado!!). Comparações: 10 < 20.',
  },
  {
    nome: 'whether a key is there: it is not',
    link: 'i:20,10,30',
    op: ['chaves', '40', 'remove'],
    tipo: 'existe',
    antes: '20:1 10:0 30:0',
    certa: 'nao',
    erradas: ['sim'],
    explica:
      'A resposta certa: não está (valor não existe!!). Comparações: 40 > 20, 40 > 30. A busca chegou a um lugar vazio',
  },
  {
    nome: 'whether a key is there: it is',
    link: 'i:20,10,30',
    op: ['chaves', '10', 'remove'],
    tipo: 'existe',
    antes: '20:1 10:0 30:0',
    certa: 'sim',
    erradas: ['nao'],
    explica: 'A resposta certa: sim, está. Comparações: 10 < 20, 10 = 10.',
  },
  {
    nome: 'the first unbalanced node: a left-right case',
    link: 'i:30,10',
    op: ['chaves', '20', 'insere'],
    tipo: 'desbalanceado',
    antes: '30:1 10:0',
    certa: '30',
    erradas: ['10', 'nenhum'],
    explica: 'A resposta certa: 30. A subárvore esquerda de 30 tem altura 1; a direita, -1 (vazia).',
  },
  {
    nome: 'the first unbalanced node: none',
    link: 'i:20,10,30',
    op: ['chaves', '25', 'insere'],
    tipo: 'desbalanceado',
    antes: '20:1 10:0 30:0',
    certa: 'nenhum',
    erradas: ['20', '30'],
    explica: 'A resposta certa: nenhum. Nenhum nó ficou desbalanceado',
  },
  // After a two-children removal the node that lost its key carries the
  // successor's: 7 moves up, the right side shrinks, and that node, now 7,
  // is two out.
  {
    nome: "the first unbalanced node, named by the successor's key",
    link: 'i:5,3,8,1,4,7,2',
    op: ['chaves', '5', 'remove'],
    tipo: 'desbalanceado',
    antes: '5:3 3:2 1:1 2:0 4:0 8:1 7:0',
    certa: '7',
    erradas: ['3', 'nenhum'],
    explica: 'A resposta certa: 7.',
  },
  {
    nome: 'the rotation lines: a left-right case',
    link: 'i:30,10',
    op: ['chaves', '20', 'insere'],
    tipo: 'rotacoes',
    antes: '30:1 10:0',
    certa: 'RotacaoRR: 10; RotacaoLL: 30',
    erradas: ['RotacaoLL: 10; RotacaoRR: 30', 'nenhuma'],
    explica:
      'caso LR, uma rotação dupla. 1ª rotação do caso LR (RR e depois LL): gira à esquerda o filho esquerdo 10; ' +
      'o neto sobe e o caso vira LL. O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoRR gira ' +
      'um nó à esquerda, RotacaoLL à direita; por isso o caso LR imprime RotacaoRR: 10 e depois RotacaoLL no nó ' +
      'desbalanceado. O módulo imprimiu: RotacaoRR: 10, depois RotacaoLL: 30.',
  },
  {
    nome: 'the rotation lines: a removal that turns at two levels',
    link: 'i:8,5,11,3,7,10,12,2,4,6,9,1',
    op: ['chaves', '12', 'remove'],
    tipo: 'rotacoes',
    antes: '8:4 5:3 3:2 2:1 1:0 4:0 7:1 6:0 11:2 10:1 9:0 12:0',
    certa: 'RotacaoLL: 11; RotacaoLL: 8',
    erradas: ['RotacaoRR: 11; RotacaoLL: 8', 'RotacaoLL: 11; RotacaoRR: 8'],
    explica: 'O módulo imprimiu: RotacaoLL: 11, depois RotacaoLL: 8.',
  },
  {
    nome: 'the rotation lines: a removal leaving equal heights',
    link: 'i:50,30,70,20,40',
    op: ['chaves', '70', 'remove'],
    tipo: 'rotacoes',
    antes: '50:2 30:1 20:0 40:0 70:0',
    certa: 'RotacaoLL: 50',
    erradas: ['RotacaoRR: 50', 'RotacaoLL: 30', 'nenhuma'],
    explica: 'As duas subárvores de 30, o filho do lado mais alto, têm a mesma altura (0)',
  },
  {
    nome: 'the key that moves up',
    link: 'i:20,10,30,25',
    op: ['chaves', '20', 'remove'],
    tipo: 'sobe',
    antes: '20:2 10:0 30:1 25:0',
    certa: '25',
    erradas: ['30', '10'],
    explica: 'A resposta certa: 25. 20 tem dois filhos: o sucessor é a menor chave à sua direita',
  },
];

describe('practice', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  for (const caso of CASOS) {
    it(`grades ${caso.nome}`, async () => {
      for (const resposta of [caso.certa, ...caso.erradas]) {
        const pagina = await propria(navegador, caso.link, caso.op);
        const { antes, depois } = await respondeAte(pagina, caso.tipo, resposta);
        assert.deepEqual(
          [antes.pergunta, antes.acao, antes.chave, antes.antes],
          [caso.tipo, caso.op[2] === 'insere' ? 'insere' : 'remove', caso.op[1], caso.antes],
        );
        assert.ok(
          antes.opcoes.includes(caso.certa) && caso.erradas.every((e) => antes.opcoes.includes(e)),
          antes.opcoes.join(),
        );
        const certa = resposta === caso.certa;
        assert.equal(depois.certa, certa ? 'sim' : 'nao', `answer ${resposta}`);
        assert.ok(depois.retorno.startsWith(certa ? 'Certo!' : 'Não.'), depois.retorno);
        // The explanation is told once: by the feedback, or by the step's
        // caption beside it.
        const legenda = await pagina.$eval('#explicacao-passo', (e) => e.textContent);
        for (const frase of caso.explica.split(/(?<=\.)\s+/)) {
          const vezes = [depois.retorno, legenda].filter((texto) => texto.includes(frase)).length;
          assert.equal(vezes, 1, `${frase}\n  in\n${depois.retorno}\n  and\n${legenda}`);
        }
        assert.equal(await pagina.$$eval('#proxima', (b) => b.length), 1);
        assert.deepEqual(pagina.erros, []);
        await pagina.close();
      }
    });
  }

  it('grades the tree typed afterwards in pre-order, and refuses a malformed one without grading it', async () => {
    // Set 42, level 1: the fourth question inserts 65 into the tree below;
    // it hangs left of 72, and 92 turns (LL): 72 rises with 65 and 92.
    const CERTA = 'No 62: 3\nNo 47: 2\nNo 1: 1\nNo 8: 0\nNo 51: 0\nNo 72: 1\nNo 65: 0\nNo 92: 0';
    const SEM_GIRO = '62 3 47 2 1 1 8 0 51 0 92 2 72 1 65 0';
    for (const [resposta, certa] of [
      [CERTA, 'sim'],
      [SEM_GIRO, 'nao'],
      ['62:3, 47:2, 1:1, 8:0, 51:0, 72:1, 65:0, 92:1', 'nao'],
    ]) {
      const pagina = await abre(navegador, 'pratica:42,1;respostas:79+esquerda|48|nenhuma'.replace('+', '%20'));
      const q = await pergunta(pagina);
      assert.deepEqual(
        [q.pergunta, q.acao, q.chave, q.antes],
        ['preordem', 'insere', '65', '62:3 47:2 1:1 8:0 51:0 92:1 72:0'],
      );
      if (certa === 'sim') {
        // Refused, neither graded nor kept in the link: what is missing is named.
        const link = await pagina.evaluate(() => location.hash);
        for (const [digitada, mensagem] of [
          ['62 3 47 x 1 1', "chave inválida 'x': não é um inteiro decimal"],
          ['62 1 47', "'47' não tem altura"],
          ['59 41 25', "'59' não tem altura"],
          ['62 2 47 1 1 -1', "'1' não tem altura"],
          ['', 'A resposta está vazia: escreva cada chave com a sua altura.'],
        ]) {
          await responde(pagina, digitada);
          assert.equal(await pagina.$eval('.pergunta .erro', (e) => e.textContent), mensagem, digitada);
          assert.equal((await pergunta(pagina)).certa, undefined);
          assert.equal(await pagina.evaluate(() => location.hash), link);
        }
      }
      await responde(pagina, resposta);
      const depois = await pergunta(pagina);
      assert.equal(depois.certa, certa);
      assert.ok(
        depois.retorno.includes(
          'A pré-ordem do módulo: No 62: 3, No 47: 2, No 1: 1, No 8: 0, No 51: 0, No 72: 1, No 65: 0, No 92: 0.',
        ),
      );
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    }
  });

  it('explains each rotation of a removal that turns at two levels, and keeps the choice marked', async () => {
    const pagina = await propria(navegador, 'i:8,5,11,3,7,10,12,2,4,6,9,1', ['chaves', '12', 'remove']);
    const { depois } = await respondeAte(pagina, 'rotacoes', 'RotacaoRR: 11; RotacaoLL: 8');
    assert.equal(depois.certa, 'nao');
    // Each level that turned, named by its line, with why its case.
    const onze = depois.retorno.indexOf('RotacaoLL: 11: No filho 10, do lado mais alto');
    const oito = depois.retorno.indexOf('RotacaoLL: 8: No filho 5, do lado mais alto');
    assert.ok(onze > 0 && oito > onze, depois.retorno);
    const marcadas = await pagina.$$eval('.pergunta [data-resposta]', (bs) =>
      bs.filter((b) => b.querySelector('.marca')).map((b) => `${b.dataset.resposta} =${b.textContent}`),
    );
    assert.deepEqual(marcadas.sort(), [
      'RotacaoLL: 11; RotacaoLL: 8 =RotacaoLL: 11; RotacaoLL: 8 (✓ a certa)',
      'RotacaoRR: 11; RotacaoLL: 8 =RotacaoRR: 11; RotacaoLL: 8 (a sua resposta)',
    ]);
    await pagina.close();
  });

  it('drops a question on an own action that undo took away, and asks about the next operation', async () => {
    const pagina = await propria(navegador, 'i:30,10', ['chaves', '20', 'insere']);
    await pagina.waitForSelector('.pergunta:not([data-certa])');
    await pagina.click('#desfaz');
    assert.equal(await pagina.$$eval('.pergunta', (q) => q.length), 0);
    await faz(pagina, 'chaves', '5', 'insere');
    await pagina.waitForSelector('.pergunta:not([data-certa])');
    // While the question waits, the action's number of steps is not said.
    assert.deepEqual([(await pergunta(pagina)).chave, await texto(pagina, 'posicao')], ['5', 'ação 3 de 3 · passo 1']);
    await pagina.close();
  });

  it('offers a retry, which never changes the first grade', async () => {
    const pagina = await propria(navegador, 'i:30,10', ['chaves', '20', 'insere']);
    await respondeAte(pagina, 'onde', '10 esquerda');
    await pagina.click('.pergunta .tentar');
    await responde(pagina, '10 direita');
    const depois = await pergunta(pagina);
    assert.equal(depois.certa, 'nao');
    assert.ok(depois.retorno.startsWith('Certo!'));
    await pagina.close();
  });

  /* The questions of a set, answered with their first choice. */
  async function questoes(pagina) {
    const vistas = [];
    for (let i = 0; i < 10; i++) {
      await pagina.waitForSelector('.pergunta');
      const q = await pergunta(pagina);
      vistas.push([q.pergunta, q.acao, q.chave, q.antes].join(' | '));
      await responde(pagina, q.opcoes[0] || '1 0');
      await pagina.click('#proxima');
    }
    await pagina.waitForSelector('#resumo');
    return vistas;
  }

  it(
    'gives the same set for the same seed: across a reload, in a second page, and typed by hand; another seed, another set',
    { timeout: 120000 },
    async () => {
      const primeira = await abre(navegador, 'pratica:42,2');
      const vistas = await questoes(primeira);
      const link = await primeira.evaluate(() => location.hash);
      assert.match(link, /^#pratica:42,2;respostas:([^|;]+\|){9}[^|;]+$/);
      await primeira.reload();
      await primeira.waitForFunction(() => document.body.dataset.pronta === 'sim');
      assert.equal(await primeira.$eval('#resumo', (r) => r.dataset.total), '10');
      const segunda = await abre(navegador, 'pratica:42,2');
      assert.deepEqual(await questoes(segunda), vistas);
      const digitada = await abre(navegador);
      await digitada.$eval('#pratica-semente', (e) => {
        e.value = '42';
      });
      await digitada.select('#pratica-nivel', '2');
      await digitada.click('#pratica-comeca');
      assert.deepEqual(await questoes(digitada), vistas);
      assert.equal(await digitada.evaluate(() => location.hash.split(';')[0]), '#pratica:42,2');
      const outra = await abre(navegador, 'pratica:43,2');
      assert.notDeepEqual(await questoes(outra), vistas);
      for (const p of [primeira, segunda, digitada, outra]) {
        assert.deepEqual(p.erros, []);
        await p.close();
      }
    },
  );

  it("makes every level's actions of that level's kind, by what the module printed", { timeout: 120000 }, async () => {
    for (const nivel of [1, 2, 3]) {
      // The answer key's page opens the set's session free to play.
      const pagina = await abre(navegador, `gabarito:7,${nivel}`);
      await pagina.click('#fim');
      // Each exercise starts on a new tree, whose drawing the clear prints.
      const exercicios = (await copiado(pagina, 'copia-transcricao')).split('(arvore vazia)\n').slice(1);
      assert.equal(exercicios.length, 10);
      const acoes = exercicios.map((e) => {
        const linhas = e.trimEnd().split('\n');
        const ultima = linhas
          .map((l, i) => (/^(Inserindo|Removendo): /.test(l) ? i : -1))
          .filter((i) => i >= 0)
          .pop();
        // The tree is built without turning anything.
        assert.equal(linhas.slice(0, ultima).filter((l) => l.startsWith('Rotacao')).length, 0);
        return linhas.slice(ultima);
      });
      for (const [cabeca, ...saida] of acoes) {
        if (nivel === 3) {
          assert.match(cabeca, /^Removendo: \d+$/);
        } else {
          assert.match(cabeca, /^Inserindo: \d+$/);
          assert.equal(saida.length, nivel, saida.join(' / '));
          if (nivel === 2) assert.notEqual(saida[0].slice(0, 10), saida[1].slice(0, 10));
        }
      }
      if (nivel === 3) {
        assert.ok(acoes.some(([, ...s]) => s.includes('valor não existe!!')));
        assert.ok(acoes.some(([, ...s]) => s.filter((l) => l.startsWith('Rotacao')).length >= 2));
      }
      await pagina.close();
    }
  });

  it("drops a question on the learner's own action when a set opens, and asks again once back", async () => {
    const pagina = await propria(navegador, 'i:20,10,30', ['chaves', '25', 'insere']);
    await pagina.waitForSelector('.pergunta[data-pergunta="onde"]');
    await pagina.type('#pratica-semente', '7');
    await pagina.click('#pratica-comeca');
    await pagina.waitForSelector('.pergunta[data-pergunta]:not([data-chave="25"])');
    await pagina.click('#pratica-sai');
    await pagina.waitForFunction(() => document.body.dataset.operacoes === 'sim');
    await faz(pagina, 'chaves', '5', 'insere');
    await pagina.waitForSelector('.pergunta[data-pergunta="onde"][data-chave="5"]');
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('refuses to grade an action whose replay does not follow the module, and says why', async () => {
    const pagina = await abre(navegador, 'i:30,10');
    await perdeRotacoes(pagina);
    await pagina.select('#velocidade', '64');
    await pagina.click('#pratica-minhas');
    await faz(pagina, 'chaves', '20', 'insere');
    await pagina.waitForSelector('.pergunta');
    const q = await pergunta(pagina);
    assert.equal(q.certa, undefined);
    assert.deepEqual(q.opcoes, []);
    assert.equal(
      await pagina.$eval('.pergunta .nao-corrige', (e) => e.textContent),
      'Esta pergunta não pode ser corrigida: a reprodução não confere com o módulo (o nó 30 ficou com fb(2), ' +
        'mas o módulo não girou nada ali). Nada foi contado.',
    );
    assert.equal(await pagina.$$eval('#proxima', (b) => b.length), 1);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it(
    'takes a whole set from the keyboard alone, then sums it up, copies and prints the summary',
    { timeout: 60000 },
    async () => {
      const pagina = await abre(navegador, 'pratica:5,1');
      for (let i = 0; i < 10; i++) {
        await pagina.waitForSelector('.pergunta:not([data-certa])');
        // The question opens with the focus on itself: Space and Enter
        // answer nothing until the learner moves to a choice.
        assert.equal(await pagina.evaluate(() => document.activeElement.className), 'pergunta', `question ${i}`);
        await pagina.keyboard.press(' ');
        await pagina.keyboard.press('Enter');
        assert.equal(await pagina.$('.pergunta[data-certa]'), null, `question ${i}`);
        // Tab to the first choice (Firefox stops first on a list of choices
        // long enough to scroll).
        for (let tab = 0; tab < 3; tab++) {
          await pagina.keyboard.press('Tab');
          if (await pagina.evaluate(() => /^(BUTTON|TEXTAREA)$/.test(document.activeElement.tagName))) break;
        }
        const foco = await pagina.evaluate(() => [
          document.activeElement.tagName,
          document.activeElement.closest('.pergunta') !== null,
        ]);
        assert.deepEqual(foco[1], true, `question ${i}: the focus is not in the question`);
        if (foco[0] === 'TEXTAREA') await pagina.keyboard.type('1 0');
        await pagina.keyboard.press('Enter');
        await pagina.waitForSelector('.pergunta[data-certa]');
        assert.equal(await pagina.evaluate(() => document.activeElement.id), 'proxima');
        await pagina.keyboard.press('Enter');
      }
      await pagina.waitForSelector('#resumo');
      const resumo = await pagina.$eval('#resumo', (r) => ({
        acertos: Number(r.dataset.acertos),
        total: r.dataset.total,
        linhas: r.querySelectorAll('tbody tr').length,
      }));
      assert.equal(resumo.total, '10');
      assert.equal(resumo.linhas, 10);
      assert.ok(resumo.acertos >= 0 && resumo.acertos <= 10);
      // A row's button goes to that question's step in the timeline.
      const passo = await pagina.$eval('#resumo tbody tr:nth-child(2) button', (b) => b.dataset.passo);
      await pagina.click('#resumo tbody tr:nth-child(2) button');
      const [acao, quadro] = passo.split(',');
      assert.match(await texto(pagina, 'posicao'), new RegExp(`^ação ${acao} de \\d+ · passo ${quadro} de \\d+$`));
      // The copy is plain text, a block a question.
      const resumoCopiado = await copiado(pagina, 'copia-resumo');
      assert.match(
        resumoCopiado,
        new RegExp(
          `^Resumo: ${resumo.acertos} de 10 perguntas certas\\nSérie 5, nível 1 · \\d+ de \\w+ de \\d{4}\\n` +
            'Vale a primeira resposta de cada pergunta; a de uma nova tentativa vem ao lado dela\\.\\n' +
            '1\\. inserir \\d+ \\[[\\d: ]*\\]: ',
        ),
      );
      assert.equal(resumoCopiado.split('\n   Sua resposta: ').length, 11);
      assert.equal(resumoCopiado.split('\n   Resposta certa: ').length, 11);
      // The print view holds the summary and nothing else of the page.
      await pagina.evaluate(() => {
        window.print = () => {
          window.impresso = true;
        };
      });
      await pagina.click('#imprime-resumo');
      assert.equal(await pagina.evaluate(() => window.impresso), true);
      await comoImpresso(pagina);
      const visiveis = await pagina.evaluate(() =>
        ['resumo', 'arvore', 'operacoes', 'reproducao', 'transcricao', 'copia-resumo'].map(
          (id) => `${id}:${document.getElementById(id).checkVisibility()}`,
        ),
      );
      assert.deepEqual(visiveis, [
        'resumo:true',
        'arvore:false',
        'operacoes:false',
        'reproducao:false',
        'transcricao:false',
        'copia-resumo:false',
      ]);
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    },
  );

  it('keeps the answers in the link, so a reload goes on from the next question', async () => {
    const pagina = await abre(navegador, 'pratica:42,1');
    await responde(pagina, '80 direita');
    await pagina.click('#proxima');
    await responde(pagina, 'nenhum');
    assert.equal(await pagina.evaluate(() => location.hash), '#pratica:42,1;respostas:80%20direita|nenhum');
    await pagina.reload();
    await pagina.waitForFunction(() => document.body.dataset.pronta === 'sim');
    assert.equal(await pagina.$eval('.pergunta h2', (h) => h.textContent), 'Exercício 3 de 10 · inserir 96');
    assert.equal((await pergunta(pagina)).certa, undefined);
    await pagina.close();
  });

  it('gives the teacher the answer key of a seed, the same right answers the summary shows', async () => {
    const aluno = await abre(navegador, 'pratica:42,3');
    for (let i = 0; i < 10; i++) {
      await aluno.waitForSelector('.pergunta');
      const q = await pergunta(aluno);
      await responde(aluno, q.opcoes[0] || '1 0');
      await aluno.click('#proxima');
    }
    const certasDoAluno = await aluno.$$eval('#resumo tbody tr', (trs) =>
      trs.map((tr) => [tr.cells[0].textContent, tr.cells[2].textContent]),
    );
    // The finished set offers the key's own link, which a teacher can also
    // write by hand.
    assert.equal(await aluno.$eval('#abre-gabarito', (a) => a.getAttribute('href')), '#gabarito:42,3');
    const professor = await abre(navegador, 'gabarito:42,3');
    assert.equal(await professor.$eval('#resumo h3', (h) => h.textContent), 'Gabarito da série 42, nível 3');
    const gabarito = await professor.$$eval('#resumo tbody tr', (trs) =>
      trs.map((tr) => [tr.cells[0].textContent, tr.cells[1].textContent]),
    );
    assert.deepEqual(gabarito, certasDoAluno);
    assert.equal(await professor.evaluate(() => location.hash), '#gabarito:42,3');
    await aluno.close();
    await professor.close();
  });

  for (const [nome, link, mensagem] of [
    [
      'an unknown level',
      'pratica:42,4',
      "prática inválida 'pratica:42,4': deve ser pratica:SEMENTE,NÍVEL, com nível 1, 2 ou 3",
    ],
    [
      'a seed out of range',
      'pratica:4294967296,1',
      "prática inválida 'pratica:4294967296,1': deve ser pratica:SEMENTE,NÍVEL, com nível 1, 2 ou 3",
    ],
    ['operations beside a set', 'pratica:42,1;i:5', 'um link de prática não leva operações'],
    ['answers without a set', 'respostas:sim', 'respostas sem a prática a que pertencem'],
    [
      'an answer that is no choice',
      'pratica:42,1;respostas:%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E',
      "resposta inválida '<img src=x onerror=alert(1)>'",
    ],
    [
      'more answers than questions',
      `pratica:42,1;respostas:${Array(11).fill('nenhum').join('|')}`,
      'mais respostas do que perguntas',
    ],
  ]) {
    it(`refuses a practice link with ${nome} whole`, async () => {
      const pagina = await abre(navegador, link);
      assert.equal(await texto(pagina, 'erro-link'), `Link recusado: ${mensagem}.`);
      assert.equal(await pagina.$$eval('.pergunta', (q) => q.length), 0);
      assert.equal(await pagina.$eval('#tempo', (t) => t.max), '0');
      assert.equal(await pagina.$$eval('img', (imgs) => imgs.length), 0);
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });
  }

  for (const link of ['pratica:7,1;respostas:zzz', `construir:7,1;feitas:${Array(11).fill('0').join('|')}`]) {
    it(`opens the free session when a set refuses its link (${link.slice(0, 24)}), and keeps what is done there`, async () => {
      const pagina = await abre(navegador, link);
      assert.match(await texto(pagina, 'erro-link'), /^Link recusado: /);
      await pagina.select('#velocidade', '64');
      await faz(pagina, 'chaves', '10 20 30', 'insere');
      await pagina.waitForFunction(() => location.hash === '#i:10,20,30');
      await pagina.reload();
      await pagina.waitForFunction(() => document.body.dataset.pronta === 'sim');
      assert.equal(await pagina.$eval('#tempo', (t) => t.max), '3');
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    });
  }
});
