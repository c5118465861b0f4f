/*
 * The paths a learner takes first: controls pressed while steps play, zoom
 * on a small tree, labels clear of edges, the text alternative of a step
 * inside a rotation, a link to one step, focus kept when a button turns
 * off, long work that shows its progress and stops, the legend and the
 * print view.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { abreNavegador, abre, faz, texto, figura, legenda, vaiAoPasso, copiado, comoImpresso } = require('./pagina.js');

const espera = (ms) => new Promise((r) => setTimeout(r, ms));

/* What the page holds, for comparing two moments. */
async function estado(pagina) {
  return {
    link: await pagina.evaluate(() => location.hash),
    posicao: await texto(pagina, 'posicao'),
    figura: await figura(pagina),
    refaz: await pagina.$eval('#refaz', (b) => b.disabled),
  };
}

/* The tree after 10, 20, 30, as the module leaves it. */
const TRES = ['10@0,1 H(0) fb(0)', '20@1,0 H(1) fb(0)', '30@2,1 H(0) fb(0)'];

/* Each control pressed while the insertion of 25 plays, and what must hold
 * afterwards, whatever the moment. */
const DURANTE = [
  {
    nome: 'undo',
    faz: (p) => p.click('#desfaz'),
    depois: { link: '#i:10,20,30', posicao: 'ação 3 de 3 · passo 9 de 9', nos: TRES, refaz: false },
  },
  {
    nome: 'clear',
    faz: (p) => p.click('#limpa'),
    depois: { link: '#i:10,20,30;i:25;l', posicao: 'ação 5 de 5 · passo 2 de 2', nos: [], refaz: true },
  },
  {
    nome: 'a new insertion',
    faz: (p) => faz(p, 'chaves', '5', 'insere'),
    depois: {
      link: '#i:10,20,30;i:25;i:5',
      posicao: 'ação 5 de 5 · passo 7 de 7',
      refaz: true,
      nos: ['5@0,2 H(0) fb(0)', '10@1,1 H(1) fb(1)', '20@2,0 H(2) fb(0)', '25@3,2 H(0) fb(0)', '30@4,1 H(1) fb(1)'],
    },
  },
  {
    nome: 'the timeline',
    faz: (p) => p.evaluate(() => moveTempo(1)),
    depois: {
      link: '#i:10,20,30;i:25',
      posicao: 'ação 1 de 4 · passo 3 de 3',
      nos: ['10@0,0 H(0) fb(0)'],
      refaz: true,
      // A reload opens at the end of the session.
      recarregada: ['10@0,1 H(0) fb(0)', '20@1,0 H(2) fb(1)', '25@2,2 H(0) fb(0)', '30@3,1 H(1) fb(1)'],
    },
  },
  {
    nome: 'a new link',
    faz: (p) =>
      p.evaluate(() => {
        location.hash = 'i:7,8';
      }),
    depois: {
      link: '#i:7,8',
      posicao: 'ação 2 de 2 · passo 5 de 5',
      nos: ['7@0,0 H(1) fb(1)', '8@1,1 H(0) fb(0)'],
      refaz: true,
    },
  },
];

