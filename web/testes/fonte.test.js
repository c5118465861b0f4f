/*
 * The module's source beside each step: the panel holds src/biblioteca/ArvoreAVL.cpp
 * byte for byte; each step lights the lines that did it, named here by
 * their function and their text, as the file has them; the call-stack strip
 * follows the recursion down and back up; and a copy of the module whose
 * text lacks a place the page needs does not build.
 */
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { abreNavegador, abre, RAIZ } = require('./pagina.js');

const FONTE = fs.readFileSync(path.join(RAIZ, 'src', 'biblioteca', 'ArvoreAVL.cpp'), 'utf8');
const LINHAS = FONTE.split('\n');

/* The function a line of the file lies in: the last signature above it. */
function funcaoDe(numero) {
  for (let i = numero - 1; i >= 0; i--) {
    const m = /^[A-Za-z][\w <>*&:,]*?\b(\w+)\(.*\) \{$/.exec(LINHAS[i]);
    if (m) return m[1];
    if (i < numero - 1 && LINHAS[i] === '}') return null;
  }
  return null;
}

/* Every step of the session's last action: its title, the lit lines as
 * "function: text" and the frames of the strip as "function(key)". */
async function passos(pagina) {
  const vistos = await pagina.evaluate(() =>
    passosDaUltima(() => ({
      titulo: document.getElementById('titulo-passo').textContent,
      acesas: [...document.querySelectorAll('#fonte-codigo [data-acesa]')].map((l) => Number(l.dataset.linha)),
      pilha: [...document.querySelectorAll('#pilha li')].map((li) => `${li.dataset.funcao}(${li.dataset.chave})`),
      textos: [...document.querySelectorAll('#pilha li')].map((li) => li.textContent),
      rotulo: document.getElementById('pilha-rotulo').checkVisibility()
        ? document.getElementById('pilha-rotulo').textContent
        : '',
      lugar: document.getElementById('fonte-lugar').textContent,
    })),
  );
  return vistos.map((p) => ({ ...p, linhas: p.acesas.map((n) => `${funcaoDe(n)}: ${LINHAS[n - 1].trim()}`) }));
}

/* The lines of a whole function, as "function: text". */
function inteira(nome) {
  const inicio = LINHAS.findIndex((l) => new RegExp(`^[A-Za-z].*\\b${nome}\\(.*\\) \\{$`).test(l));
  const fim = LINHAS.findIndex((l, i) => i > inicio && l === '}');
  return LINHAS.slice(inicio, fim + 1).map((l) => `${nome}: ${l.trim()}`);
}

const no = (texto) => `insere_NO: ${texto}`;
const sem = (texto) => `remove_NO: ${texto}`;
const PASSO_4_INSERCAO = [
  no('/* Step 4: a side grew without unbalancing this node. Refresh its height;'),
  no('* whether it changed tells the level above whether to go on. */'),
  no('const int antes = atual->altura;'),
  no('return atualizaEfeito(atual, antes);'),
];

describe('the source panel', () => {
  let navegador;
  before(async () => {
    navegador = await abreNavegador();
  });
  after(async () => {
    await navegador.close();
  });

  it('holds src/biblioteca/ArvoreAVL.cpp byte for byte, one element a line', async () => {
    const pagina = await abre(navegador);
    const linhas = await pagina.$$eval('#fonte-codigo [data-linha]', (ls) =>
      ls.map((l) => [Number(l.dataset.linha), l.textContent]),
    );
    assert.deepEqual(
      linhas.map(([n]) => n),
      linhas.map((_, i) => i + 1),
    );
    assert.equal(`${linhas.map(([, texto]) => texto).join('\n')}\n`, FONTE);
    // Coloured by Prism: the comments and keywords are tokens of their own.
    assert.ok(await pagina.$$eval('#fonte-codigo .token.comment', (t) => t.length > 40));
    assert.ok(await pagina.$$eval('#fonte-codigo .token.keyword', (t) => t.length > 40));
    await pagina.close();
  });

  it('lights, for an insertion with a left-right case, the lines of each step, and shows the recursion', async () => {
    const pagina = await abre(navegador, 'i:30,10,20');
    const vistos = await passos(pagina);
    const chamaLR = [no('if (valor < (*raiz)->esq->info) {'), no('} else {'), no('RotacaoLR(raiz);')];
    assert.deepEqual(
      vistos.map((p) => p.titulo),
      [
        'Inserir 20',
        '20 < 30',
        '20 > 10',
        'Novo nó 20',
        '10: altura 0 → 1',
        'Nó 30 desbalanceado: fb(2), mais alto à esquerda',
        'RotacaoRR: 10',
        'RotacaoLL: 30',
        'A rotação põe 20 no topo: a subida para',
        '20 inserido',
      ],
    );
    const esperado = [
      inteira('insere_ArvAVL'),
      [no('if (valor < atual->info) {'), no('const Efeito efeito = insere_NO(&atual->esq, valor);')],
      [no('} else if (valor > atual->info) {'), no('const Efeito efeito = insere_NO(&atual->dir, valor);')],
      [
        no('/* Step 1: an empty slot is where the key belongs; hang a new leaf there.'),
        no('* The leaf is balanced by itself, so this level checks nothing. */'),
        no('if (*raiz == nullptr) {'),
        no('NO *novo = new (std::nothrow) NO;'),
        no('if (novo == nullptr) {'),
        no('return Efeito::Nenhum;'),
        no('}'),
        no('novo->info = valor;'),
        no('novo->altura = 0;'),
        no('novo->esq = nullptr;'),
        no('novo->dir = nullptr;'),
        no('*raiz = novo;'),
        no('return Efeito::MudouAltura;'),
      ],
      // Back at 10, the right branch: its factor checked, its height refreshed.
      [no('if (fatorBalanceamento_NO(atual) >= 2) {'), ...PASSO_4_INSERCAO],
      [no('if (fatorBalanceamento_NO(atual) >= 2) {')],
      // The double rotation, called from the left-right branch of the case,
      // calls the two single ones, one at each step.
      [
        ...inteira('RotacaoRR'),
        'RotacaoLR: void RotacaoLR(ArvAVL *A) {',
        'RotacaoLR: RotacaoRR(&(*A)->esq);',
        ...chamaLR,
      ],
      [...inteira('RotacaoLL'), 'RotacaoLR: void RotacaoLR(ArvAVL *A) {', 'RotacaoLR: RotacaoLL(A);', ...chamaLR],
      // The repair ends there: the left-left branch, which did not run, stays dark.
      [no('return Efeito::MesmaAltura;')],
      inteira('insere_ArvAVL'),
    ];
    assert.deepEqual(
      vistos.map((p) => p.linhas),
      esperado,
    );
    // The strip grows one frame a level on the way down, the empty slot's
    // frame last, and shrinks on the way back up. Each chip says what it is.
    assert.deepEqual(vistos[3].textos, [
      'insere_ArvAVL(20)',
      'insere_NO no nó 30',
      'insere_NO no nó 10',
      'insere_NO num lugar vazio',
    ]);
    assert.equal(vistos[3].rotulo, 'Chamadas em curso no módulo:');
    assert.deepEqual(
      vistos.map((p) => p.pilha),
      [
        ['insere_ArvAVL(20)'],
        ['insere_ArvAVL(20)', 'insere_NO(30)'],
        ['insere_ArvAVL(20)', 'insere_NO(30)', 'insere_NO(10)'],
        ['insere_ArvAVL(20)', 'insere_NO(30)', 'insere_NO(10)', 'insere_NO()'],
        ['insere_ArvAVL(20)', 'insere_NO(30)', 'insere_NO(10)'],
        ['insere_ArvAVL(20)', 'insere_NO(30)'],
        // Each rotation while it runs: the double one, and the single one it calls.
        ['insere_ArvAVL(20)', 'insere_NO(30)', 'RotacaoLR(30)', 'RotacaoRR(10)'],
        ['insere_ArvAVL(20)', 'insere_NO(30)', 'RotacaoLR(30)', 'RotacaoLL(30)'],
        // The level's frame now works on the node the rotation put in its slot.
        ['insere_ArvAVL(20)', 'insere_NO(20)'],
        [],
      ],
    );
    await pagina.close();
  });

  it('lights the balance check at the level where the climb stops, with the return of the level above', async () => {
    const pagina = await abre(navegador, 'i:50,20,80,10,30,70,90,5;i:25');
    const vistos = await passos(pagina);
    const parada = vistos.find((p) => p.titulo === 'altura de 20 não mudou: nada acima pode ter mudado');
    assert.deepEqual(parada.linhas, [
      no('if (efeito != Efeito::MudouAltura) {'),
      no('return efeito;'),
      no('if (fatorBalanceamento_NO(atual) >= 2) {'),
      ...PASSO_4_INSERCAO,
    ]);
    // The check is the right branch's, where 25 went below 20.
    const direita = LINHAS.findIndex((l) => l.trim() === '} else if (valor > atual->info) {');
    assert.ok(parada.acesas[2] > direita + 1, `${parada.acesas}`);
    await pagina.close();
  });

  it('lights, for a removal that rotates at two levels, the check, the choice and each rotation, and where the climb goes', async () => {
    const pagina = await abre(navegador, 'i:8,5,11,3,7,10,12,2,4,6,9,1;r:12');
    const vistos = await passos(pagina);
    const titulos = vistos.map((p) => p.titulo);
    const de = (titulo) => vistos[titulos.indexOf(titulo)];
    const escolhaLL = [
      'balanceiaEsquerda: if (altura_NO(esq->dir) <= altura_NO(esq->esq)) {',
      'balanceiaEsquerda: RotacaoLL(raiz);',
    ];
    const testeDireito = [sem('if (fatorBalanceamento_NO(*raiz) >= 2) {'), sem('balanceiaEsquerda(raiz);')];
    const passo4 = [
      sem('const int antes = (*raiz)->altura;'),
      sem('/* Step 4: refresh the height of whatever node the slot now holds, after'),
      sem('* any rotation; whether the subtree is shorter than before tells the'),
      sem('* level above whether to go on. */'),
      sem('return atualizaEfeito(*raiz, antes);'),
    ];
    assert.deepEqual(de('12 > 8').linhas, [
      sem('} else if ((*raiz)->info < valor) {'),
      sem('const Efeito efeito = remove_NO(&(*raiz)->dir, valor);'),
    ]);
    assert.deepEqual(de('12 = 12').linhas, [sem('} else if ((*raiz)->esq == nullptr || (*raiz)->dir == nullptr) {')]);
    assert.equal(
      de('Folha 12 removida').linhas[0],
      sem('} else if ((*raiz)->esq == nullptr || (*raiz)->dir == nullptr) {'),
    );
    assert.equal(de('Folha 12 removida').linhas.at(-1), sem('return Efeito::MudouAltura;'));
    // The check finds the factor at 2; the choice of case comes with the turn.
    assert.deepEqual(de('Nó 11 desbalanceado: fb(2), mais alto à esquerda').linhas, testeDireito);
    // While each rotation runs, the level's call of the helper stays lit.
    assert.deepEqual(
      de('RotacaoLL: 11').linhas,
      [...inteira('RotacaoLL'), ...escolhaLL, ...testeDireito].sort(porLinha),
    );
    assert.deepEqual(de('Subárvore de 10: altura 2 → 1').linhas, [passo4[0], ...testeDireito, ...passo4.slice(1)]);
    assert.deepEqual(de('Nó 8 desbalanceado: fb(2), mais alto à esquerda').linhas, testeDireito);
    assert.deepEqual(
      de('RotacaoLL: 8').linhas,
      [...inteira('RotacaoLL'), ...escolhaLL, ...testeDireito].sort(porLinha),
    );
    assert.deepEqual(de('12 removido').linhas, inteira('remove_ArvAVL'));
    assert.deepEqual(
      vistos.map((p) => p.pilha.join(' ')),
      [
        'remove_ArvAVL(12)',
        'remove_ArvAVL(12) remove_NO(8)',
        'remove_ArvAVL(12) remove_NO(8) remove_NO(11)',
        'remove_ArvAVL(12) remove_NO(8) remove_NO(11) remove_NO(12)',
        'remove_ArvAVL(12) remove_NO(8) remove_NO(11) remove_NO(12)',
        'remove_ArvAVL(12) remove_NO(8) remove_NO(11)',
        'remove_ArvAVL(12) remove_NO(8) remove_NO(11) balanceiaEsquerda(11) RotacaoLL(11)',
        'remove_ArvAVL(12) remove_NO(8) remove_NO(10)',
        'remove_ArvAVL(12) remove_NO(8)',
        'remove_ArvAVL(12) remove_NO(8) balanceiaEsquerda(8) RotacaoLL(8)',
        'remove_ArvAVL(12) remove_NO(5)',
        '',
      ],
    );
    await pagina.close();
  });

  it("lights the successor's search, its key moving up and the look-up's loop", async () => {
    const pagina = await abre(navegador, 'i:20,10,30,25;r:20');
    const vistos = await passos(pagina);
    const titulos = vistos.map((p) => p.titulo);
    const sucessor = vistos[titulos.indexOf('Sucessor de 20: 25')].linhas;
    assert.ok(sucessor.includes(sem('NO *temp = procuraMenor((*raiz)->dir);')));
    assert.ok(sucessor.includes('procuraMenor: while (no2 != nullptr) {'));
    assert.deepEqual(vistos[titulos.indexOf('A chave 25 sobe')].linhas, [sem('(*raiz)->info = temp->info;')]);
    // The node keeps its frame, which follows its new key; the old node is
    // reached by the inner call's own comparisons.
    assert.deepEqual(vistos[titulos.indexOf('Sucessor de 20: 25')].pilha, ['remove_ArvAVL(20)', 'remove_NO(20)']);
    assert.deepEqual(vistos[titulos.indexOf('A chave 25 sobe')].pilha, ['remove_ArvAVL(20)', 'remove_NO(25)']);
    assert.deepEqual(vistos[titulos.indexOf('25 < 30')].pilha, ['remove_ArvAVL(20)', 'remove_NO(25)', 'remove_NO(30)']);
    await pagina.close();
    const consulta = await abre(navegador, 'i:20,10;c:10');
    const achada = await passos(consulta);
    assert.deepEqual(
      achada.map((p) => p.linhas[0]),
      [
        'consulta_ArvAVL: int consulta_ArvAVL(ArvAVL *raiz, int valor) {',
        'consulta_ArvAVL: while (atual != nullptr) {',
        'consulta_ArvAVL: if (valor == atual->info) {',
      ],
    );
    await consulta.close();
  });

  it('restores the lit lines on stepping back, and announces them', async () => {
    const pagina = await abre(navegador, 'i:30,10,20');
    const acesas = () => pagina.$$eval('#fonte-codigo [data-acesa]', (ls) => ls.map((l) => l.dataset.linha).join(','));
    await pagina.click('#anterior');
    const antes = await acesas();
    const lugar = await pagina.$eval('#fonte-lugar', (e) => e.textContent);
    await pagina.click('#anterior');
    assert.notEqual(await acesas(), antes);
    await pagina.click('#seguinte');
    assert.equal(await acesas(), antes);
    // The stop after the rotation: "Linha 343: return Efeito::MesmaAltura;",
    // said with the step's caption.
    const caso = LINHAS.findIndex((l) => l.trim() === 'if (valor < (*raiz)->esq->info) {');
    const retorno = LINHAS.findIndex((l, i) => i > caso && l.trim() === 'return Efeito::MesmaAltura;') + 1;
    assert.equal(lugar, `Linha ${retorno}: return Efeito::MesmaAltura;`);
    assert.equal(await pagina.$eval('#legenda', (e) => e.getAttribute('aria-live')), 'polite');
    assert.equal(await pagina.$eval('#legenda-fonte', (e) => e.textContent), lugar);
    await pagina.close();
  });

  it('lights at least one line at every step of a few hundred random operations', { timeout: 120000 }, async () => {
    let x = 7;
    const proximo = () => {
      x = (Math.imul(x, 1103515245) + 12345) >>> 0;
      return x >>> 8;
    };
    const ops = Array.from({ length: 300 }, () => `${'iirc'[proximo() % 4]}:${proximo() % 60}`)
      .concat(['l', 'd'])
      .join(';');
    const pagina = await abre(navegador, ops);
    const apagados = await pagina.evaluate(() => {
      document.getElementById('inicio').click();
      const seguinte = document.getElementById('seguinte');
      const sem = [];
      while (!seguinte.disabled) {
        seguinte.click();
        if (document.querySelectorAll('#fonte-codigo [data-acesa]').length === 0) {
          sem.push(
            `${document.getElementById('posicao').textContent}: ${document.getElementById('titulo-passo').textContent}`,
          );
        }
      }
      return sem;
    });
    assert.deepEqual(apagados, []);
    await pagina.close();
  });

  it('can be hidden, and waits to be asked for at phone width', async () => {
    const pagina = await abre(navegador, 'i:1');
    await pagina.click('#mostra-fonte');
    assert.equal(await pagina.$eval('#fonte', (e) => e.hidden), true);
    assert.equal(
      await pagina.$eval('#mostra-fonte', (b) => [b.textContent, b.getAttribute('aria-expanded')].join()),
      'Mostrar o código,false',
    );
    await pagina.close();
    const celular = await abre(navegador, 'i:1', 390, 844);
    assert.equal(await celular.$eval('#fonte', (e) => e.hidden), true);
    await celular.$eval('#mostra-fonte', (b) => b.click());
    assert.equal(await celular.$eval('#fonte', (e) => e.hidden), false);
    assert.ok(await celular.$$eval('#fonte-codigo [data-acesa]', (ls) => ls.length > 0));
    await celular.close();
  });

  it('refuses to build the page from a module whose text lacks a place it needs', { timeout: 300000 }, () => {
    // The page's own build, on a copy of the project whose module has one
    // comparison written another way.
    const copia = fs.mkdtempSync(path.join(os.tmpdir(), 'avl-copia-'));
    try {
      for (const item of ['CMakeLists.txt', 'cmake', 'src', 'web', 'third_party']) {
        const origem = path.join(RAIZ, item);
        fs.cpSync(origem, path.join(copia, item), {
          recursive: true,
          filter: (f) => !f.includes(`${path.sep}node_modules`) && !f.includes(`${path.sep}testes`),
        });
      }
      const modulo = path.join(copia, 'src', 'biblioteca', 'ArvoreAVL.cpp');
      const texto = fs.readFileSync(modulo, 'utf8');
      assert.ok(texto.includes('    } else if (valor > atual->info) {\n'));
      fs.writeFileSync(
        modulo,
        texto.replace('    } else if (valor > atual->info) {\n', '    } else if (atual->info < valor) {\n'),
      );
      execFileSync('emcmake', ['cmake', '-S', copia, '-B', path.join(copia, 'build-web')], { stdio: 'pipe' });
      const construcao = spawnSync('cmake', ['--build', path.join(copia, 'build-web')], { encoding: 'utf8' });
      assert.notEqual(construcao.status, 0);
      assert.match(
        construcao.stdout + construcao.stderr,
        /localiza_fonte\.js: .*ArvoreAVL\.cpp: insere\.dir: the line "\} else if \(valor > atual->info\) \{" is not found in Efeito insere_NO\(/,
      );
      assert.equal(fs.existsSync(path.join(copia, 'build-web', 'avl.html')), false);
    } finally {
      fs.rmSync(copia, { recursive: true, force: true });
    }
  });
});

function porLinha(a, b) {
  const numero = (s) => LINHAS.findIndex((l, i) => `${funcaoDe(i + 1)}: ${l.trim()}` === s);
  return numero(a) - numero(b);
}
