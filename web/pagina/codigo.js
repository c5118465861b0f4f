/*
 * codigo.js: what a class's practice needs with no page around it:
 * each learner's own set, from the teacher's seed and the learner's name;
 * the result code a learner hands back, which carries the set and the
 * first answers (never a score) under a checksum; and the CSV of a class's
 * table.
 *
 * A code reads "AVL1-PAYLOAD-CHECK": PAYLOAD is the base64url of the UTF-8
 * JSON [seed, level, mode, name, answers, start, handed in, attempt, id]
 * (mode "p" for practice, "x" for an exam, followed by "c" when the set was
 * the learner's own, made from the seed and the name; an answer not given
 * is null; the times in whole seconds since 1970, UTC, and the attempt, the
 * number of times this set's exam was started in that browser, null where
 * they are not known; id the learner's identifier at a school, a student
 * number or an e-mail, "" when none was typed), CHECK the FNV-1a hash of
 * PAYLOAD in 8 hex digits, so that a code cut short or mistyped is told
 * from a good one. Older codes read too: of eight fields (no id), and of
 * five, from before the times, with all three null; an exam always carried
 * its times, so a five-field code of an exam is refused.
 * Anyone can make a code that passes the check; it only ever carries
 * answers, and the class view grades them again on the module.
 */

import { T } from './textos.js';

export const MAXIMO_NOME = 80; // characters of a learner's name (the field's own limit)
export const MAXIMO_CODIGO = 4000; // characters of one code
export const MAXIMO_RESPOSTA = 400; // characters of one answer in a code
export const MAXIMO_ID = 80; // characters of a learner's identifier (the field's own limit)
const PREFIXO = 'AVL1';