describe('the faults a learner met', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  for (const caso of DURANTE) {
    it(`takes ${caso.nome} while the steps play, at any moment, with state, link and picture agreeing`, async () => {
      for (const momento of [30, 150, 400]) {
        const pagina = await abre(navegador, 'i:10,20,30');
        await pagina.select('#velocidade', '16');
        await faz(pagina, 'chaves', '25', 'insere');
        assert.equal(await texto(pagina, 'toca'), '❚❚ pausar');
        await espera(momento);
        await caso.faz(pagina);
        await pagina.waitForFunction(() => document.body.dataset.trabalhando === undefined);
        // Whatever the control started plays out.
        await pagina.waitForFunction(() => document.body.dataset.tocando === undefined, { timeout: 10000 });
        const agora = await estado(pagina);
        assert.deepEqual(pagina.erros, [], `at ${momento} ms`);
        assert.equal(agora.link, caso.depois.link, `at ${momento} ms`);
        if (caso.depois.posicao) assert.equal(agora.posicao, caso.depois.posicao, `at ${momento} ms`);
        if (caso.depois.nos) assert.deepEqual(agora.figura.nos, caso.depois.nos, `at ${momento} ms`);
        assert.equal(agora.refaz, caso.depois.refaz, `at ${momento} ms`);
        // The link is the session: reloading gives the same picture.
        await pagina.reload();
        await pagina.waitForFunction(() => document.body.dataset.pronta === 'sim');
        assert.equal(await pagina.evaluate(() => location.hash), caso.depois.link);
        const recarregada = caso.depois.recarregada || caso.depois.nos;
        if (recarregada) assert.deepEqual((await figura(pagina)).nos, recarregada);
        await pagina.close();
      }
    });
  }

  it('redoes while the steps play', async () => {
    const pagina = await abre(navegador, 'i:10,20,30;i:25');
    await pagina.click('#desfaz');
    await pagina.select('#velocidade', '16');
    await pagina.click('#refaz');
    await espera(100);
    await pagina.click('#desfaz');
    await pagina.click('#refaz');
    await espera(100);
    await pagina.click('#fim');
    assert.deepEqual(pagina.erros, []);
    assert.equal(await pagina.evaluate(() => location.hash), '#i:10,20,30;i:25');
    assert.equal(await texto(pagina, 'posicao'), 'ação 4 de 4 · passo 7 de 7');
    await pagina.close();
  });

  it('zooms in twice on a three-node tree and keeps the root inside the frame, then fits it again', async () => {
    const pagina = await abre(navegador, 'i:10,20,30');
    const raizNaMoldura = () =>
      pagina.evaluate(() => {
        const quadro = document.getElementById('arvore').getBoundingClientRect();
        const raiz = document.querySelector('#arvore .no[data-chave="20"]').getBoundingClientRect();
        return (
          raiz.left >= quadro.left &&
          raiz.right <= quadro.right &&
          raiz.top >= quadro.top &&
          raiz.bottom <= quadro.bottom
        );
      });
    // The circle's own size on screen, whatever its stroke (which some
    // browsers count in its box).
    const diametro = () => pagina.$eval('#arvore .no[data-chave="20"]', (c) => c.getBBox().width * c.getScreenCTM().a);
    const ajustado = await diametro();
    // The fit enlarges a small tree: the circles are drawn larger than their size.
    assert.ok(ajustado > 42 * 1.2, `a fitted three-node tree draws its nodes ${ajustado}px wide`);
    await pagina.click('#mais');
    await pagina.click('#mais');
    assert.ok(await raizNaMoldura());
    assert.ok((await diametro()) > 2 * ajustado);
    // The next steps keep their node in view.
    await faz(pagina, 'chaves', '5', 'insere');
    await pagina.click('#toca');
    for (let i = 0; i < 5; i++) {
      await pagina.click('#seguinte');
      const ok = await pagina.evaluate(() => {
        const quadro = document.getElementById('arvore').getBoundingClientRect();
        const foco = document.querySelector('#arvore .no.atual, #arvore .no.novo');
        if (!foco) return true;
        const r = foco.getBoundingClientRect();
        return r.left >= quadro.left && r.right <= quadro.right && r.top >= quadro.top && r.bottom <= quadro.bottom;
      });
      assert.ok(ok, `step ${i}: its node is outside the frame`);
    }
    await pagina.click('#ajusta');
    assert.ok(Math.abs((await diametro()) - ajustado) < 1);
    await pagina.close();
  });

  it('lays the labels where no edge crosses them, at a size that reads at the default fit', async () => {
    for (const [largura, altura] of [
      [1200, 900],
      [390, 844],
    ]) {
      const pagina = await abre(navegador, 'i:50,30,70,20,40,60,80,10,25,35,45,55,65,75,85,5', largura, altura);
      const { cruzados, menor } = await pagina.evaluate(() => {
        // Does the segment a-b meet the rectangle r (screen pixels)?
        const corta = (a, b, r) => {
          const dentro = (p) => p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
          if (dentro(a) || dentro(b)) return true;
          const lado = (p, q, s) => Math.sign((q.x - p.x) * (s.y - p.y) - (q.y - p.y) * (s.x - p.x));
          const cruza = (p, q, s, t) => lado(p, q, s) * lado(p, q, t) < 0 && lado(s, t, p) * lado(s, t, q) < 0;
          const cantos = [
            { x: r.left, y: r.top },
            { x: r.right, y: r.top },
            { x: r.right, y: r.bottom },
            { x: r.left, y: r.bottom },
          ];
          return cantos.some((c, i) => cruza(a, b, c, cantos[(i + 1) % 4]));
        };
        const svg = document.getElementById('arvore');
        const m = svg.getScreenCTM();
        const ponto = (x, y) => {
          const p = new DOMPoint(x, y).matrixTransform(m);
          return { x: p.x, y: p.y };
        };
        const rotulos = [...svg.querySelectorAll('.rotulo .info, .rotulo .lado')].filter((e) => e.textContent !== '');
        const cruzados = [];
        for (const l of svg.querySelectorAll('.arestas line')) {
          const [a, b] = [
            ponto(+l.getAttribute('x1'), +l.getAttribute('y1')),
            ponto(+l.getAttribute('x2'), +l.getAttribute('y2')),
          ];
          for (const r of rotulos) {
            if (corta(a, b, r.getBoundingClientRect()))
              cruzados.push(`${l.dataset.pai}-${l.dataset.filho} × ${r.textContent}`);
          }
        }
        const menor = Math.min(
          ...[...svg.querySelectorAll('.rotulo .info')].map((e) => e.getBoundingClientRect().height),
        );
        return { cruzados, menor };
      });
      assert.deepEqual(cruzados, [], `at ${largura}px`);
      // Two lines of at least about 9 px each.
      assert.ok(menor >= 19, `labels ${menor}px tall at ${largura}px`);
      await pagina.close();
    }
  });

  it('marks the taller side of every node, beside the factor the module prints unsigned', async () => {
    const pagina = await abre(navegador, 'i:30,10,20');
    await vaiAoPasso(pagina, 'RotacaoRR: 10');
    assert.equal((await legenda(pagina)).titulo, 'RotacaoRR: 10');
    const lados = await pagina.$$eval('#arvore .rotulo', (gs) =>
      gs.map((g) => `${g.dataset.id}:${g.querySelector('.lado').dataset.lado}`).sort(),
    );
    assert.deepEqual(lados, ['10:', '20:esquerda', '30:esquerda']);
    await pagina.close();
  });

  it('keeps the text alternative on the step on screen, inside a rotation, with the marked nodes named', async () => {
    const pagina = await abre(navegador, 'i:30,10,20');
    await vaiAoPasso(pagina, 'RotacaoRR: 10');
    // After the first turn of the left-right case: 20 has risen above 10,
    // and 30 still holds the height it stored before, its factor at 2.
    assert.equal(await texto(pagina, 'desenho-texto'), '30 H(1) fb(2)\n\\-- 20 H(1) fb(1)\n    \\-- 10 H(0) fb(0)\n');
    assert.deepEqual((await figura(pagina)).nos, ['10@0,2 H(0) fb(0)', '20@1,1 H(1) fb(1)', '30@2,0 H(1) fb(2)']);
    assert.equal(
      await texto(pagina, 'descricao-passo'),
      'RotacaoRR: 10. A chave 20 entrou do lado de dentro do filho 10, o da esquerda: caso LR, uma rotação dupla. ' +
        '1ª rotação do caso LR (RR e depois LL): gira à esquerda o filho esquerdo 10; o neto sobe e o caso vira LL. ' +
        'O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoRR gira um nó à esquerda, RotacaoLL ' +
        'à direita; por isso o caso LR imprime RotacaoRR: 10 e depois RotacaoLL no nó desbalanceado. ' +
        'Destacados: girou 10.',
    );
    assert.equal(await pagina.$eval('#arvore', (s) => s.getAttribute('aria-describedby')), 'descricao-passo');
    assert.equal(await texto(pagina, 'titulo-arvore'), 'A árvore AVL — RotacaoRR: 10');
    await pagina.close();
  });

  it('counts comparisons in the singular and the plural', async () => {
    const pagina = await abre(navegador, 'i:20,10;c:20;c:10;c:5');
    const explicacoes = await pagina.evaluate(() => {
      const vistas = [];
      for (const n of [3, 4, 5]) {
        moveTempo(n);
        vistas.push(document.getElementById('explicacao-passo').textContent);
      }
      return vistas;
    });
    assert.deepEqual(explicacoes, [
      'Encontrada depois de 1 comparação.',
      'Encontrada depois de 2 comparações.',
      'A busca chegou a um lugar vazio depois de 2 comparações.',
    ]);
    await pagina.close();
  });

  it('opens a link to one step on that step, and copies such a link', async () => {
    const pagina = await abre(navegador, 'i:30,10,20;passo:3,7');
    assert.equal(await texto(pagina, 'posicao'), 'ação 3 de 3 · passo 7 de 10');
    assert.equal((await legenda(pagina)).titulo, 'RotacaoRR: 10');
    // The address keeps the session; the step is in the copied link.
    assert.equal(await pagina.evaluate(() => location.hash), '#i:30,10,20');
    await pagina.click('#anterior');
    assert.match(await copiado(pagina, 'copia-passo'), /avl\.html#i:30,10,20;passo:3,6$/);
    await pagina.close();
    // A step the session lacks, past its last action or past the last step
    // of its action, is said so, and the page opens at its end.
    for (const item of ['passo:4,1', 'passo:1,4']) {
      const outra = await abre(navegador, `i:1;${item}`);
      assert.equal(
        await texto(outra, 'erro-link'),
        `Link recusado: '${item}' aponta para um passo que a sessão não tem.`,
      );
      assert.equal(await texto(outra, 'posicao'), 'ação 1 de 1 · passo 3 de 3');
      await outra.close();
    }
  });

  it('keeps the focus on a control when the focused one turns off', async () => {
    const pagina = await abre(navegador, 'i:1,2,3');
    await pagina.click('#inicio');
    await pagina.focus('#fim');
    await pagina.keyboard.press('Enter');
    const ativo = await pagina.evaluate(() => ({
      id: document.activeElement.id,
      desligado: document.activeElement.disabled,
    }));
    assert.notEqual(ativo.id, '');
    assert.equal(ativo.desligado, false);
    assert.ok(['anterior', 'inicio', 'toca', 'velocidade', 'desfaz'].includes(ativo.id), ativo.id);
    await pagina.close();
  });

  it(
    'shows the progress of long work, stays responsive, and stops it leaving nothing applied',
    { timeout: 120000 },
    async () => {
      const pagina = await navegador.newPage();
      pagina.erros = [];
      pagina.on('pageerror', (e) => pagina.erros.push(String(e)));
      await pagina.setViewport({ width: 1200, height: 900 });
      // The most a session takes: a hundred thousand random keys, which
      // open in a couple of seconds, so the stop is pressed the moment the
      // progress shows, by the page itself, as a task of its own: it is
      // taken only if the page hands the browser its turn while it works.
      await pagina.evaluateOnNewDocument(() => {
        new MutationObserver((_, observador) => {
          const progresso = document.getElementById('progresso-texto');
          if (progresso && progresso.textContent !== '') {
            window.progressoVisto = progresso.textContent;
            observador.disconnect();
            setTimeout(() => document.getElementById('para').click(), 0);
          }
        }).observe(document, { subtree: true, childList: true, characterData: true });
      });
      await pagina.goto(`file://${require('./pagina.js').PAGINA}#a:100000,7`);
      assert.match(
        await pagina.waitForFunction(() => window.progressoVisto, { timeout: 60000 }).then((h) => h.jsonValue()),
        /^Trabalhando: [\d.]+ de 100\.000 ações…$/,
      );
      await pagina.waitForFunction(() => document.body.dataset.pronta === 'sim', { timeout: 60000 });
      await pagina.waitForFunction(() => document.body.dataset.trabalhando === undefined);
      assert.equal(await texto(pagina, 'estado'), 'Parado: nada foi aplicado.');
      assert.equal(await pagina.$eval('#tempo', (t) => t.max), '0');
      assert.equal(await pagina.evaluate(() => location.hash), '');
      assert.deepEqual(pagina.erros, []);
      await pagina.close();
    },
  );

  it('puts a complete colour legend beside the picture', async () => {
    const pagina = await abre(navegador, 'i:1');
    const { itens, aoLado } = await pagina.evaluate(() => {
      const svg = document.getElementById('arvore').getBoundingClientRect();
      const cores = document.getElementById('cores').getBoundingClientRect();
      return {
        itens: [...document.querySelectorAll('#cores li')].map((li) => li.textContent.trim()),
        aoLado: cores.left >= svg.right && cores.top < svg.bottom && cores.bottom > svg.top,
      };
    });
    assert.deepEqual(itens, [
      'caminho das comparações',
      'nó do passo (a chamada deste nível)',
      'nó novo ou encontrado',
      'nó desbalanceado',
      'nó que acabou de girar',
      'sucessor e a chave que sobe',
      'nó antigo do sucessor, que sai',
      '◂▸lado mais alto (o fb não tem sinal)',
      'H*altura antiga: a subida ainda não a refez',
    ]);
    assert.ok(aoLado);
    await pagina.close();
  });

  it("tells each highlight by its outline, not by hue alone, in the picture and in the legend's marks", async () => {
    const pagina = await abre(navegador, 'i:1,2,3');
    const tracos = await pagina.$$eval('#cores .legenda-cores .cor circle', (cs) =>
      cs.map((c) => {
        const estilo = getComputedStyle(c);
        return [c.getAttribute('class'), `${estilo.strokeWidth} ${estilo.strokeDasharray}`];
      }),
    );
    const de = Object.fromEntries(tracos);
    const vistos = ['no atual', 'no novo', 'no sucessor', 'no desbalanceado', 'no girando'].map((k) => de[k]);
    assert.equal(new Set(vistos).size, 5, JSON.stringify(de));
    await pagina.close();
  });

  it('prints the picture, the caption and the transcript, without the controls', async () => {
    const pagina = await abre(navegador, 'i:1,2,3');
    await comoImpresso(pagina);
    const visivel = await pagina.evaluate(() =>
      Object.fromEntries(
        [
          'operacoes',
          'reproducao',
          'arvore',
          'legenda',
          'transcricao',
          'mais',
          'exporta',
          'pratica-minhas',
          'form-construir',
        ].map((id) => [id, document.getElementById(id).checkVisibility()]),
      ),
    );
    // Nor the headings of the forms to start a set.
    const titulos = await pagina.$$eval('#pratica > h2', (hs) => hs.filter((h) => h.checkVisibility()).length);
    assert.equal(titulos, 0);
    assert.deepEqual(visivel, {
      operacoes: false,
      reproducao: false,
      arvore: true,
      legenda: true,
      transcricao: true,
      mais: false,
      exporta: false,
      'pratica-minhas': false,
      'form-construir': false,
    });
    await pagina.close();
  });
});
