/*
 * "Do it yourself", done as a learner would: tasks on trees written by hand
 * from the rules of AVL trees, their right moves in order leaving the
 * module's tree, each kind of wrong move refused with its reason; the
 * module's move shown; sets that are the same across reloads, done by
 * keyboard to their summary; a task whose replay does not follow the module;
 * bad links; the task and its tree on one screen.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, figura, perdeRotacoes } = require('./pagina.js');

/* The task on the page. */
const tarefa = (pagina) =>
  pagina.$eval('.tarefa', (e) => ({
    ...e.dataset,
    pede: e.querySelector('.enunciado').textContent,
    retorno: e.querySelector('.retorno').textContent,
  }));

/* Makes a move (a click on an empty place, a node or a button) and returns
 * what the task says then. */
async function lance(pagina, seletor) {
  await pagina.click(seletor);
  return tarefa(pagina);
}

const vaga = (v) => `[data-vaga="${v}"]`;
const no = (k) => `#arvore .no[data-chave="${k}"]`;

/* A page whose own next insertion or removal is a task: the tree of chaves,
 * then the action typed. */
async function minhaTarefa(navegador, chaves, campo, botao) {
  const pagina = await abre(navegador, `i:${chaves.join(',')}`);
  await pagina.select('#velocidade', '64');
  await pagina.click('#construir-minhas');
  await faz(pagina, 'chaves', campo, botao);
  await pagina.waitForSelector('.tarefa');
  return pagina;
}

