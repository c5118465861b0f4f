/*
 * The picture is always the module's tree. Random sessions of a few
 * thousand operations are checked at every state against the module's own
 * pre-order printout, asked through the page; the seeded random keys are
 * avl_shell's; and a replay that goes wrong is reported, not drawn.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const {
  abreNavegador,
  abre,
  cola,
  faz,
  figura,
  fim,
  legenda,
  copiado,
  texto,
  RAIZ,
  perdeRotacoes,
} = require('./pagina.js');

const AVL_SHELL = process.env.AVL_SHELL || path.join(RAIZ, 'build', 'avl_shell');

/* A session of n single-key operations from a small seeded generator, over
 * a narrow key range so that removals often hit and duplicates occur. */
function sessaoAleatoria(n, semente, faixa) {
  let x = semente;
  const proximo = () => {
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    return x >>> 8;
  };
  const ops = [];
  for (let i = 0; i < n; i++) {
    const chave = (proximo() % faixa) - Math.floor(faixa / 2);
    const sorteio = proximo() % 10;
    ops.push(sorteio < 6 ? `i:${chave}` : sorteio < 9 ? `r:${chave}` : `c:${chave}`);
  }
  return ops.join(';');
}

/* In the page: for every state of the session, the picture's tree written
 * as pre-order lines (parent before children, from the drawn edges and the
 * heights on the labels) next to the module's "Pré-ordem" answer. */
async function confereTodosOsEstados(pagina) {
  return pagina.evaluate(() => {
    const tempo = document.getElementById('tempo');
    const diferencas = [];
    for (let n = 0; n <= Number(tempo.max); n++) {
      moveTempo(n);
      const nos = new Map(
        [...document.querySelectorAll('#arvore .nos .no:not(.saindo)')].map((g) => [
          g.dataset.chave,
          { g, filhos: [] },
        ]),
      );
      const filhos = new Set();
      for (const l of document.querySelectorAll('#arvore .arestas line')) {
        nos.get(l.dataset.pai).filhos.push(l.dataset.filho);
        filhos.add(l.dataset.filho);
      }
      const linhas = [];
      const visita = (chave) => {
        const { g, filhos: fs } = nos.get(chave);
        linhas.push(`No ${chave}: ${/^H\((-?\d+)\)/.exec(textoDoNo(g))[1]}`);
        fs.sort((a, b) => Number(a) - Number(b)).forEach(visita);
      };
      [...nos.keys()].filter((k) => !filhos.has(k)).forEach(visita);
      document.getElementById('pre').click();
      const doModulo = document.getElementById('resposta').textContent;
      const daFigura = linhas.length ? `${linhas.join('\n')}\n` : '(arvore vazia)\n';
      if (daFigura !== doModulo || document.getElementById('legenda').classList.contains('aviso')) {
        diferencas.push({ n, daFigura, doModulo });
      }
    }
    return { estados: Number(tempo.max) + 1, diferencas: diferencas.slice(0, 3) };
  });
}

describe('the picture against the module', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  for (const [semente, faixa] of [
    [1, 40],
    [2, 400],
    [3, 12],
  ]) {
    it(
      `matches the module's pre-order after each of 1500 random operations (seed ${semente}, ${faixa} keys)`,
      { timeout: 240000 },
      async () => {
        const pagina = await abre(navegador, sessaoAleatoria(1500, semente, faixa));
        const { estados, diferencas } = await confereTodosOsEstados(pagina);
        assert.equal(estados, 1501);
        assert.deepEqual(diferencas, []);
        assert.deepEqual(pagina.erros, []);
        await pagina.close();
      },
    );
  }

  it('matches the module after each of a thousand random keys and a few removals', { timeout: 120000 }, async () => {
    const pagina = await abre(navegador, 'a:1000,12345;r:500,501,502,250,750');
    const { diferencas } = await confereTodosOsEstados(pagina);
    assert.deepEqual(diferencas, []);
    await pagina.close();
  });

  it('draws the same seeded keys as avl_shell', () => {
    assert.ok(fs.existsSync(AVL_SHELL), `${AVL_SHELL} is missing: build the native programs or set AVL_SHELL`);
  });

  for (const [quantidade, semente] of [
    ['25', '42'],
    ['1000', '4294967295'],
    ['7', '0'],
  ]) {
    it(
      `inserts avl_shell's keys for aleatorio ${quantidade} ${semente}`,
      { skip: !fs.existsSync(AVL_SHELL) },
      async () => {
        const doShell = execFileSync(AVL_SHELL, { input: `aleatorio ${quantidade} ${semente}\n`, encoding: 'latin1' })
          .split('\n')
          .filter((l) => /^(semente|Inserindo|Rotacao|Valor)/.test(l))
          .join('\n');
        const pagina = await abre(navegador);
        await cola(pagina, 'semente', semente);
        await faz(pagina, 'quantidade', quantidade, 'aleatorio');
        await fim(pagina);
        // The whole transcript, as copied (the page shows its last actions).
        assert.equal((await copiado(pagina, 'copia-transcricao')).trimEnd(), doShell);
        await pagina.close();
      },
    );
  }

  it('draws a batch larger than avl_shell takes from a range that fits it: 10,000 keys, about 10,000 nodes', async () => {
    const pagina = await abre(navegador, 'a:10000,42');
    await pagina.click('#info');
    const [, nos] = (await texto(pagina, 'resposta')).match(/nos: (\d+)/);
    assert.ok(Number(nos) > 9000, `${nos} nodes`);
    await pagina.close();
  });

  it("says so in plain words, and shows the module's tree, when the replay cannot follow the module", async () => {
    const pagina = await abre(navegador);
    // A fault on the way from the module to the replay: trace lines lost.
    await perdeRotacoes(pagina);
    await faz(pagina, 'chaves', '10 20 30', 'insere');
    await fim(pagina);
    const { titulo, explicacao } = await legenda(pagina);
    assert.equal(titulo, 'A reprodução não confere com o módulo');
    assert.equal(
      explicacao,
      'O nó 10 ficou com fb(2), mas o módulo não girou nada ali. O desenho mostra a árvore ' + 'que o módulo produziu.',
    );
    assert.deepEqual((await figura(pagina)).nos, ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)']);
    // Only that action is affected: the steps before it still replay.
    await pagina.click('#anterior');
    assert.equal((await legenda(pagina)).titulo, '20 inserido');
    await pagina.close();
  });

  it("checks a look-up's answer against the tree, both ways", async () => {
    for (const [chave, explicacao] of [
      [99, 'O módulo diz que 99 está na árvore.'],
      [10, 'O módulo diz que 10 não está na árvore.'],
    ]) {
      const pagina = await abre(navegador);
      await faz(pagina, 'chaves', '10 20', 'insere');
      await fim(pagina);
      // A fault between the module and the replay: this key's answer flipped.
      await pagina.evaluate((k) => {
        const { Arvore } = PaginaAVL.ModuloAVL;
        const consulta = Arvore.prototype.consulta;
        Arvore.prototype.consulta = function (c) {
          const r = consulta.call(this, c);
          return c === k ? 1 - r : r;
        };
      }, chave);
      await faz(pagina, 'chaves', String(chave), 'consulta');
      await fim(pagina);
      const vista = await legenda(pagina);
      assert.equal(vista.titulo, 'A reprodução não confere com o módulo');
      assert.ok(vista.explicacao.startsWith(explicacao), vista.explicacao);
      await pagina.close();
    }
  });
});
