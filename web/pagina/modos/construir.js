/*
 * modos/construir.js: "Faça você mesmo", the mode of a set of tasks from a seed
 * and a level (construir:SEMENTE,NIVEL in the link, with the misses of each
 * task done, feitas:...). Each task is an insertion or a removal that the
 * learner performs by moves (construir/tarefa.js), the timeline held at the
 * step it shows; once done, playback goes on, and the next task takes the
 * timeline where its action begins; the last one opens the summary
 * (construir/resumo.js). This mode also offers the switch that turns the
 * learner's own actions into tasks (construir/minhas.js).
 */

import { T } from '../textos.js';
import { atualOuResumo, entraNaSerie, saiDaSerie, serieDoFormulario } from '../series.js';
import { acaoDoExercicio, operacoesDe } from '../pratica/modelo.js';
import { geraTarefas, tarefa as tarefaDa } from '../construir/modelo.js';
import { criaTarefa } from '../construir/tarefa.js';
import { mostraResumo } from '../construir/resumo.js';
import { ofereceMinhas } from '../construir/minhas.js';

const $ = (id) => document.getElementById(id);

let painel = null;
let tarefa = null; // the page's task (construir/tarefa.js)
let serie = null; // { semente, nivel, tarefas, feitas: misses of each task done, atual }

/* The set's current task on the page. */
function mostraAtual() {
  const { atual, tarefas } = serie;
  tarefa.comeca(tarefas[atual], {
    numero: atual + 1,
    total: tarefas.length,
    ultima: atual >= tarefas.length - 1,
    aoTerminar: (erros) => {
      serie.feitas[atual] = erros;
      painel.guardaLink();
    },
    aoSeguir: proximaTarefa,
  });
}

function proximaTarefa() {
  serie.atual++;
  if (serie.atual < serie.tarefas.length) {
    mostraAtual();
    return;
  }
  tarefa.larga();
  mostraResumo(painel, serie);
  painel.reproducao.mostraFim();
}

/* Playback waits at the step the task shows; once the task is done it
 * plays on, and the next task takes the timeline where its action
 * begins. */
const seguro = {
  teto: () => (serie === null ? null : tarefa.teto()),
  antesDe(acao, quadro) {
    if (serie === null) return false;
    const ativa = tarefa.ativa();
    if (ativa !== null && ativa.feita) {
      const proxima = serie.tarefas[serie.atual + 1];
      if (proxima === undefined || acao < proxima.acao) return false;
      serie.atual++;
      painel.reproducao.agenda(mostraAtual);
      return true;
    }
    const tf = serie.tarefas[serie.atual];
    if (tf === undefined) return false;
    if (acao < tf.acao || (acao === tf.acao && ativa !== null && quadro <= tarefa.passoMostrado())) return false;
    painel.reproducao.agenda(ativa !== null && ativa.tarefa === tf ? () => tarefa.mostra() : mostraAtual);
    return true;
  },
};

/* Opens a set from a link read: { construir, feitas }; more tasks done
 * than the set has refuse the link. */
async function abre(lido) {
  const { semente, nivel } = lido.construir;
  const exercicios = geraTarefas(semente, nivel);
  await painel.substitui(operacoesDe(exercicios));
  const { sessao } = painel;
  const tarefas = exercicios.map((e, i) => tarefaDa(sessao, acaoDoExercicio(sessao, i)));
  if (lido.feitas.length > tarefas.length) return T('link.feitasDemais');
  serie = { semente, nivel, tarefas, feitas: lido.feitas.slice(), atual: lido.feitas.length };
  // A finished set opens on its summary.
  await entraNaSerie(painel, 'construir', serie, () =>
    atualOuResumo(painel, serie.atual >= tarefas.length, mostraAtual, () => mostraResumo(painel, serie)),
  );
  return null;
}

/* Leaves the set; the mode opened next decides the session. */
function fecha() {
  serie = null;
  tarefa.larga();
  saiDaSerie('construir');
}

/* What the link keeps of the set on screen (see link.js). */
const link = () =>
  serie === null ? {} : { construir: { semente: serie.semente, nivel: serie.nivel }, feitas: serie.feitas.slice() };

function inicia(p) {
  painel = p;
  tarefa = criaTarefa(painel);
  painel.segura(Construir, seguro);
  ofereceMinhas(painel, tarefa);
  $('form-construir').addEventListener('submit', async (ev) => {
    ev.preventDefault();
    const lida = serieDoFormulario('construir');
    if (lida === null) return;
    painel.novaEntrada();
    await painel.abre({ construir: lida, feitas: [] });
  });
  $('construir-sai').addEventListener('click', () => painel.abre({ operacoes: [] }));
}

/* Redraws what is on screen in the new language. */
function aoTrocarIdioma() {
  if (serie === null) return;
  if (tarefa.ativa() !== null) tarefa.redesenha();
  else if (serie.atual >= serie.tarefas.length) mostraResumo(painel, serie);
}

export const Construir = {
  nome: 'construir',
  permite: { operacoes: false, reproducao: true, minhas: false, proprio: null },
  inicia,
  serve: (lido) => !lido.erro && Boolean(lido.construir),
  abre,
  fecha,
  link,
  aoTrocarIdioma,
};
