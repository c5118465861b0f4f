/*
 * pratica/guarda.js: an exam's progress, kept in the browser's own storage
 * (handed in as armazem: localStorage, or null where the page has none),
 * never in the link, so that editing the link cannot change an answer
 * given. One entry an exam, keyed by its set and the learner's name as
 * names are compared (comparavel: "joão" typed in either Unicode form, or
 * capitalized, is the same learner):
 *   { inicio, entregue, tentativa, respostas }
 * the times in whole seconds since 1970 (UTC; entregue null until it is
 * handed in), tentativa the number of times this set's exam was started
 * in this browser, under any name (counted in an entry of its own), and
 * the answers given so far, in order, each final once written.
 *
 * Storage can be missing, blocked or full, and its entries edited by hand:
 * every call says so (aviso) instead of failing, and an entry that is not
 * well formed is refused whole, with what is wrong, and a new attempt
 * begins. What could not be written is said, so that the page can tell
 * the learner what will not survive a reload.
 */

import { T } from '../textos.js';
import { MAXIMO_RESPOSTA, comparavel, modoDe } from '../codigo.js';

const PREFIXO = 'arvore-avl-prova:';
const PREFIXO_DAS_TENTATIVAS = 'arvore-avl-tentativas:';

/* The key of an exam's entry: its set and the learner's name. */
export const chaveDaProva = ({ semente, nivel, prova, cada, nome }) =>
  `${PREFIXO}${JSON.stringify([semente, nivel, modoDe({ prova, cada }), comparavel(nome)])}`;

/* The key pages wrote before names were compared in one form: the name as
 * typed. An exam begun under it is taken over once, at its opening. */
const chaveAntiga = ({ semente, nivel, prova, cada, nome }) =>
  `${PREFIXO}${JSON.stringify([semente, nivel, modoDe({ prova, cada }), nome])}`;

const chaveDasTentativas = ({ semente, nivel, prova, cada }) =>
  `${PREFIXO_DAS_TENTATIVAS}${semente},${nivel},${modoDe({ prova, cada })}`;

const segundo = (v) => Number.isInteger(v) && v >= 0;

/* Reads an entry's text: { registro } or { erro }, the reason as a text.
 * total is the number of questions of the set. */
export function leRegistro(texto, total) {
  let r;
  try {
    r = JSON.parse(texto);
  } catch (e) {
    return { erro: T('prova.guardada.ilegivel') };
  }
  const bom =
    r !== null &&
    typeof r === 'object' &&
    segundo(r.inicio) &&
    (r.entregue === null || (segundo(r.entregue) && r.entregue >= r.inicio)) &&
    Number.isInteger(r.tentativa) &&
    r.tentativa >= 1 &&
    Array.isArray(r.respostas) &&
    r.respostas.length <= total &&
    r.respostas.every((x) => typeof x === 'string' && x.length <= MAXIMO_RESPOSTA) &&
    (r.entregue === null || r.respostas.length === total);
  if (!bom) return { erro: T('prova.guardada.ruim') };
  const { inicio, entregue, tentativa, respostas } = r;
  return { registro: { inicio, entregue, tentativa, respostas } };
}

/* Reads an item, or null when the storage cannot be read. */
function le(armazem, chave) {
  try {
    return { texto: armazem.getItem(chave) };
  } catch (e) {
    return null;
  }
}

/* Writes an item; false when the storage refuses it (full, or blocked). */
function escreve(armazem, chave, texto) {
  try {
    armazem.setItem(chave, texto);
    return true;
  } catch (e) {
    return false;
  }
}

/* Opens the exam of serie ({ semente, nivel, prova, cada, nome }) at time
 * agora (seconds): its entry as kept, or a new attempt when there is none
 * or it is refused. valida(respostas) says whether the answers kept fit
 * the set's questions. Returns { registro, aviso }: aviso null, or
 * { erro } for a refused entry (a new attempt began), or 'semArmazem' when
 * nothing can be kept (a reload starts over), or 'naoGuardou' when the new
 * attempt could not be written. */
export function abreProva(armazem, serie, agora, total, valida) {
  const chave = chaveDaProva(serie);
  let lido = armazem === null ? null : le(armazem, chave);
  if (lido === null) return { registro: novo(agora, 1), aviso: 'semArmazem' };
  let aviso = null;
  const antiga = chaveAntiga(serie);
  if (lido.texto === null && antiga !== chave) lido = le(armazem, antiga) || lido;
  if (lido.texto !== null) {
    const { registro, erro } = leRegistro(lido.texto, total);
    if (registro && valida(registro.respostas)) {
      // Kept under the key read now; where it cannot be, its next write will.
      escreve(armazem, chave, lido.texto);
      return { registro, aviso: null };
    }
    aviso = { erro: erro || T('prova.guardada.naoCabem') };
  }
  // A new attempt: the set's count in this browser goes up by one.
  const contadas = le(armazem, chaveDasTentativas(serie));
  const antes = contadas && /^[1-9]\d{0,6}$/.test(contadas.texto || '') ? Number(contadas.texto) : 0;
  const registro = novo(agora, antes + 1);
  const escrito =
    escreve(armazem, chaveDasTentativas(serie), String(registro.tentativa)) &&
    escreve(armazem, chave, JSON.stringify(registro));
  return { registro, aviso: escrito ? aviso : aviso || 'naoGuardou' };
}

const novo = (agora, tentativa) => ({ inicio: agora, entregue: null, tentativa, respostas: [] });

/* Keeps registro as the exam's entry; false when it could not be. */
export const guardaProva = (armazem, serie, registro) =>
  armazem !== null && escreve(armazem, chaveDaProva(serie), JSON.stringify(registro));

/* The entry kept now for the exam that registro began (the same start),
 * or null: another tab of this browser may have written to it since. */
function agoraGuardado(armazem, serie, registro, total) {
  const lido = armazem === null ? null : le(armazem, chaveDaProva(serie));
  if (lido === null || lido.texto === null) return null;
  const { registro: guardado } = leRegistro(lido.texto, total);
  return guardado && guardado.inicio === registro.inicio ? guardado : null;
}

/* Records answer i (resposta) of the exam that registro holds, unless the
 * entry kept already has one there, given in another tab of this browser:
 * that one stays, final. Returns { registro, escrito }: the exam as it is
 * now, and whether it is kept. */
export function registraResposta(armazem, serie, registro, i, resposta, total) {
  const guardado = agoraGuardado(armazem, serie, registro, total);
  if (guardado !== null && guardado.respostas.length > i) return { registro: guardado, escrito: true };
  const base = guardado !== null && guardado.respostas.length > registro.respostas.length ? guardado : registro;
  const novo = { ...base, respostas: [...base.respostas.slice(0, i), resposta] };
  return { registro: novo, escrito: guardaProva(armazem, serie, novo) };
}

/* Hands the exam in at time agora, once: an exam another tab handed in
 * already keeps its time. Returns { registro, escrito } as above. */
export function entregaProva(armazem, serie, registro, agora, total) {
  const guardado = agoraGuardado(armazem, serie, registro, total);
  const base = guardado !== null && guardado.respostas.length >= registro.respostas.length ? guardado : registro;
  if (base.entregue !== null) return { registro: base, escrito: true };
  const entregue = { ...base, entregue: Math.max(agora, base.inicio) };
  return { registro: entregue, escrito: guardaProva(armazem, serie, entregue) };
}