/* FNV-1a, 32 bits, over the UTF-8 bytes of texto. */
export function fnv(texto) {
  let h = 0x811c9dc5;
  for (const byte of new TextEncoder().encode(texto)) {
    h ^= byte;
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

/* The seed of a learner's own set: the teacher's, mixed with the name as
 * typed (its spaces at the ends left out). The same name, the same set. */
export function sementeDoNome(semente, nome) {
  const limpo = nome.normalize('NFC').trim();
  return limpo === '' ? semente : (semente ^ fnv(limpo)) >>> 0;
}

/* A name as the page keeps it, as typed but for the spaces at its ends, or
 * { erro } when too long. */
export function leNome(texto) {
  const nome = texto.trim();
  if ([...nome].length > MAXIMO_NOME) return { erro: T('turma.nomeLongo', { maximo: MAXIMO_NOME }) };
  return { nome };
}

/* A learner's identifier as the page keeps it (trimmed, "" for none), or
 * { erro } when too long. */
export function leIdentificador(texto) {
  const id = texto.trim();
  if ([...id].length > MAXIMO_ID) return { erro: T('turma.idLongo', { maximo: MAXIMO_ID }) };
  return { id };
}

/* A name or an identifier as it is compared, wherever two are: one Unicode
 * form (NFC, so that "João" typed with a combining accent is the same
 * name), its spaces run together and trimmed, and case-folded. What is
 * shown stays as typed. */
export const comparavel = (texto) => texto.normalize('NFC').trim().replace(/\s+/gu, ' ').toLowerCase();

const base64url = (bytes) =>
  btoa(String.fromCharCode(...bytes))
    .replace(/\+/g, '-')
    .replace(/\//g, '_')
    .replace(/=+$/, '');

function deBase64url(texto) {
  const b = atob(texto.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(b, (c) => c.charCodeAt(0));
}

/* The mode of a set as a code and a class's link name it: "p" or "x",
 * then "c" for a learner's own set. */
export const modoDe = ({ prova, cada }) => `${prova ? 'x' : 'p'}${cada ? 'c' : ''}`;

/* The code of a learner's result: { semente, nivel, prova, cada, nome,
 * respostas, inicio, entregue, tentativa, id }, semente the teacher's, the
 * times in seconds (each of them and the attempt may be left out: null;
 * the identifier: ""). */
export function codifica({
  semente,
  nivel,
  prova,
  cada,
  nome,
  respostas,
  inicio = null,
  entregue = null,
  tentativa = null,
  id = '',
}) {
  const dados = [
    semente,
    nivel,
    modoDe({ prova, cada }),
    nome,
    respostas.map((r) => (r === undefined ? null : r)),
    inicio,
    entregue,
    tentativa,
    id,
  ];
  const carga = base64url(new TextEncoder().encode(JSON.stringify(dados)));
  return `${PREFIXO}-${carga}-${fnv(carga).toString(16).padStart(8, '0')}`;
}

const inteiro = (v, minimo, maximo) => Number.isInteger(v) && v >= minimo && v <= maximo;
/* A time in a code: whole seconds from 1970 to 9999, or null. */
const MAXIMO_SEGUNDOS = 253402300799;
const tempo = (v) => v === null || inteiro(v, 0, MAXIMO_SEGUNDOS);

/* Reads a code: { resultado } or { erro }, the reason as a text. Nothing of
 * a code is used unless all of it is well formed and its check holds. */
export function decodifica(texto) {
  const codigo = texto.trim();
  if (codigo.length > MAXIMO_CODIGO) return { erro: T('turma.codigoLongo') };
  const m = /^AVL1-([A-Za-z0-9_-]+)-([0-9a-f]{8})$/.exec(codigo);
  if (!m) return { erro: T('turma.codigoMalFormado') };
  if (fnv(m[1]).toString(16).padStart(8, '0') !== m[2]) return { erro: T('turma.codigoConferencia') };
  let dados;
  try {
    dados = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(deBase64url(m[1])));
  } catch (e) {
    return { erro: T('turma.codigoMalFormado') };
  }
  if (!Array.isArray(dados) || ![5, 8, 9].includes(dados.length)) return { erro: T('turma.codigoMalFormado') };
  const [semente, nivel, modo, nome, respostas, inicio = null, entregue = null, tentativa = null, id = ''] = dados;
  const bom =
    inteiro(semente, 0, 0xffffffff) &&
    inteiro(nivel, 1, 3) &&
    typeof modo === 'string' &&
    /^[px]c?$/.test(modo) &&
    typeof nome === 'string' &&
    [...nome].length <= MAXIMO_NOME &&
    Array.isArray(respostas) &&
    respostas.length <= 10 &&
    respostas.every((r) => r === null || (typeof r === 'string' && r.length <= MAXIMO_RESPOSTA)) &&
    tempo(inicio) &&
    tempo(entregue) &&
    (tentativa === null || inteiro(tentativa, 1, 1000000)) &&
    typeof id === 'string' &&
    [...id].length <= MAXIMO_ID;
  if (!bom) return { erro: T('turma.codigoMalFormado') };
  // A hand-in before its start is read, and flagged where it is graded.
  if (modo[0] === 'x' && dados.length === 5) return { erro: T('turma.provaSemTempos') };
  return {
    resultado: {
      semente,
      nivel,
      prova: modo[0] === 'x',
      cada: modo.endsWith('c'),
      nome,
      respostas: respostas.map((r) => (r === null ? undefined : r)),
      inicio,
      entregue,
      tentativa,
      id,
    },
  };
}

/* One field of a CSV line with separador between fields: quoted as RFC
 * 4180 says when it must be, and made harmless for spreadsheets when it
 * would start a formula. */
function campo(valor, separador) {
  let texto = String(valor);
  if (/^[=+\-@\t\r]/.test(texto)) texto = `'${texto}`;
  return /["\r\n]/.test(texto) || texto.includes(separador) ? `"${texto.replace(/"/g, '""')}"` : texto;
}

/* The CSV of a table (a list of rows, each a list of fields): a byte-order
 * mark first, so that spreadsheets read it as UTF-8, fields split by
 * separador ("," or, for spreadsheets whose decimals take a comma, ";"),
 * lines ending in CR LF. */
export const csv = (linhas, separador = ',') =>
  '\uFEFF' + linhas.map((linha) => linha.map((v) => campo(v, separador)).join(separador)).join('\r\n') + '\r\n';

/* A time in seconds since 1970 as its UTC date and second,
 * "2026-12-21 14:05:09 UTC", the same in every language. */
export const emUTC = (segundos) => `${new Date(segundos * 1000).toISOString().slice(0, 19).replace('T', ' ')} UTC`;