describe('do it yourself', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(() => navegador.close());

  it('takes a left-right insertion move by move, refusing each wrong move with its reason', async () => {
    // 30 with 10 on its left; 20 goes right of 10, 30 is unbalanced, LR.
    const pagina = await minhaTarefa(navegador, [30, 10], '20', 'insere');
    const t = await tarefa(pagina);
    assert.deepEqual([t.acao, t.chave, t.antes, t.erros], ['insere', '20', '30:1 10:0', '0']);
    assert.deepEqual(await pagina.$$eval('[data-vaga]', (v) => v.map((e) => e.dataset.vaga)), [
      '10 esquerda',
      '10 direita',
      '30 direita',
    ]);
    const recusas = [
      [vaga('10 esquerda'), 'Não. 20 > 10: a chave desce à direita de 10.'],
      [vaga('30 direita'), 'Não. 20 < 30: a chave desce à esquerda de 30.'],
      ['[data-lance="duplicado"]', 'Não. A chave 20 não está na árvore: a busca termina num lugar vazio.'],
    ];
    for (const [seletor, motivo] of recusas) assert.equal((await lance(pagina, seletor)).retorno, motivo);
    assert.equal((await lance(pagina, vaga('10 direita'))).retorno, 'Certo.');
    // The leaf hangs where the module put it, the climb not begun: while the
    // node out of balance is asked, every node of the way back up is drawn
    // and named alike, its height not yet refreshed and no factor.
    assert.deepEqual(await pagina.$$eval('[data-vaga]', (v) => v.length), 0);
    assert.deepEqual(
      await pagina.$$eval('#arvore .no', (ns) =>
        ns
          .map((n) => [n.dataset.chave, n.dataset.velha || '', n.dataset.fb || '', /antiga/.test(n.ariaLabel || '')])
          .sort(),
      ),
      [
        ['10', 'sim', '', true],
        ['20', '', '0', false],
        ['30', 'sim', '', true],
      ],
    );
    // Nor does the timeline say how many steps the action has left.
    assert.match(await pagina.$eval('#posicao', (p) => p.textContent), /· passo 4$/);
    const depois = [
      // A rotation too soon: why not yet, then what is asked.
      [
        '[data-giro="LR"]',
        /^Não\. A chave já entrou \(ou saiu\): agora a volta procura o primeiro nó desbalanceado, antes de qualquer rotação\. Na volta para a raiz: escolha o primeiro nó desbalanceado \(fb 2, mais alto de qualquer lado: o fb não tem sinal\)/,
      ],
      [no(10), /^Não\. 10 está em equilíbrio: alturas -1 \(vazia\) e 0\.$/],
      ['[data-lance="equilibrada"]', /^Não\. Ainda há um nó desbalanceado no caminho de volta\.$/],
    ];
    for (const [seletor, motivo] of depois) assert.match((await lance(pagina, seletor)).retorno, motivo);
    assert.equal((await lance(pagina, no(30))).retorno, 'Certo.');
    assert.equal(
      (await lance(pagina, '[data-giro="LL"]')).retorno,
      'Não. O filho esquerdo (10) pende à direita: é o caso LR.',
    );
    assert.match((await lance(pagina, '[data-giro="RR"]')).retorno, /^Não\. O lado mais alto de 30 é o esquerdo/);
    assert.equal((await lance(pagina, '[data-giro="LR"]')).retorno, 'Certo.');
    const feita = await lance(pagina, '[data-lance="equilibrada"]');
    assert.deepEqual([feita.feita, feita.erros], ['sim', '8']);
    assert.match(await pagina.$eval('#posicao', (p) => p.textContent), /· passo \d+ de 10$/);
    // The module's tree after the action, heights as it stores them.
    assert.deepEqual((await figura(pagina)).nos, ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)']);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('takes a removal through its successor and two rotations, and says which key is not there', async () => {
    //            50                   30 goes: 40 moves up, then the node
    //        /        \               holding 40 turns (LL), and 50 (RR).
    //      30          70
    //     /  \       /    \
    //   20    40   60      80
    //   /         /  \    /  \
    // 10        55   65  75   90
    //                          \
    //                           95
    const fib = [50, 30, 70, 20, 40, 60, 80, 10, 55, 65, 75, 90, 95];
    const pagina = await minhaTarefa(navegador, fib, '30', 'remove');
    assert.equal((await lance(pagina, no(50))).retorno, 'Não. 30 < 50: a chave desce à esquerda de 50.');
    assert.equal((await lance(pagina, '[data-lance="inexistente"]')).retorno, 'Não. A chave 30 está na árvore.');
    assert.equal((await lance(pagina, no(30))).retorno, 'Certo.');
    assert.match((await tarefa(pagina)).pede, /^30 tem dois filhos/);
    assert.equal(
      (await lance(pagina, no(20))).retorno,
      'Não. O sucessor de 30 fica à direita dele: é a menor chave da subárvore direita.',
    );
    for (const seletor of [no(40), no(40), '[data-giro="LL"]', no(50), '[data-giro="RR"]']) {
      assert.equal((await lance(pagina, seletor)).retorno, 'Certo.', seletor);
    }
    const feita = await lance(pagina, '[data-lance="equilibrada"]');
    assert.deepEqual([feita.feita, feita.erros], ['sim', '3']);
    assert.deepEqual(
      (await figura(pagina)).nos.map((n) => n.split('@')[0]),
      ['10', '20', '40', '50', '55', '60', '65', '70', '75', '80', '90', '95'],
    );
    await pagina.close();

    const ausente = await minhaTarefa(navegador, [20, 10, 30], '25', 'remove');
    assert.equal(
      (await lance(ausente, no(30))).retorno,
      'Não. A chave 25 não está na árvore: a busca termina num lugar vazio.',
    );
    assert.equal((await lance(ausente, '[data-lance="inexistente"]')).feita, 'sim');
    await ausente.close();
  });

  it("shows the case of equal heights, and plays the module's move when asked, as a miss", async () => {
    // 10 goes; 20 leans right on 30, whose two subtrees are equally tall.
    const pagina = await minhaTarefa(navegador, [20, 10, 30, 25, 35], '10', 'remove');
    assert.equal((await lance(pagina, no(10))).retorno, 'Certo.');
    assert.equal((await lance(pagina, no(20))).retorno, 'Certo.');
    assert.equal(
      (await lance(pagina, '[data-giro="RL"]')).retorno,
      'Não. O filho direito (30) tem as duas subárvores com altura 0: basta uma rotação simples, o caso RR.',
    );
    const mostrado = await lance(pagina, '#mostra-lance');
    assert.deepEqual([mostrado.retorno, mostrado.erros], ['O lance do módulo: Rotação RR. Conta como erro.', '2']);
    assert.equal(await pagina.$eval('#titulo-passo', (e) => e.textContent), 'RotacaoRR: 20');
    await lance(pagina, '[data-lance="equilibrada"]');
    assert.equal((await tarefa(pagina)).feita, 'sim');
    await pagina.close();
  });

  it('gives the same set of tasks across reloads, done by keyboard to its summary', async () => {
    const pagina = await abre(navegador, 'construir:42,2', 1280, 720);
    await pagina.select('#velocidade', '64');
    const vistas = [];
    for (let i = 1; i <= 10; i++) {
      const t = await tarefa(pagina);
      assert.equal(t.tarefa, String(i));
      vistas.push([t.acao, t.chave, t.antes]);
      // The module's move by keyboard until the task is done, then on.
      while ((await tarefa(pagina)).feita !== 'sim') {
        await pagina.focus('#mostra-lance');
        await pagina.keyboard.press('Enter');
      }
      await pagina.focus('#proxima');
      await pagina.keyboard.press('Enter');
    }
    assert.deepEqual(
      vistas.map(([acao]) => acao),
      ['insere', 'remove', 'insere', 'remove', 'insere', 'remove', 'insere', 'remove', 'insere', 'remove'],
    );
    const resumo = await pagina.$eval('#resumo', (r) => ({ ...r.dataset, texto: undefined }));
    assert.equal(resumo.acertos, '0');
    assert.equal(resumo.total, '10');
    assert.equal(resumo.erros, resumo.lances);
    const link = await pagina.evaluate(() => location.hash);
    assert.match(link, /^#construir:42,2;feitas:\d+(\|\d+){9}$/);
    await pagina.close();

    // The same link, reloaded: the same tasks; its progress, the summary.
    const de_novo = await abre(navegador, 'construir:42,2', 1280, 720);
    const primeira = await tarefa(de_novo);
    assert.deepEqual([primeira.acao, primeira.chave, primeira.antes], vistas[0]);
    await de_novo.close();
    const feita = await abre(navegador, link.slice(1), 1280, 720);
    assert.equal(await feita.$eval('#resumo', (r) => r.dataset.erros), resumo.erros);
    await feita.close();
  });

  it('chooses empty places and nodes with Tab, the arrows and Enter', async () => {
    const pagina = await minhaTarefa(navegador, [30, 10], '20', 'insere');
    await pagina.$eval(vaga('10 esquerda'), (e) => e.focus());
    await pagina.keyboard.press('ArrowRight');
    assert.equal(await pagina.evaluate(() => document.activeElement.dataset.vaga), '10 direita');
    await pagina.keyboard.press('Enter');
    assert.equal((await tarefa(pagina)).retorno, 'Certo.');
    assert.match(await pagina.$eval('#anuncio', (e) => e.textContent), /^Certo\./);
    // The focus never falls to the page after a move: to the picture's
    // node when a node is asked; on the same button after a wrong move.
    const focado = () =>
      pagina.evaluate(() => {
        const e = document.activeElement;
        return e.classList.contains('no') ? 'no' : e.dataset.giro || e.tagName;
      });
    assert.equal(await focado(), 'no');
    await pagina.focus('[data-giro="LR"]');
    await pagina.keyboard.press('Enter');
    assert.match((await tarefa(pagina)).retorno, /^Não\./);
    assert.equal(await focado(), 'LR');
    // Into the picture, then node by node: 10, and → to 30.
    await pagina.$eval('#arvore', (e) => e.focus());
    await pagina.keyboard.press('Tab');
    for (let i = 0; i < 3 && (await pagina.evaluate(() => document.activeElement.dataset.chave)) !== '30'; i++) {
      await pagina.keyboard.press('ArrowRight');
    }
    await pagina.keyboard.press('Enter');
    assert.equal((await tarefa(pagina)).retorno, 'Certo.');
    await pagina.close();
  });

  it('takes a whole set by keyboard alone, the focus where each move is made, in a few presses a move', async () => {
    // The right moves, from the module's own run of the set in Node.
    const { modulo } = await import('./puros/apoio.mjs');
    await modulo();
    const { Sessao } = await import('../pagina/sessao.js');
    const { geraTarefas, tarefa: tarefaDoModulo } = await import('../pagina/construir/modelo.js');
    const { acaoDoExercicio, operacoesDe } = await import('../pagina/pratica/modelo.js');
    const exercicios = geraTarefas(5, 2);
    const sessao = new Sessao();
    await sessao.substitui(operacoesDe(exercicios), { parado: false, progresso: () => {} });
    const certos = exercicios.map((_, i) => tarefaDoModulo(sessao, acaoDoExercicio(sessao, i)).lances);

    const pagina = await abre(navegador, 'construir:5,2', 1280, 720);
    await pagina.select('#velocidade', '64');
    // What has the focus: a target, a node, a move button, "next", or else.
    const focado = () =>
      pagina.evaluate(() => {
        const e = document.activeElement;
        const ordem = (seletor, nome) => [...document.querySelectorAll(seletor)].map((x) => x.dataset[nome] || x.id);
        if (e.dataset.vaga) return { vaga: e.dataset.vaga, ordem: ordem('#arvore .vaga', 'vaga') };
        if (e.classList.contains('no')) return { chave: Number(e.dataset.chave) };
        if (e.closest('.lances')) {
          const botoes = [...e.closest('.lances').querySelectorAll('button')];
          return {
            botao: e.dataset.lance || e.dataset.giro || e.id,
            ordem: botoes.map((b) => b.dataset.lance || b.dataset.giro || b.id),
          };
        }
        return { outro: e.id || e.tagName };
      });
    let teclas = 0;
    const tecla = async (nome, shift = false) => {
      teclas++;
      if (shift) await pagina.keyboard.down('Shift');
      await pagina.keyboard.press(nome);
      if (shift) await pagina.keyboard.up('Shift');
    };
    // Presses keys (anda, told what has the focus) until chegou holds.
    const vaiAte = async (chegou, anda) => {
      for (let f = await focado(); !chegou(f); f = await focado()) {
        assert.ok(teclas < 1000, `lost at ${JSON.stringify(f)}`);
        await anda(f);
      }
    };
    // Along a row (targets, buttons) the shorter way round to nome.
    const pelaFila = (f, nome) => {
      const [de, ate, n] = [f.ordem.indexOf(f.vaga ?? f.botao), f.ordem.indexOf(nome), f.ordem.length];
      return tecla((ate - de + n) % n <= n / 2 ? 'ArrowRight' : 'ArrowLeft');
    };
    // Whether the node of key acima is an ancestor of the node of key de:
    // it lies higher, and every node between them in key order deeper.
    const ancestral = (acima, de) =>
      pagina.$$eval(
        '#arvore .nos .no:not(.saindo)',
        (nos, [acima, de]) => {
          const lugar = (k) => nos.find((n) => Number(n.dataset.chave) === k)?.dataset;
          const [a, d] = [lugar(acima), lugar(de)];
          if (a === undefined || d === undefined) return false;
          const [i, j] = [Number(a.ordem), Number(d.ordem)].sort((x, y) => x - y);
          if (Number(a.nivel) >= Number(d.nivel)) return false;
          return nos.every((n) => {
            const o = Number(n.dataset.ordem);
            return o <= i || o >= j || Number(n.dataset.nivel) > Number(a.nivel);
          });
        },
        [acima, de],
      );
    let lances = 0;
    for (const [i, moves] of certos.entries()) {
      for (const l of moves) {
        if (l.tipo === 'vaga') {
          await vaiAte(
            (f) => f.vaga === l.valor,
            (f) => pelaFila(f, l.valor),
          );
        } else if (l.tipo === 'no') {
          await vaiAte(
            (f) => f.chave === l.valor,
            async (f) => {
              assert.ok(f.chave !== undefined, `task ${i + 1}: a node is asked, the focus is on ${JSON.stringify(f)}`);
              // Up to an ancestor, else in key order.
              if (await ancestral(l.valor, f.chave)) return tecla('ArrowUp');
              return tecla(l.valor < f.chave ? 'ArrowLeft' : 'ArrowRight');
            },
          );
        } else {
          // From the picture back to the move buttons: one Tab stop.
          await vaiAte(
            (f) => f.botao !== undefined,
            () => tecla('Tab', true),
          );
          const nome = l.tipo === 'giro' ? l.valor : l.tipo;
          await vaiAte(
            (f) => f.botao === nome,
            (f) => pelaFila(f, nome),
          );
        }
        await tecla('Enter');
        if (process.env.AVL_TECLAS) console.log(`${l.tipo} ${l.valor} ${teclas}`);
        lances++;
        assert.equal((await tarefa(pagina)).retorno, 'Certo.', `task ${i + 1}, move ${JSON.stringify(l)}`);
      }
      assert.deepEqual(await focado(), { outro: 'proxima' });
      await tecla('Enter');
    }
    const resumo = await pagina.$eval('#resumo', (r) => ({ ...r.dataset }));
    assert.equal(resumo.acertos, String(certos.length));
    // About three presses a move, and one to go on after each task.
    console.log(`construir:5,2 by keyboard: ${teclas} presses for ${lances} moves in ${certos.length} tasks`);
    assert.ok(teclas <= 3 * lances + certos.length, `${teclas} presses for ${lances} moves`);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it("turns the learner's own actions into questions or tasks, never both", async () => {
    const pagina = await abre(navegador, 'i:30,10');
    await pagina.click('#pratica-minhas');
    await pagina.click('#construir-minhas');
    const ligados = () =>
      pagina.evaluate(() => ['pratica-minhas', 'construir-minhas'].map((id) => document.getElementById(id).checked));
    assert.deepEqual(await ligados(), [false, true]);
    await pagina.select('#velocidade', '64');
    await faz(pagina, 'chaves', '20', 'insere');
    await pagina.waitForSelector('.tarefa');
    assert.equal(await pagina.$('[data-pergunta]'), null);
    await pagina.click('#pratica-minhas');
    assert.deepEqual(await ligados(), [true, false]);
    assert.equal(await pagina.$('.tarefa'), null);
    await pagina.close();
  });

  it('says a task cannot be checked, and why, when the replay cannot follow the module', async () => {
    const pagina = await abre(navegador, 'i:30,10');
    await perdeRotacoes(pagina);
    await pagina.select('#velocidade', '64');
    await pagina.click('#construir-minhas');
    await faz(pagina, 'chaves', '20', 'insere');
    await pagina.waitForSelector('.tarefa');
    assert.match((await tarefa(pagina)).pede, /^Esta tarefa não pode ser conferida: o nó 30 ficou com fb\(2\)/);
    assert.equal(await pagina.$('[data-giro]'), null);
    await pagina.close();
  });

  it('refuses a malformed or hostile link to tasks whole, saying why', async () => {
    for (const [fragmento, erro] of [
      ['construir:1,9', /^Link recusado: tarefas inválidas 'construir:1,9'/],
      ['construir:1,1;feitas:0|<b>', /^Link recusado: progresso inválido 'feitas:0\|<b>'/],
      ['construir:1,1;feitas:' + '0|'.repeat(10) + '0', /^Link recusado: mais tarefas feitas do que a série tem\.$/],
      ['construir:1,1;i:5', /^Link recusado: um link de tarefas não leva operações nem prática\.$/],
    ]) {
      const pagina = await abre(navegador, fragmento);
      assert.match(await pagina.$eval('#erro-link', (e) => e.textContent), erro, fragmento);
      assert.equal(await pagina.$('.tarefa'), null, fragmento);
      await pagina.close();
    }
  });

  it('counts every tap on a phone, its tooltip inside the screen and the page no wider', async () => {
    const pagina = await abre(navegador, 'construir:5,2', 390, 844);
    await pagina.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true });
    await pagina.waitForSelector('.tarefa');
    const centro = (seletor) =>
      pagina.$eval(seletor, (e) => {
        const r = e.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      });
    // A node tapped (a wrong or a right move, either way judged), then a
    // rotation: each tap is a move told in the panel.
    const contagem = () =>
      pagina.$eval('.tarefa', (e) => `${e.dataset.erros} ${e.querySelector('.retorno').textContent}`);
    const antes = await contagem();
    await pagina.touchscreen.tap(...(await centro('#arvore .nos .no')));
    const depoisDoNo = await contagem();
    assert.notEqual(depoisDoNo, antes);
    const medida = await pagina.evaluate(() => {
      const dica = document.getElementById('dica-no');
      const r = dica.getBoundingClientRect();
      return { largura: document.documentElement.scrollWidth, dica: dica.hidden ? null : [r.left, r.right] };
    });
    assert.ok(medida.largura <= 390, `the page grew to ${medida.largura} px`);
    if (medida.dica !== null) assert.ok(medida.dica[0] >= 0 && medida.dica[1] <= 390, `tooltip at ${medida.dica}`);
    await pagina.touchscreen.tap(...(await centro('[data-giro="LR"]')));
    assert.notEqual(await contagem(), depoisDoNo);
    assert.deepEqual(pagina.erros, []);
    await pagina.close();
  });

  it('puts the task, its moves and the whole tree on one screen at 1280×720 and 390×844', async () => {
    for (const [largura, altura] of [
      [1280, 720],
      [390, 844],
    ]) {
      const pagina = await abre(navegador, 'construir:7,3', largura, altura);
      const fora = await pagina.evaluate(() => {
        const visivel = (e) => {
          const r = e.getBoundingClientRect();
          const x = Math.min(Math.max(r.left + r.width / 2, 0), innerWidth - 1);
          const y = Math.min(Math.max(r.top + r.height / 2, 0), innerHeight - 1);
          const topo = document.elementFromPoint(x, y);
          return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth && e.contains(topo);
        };
        const alvos = [
          ...document.querySelectorAll('.tarefa .enunciado, .tarefa [data-lance], .tarefa [data-giro], #mostra-lance'),
          ...document.querySelectorAll('#arvore .nos .no'),
        ];
        return alvos.filter((e) => !visivel(e)).map((e) => e.dataset.chave || e.dataset.giro || e.textContent);
      });
      assert.deepEqual(fora, [], `${largura}×${altura}`);
      if (largura < 700) {
        const pequenos = await pagina.$$eval('.tarefa button', (bs) =>
          bs.filter((b) => b.getBoundingClientRect().height < 40).map((b) => b.textContent),
        );
        assert.deepEqual(pequenos, []);
      }
      await pagina.close();
    }
  });
});
