/*
 * link.js: the page's link, read and written by this one codec. The
 * fragment is a list of items joined by ";", each written with
 * encodeURIComponent's escapes:
 *   the learner's operations, in order (operacoes.js: i:10,20 r:6 c:5
 *     a:N,SEMENTE l d), a run of keys in a row written as a range
 *     (i:1..100000, r:20..10),
 *   or a practice set, pratica:SEMENTE,NIVEL, with the first answer to each
 *     of its questions so far, respostas:R1|R2|...; for a class, cada (each
 *     learner's own set, from the seed and their name, nome:NOME, and an
 *     identifier the learner may give, id:ID), prova
 *     (an exam: nothing graded until the end) and nota (the exam's score
 *     shown at its end);
 *     (an exam's answers are kept in the browser, never here);
 *   or the class view, turma, or turma:SEMENTE,NIVEL for a class's own set
 *     (with cada and prova as the class used them);
 *   or a set's worksheet, folha:SEMENTE,NIVEL;
 *   or a set's answer key, gabarito:SEMENTE,NIVEL;
 *   or a set of tasks to do oneself, construir:SEMENTE,NIVEL, with the
 *     misses of each task done so far, feitas:E1|E2|...;
 *   with the operations, a lesson's stops, paradas:ACAO,PASSO,NOTA|...
 *     (each a step counted from 1, in the order of the steps, its note
 *     optional, plain text escaped on its own so that it may hold "|" and
 *     ","), and apresenta, to open presenting;
 *   then the language when it is not Portuguese, idioma:en,
 *   and the step to open on, passo:ACAO,PASSO (both counted from 1).
 *
 * Keys, counts and seeds are checked by the module's own checks (handed in
 * as verifica: leChaves, leQuantidade, leSemente, as the module's bridge
 * offers them), the same as for typed ones. A link that breaks any rule is
 * refused whole, with the reason as a text; nothing of it is used before
 * all of it passed.
 */

import { Textos, T } from './textos.js';
import { MAXIMO_ACOES, tamanho } from './operacoes.js';
import { leIdentificador, leNome } from './codigo.js';

/* A fragment longer than this is refused before it is read. */
export const MAXIMO_LINK = 1000000;

const { IDIOMAS } = Textos;

/* A lesson's bounds: its stops, and the characters of a note. */
export const MAXIMO_PARADAS = 100;
export const MAXIMO_NOTA = 280;

/* The letter of each operation on keys. */
const LETRAS = { insere: 'i', remove: 'r', consulta: 'c' };
const TIPO_DA_LETRA = new Map(Object.entries(LETRAS).map(([tipo, letra]) => [letra, tipo]));

/* Reads a whole number from 1 up. */
const natural = (texto) => (/^[1-9]\d{0,8}$/.test(texto) ? Number(texto) : null);

/* A run of at least this many keys in a row, each one more (or one less)
 * than the one before, is written as a range, a..b. */
const FAIXA_MINIMA = 4;

/* Keys joined by commas, each run of keys in a row as a range, so that a
 * range given stays as short as it was typed. */
function chavesEscritas(chaves) {
  const partes = [];
  for (let i = 0; i < chaves.length;) {
    const passo = chaves[i + 1] - chaves[i];
    let fim = i;
    if (passo === 1 || passo === -1) while (chaves[fim + 1] - chaves[fim] === passo) fim++;
    if (fim - i + 1 >= FAIXA_MINIMA) {
      partes.push(`${chaves[i]}..${chaves[fim]}`);
      i = fim + 1;
    } else {
      partes.push(String(chaves[i]));
      i++;
    }
  }
  return partes.join(',');
}

function operacaoEscrita(op) {
  switch (op.tipo) {
    case 'insere':
    case 'remove':
    case 'consulta':
      return `${LETRAS[op.tipo]}:${chavesEscritas(op.chaves)}`;
    case 'aleatorio':
      return `a:${op.quantidade},${op.semente}`;
    case 'limpa':
      return 'l';
    case 'demonstracao':
      return 'd';
    default:
      throw new Error(`unknown operation ${op.tipo}`);
  }
}

