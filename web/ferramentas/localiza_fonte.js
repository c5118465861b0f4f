/*
 * localiza_fonte.js: run when the page is built. Reads the module's source
 * (src/biblioteca/ArvoreAVL.cpp) and writes it, with the lines each step of the replay
 * stands for, as a module the page's bundle imports:
 *
 *   node localiza_fonte.js ../../src/biblioteca/ArvoreAVL.cpp fonte_avl.js
 *
 * The lines are found from the source's own text: a function by its
 * signature, then statements and the step comments inside it, by their text.
 * When any place cannot be found, nothing is written and the build stops
 * with a message naming the place, so the page's source panel cannot drift
 * from the code it shows.
 */
'use strict';

const fs = require('node:fs');

/* The text that several places share: the recursive helpers' signatures,
 * the heads of their two branches, and the test that stops the climb. */
const INSERE_NO = 'Efeito insere_NO(';
const REMOVE_NO = 'Efeito remove_NO(';
const INSERE_ESQ = 'if (valor < atual->info) {';
const INSERE_DIR = '} else if (valor > atual->info) {';
const REMOVE_ESQ = 'if (valor < (*raiz)->info) {';
const REMOVE_DIR = '} else if ((*raiz)->info < valor) {';
const PARADA = ['if (efeito != Efeito::MudouAltura) {', 'return efeito;'];
const CASO_ESQ = 'if (valor < (*raiz)->esq->info) {';
const CASO_DIR = 'if ((*raiz)->dir->info < valor) {';

/* Each place: the function it lies in (the start of its signature line),
 * lines to pass first (depois), and what it lights: single lines, or
 * [first, last] ranges, each found after the one before. Lines are compared
 * without their indentation; a first line ending in "…" matches any line
 * starting with the rest (for a comment's opening words). */
