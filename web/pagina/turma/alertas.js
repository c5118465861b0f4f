/*
 * turma/alertas.js: what the class view flags in a result code, with no
 * page around it. A code is made in the learner's browser and its format is
 * public: anyone can write one by hand, and without a server the page
 * cannot prove otherwise. What it can do is point at what no honest attempt
 * produces, for the teacher to look at; a flag never changes a score.
 *
 * Each flag is a key of the texts' "turma.alerta.*":
 *   futuro        handed in later than now (past a clock's few minutes off);
 *   antesDoInicio handed in before it was started;
 *   cedo          started before an exam could be opened: before exams
 *                 carried their times, so before this page could make one;
 *   rapida        an exam answered faster than a few seconds a question;
 *   tentativa     an attempt number no browser would reach;
 *   nomeRepetido  a name (as names are compared) another code has too;
 *   idRepetido    an identifier another code has too, under another name;
 *   copia         the same set, answers, start, hand-in and attempt as another
 *                 exam's code, under another name: a code copied and
 *                 renamed (practice codes, with no start, can agree by
 *                 chance).
 */

import { comparavel, sementeDoNome } from '../codigo.js';

export const FOLGA_DO_RELOGIO = 300; // seconds a learner's clock may be ahead
export const PROVAS_DESDE = Date.UTC(2026, 11, 21) / 1000; // the first day exams carried their times
export const SEGUNDOS_POR_PERGUNTA = 5; // the least an answer of an exam takes
export const MAXIMO_DE_TENTATIVAS = 100; // attempts at one exam in one browser, at most, honestly

/* The flags of each of resultados (decoded codes: { semente, nivel, prova,
 * cada, nome, respostas, inicio, entregue, tentativa, id }), at time agora
 * (seconds): a list of keys each, in the order above. */
export function alertas(resultados, agora) {
  // For each value of chave (null: none), the names, as compared, that have it.
  const quem = (chave) => {
    const nomes = new Map();
    for (const r of resultados) {
      const k = chave(r);
      if (k !== null) nomes.set(k, [...(nomes.get(k) || []), comparavel(r.nome)]);
    }
    return nomes;
  };
  const nomes = quem((r) => (comparavel(r.nome) === '' ? null : comparavel(r.nome)));
  const ids = quem((r) => (comparavel(r.id) === '' ? null : comparavel(r.id)));
  const copiaDe = (r) =>
    r.inicio === null ? null : JSON.stringify([serieDe(r), r.respostas, r.inicio, r.entregue, r.tentativa]);
  const copias = quem(copiaDe);
  const outroNome = (lista, r) => lista.some((n) => n !== comparavel(r.nome));
  return resultados.map((r) => {
    const lista = [];
    if (r.entregue !== null && r.entregue > agora + FOLGA_DO_RELOGIO) lista.push('futuro');
    if (r.inicio !== null && r.entregue !== null && r.entregue < r.inicio) lista.push('antesDoInicio');
    if (r.prova && r.inicio !== null && r.inicio < PROVAS_DESDE) lista.push('cedo');
    if (r.prova && r.inicio !== null && r.entregue !== null && r.entregue >= r.inicio) {
      const respondidas = r.respostas.filter((x) => x !== undefined).length;
      if (r.entregue - r.inicio < SEGUNDOS_POR_PERGUNTA * respondidas) lista.push('rapida');
    }
    if (r.tentativa !== null && r.tentativa > MAXIMO_DE_TENTATIVAS) lista.push('tentativa');
    if (comparavel(r.nome) !== '' && nomes.get(comparavel(r.nome)).length > 1) lista.push('nomeRepetido');
    if (comparavel(r.id) !== '' && outroNome(ids.get(comparavel(r.id)), r)) lista.push('idRepetido');
    if (copiaDe(r) !== null && outroNome(copias.get(copiaDe(r)), r)) lista.push('copia');
    return lista;
  });
}

/* The set a code was made on: its own seed (a learner's own set's, from
 * the name), level and kind. */
const serieDe = (r) => `${r.cada ? sementeDoNome(r.semente, r.nome) : r.semente},${r.nivel},${r.prova}`;