/* The fragment (without "#") for what the page shows: operacoes, or a
 * practice set { semente, nivel } with its answers (undefined for a
 * question not answered yet, left out), or its key when gabarito, or a set
 * of tasks construir { semente, nivel } with the misses of those done; the
 * language; and the step { acao, quadro }, counted from 1, or null. */
export function escreveLink({
  operacoes = [],
  pratica = null,
  gabarito = false,
  respostas = [],
  construir = null,
  feitas = [],
  turma = false,
  turmaSerie = null,
  folha = null,
  cada = false,
  prova = false,
  nota = false,
  nome = '',
  id = '',
  paradas = [],
  apresenta = false,
  idioma = Textos.PADRAO,
  passo = null,
}) {
  const itens = [];
  if (turma) {
    if (turmaSerie === null) {
      itens.push('turma');
    } else {
      itens.push(`turma:${turmaSerie.semente},${turmaSerie.nivel}`);
      if (turmaSerie.cada) itens.push('cada');
      if (turmaSerie.prova) itens.push('prova');
    }
  } else if (folha !== null) {
    itens.push(`folha:${folha.semente},${folha.nivel}`);
  } else if (construir !== null) {
    itens.push(`construir:${construir.semente},${construir.nivel}`);
    if (feitas.length > 0) itens.push(`feitas:${feitas.join('|')}`);
  } else if (pratica !== null) {
    const serie = `${pratica.semente},${pratica.nivel}`;
    if (gabarito) {
      itens.push(`gabarito:${serie}`);
    } else {
      itens.push(`pratica:${serie}`);
      for (const [item, ligado] of [
        ['cada', cada],
        ['prova', prova],
        ['nota', nota],
      ]) {
        if (ligado) itens.push(item);
      }
      if (nome !== '') itens.push(`nome:${encodeURIComponent(nome)}`);
      if (id !== '') itens.push(`id:${encodeURIComponent(id)}`);
      const dadas = respostas.filter((r) => r !== undefined).map(encodeURIComponent);
      if (dadas.length > 0) itens.push(`respostas:${dadas.join('|')}`);
    }
  } else {
    itens.push(...operacoes.map(operacaoEscrita));
    if (paradas.length > 0) itens.push(`paradas:${paradas.map(paradaEscrita).join('|')}`);
    if (apresenta) itens.push('apresenta');
  }
  if (idioma !== Textos.PADRAO) itens.push(`idioma:${idioma}`);
  if (passo !== null) itens.push(escrevePasso(passo));
  return itens.join(';');
}

/* A lesson's stop { acao, quadro, nota } (counted from 0), as the link
 * writes it: counted from 1, its note escaped within the item. */
const paradaEscrita = ({ acao, quadro, nota }) =>
  `${acao + 1},${quadro + 1}${nota === '' ? '' : `,${encodeURIComponent(nota)}`}`;

/* Whether a note can be kept: at most MAXIMO_NOTA characters of text,
 * none of them a control character. */
const notaValida = (nota) => [...nota].length <= MAXIMO_NOTA && !/\p{Cc}/u.test(nota);

/* Reads a lesson's stops as the fragment holds them (each note still
 * escaped): { paradas } (counted from 0), or { erro }. */
function leParadas(valor) {
  const partes = valor.split('|');
  if (partes.length > MAXIMO_PARADAS) return { erro: T('link.paradasDemais', { maximo: MAXIMO_PARADAS }) };
  const paradas = [];
  for (const parte of partes) {
    const [acao, quadro, nota = '', resto] = parte.split(',');
    let item = parte;
    let texto = nota;
    try {
      item = decodeURIComponent(parte);
      texto = decodeURIComponent(nota);
    } catch (e) {
      return { erro: T('link.escape', { item }) };
    }
    if (resto !== undefined || natural(acao) === null || natural(quadro) === null) {
      return { erro: T('link.parada', { item }) };
    }
    if (!notaValida(texto)) return { erro: T('link.nota', { item, maximo: MAXIMO_NOTA }) };
    const parada = { acao: natural(acao) - 1, quadro: natural(quadro) - 1, nota: texto };
    const antes = paradas[paradas.length - 1];
    if (antes && !(parada.acao > antes.acao || (parada.acao === antes.acao && parada.quadro > antes.quadro))) {
      return { erro: T('link.paradasEmOrdem', { item }) };
    }
    paradas.push(parada);
  }
  return { paradas };
}