const LUGARES = {
  cria_ArvAVL: { funcao: 'ArvAVL *cria_ArvAVL(', inteira: true },
  libera_ArvAVL: { funcao: 'void libera_ArvAVL(', inteira: true },
  insere_ArvAVL: { funcao: 'int insere_ArvAVL(', inteira: true },
  remove_ArvAVL: { funcao: 'int remove_ArvAVL(', inteira: true },
  consulta_ArvAVL: { funcao: 'int consulta_ArvAVL(', inteira: true },
  RotacaoLL: { funcao: 'void RotacaoLL(', inteira: true },
  RotacaoRR: { funcao: 'void RotacaoRR(', inteira: true },
  RotacaoLR: { funcao: 'void RotacaoLR(', inteira: true },
  RotacaoRL: { funcao: 'void RotacaoRL(', inteira: true },
  // A double rotation's two calls, one at each of its steps.
  'RotacaoLR.1': { funcao: 'void RotacaoLR(', linhas: ['void RotacaoLR(…', 'RotacaoRR(&(*A)->esq);'] },
  'RotacaoLR.2': { funcao: 'void RotacaoLR(', linhas: ['void RotacaoLR(…', 'RotacaoLL(A);'] },
  'RotacaoRL.1': { funcao: 'void RotacaoRL(', linhas: ['void RotacaoRL(…', 'RotacaoLL(&(*A)->dir);'] },
  'RotacaoRL.2': { funcao: 'void RotacaoRL(', linhas: ['void RotacaoRL(…', 'RotacaoRR(A);'] },
  procuraMenor: { funcao: 'NO *procuraMenor(', inteira: true },

  'insere.folha': { funcao: INSERE_NO, linhas: [['/* Step 1:…', 'return Efeito::MudouAltura;']] },
  'insere.esq': {
    funcao: INSERE_NO,
    linhas: [INSERE_ESQ, 'const Efeito efeito = insere_NO(&atual->esq, valor);'],
  },
  'insere.dir': {
    funcao: INSERE_NO,
    linhas: [INSERE_DIR, 'const Efeito efeito = insere_NO(&atual->dir, valor);'],
  },
  'insere.duplicado': {
    funcao: INSERE_NO,
    linhas: ['std::puts("Valor duplicado!!");', 'return Efeito::Nenhum;'],
  },
  'insere.para.esq': {
    funcao: INSERE_NO,
    depois: [INSERE_ESQ],
    linhas: PARADA,
  },
  'insere.para.dir': {
    funcao: INSERE_NO,
    depois: [INSERE_DIR],
    linhas: PARADA,
  },
  'insere.fb.esq': {
    funcao: INSERE_NO,
    depois: [INSERE_ESQ],
    linhas: ['if (fatorBalanceamento_NO(atual) >= 2) {'],
  },
  'insere.fb.dir': {
    funcao: INSERE_NO,
    depois: [INSERE_DIR],
    linhas: ['if (fatorBalanceamento_NO(atual) >= 2) {'],
  },
  // The case's test and the rotation it calls, the branch taken alone.
  'insere.gira.esq.simples': {
    funcao: INSERE_NO,
    depois: [INSERE_ESQ],
    linhas: [CASO_ESQ, 'RotacaoLL(raiz);'],
  },
  'insere.gira.esq.dupla': {
    funcao: INSERE_NO,
    depois: [INSERE_ESQ],
    linhas: [CASO_ESQ, '} else {', 'RotacaoLR(raiz);'],
  },
  'insere.gira.dir.simples': {
    funcao: INSERE_NO,
    depois: [INSERE_DIR],
    linhas: [CASO_DIR, 'RotacaoRR(raiz);'],
  },
  'insere.gira.dir.dupla': {
    funcao: INSERE_NO,
    depois: [INSERE_DIR],
    linhas: [CASO_DIR, '} else {', 'RotacaoRL(raiz);'],
  },
  // After the rotation, the repair ends at this level.
  'insere.caso.esq': { funcao: INSERE_NO, depois: [INSERE_ESQ, CASO_ESQ], linhas: ['return Efeito::MesmaAltura;'] },
  'insere.caso.dir': { funcao: INSERE_NO, depois: [INSERE_DIR, CASO_DIR], linhas: ['return Efeito::MesmaAltura;'] },
  'insere.altura': { funcao: INSERE_NO, linhas: [['/* Step 4:…', 'return atualizaEfeito(atual, antes);']] },

  'remove.falta': { funcao: REMOVE_NO, linhas: [['/* Step 1:…', 'return Efeito::Nenhum;']] },
  'remove.esq': {
    funcao: REMOVE_NO,
    linhas: [REMOVE_ESQ, 'const Efeito efeito = remove_NO(&(*raiz)->esq, valor);'],
  },
  'remove.dir': {
    funcao: REMOVE_NO,
    linhas: [REMOVE_DIR, 'const Efeito efeito = remove_NO(&(*raiz)->dir, valor);'],
  },
  'remove.para.esq': {
    funcao: REMOVE_NO,
    depois: [REMOVE_ESQ],
    linhas: PARADA,
  },
  'remove.para.dir': {
    funcao: REMOVE_NO,
    depois: [REMOVE_DIR],
    linhas: PARADA,
  },
  'remove.fb.esq': {
    funcao: REMOVE_NO,
    depois: [REMOVE_ESQ],
    linhas: ['if (fatorBalanceamento_NO(*raiz) >= 2) {', 'balanceiaDireita(raiz);'],
  },
  'remove.fb.dir': {
    funcao: REMOVE_NO,
    depois: [REMOVE_DIR],
    linhas: ['if (fatorBalanceamento_NO(*raiz) >= 2) {', 'balanceiaEsquerda(raiz);'],
  },
  'remove.achou': {
    funcao: REMOVE_NO,
    linhas: ['} else if ((*raiz)->esq == nullptr || (*raiz)->dir == nullptr) {'],
  },
  'remove.umFilho': {
    funcao: REMOVE_NO,
    linhas: [['} else if ((*raiz)->esq == nullptr || (*raiz)->dir == nullptr) {', 'return Efeito::MudouAltura;']],
  },
  'remove.sucessor': { funcao: REMOVE_NO, linhas: ['NO *temp = procuraMenor((*raiz)->dir);'] },
  'remove.sobe': { funcao: REMOVE_NO, linhas: ['(*raiz)->info = temp->info;'] },
  'remove.doisFilhos': {
    funcao: REMOVE_NO,
    linhas: [['if (remove_NO(&(*raiz)->dir, (*raiz)->info) == Efeito::MudouAltura &&', 'balanceiaEsquerda(raiz);']],
  },
  'remove.altura': {
    funcao: REMOVE_NO,
    linhas: ['const int antes = (*raiz)->altura;', ['/* Step 4:…', 'return atualizaEfeito(*raiz, antes);']],
  },

  'balanceia.esq.simples': {
    funcao: 'void balanceiaEsquerda(',
    linhas: ['if (altura_NO(esq->dir) <= altura_NO(esq->esq)) {', 'RotacaoLL(raiz);'],
  },
  'balanceia.esq.dupla': {
    funcao: 'void balanceiaEsquerda(',
    linhas: ['if (altura_NO(esq->dir) <= altura_NO(esq->esq)) {', '} else {', 'RotacaoLR(raiz);'],
  },
  'balanceia.dir.simples': {
    funcao: 'void balanceiaDireita(',
    linhas: ['if (altura_NO(dir->esq) <= altura_NO(dir->dir)) {', 'RotacaoRR(raiz);'],
  },
  'balanceia.dir.dupla': {
    funcao: 'void balanceiaDireita(',
    linhas: ['if (altura_NO(dir->esq) <= altura_NO(dir->dir)) {', '} else {', 'RotacaoRL(raiz);'],
  },

  'consulta.esq': {
    funcao: 'int consulta_ArvAVL(',
    linhas: ['while (atual != nullptr) {', 'if (atual->info < valor) {', '} else {', 'atual = atual->esq;'],
  },
  'consulta.dir': {
    funcao: 'int consulta_ArvAVL(',
    linhas: ['while (atual != nullptr) {', 'if (atual->info < valor) {', 'atual = atual->dir;'],
  },
  'consulta.igual': { funcao: 'int consulta_ArvAVL(', linhas: ['if (valor == atual->info) {', 'return 1;'] },
  'consulta.fim': { funcao: 'int consulta_ArvAVL(', depois: ['while (atual != nullptr) {'], linhas: ['return 0;'] },
};

