/*
 * modos/pratica.js: the practice mode: an exercise set from a seed and a level
 * (pratica:SEMENTE,NIVEL in the link), its questions (pratica/modelo.js)
 * shown, answered and summed up, and the timeline held while one waits, so
 * that nothing shows its answer before it is given; or the set's answer
 * key (gabarito:SEMENTE,NIVEL), on its summary. The exam, and a set that
 * waits for the learner's name, are modes of their own; this mode owns
 * the practice form, which starts a set or, when one waits, gives it the
 * name typed, and it offers the switch that asks about the learner's own
 * actions (pratica/minhas.js).
 *
 * A set's progress, the first answer to each question, lives in the link
 * (respostas:...); answering exercise k opens the timeline up to exercise
 * k + 1's question, and the whole set only at its summary.
 */

import { T, Textos } from '../textos.js';
import { poeNaArea } from '../area.js';
import { agora, atualOuResumo, entraNaSerie, saiDaSerie, serieDoFormulario } from '../series.js';
import { leIdentificador, leNome } from '../codigo.js';
import { chegouA, mostraDaSerie, tetoDa } from '../pratica/pergunta.js';
import { mostraResumo } from '../pratica/resumo.js';
import { ofereceMinhas } from '../pratica/minhas.js';
import { exerciciosDaSerie, operacoesDe, perguntasDe, respostasLidas, valida } from '../pratica/modelo.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
let painel = null;
/* The set on screen: { semente, nivel, cada, prova (false), nota, nome, id,
 * gabarito, perguntas, respostas (the first answer to each), ultimas (the
 * last one, after a retry), atual, ultima (the last answer to the question
 * on screen), tentando (a retry asks it again), entregue (when its summary
 * was first shown, in seconds) }. */
let serie = null;

/* Opens a set from a link read: { pratica, respostas }, or, with gabarito,
 * the teacher's answer key of the set. Answers that do not fit the set
 * refuse the link. */
async function abre(lido) {
  const { semente, nivel } = lido.pratica;
  const dados = {
    semente,
    nivel,
    cada: Boolean(lido.cada),
    prova: false,
    nota: Boolean(lido.nota),
    nome: lido.nome || '',
    id: lido.id || '',
    gabarito: Boolean(lido.gabarito),
  };
  const exercicios = exerciciosDaSerie(dados);
  await painel.substitui(operacoesDe(exercicios));
  const perguntas = perguntasDe(painel.sessao, exercicios);
  // A typed pre-order is kept as k:h words; read back, it must be one.
  const respostas = respostasLidas(perguntas, lido.respostas.slice(0, perguntas.length + 1));
  if (respostas.length > perguntas.length) return T('link.respostasDemais');
  const ruim = respostas.findIndex((r, i) => !valida(perguntas[i], r));
  if (ruim >= 0) return T('link.respostaRuim', { item: lido.respostas[ruim] });
  const atual = dados.gabarito ? perguntas.length : Math.min(respostas.length, perguntas.length);
  serie = { ...dados, perguntas, respostas, ultimas: [], atual, ultima: null, tentando: false, entregue: null };
  if (serie.nome) painel.estado.muda({ nome: serie.nome });
  if (serie.id) painel.estado.muda({ identificador: serie.id });
  // A finished set (or its key) opens on its summary.
  await entraNaSerie(painel, 'pratica', serie, () =>
    atualOuResumo(painel, serie.atual >= perguntas.length, mostraAtual, resume),
  );
  return null;
}

/* The set's summary, once its last question is answered (or its key). */
function resume() {
  poeNaArea();
  if (serie.entregue === null && !serie.gabarito) serie.entregue = agora();
  mostraResumo(painel, serie, serie.gabarito);
}

/* The question the timeline waits at, or null: the one waiting for its
 * first answer (or asked again), or, once it is answered, the next, so
 * that the set opens one exercise at a time. */
function esperando() {
  const { perguntas, respostas, atual } = serie;
  if (atual >= perguntas.length) return null;
  if (serie.tentando) return perguntas[atual];
  return perguntas[respostas[atual] === undefined ? atual : atual + 1] || null;
}

/* While a question waits, playback goes up to the step before the one it
 * asks about (all of an action that is not graded); when it reaches the
 * question's step, the question is shown there. */