/* The item of a step { acao, quadro }, as the link writes it. */
export const escrevePasso = ({ acao, quadro }) => `passo:${acao},${quadro}`;

/* The language a fragment names, read even when the rest of it is refused,
 * so that the refusal is said in that language; null when none. */
export function idiomaDoLink(fragmento) {
  const m = /(?:^|;)idioma:([a-z]+)(?:;|$)/.exec(fragmento);
  return m && IDIOMAS.includes(m[1]) ? m[1] : null;
}

/* A set named SEMENTE,NIVEL (the level 1, 2 or 3): { semente, nivel } or
 * null. */
function leSerie(valor, verifica) {
  const partes = valor.split(',');
  const semente = partes.length === 2 ? verifica.leSemente(partes[0]) : null;
  if (semente === null || semente.recusa || !/^[123]$/.test(partes[1])) return null;
  return { semente: semente.semente, nivel: Number(partes[1]) };
}

/* Reads one item (already decoded); returns what it sets, or { erro }. */
function leItem(item, verifica) {
  const m = /^([a-z]+):(.*)$/s.exec(item);
  const [nome, valor] = m ? [m[1], m[2]] : [item, null];
  if (item === 'l') return { op: { tipo: 'limpa' } };
  if (item === 'd') return { op: { tipo: 'demonstracao' } };
  if (['cada', 'prova', 'nota', 'turma', 'apresenta'].includes(item)) return { [item]: true };
  if (valor === null) return { erro: T('link.desconhecido', { item }) };
  if (TIPO_DA_LETRA.has(nome)) {
    const lidas = verifica.leChaves(valor, MAXIMO_ACOES);
    if (lidas.recusa) return { erro: T('link.recusa', { item, recusa: lidas.recusa }) };
    return { op: { tipo: TIPO_DA_LETRA.get(nome), chaves: lidas.chaves } };
  }
  switch (nome) {
    case 'a': {
      const partes = valor.split(',');
      if (partes.length !== 2) return { erro: T('link.aleatorio', { item }) };
      const quantidade = verifica.leQuantidade(partes[0], MAXIMO_ACOES);
      if (quantidade.recusa) return { erro: T('link.recusa', { item, recusa: quantidade.recusa }) };
      const semente = verifica.leSemente(partes[1]);
      if (semente.recusa) return { erro: T('link.recusa', { item, recusa: semente.recusa }) };
      return { op: { tipo: 'aleatorio', quantidade: quantidade.quantidade, semente: semente.semente } };
    }
    case 'passo': {
      const [acao, quadro, resto] = valor.split(',');
      if (resto !== undefined || natural(acao) === null || natural(quadro) === null) {
        return { erro: T('link.passo', { item }) };
      }
      return { passo: { acao: natural(acao), quadro: natural(quadro) } };
    }
    case 'idioma':
      return IDIOMAS.includes(valor) ? { idioma: valor } : { erro: T('link.idioma', { item }) };
    case 'pratica':
    case 'gabarito': {
      const serie = leSerie(valor, verifica);
      if (serie === null) return { erro: T('link.pratica', { item }) };
      return { pratica: serie, gabarito: nome === 'gabarito' };
    }
    case 'respostas':
      return { respostas: valor.split('|') };
    case 'nome': {
      const lido = leNome(valor);
      return lido.erro ? { erro: T('link.nome', { erro: lido.erro }) } : { nome: lido.nome };
    }
    case 'id': {
      const lido = leIdentificador(valor);
      return lido.erro ? { erro: T('link.id', { erro: lido.erro }) } : { id: lido.id };
    }
    case 'turma': {
      const serie = leSerie(valor, verifica);
      if (serie === null) return { erro: T('link.turma', { item }) };
      return { turma: true, turmaSerie: serie };
    }
    case 'folha':
    case 'construir': {
      const serie = leSerie(valor, verifica);
      if (serie === null) return { erro: T(nome === 'folha' ? 'link.pratica' : 'link.construir', { item }) };
      return { [nome]: serie };
    }
    case 'feitas': {
      const erros = valor.split('|');
      if (!erros.every((e) => /^\d{1,6}$/.test(e))) return { erro: T('link.feitas', { item }) };
      return { feitas: erros.map(Number) };
    }
    default:
      return { erro: T('link.desconhecido', { item }) };
  }
}