class Falta extends Error {}

/* Whether a source line is the line a place names. */
function casa(linha, procurada) {
  const texto = linha.trim();
  return procurada.endsWith('…') ? texto.startsWith(procurada.slice(0, -1)) : texto === procurada;
}

/* The lines of a function: from its signature, at the start of a line, to
 * the first line after it that is a lone "}". Returns [first, last], indices. */
function funcao(linhas, assinatura, nome) {
  const inicios = linhas.flatMap((l, i) => (l.startsWith(assinatura) ? [i] : []));
  if (inicios.length !== 1) {
    throw new Falta(`${nome}: the function "${assinatura}" is found ${inicios.length} times, not once`);
  }
  const fim = linhas.findIndex((l, i) => i > inicios[0] && l === '}');
  if (fim < 0) throw new Falta(`${nome}: the function "${assinatura}" has no end`);
  return [inicios[0], fim];
}

/* The line numbers (from 1) a place lights. */
function localiza(linhas, nome, lugar) {
  const [inicio, fim] = funcao(linhas, lugar.funcao, nome);
  if (lugar.inteira) return Array.from({ length: fim - inicio + 1 }, (_, k) => inicio + k + 1);
  let i = inicio;
  const procura = (procurada) => {
    for (let j = i; j <= fim; j++) {
      if (casa(linhas[j], procurada)) {
        i = j + 1;
        return j;
      }
    }
    throw new Falta(`${nome}: the line "${procurada}" is not found in ${lugar.funcao.trim()}…)`);
  };
  for (const passada of lugar.depois || []) procura(passada);
  const acesas = [];
  for (const item of lugar.linhas) {
    if (Array.isArray(item)) {
      const de = procura(item[0]);
      const ate = procura(item[1]);
      for (let j = de; j <= ate; j++) acesas.push(j + 1);
    } else {
      acesas.push(procura(item) + 1);
    }
  }
  return acesas;
}

function principal([entrada, saida]) {
  if (!entrada || !saida) throw new Falta('usage: node localiza_fonte.js ArvoreAVL.cpp fonte_avl.js');
  let texto;
  try {
    texto = fs.readFileSync(entrada, 'utf8');
  } catch (e) {
    throw new Falta(`${entrada}: cannot be read (${e.message})`);
  }
  const linhas = texto.split('\n');
  if (linhas[linhas.length - 1] === '') linhas.pop();
  const lugares = {};
  for (const [nome, lugar] of Object.entries(LUGARES)) lugares[nome] = localiza(linhas, nome, lugar);
  // "<" written as an escape, so that nothing in the source can end the
  // page's <script> element early (the bundler keeps the escapes).
  const js = JSON.stringify({ texto, lugares }).replace(/</g, '\\u003c');
  fs.writeFileSync(
    saida,
    `/* Generated when the page is built, from ${entrada.split('/').pop()}: the module's source as compiled, ` +
      'and the lines each step stands for. */\n' +
      `export const FonteAVL = ${js};\n`,
  );
}

try {
  principal(process.argv.slice(2));
} catch (e) {
  if (!(e instanceof Falta)) throw e;
  console.error(`localiza_fonte.js: ${process.argv[2] || ''}: ${e.message}`);
  process.exit(1);
}