const seguro = {
  teto() {
    const p = serie === null ? null : esperando();
    return p === null ? null : tetoDa(p);
  },
  antesDe(acao, quadro) {
    const p = serie === null ? undefined : serie.perguntas[serie.atual];
    if (!p || p.erro || (serie.respostas[serie.atual] !== undefined && !serie.tentando)) return false;
    if (!chegouA(p, acao, quadro)) return false;
    painel.reproducao.agenda(() => mostraAtual());
    return true;
  },
};

function mostraAtual(respondeu = false) {
  const p = serie.perguntas[serie.atual];
  const como = {
    prova: false,
    aviso: null,
    aoResponder: (resposta) => responde(p, resposta),
    aoTentar: tentaDeNovo,
    aoSeguir: proximaPergunta,
  };
  mostraDaSerie(painel, serie, p, como, respondeu);
}

/* "Try again": the question is asked anew, at its own step, its marks
 * gone; the first answer still counts. */
function tentaDeNovo() {
  serie.tentando = true;
  serie.ultima = null;
  mostraAtual();
}

/* The first answer to a question is kept, in the link too. */
function responde(p, resposta) {
  if (p.erro) return;
  if (serie.respostas[p.exercicio] === undefined) {
    serie.respostas[p.exercicio] = resposta;
    painel.guardaLink();
  }
  serie.ultimas[p.exercicio] = resposta;
  serie.ultima = resposta;
  serie.tentando = false;
  mostraAtual(true);
}

function proximaPergunta() {
  serie.atual++;
  serie.ultima = null;
  serie.tentando = false;
  if (serie.atual < serie.perguntas.length) {
    mostraAtual();
    return;
  }
  resume();
}

/* Whether starting anew would throw away answers of a set not finished. */
const perdeRespostas = () =>
  serie !== null && !serie.gabarito && serie.atual < serie.perguntas.length && serie.respostas.length > 0;

/* The practice form: a new set, or, when one waits for the learner's
 * name, that set with the name typed. */
async function pedeSerie() {
  const { espera, nome, identificador } = painel.estado.le();
  if (espera !== null) {
    const lido = leNome(nome);
    const id = leIdentificador(identificador);
    const recusa = lido.erro ? Textos.valor(lido.erro) : lido.nome === '' ? t('turma.semNome') : '';
    $('erro-pratica').textContent = recusa || (id.erro ? Textos.valor(id.erro) : '');
    $('nome').setAttribute('aria-invalid', recusa === '' ? 'false' : 'true');
    $('identificador').setAttribute('aria-invalid', id.erro ? 'true' : 'false');
    if (recusa !== '' || id.erro) return;
    painel.novaEntrada();
    await painel.abre({ ...espera, nome: lido.nome, id: id.id });
    return;
  }
  const lida = serieDoFormulario('pratica');
  if (lida === null) return;
  if (perdeRespostas() && !window.confirm(t('pratica.confirmaRecomeco'))) return;
  // A new set is a new entry of the history: Back returns to the answers.
  painel.novaEntrada();
  await painel.abre({ pratica: lida, respostas: [] });
}

function inicia(p) {
  painel = p;
  painel.segura(Pratica, seguro);
  ofereceMinhas(painel);
  $('form-pratica').addEventListener('submit', (ev) => {
    ev.preventDefault();
    pedeSerie();
  });
  $('pratica-sai').addEventListener('click', () => painel.abre({ operacoes: [] }));
}

/* Leaves the set; the mode opened next decides the session. */
function fecha() {
  serie = null;
  saiDaSerie('pratica');
}

/* What the link keeps of the set on screen: the set, its key or its
 * answers so far (see link.js). */
function link() {
  if (serie === null) return {};
  const { cada, nota, nome, id } = serie;
  const pratica = { semente: serie.semente, nivel: serie.nivel };
  return { pratica, gabarito: serie.gabarito, respostas: serie.respostas, cada, nota, nome, id };
}

/* Redraws what is on screen in the new language. */
function aoTrocarIdioma() {
  if (serie === null) return;
  if (serie.atual >= serie.perguntas.length) resume();
  else mostraAtual();
}

export const Pratica = {
  nome: 'pratica',
  permite: { operacoes: false, reproducao: true, minhas: false, proprio: null },
  inicia,
  serve: (lido) => !lido.erro && Boolean(lido.pratica),
  abre,
  fecha,
  link,
  aoTrocarIdioma,
};