/* Reads a fragment (without "#"). Returns { operacoes, passo, idioma,
 * pratica, gabarito, respostas, construir, feitas, turma, turmaSerie,
 * folha, cada, prova, nota, nome, id, paradas, apresenta } (idioma, passo, pratica, construir,
 * turmaSerie and folha null when the link names none; turmaSerie, a
 * class's set, with its cada and prova), or { erro } naming what is wrong. */
export function leLink(fragmento, verifica) {
  if (fragmento.length > MAXIMO_LINK) return { erro: T('link.longo', { maximo: MAXIMO_LINK }) };
  const lido = {
    operacoes: [],
    passo: null,
    idioma: null,
    pratica: null,
    gabarito: false,
    respostas: [],
    construir: null,
    feitas: [],
    turma: false,
    turmaSerie: null,
    folha: null,
    cada: false,
    prova: false,
    nota: false,
    nome: '',
    id: '',
    paradas: [],
    apresenta: false,
  };
  let total = 0;
  for (const cru of fragmento.split(';')) {
    // A lesson's notes are escaped within their item: it is split first.
    if (cru.startsWith('paradas:')) {
      const lidas = leParadas(cru.slice('paradas:'.length));
      if (lidas.erro) return { erro: lidas.erro };
      lido.paradas = lidas.paradas;
      continue;
    }
    let item;
    try {
      item = decodeURIComponent(cru);
    } catch (e) {
      return { erro: T('link.escape', { item: cru }) };
    }
    if (item === '') continue;
    const { op, erro, ...valores } = leItem(item, verifica);
    if (erro) return { erro };
    Object.assign(lido, valores);
    if (op) {
      total += tamanho(op);
      if (total > MAXIMO_ACOES) return { erro: T('link.passos', { maximo: MAXIMO_ACOES }) };
      lido.operacoes.push(op);
    }
  }
  if (lido.pratica && lido.operacoes.length > 0) return { erro: T('link.praticaComOperacoes') };
  if (lido.construir && (lido.operacoes.length > 0 || lido.pratica)) return { erro: T('link.construirComOutros') };
  if (!lido.construir && lido.feitas.length > 0) return { erro: T('link.feitasSemConstruir') };
  const daTurma = lido.cada || lido.prova || lido.nota || lido.nome !== '' || lido.id !== '';
  const daSerieDaTurma = lido.turmaSerie !== null && !lido.nota && lido.nome === '' && lido.id === '';
  if (daTurma && (!lido.pratica || lido.gabarito) && !daSerieDaTurma) return { erro: T('link.turmaSemPratica') };
  if (lido.prova && lido.respostas.length > 0) return { erro: T('link.respostasNaProva') };
  const sozinhos = [lido.operacoes.length > 0, lido.pratica, lido.construir, lido.turma, lido.folha].filter(Boolean);
  // The other pairs are refused above: only the class view or the worksheet is left.
  if (sozinhos.length > 1) return { erro: T('link.turmaSo') };
  if ((lido.paradas.length > 0 || lido.apresenta) && sozinhos.length > 0 && lido.operacoes.length === 0) {
    return { erro: T('link.licaoSemSessao') };
  }
  if (lido.turmaSerie !== null) lido.turmaSerie = { ...lido.turmaSerie, cada: lido.cada, prova: lido.prova };
  if ((!lido.pratica || lido.gabarito) && lido.respostas.length > 0) return { erro: T('link.respostasSemPratica') };
  return lido;
}
