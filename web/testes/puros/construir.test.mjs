/*
 * "Do it yourself" without a page: the moves of a task are the module's
 * decisions in order, every wrong move is refused with the reason the
 * module's run gives, and a set is the same for the same seed.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { Sessao } from '../../pagina/sessao.js';
import { chavesSemFator, geraTarefas, julga, lanceEmPalavras, tarefa, vagasDe } from '../../pagina/construir/modelo.js';
import { acaoDoExercicio, operacoesDe } from '../../pagina/pratica/modelo.js';
import { emOrdem } from '../../pagina/forma.js';
import { marcasPorNo, nomeDoNo } from '../../pagina/desenho/texto.js';
import { Textos } from '../../pagina/textos.js';
import { comModuloTrocado, modulo, semGiros } from './apoio.mjs';

before(modulo);

/* The task of the last action after the keys of arvore are inserted (with
 * quadros, the steps of the module's run of it). */
async function tarefaDe(arvore, acao) {
  const sessao = new Sessao();
  const ops = [{ tipo: 'insere', chaves: arvore }, acao];
  assert.equal(await sessao.substitui(ops, { parado: false, progresso: () => {} }), null);
  const i = sessao.total - 1;
  return { ...tarefa(sessao, i), quadros: sessao.repeticao(i, sessao.formaAntes(i)).quadros };
}

const lances = (t) => t.lances.map((l) => [l.tipo, l.valor]);

/* The depth of key chave in forma, the root's 0 (Infinity when absent). */
function profundidadeEm(forma, chave) {
  let d = 0;
  for (let n = forma; n !== null; n = chave < n.chave ? n.esq : n.dir, d++) if (n.chave === chave) return d;
  return Infinity;
}
const motivo = (t, k, tipo, valor = null) => {
  const r = julga(t, k, { tipo, valor });
  assert.equal(r.certo, false);
  return r.motivo;
};

