/*
 * modos/prova.js: the exam mode (pratica:SEMENTE,NIVEL;prova;nome:NOME in the
 * link): a practice set whose answers are final and graded only at its
 * end. Its progress is kept in the browser (pratica/guarda.js), where the
 * link cannot change it, and the page's session holds the exercise being
 * asked alone, up to the step before its question: nothing on the page
 * (timeline, transcript, picture, source, print) can show another
 * exercise's outcome, nor this one's before the exam is handed in, and
 * after that the session is empty. The summary then shows the answers
 * given and the result code, the score only when the teacher's link says
 * (nota).
 */

import { poeNaArea } from '../area.js';
import { agora, entraNaSerie, saiDaSerie } from '../series.js';
import { chegouA, mostraDaSerie, tetoDa } from '../pratica/pergunta.js';
import { mostraResumo } from '../pratica/resumo.js';
import { abreProva, entregaProva, registraResposta } from '../pratica/guarda.js';
import { acaoDoExercicio, exerciciosDaSerie, operacoesDe, pergunta, sessaoDaSerie, valida } from '../pratica/modelo.js';

let painel = null;
/* The exam on screen: { semente, nivel, cada, prova, nota, nome, id,
 * exercicios, perguntas, respostas, ultimas, atual, ultima, registro (its
 * entry in the browser), aviso (what the browser could not keep), vista
 * (its question on screen, on the page's session, or null once handed
 * in) }. */
let serie = null;

/* The browser's storage, or null where the page may not use it. */
function armazem() {
  try {
    return window.localStorage;
  } catch (e) {
    return null;
  }
}

/* Opens an exam: its questions graded on a session of their own, its
 * progress from the browser (a handed-in exam opens on its code), and on
 * the page only the exercise being asked. */
async function abre(lido) {
  const { semente, nivel } = lido.pratica;
  const dados = {
    semente,
    nivel,
    cada: Boolean(lido.cada),
    prova: true,
    nota: Boolean(lido.nota),
    nome: lido.nome,
    id: lido.id || '',
  };
  const exercicios = exerciciosDaSerie(dados);
  const { perguntas } = await sessaoDaSerie(exercicios);
  const cabem = (respostas) => respostas.every((r, i) => valida(perguntas[i], r));
  const { registro, aviso } = abreProva(armazem(), dados, agora(), perguntas.length, cabem);
  const respostas = registro.respostas.slice();
  const atual = Math.min(respostas.length, perguntas.length);
  serie = {
    ...dados,
    perguntas,
    exercicios,
    respostas,
    ultimas: [],
    atual,
    ultima: null,
    registro,
    aviso,
    vista: null,
  };
  painel.estado.muda({ nome: serie.nome, identificador: serie.id });
  // Every answer given (a reload after the last one): it is handed in.
  await entraNaSerie(painel, 'pratica', serie, () =>
    registro.entregue === null && serie.atual < perguntas.length ? abreExercicio() : entrega(),
  );
  return null;
}

/* Puts the exam's current exercise, and it alone, on the page's session,
 * and asks its question. */
async function abreExercicio() {
  const i = serie.atual;
  const e = serie.exercicios[i];
  await painel.substitui(operacoesDe([e]));
  serie.vista = pergunta(painel.sessao, acaoDoExercicio(painel.sessao, 0), e.tipo, i);
  // An answer another tab gave already shows as given.
  serie.ultima = serie.respostas[i] === undefined ? null : serie.respostas[i];
  mostraAtual();
}

/* Hands the exam in (once: a handed-in exam keeps its time): the session
 * is emptied, and the summary shows the answers given and the code. */
async function entrega() {
  adota(entregaProva(armazem(), serie, serie.registro, agora(), serie.perguntas.length));
  serie.vista = null;
  await painel.substitui([]);
  poeNaArea();
  mostraResumo(painel, serie, false);
  painel.reproducao.mostraFim();
}

/* Takes the exam as the browser keeps it now (another tab may have
 * answered for it); says so on the page when it could not be kept. */
function adota({ registro, escrito }) {
  serie.registro = registro;
  serie.respostas = registro.respostas.slice();
  if (!escrito && serie.aviso !== 'semArmazem') serie.aviso = 'naoGuardou';
}

/* Whether the exam is still being taken: nothing is graded, nor shown,
 * before its end. */
const emCurso = () => serie !== null && serie.registro.entregue === null;

/* While its question waits, playback goes up to the step before the one
 * it asks about; reaching that step shows the question. */
const seguro = {
  teto() {
    const p = emCurso() ? serie.vista : null;
    return p === null ? null : tetoDa(p);
  },
  antesDe(acao, quadro) {
    const p = serie === null ? null : serie.vista;
    if (!p || p.erro || serie.respostas[serie.atual] !== undefined) return false;
    if (!chegouA(p, acao, quadro)) return false;
    painel.reproducao.agenda(() => mostraAtual());
    return true;
  },
};

function mostraAtual(respondeu = false) {
  const p = serie.vista;
  const como = {
    prova: true,
    aviso: serie.aviso,
    aoResponder: (resposta) => responde(p, resposta),
    aoSeguir: proximaPergunta,
  };
  mostraDaSerie(painel, serie, p, como, respondeu);
}

/* An answer: final, kept in the browser at once and never in the link;
 * one given already (in another tab of this browser) stays. */
function responde(p, resposta) {
  if (p.erro) return;
  const i = p.exercicio;
  if (serie.respostas[i] !== undefined) return;
  adota(registraResposta(armazem(), serie, serie.registro, i, resposta, serie.perguntas.length));
  serie.ultima = serie.respostas[i];
  mostraAtual(true);
}

async function proximaPergunta() {
  serie.atual++;
  serie.ultima = null;
  if (serie.atual >= serie.perguntas.length) await entrega();
  else await abreExercicio();
}

function fecha() {
  serie = null;
  saiDaSerie('pratica');
}

/* What the link keeps of the exam: its set and the learner, never its
 * answers, which are the browser's. */
function link() {
  if (serie === null) return {};
  const { cada, prova, nota, nome, id } = serie;
  return { pratica: { semente: serie.semente, nivel: serie.nivel }, respostas: [], cada, prova, nota, nome, id };
}

function aoTrocarIdioma() {
  if (serie === null) return;
  if (emCurso()) {
    mostraAtual();
  } else {
    poeNaArea();
    mostraResumo(painel, serie, false);
  }
}

export const Prova = {
  nome: 'prova',
  permite: { operacoes: false, reproducao: true, minhas: false, proprio: null },
  inicia: (p) => {
    painel = p;
    painel.segura(Prova, seguro);
  },
  serve: (lido) => !lido.erro && Boolean(lido.pratica) && Boolean(lido.prova) && Boolean(lido.nome),
  abre,
  fecha,
  link,
  aoTrocarIdioma,
};