describe('a task to do oneself', () => {
  it("asks the module's decisions in order, and takes them", async () => {
    const casos = [
      // A left-right insertion: under 10 to the right, 30 unbalanced, LR.
      [
        [30, 10],
        { tipo: 'insere', chaves: [20] },
        [
          ['vaga', '10 direita'],
          ['no', 30],
          ['giro', 'LR'],
          ['equilibrada', null],
        ],
      ],
      [[30, 10], { tipo: 'insere', chaves: [10] }, [['duplicado', null]]],
      [
        [],
        { tipo: 'insere', chaves: [5] },
        [
          ['vaga', 'raiz'],
          ['equilibrada', null],
        ],
      ],
      [[20, 10, 30], { tipo: 'remove', chaves: [25] }, [['inexistente', null]]],
      // 20 has two children: 25, the least key on its right, moves up.
      [
        [20, 10, 30, 5, 25],
        { tipo: 'remove', chaves: [20] },
        [
          ['no', 20],
          ['no', 25],
          ['equilibrada', null],
        ],
      ],
    ];
    for (const [arvore, acao, esperados] of casos) {
      const t = await tarefaDe(arvore, acao);
      assert.equal(t.erro, null);
      assert.deepEqual(lances(t), esperados, JSON.stringify(acao));
      t.lances.forEach((l, k) => assert.deepEqual(julga(t, k, l), { certo: true }));
    }
    // Each move is shown at the step that makes it, and its picture runs on
    // to the step before the next move's (the last one's to the end), but
    // while the node out of balance is asked it stops before the climb: the
    // place hung (3), the climb's level (4), 30 out of balance (5), the two
    // turns (6, 7), the climb's stop (8), the summary (9).
    const t = await tarefaDe([30, 10], { tipo: 'insere', chaves: [20] });
    assert.deepEqual(
      t.lances.map((l) => [l.passo, l.ate]),
      [
        [3, 3],
        [5, 5],
        [6, 7],
        [8, 9],
      ],
    );
    assert.equal(t.quadros.length, 10);
  });

  it("cannot be checked where the replay cannot follow the module's answer", async () => {
    const sessao = new Sessao();
    await comModuloTrocado({ insere: semGiros }, () => sessao.substitui([{ tipo: 'insere', chaves: [10, 20, 30] }]));
    const t = tarefa(sessao, 2);
    assert.deepEqual([t.erro.k, t.lances], ['divergencia.semRotacao', []]);
  });

  it('takes a removal through its successor and two rotations, and the equal-heights case', async () => {
    //            50
    //        /        \
    //      30          70
    //     /  \       /    \
    //   20    40   60      80
    //   /         /  \    /  \
    // 10        55   65  75   90
    //                          \
    //                           95
    const fib = [50, 30, 70, 20, 40, 60, 80, 10, 55, 65, 75, 90, 95];
    const t = await tarefaDe(fib, { tipo: 'remove', chaves: [50] });
    assert.deepEqual(lances(t).slice(0, 2), [
      ['no', 50],
      ['no', 55],
    ]);
    const duas = await tarefaDe(fib, { tipo: 'remove', chaves: [40] });
    assert.deepEqual(lances(duas), [
      ['no', 40],
      ['no', 30],
      ['giro', 'LL'],
      ['no', 50],
      ['giro', 'RR'],
      ['equilibrada', null],
    ]);
    // 10 goes; 20 leans right on 30, whose subtrees are equally tall.
    const iguais = await tarefaDe([20, 10, 30, 25, 35], { tipo: 'remove', chaves: [10] });
    assert.deepEqual(lances(iguais), [
      ['no', 10],
      ['no', 20],
      ['giro', 'RR'],
      ['equilibrada', null],
    ]);
    // A node in balance, told by its heights, not by their sum.
    assert.equal(motivo(duas, 1, 'no', 70).k, 'construir.motivo.equilibrio');
    assert.deepEqual(motivo(iguais, 2, 'giro', 'RL'), {
      k: 'construir.motivo.iguais',
      p: { lado: 'direita', filho: 30, altura: 0, caso: 'RR' },
    });
  });

  it("says each of the module's moves in words, as the learner would have made it", async () => {
    const fib = [50, 30, 70, 20, 40, 60, 80, 10, 55, 65, 75, 90, 95];
    const emPalavras = (t) => t.lances.map((l) => Textos.valor(lanceEmPalavras(l, t)));
    assert.deepEqual(emPalavras(await tarefaDe(fib, { tipo: 'remove', chaves: [40] })), [
      '40 sai',
      '30 é o primeiro nó desbalanceado',
      'Rotação LL',
      '50 é o primeiro nó desbalanceado',
      'Rotação RR',
      'Nenhum nó desbalanceado',
    ]);
    assert.deepEqual(emPalavras(await tarefaDe(fib, { tipo: 'remove', chaves: [50] })).slice(0, 2), [
      '50 sai',
      '55 sobe para o lugar de 50',
    ]);
    assert.deepEqual(emPalavras(await tarefaDe([61], { tipo: 'insere', chaves: [78] }))[0], '78 entra à direita de 61');
    assert.deepEqual(
      emPalavras(await tarefaDe([], { tipo: 'insere', chaves: [5] }))[0],
      '5 entra como a raiz da árvore vazia',
    );
    assert.deepEqual(emPalavras(await tarefaDe([5], { tipo: 'insere', chaves: [5] })), ['A chave já está na árvore']);
    assert.deepEqual(emPalavras(await tarefaDe([5], { tipo: 'remove', chaves: [7] })), ['A chave não está na árvore']);
  });

  it("refuses each kind of wrong move with the reason from the module's run", async () => {
    const t = await tarefaDe([30, 10], { tipo: 'insere', chaves: [20] });
    // The wrong side, at the node where the walk goes the other way.
    assert.deepEqual(motivo(t, 0, 'vaga', '10 esquerda'), {
      k: 'construir.motivo.desce',
      p: { comparacao: '20 > 10', lado: 'direita', no: 10 },
    });
    assert.deepEqual(motivo(t, 0, 'vaga', '30 direita').p.comparacao, '20 < 30');
    assert.equal(motivo(t, 0, 'duplicado').k, 'construir.motivo.naoEsta');
    // A move of another point: why it does not fit yet, and what is asked
    // (a rotation before the unbalanced node; a node before the place).
    const foraDeHora = (m) => [m.k, m.p.porque.k, m.p.pede.k];
    assert.deepEqual(foraDeHora(motivo(t, 1, 'giro', 'LR')), [
      'construir.motivo.agora',
      'construir.agora.balanco',
      'construir.pede.desbalanceado',
    ]);
    assert.deepEqual(foraDeHora(motivo(t, 0, 'no', 30)), [
      'construir.motivo.agora',
      'construir.agora.onde',
      'construir.pede.onde',
    ]);
    assert.deepEqual(foraDeHora(motivo(t, 2, 'no', 20)).slice(1), ['construir.agora.giro', 'construir.pede.giro']);
    // A balanced node named unbalanced, with its heights as stored then.
    assert.deepEqual(motivo(t, 1, 'no', 10), { k: 'construir.motivo.equilibrio', p: { chave: 10, e: -1, d: 0 } });
    assert.equal(motivo(t, 1, 'equilibrada').k, 'construir.motivo.aindaHa');
    // LL for a left-right case; RR for a case on the left.
    assert.deepEqual(motivo(t, 2, 'giro', 'LL'), {
      k: 'construir.motivo.pende',
      p: { lado: 'esquerda', filho: 10, pende: 'direita', caso: 'LR' },
    });
    assert.equal(motivo(t, 2, 'giro', 'RR').k, 'construir.motivo.ladoAlto');
    assert.equal(motivo(t, 3, 'no', 20).k, 'construir.motivo.equilibrio');
    // On the right: RR for a right-left case; LR for a case that leans outside.
    const rl = await tarefaDe([10, 30], { tipo: 'insere', chaves: [20] });
    assert.deepEqual(motivo(rl, 2, 'giro', 'RR'), {
      k: 'construir.motivo.pende',
      p: { lado: 'direita', filho: 30, pende: 'esquerda', caso: 'RL' },
    });
    const ll = await tarefaDe([30, 20], { tipo: 'insere', chaves: [10] });
    assert.deepEqual(motivo(ll, 2, 'giro', 'LR'), {
      k: 'construir.motivo.pende',
      p: { lado: 'esquerda', filho: 20, pende: 'esquerda', caso: 'LL' },
    });

    const r = await tarefaDe([20, 10, 30, 5, 25], { tipo: 'remove', chaves: [30] });
    assert.equal(motivo(r, 0, 'inexistente').k, 'construir.motivo.jaEsta');
    assert.deepEqual(motivo(r, 0, 'no', 10).p.comparacao, '30 > 20');
    assert.equal(motivo(r, 0, 'no', 25).k, 'construir.motivo.achou');
    // Where the walk first leaves the way to the node chosen, deeper down.
    assert.equal(
      motivo(await tarefaDe([20, 10, 30, 5, 25], { tipo: 'remove', chaves: [5] }), 0, 'no', 10).p.comparacao,
      '5 < 10',
    );
    assert.deepEqual(foraDeHora(motivo(r, 0, 'vaga', '5 esquerda')).slice(1), [
      'construir.agora.sai',
      'construir.pede.sai',
    ]);
    // A key already there, or not there: the walk ends at its node, or at
    // an empty place; a node named unbalanced that the tree does not hold.
    const duplicada = await tarefaDe([10, 20], { tipo: 'insere', chaves: [10] });
    assert.deepEqual(lances(duplicada), [['duplicado', null]]);
    assert.deepEqual(motivo(duplicada, 0, 'vaga', '20 esquerda'), { k: 'construir.motivo.jaEsta', p: { chave: 10 } });
    assert.deepEqual(foraDeHora(motivo(duplicada, 0, 'giro', 'LL')).slice(1), [
      'construir.agora.onde',
      'construir.pede.onde',
    ]);
    const ausente = await tarefaDe([10, 20], { tipo: 'remove', chaves: [15] });
    assert.deepEqual(lances(ausente), [['inexistente', null]]);
    assert.deepEqual(motivo(ausente, 0, 'no', 20), { k: 'construir.motivo.naoEsta', p: { chave: 15 } });
    assert.deepEqual(motivo(ausente, 0, 'giro', 'LL').p.pede, { k: 'construir.pede.sai', p: { chave: 15 } });
    assert.deepEqual(motivo(t, 1, 'no', 99), { k: 'construir.motivo.semNo', p: { chave: 99 } });
    assert.deepEqual(vagasDe(null), ['raiz']);
    const s = await tarefaDe([20, 10, 30, 5, 25], { tipo: 'remove', chaves: [20] });
    assert.equal(motivo(s, 1, 'no', 5).k, 'construir.motivo.sucessorDireita');
    assert.deepEqual(motivo(s, 1, 'no', 30), { k: 'construir.motivo.sucessorMenor', p: { chave: 20, escolhida: 30 } });
    assert.deepEqual(foraDeHora(motivo(s, 1, 'giro', 'LL')).slice(1), [
      'construir.agora.sucessor',
      'construir.pede.sucessor',
    ]);
    // The node that goes is found at the root: the successor's walk below
    // is no reason.
    assert.equal(motivo(s, 0, 'no', 30).k, 'construir.motivo.achou');
  });

  it('hides, while a move is asked, the factor of every level the way back up has not reached', async () => {
    // Insert 5: it hangs under 10, 10 grows, 20 is the first out of balance
    // (LL), and the climb stops there. What each move's picture hides: while
    // the node out of balance is asked, every level above the new leaf
    // alike, the climb not begun; while its rotation is asked, those above
    // it; then, after the turn, those above again.
    const casos = [
      [[50, 30, 70, 20, 40, 80, 10], { tipo: 'insere', chaves: [5] }, [[], [10, 20, 30, 50], [30, 50], [30, 50]]],
      // Remove 80: 70 is left with no right child, 50 out of balance (LR
      // on its left child 20's taller right), the climb reaching the root;
      // 80's own level is still in progress, its node gone.
      [[50, 20, 70, 10, 30, 80, 25], { tipo: 'remove', chaves: [80] }, [[], [50, 70, 80], [], []]],
    ];
    for (const [arvore, acao, esperadas] of casos) {
      const t = await tarefaDe(arvore, acao);
      // The picture of move k is the step after move k - 1 (the start for the first).
      const vistas = t.lances.map((_, k) => (k === 0 ? t.inicio : t.lances[k - 1].ate));
      assert.deepEqual(
        vistas.map((j) => [...chavesSemFator(t.quadros, j)].sort((a, b) => a - b)),
        esperadas,
        JSON.stringify(acao),
      );
    }
  });

  it('singles out no node while it asks which one is out of balance, in what it draws, names or says', async () => {
    // Over every such move of several sets: the nodes marked (no factor,
    // the height not yet refreshed) are all marked alike, highlights and
    // all, and they are the way back up from where the climb goes on,
    // whatever the answer: the whole way for the first, the levels above
    // the last turn after it. (A highlight off that way is the learner's
    // own move: the new leaf, the child that moved up.)
    Textos.define('pt');
    let perguntas = 0;
    for (const [semente, nivel] of [
      [5, 1],
      [7, 1],
      [5, 2],
      [11, 2],
      [5, 3],
      [13, 3],
    ]) {
      const exercicios = geraTarefas(semente, nivel);
      const sessao = new Sessao();
      await sessao.substitui(operacoesDe(exercicios), { parado: false, progresso: () => {} });
      for (let e = 0; e < exercicios.length; e++) {
        const t = tarefa(sessao, acaoDoExercicio(sessao, e));
        const { quadros, fatos } = t.repeticao;
        t.lances.forEach((lance, k) => {
          if (lance.tipo !== 'equilibrada' && lance.papel !== 'desbalanceado') return;
          perguntas++;
          const j = t.lances[k - 1].ate;
          const { forma, destaque } = quadros[j];
          const semFator = chavesSemFator(quadros, j);
          const marcas = marcasPorNo(destaque);
          // The nodes that can be the answer: any but the key the task puts
          // in (the learner's own move, marked new), above the last turn
          // (below it, the node that turned is marked so).
          const anterior = t.lances[k - 1].reparo;
          const acima = anterior ? profundidadeEm(quadros[anterior.passo].forma, anterior.no) : Infinity;
          const nos = emOrdem(forma).filter(
            (n) => !n.fantasma && n.chave !== t.chave && profundidadeEm(forma, n.chave) < acima,
          );
          const sinal = (n) => {
            const nome = Textos.valor(nomeDoNo(forma, n.id, destaque, semFator));
            return JSON.stringify([/antiga/.test(nome), /fb|fator/.test(nome), marcas.get(n.id) || []]);
          };
          const marcados = nos.filter((n) => semFator.has(n.chave));
          const onde = `level ${nivel}, seed ${semente}, task ${e}, move ${k}`;
          // Alike: one mark for all of them, the highlights of the step
          // included; the answer among them.
          assert.equal(new Set(marcados.map(sinal)).size <= 1, true, onde);
          if (lance.tipo === 'no')
            assert.ok(
              marcados.some((n) => n.chave === lance.valor),
              onde,
            );
          // The way back up: every node the walk down compared, still in the
          // tree, above the last level that turned.
          const caminho = new Set(fatos.comparacoes.map((c) => c.no));
          const esperados = nos.filter((n) => caminho.has(n.chave));
          assert.deepEqual(
            marcados.map((n) => n.chave),
            esperados.map((n) => n.chave),
            onde,
          );
        });
      }
    }
    assert.ok(perguntas >= 60, `${perguntas} moves asked a node`);
  });

  it("takes exactly the module's move at each point of a set's tasks, and words a reason for every other", async () => {
    for (const nivel of [1, 2, 3]) {
      const exercicios = geraTarefas(7, nivel).slice(0, 4);
      const sessao = new Sessao();
      await sessao.substitui(operacoesDe(exercicios), { parado: false, progresso: () => {} });
      for (let e = 0; e < exercicios.length; e++) {
        const t = tarefa(sessao, acaoDoExercicio(sessao, e));
        t.lances.forEach((esperado, k) => {
          const mostrada = t.repeticao.quadros[k === 0 ? t.inicio : t.lances[k - 1].ate].forma;
          const lances = [
            ...vagasDe(t.formaAntes).map((valor) => ({ tipo: 'vaga', valor })),
            ...['duplicado', 'inexistente', 'equilibrada'].map((tipo) => ({ tipo, valor: null })),
            ...['LL', 'RR', 'LR', 'RL'].map((valor) => ({ tipo: 'giro', valor })),
            ...emOrdem(mostrada)
              .filter((n) => !n.fantasma)
              .map((n) => ({ tipo: 'no', valor: n.chave })),
          ];
          const certos = lances.filter((l) => julga(t, k, l).certo);
          assert.deepEqual(
            certos,
            [{ tipo: esperado.tipo, valor: esperado.valor }],
            `level ${nivel}, task ${e}, move ${k}`,
          );
          for (const l of lances.filter((x) => !julga(t, k, x).certo)) {
            for (const idioma of ['pt', 'en']) {
              Textos.define(idioma);
              const texto = Textos.valor(julga(t, k, l).motivo);
              assert.ok(texto.length > 0 && !/undefined|NaN|\[object/.test(texto), `${JSON.stringify(l)}: ${texto}`);
            }
          }
        });
      }
    }
    Textos.define('pt');
  });

  it('offers every empty place of the tree, in key order', async () => {
    const t = await tarefaDe([30, 10], { tipo: 'insere', chaves: [20] });
    assert.deepEqual(vagasDe(t.formaAntes), ['10 esquerda', '10 direita', '30 direita']);
    const cheia = await tarefaDe([20, 10, 30], { tipo: 'insere', chaves: [5] });
    assert.deepEqual(vagasDe(cheia.formaAntes), ['10 esquerda', '10 direita', '30 esquerda', '30 direita']);
  });

  it("makes each task of a set the kind its place needs, as the module's run shows", async () => {
    // What the run of an action shows: the need each place names.
    const mostra = (sessao, i) => {
      const { fatos } = sessao.repeticao(i, sessao.formaAntes(i));
      const linhas = (sessao.registro(i).saida.match(/^Rotacao/gm) || []).length;
      const feita = sessao.registro(i).resultado === 1;
      const doisFilhos = fatos.sobe !== null;
      return {
        simples: feita && linhas === 1,
        dupla: feita && linhas === 2,
        umFilhoGira: feita && !doisFilhos && linhas > 0,
        doisFilhos: feita && doisFilhos,
        doisFilhosGira: feita && doisFilhos && linhas > 0,
        iguais: feita && fatos.reparos.some((r) => r.iguais),
        varias: feita && fatos.reparos.length >= 2,
        duplaNaRemocao: feita && fatos.reparos.some((r) => r.linhas.length === 2),
      };
    };
    const precisas = {
      1: Array(10).fill('simples'),
      2: Array.from({ length: 10 }, (_, i) => (i % 2 === 0 ? 'dupla' : 'umFilhoGira')),
      3: [
        'doisFilhos',
        'iguais',
        'varias',
        'doisFilhosGira',
        'duplaNaRemocao',
        'iguais',
        'varias',
        'doisFilhosGira',
        'doisFilhos',
        'varias',
      ],
    };
    for (const semente of [7, 42]) {
      for (const nivel of [1, 2, 3]) {
        const exercicios = geraTarefas(semente, nivel);
        const sessao = new Sessao();
        await sessao.substitui(operacoesDe(exercicios), { parado: false, progresso: () => {} });
        const vistas = exercicios.map((_, i) => mostra(sessao, acaoDoExercicio(sessao, i))[precisas[nivel][i]]);
        assert.deepEqual(vistas, Array(10).fill(true), `seed ${semente}, level ${nivel}`);
      }
    }
  });

  it('comes in sets that are the same for the same seed, of the kinds each level asks', async () => {
    assert.deepEqual(geraTarefas(42, 2), geraTarefas(42, 2));
    assert.notDeepEqual(geraTarefas(42, 1), geraTarefas(43, 1));
    assert.deepEqual(
      geraTarefas(42, 2).map((e) => e.acaoTipo),
      ['insere', 'remove', 'insere', 'remove', 'insere', 'remove', 'insere', 'remove', 'insere', 'remove'],
    );
    assert.ok(geraTarefas(42, 3).every((e) => e.acaoTipo === 'remove'));
  });
});
