/*
 * construir.js: "Faça você mesmo" on the page. The learner performs an
 * insertion or a removal by moves (construir/modelo.js): picking an empty
 * place or a node in the picture, or pressing a move's button; each move
 * is judged at once against the module's run of that action. A right move
 * is applied: the timeline goes to the step of the module's run that shows
 * it, with its caption and lit lines. A wrong one is not; the panel says
 * why, and the learner tries again, or asks for the module's move (a miss).
 * While a task waits the timeline is held at the step it shows.
 *
 * Two ways in: a set of tasks from a seed and a level (construir:SEMENTE,
 * NIVEL in the link, with the misses of each task done, feitas:...), and a
 * switch that turns the learner's own next insertions and removals into
 * tasks as they play.
 *
 * The surface for tests: the waiting task's element carries data-tarefa
 * (its number from 1), data-acao (insere or remove), data-chave, data-antes
 * (the module's tree before the action, as k:h pre-order words) and
 * data-erros; once done, data-feita="sim". Empty places are the picture's
 * [data-vaga] elements; a node is picked by clicking its circle; the moves'
 * buttons carry data-lance (duplicado, inexistente, equilibrada) or
 * data-giro (LL, RR, LR, RL); #mostra-lance makes the module's move;
 * #proxima goes on. At the end #resumo carries data-acertos (tasks done
 * without a miss), data-total, data-lances and data-erros.
 */

import { Textos, T } from './textos.js';
import { anuncia, botao, poeNaArea } from './area.js';
import {
  atualOuResumo,
  botoesDoResumo,
  entraNaSerie,
  nomeDoAprendiz,
  saiDaSerie,
  serieDoFormulario,
  tabelaDoResumo,
} from './series.js';
import { NOS_PARA_PERGUNTAR, acaoDoExercicio, operacoesDe } from './pratica/modelo.js';
import { chavesSemFator, geraTarefas, julga, oQueSePede, tarefa, vagasDe } from './construir/modelo.js';
import { naFila } from './desenho/entrada.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
const GIROS = ['LL', 'RR', 'LR', 'RL'];

let painel = null;
let serie = null; // { semente, nivel, tarefas, feitas: misses of each task done, atual }
let ativa = null; // the task being done: { tarefa, numero, k: next move, erros, retorno, feita }
let minhas = false; // whether the learner's own actions become tasks
let desde = Infinity; // the first own action that may become a task (Infinity: the switch is off)
const vistas = new Set(); // own actions already made into tasks
let noBotao = null; // the move button the toolbar's Tab stop is on (its name)

/* ---- The timeline held at the task ------------------------------------------------- */

/* The step the task shows: before its first move, or after its last move
 * made. */
function passoMostrado() {
  const { tarefa: tf, k } = ativa;
  return k === 0 ? tf.inicio : tf.lances[k - 1].ate;
}

function teto() {
  if (ativa === null || ativa.feita || ativa.tarefa.erro) return null;
  return { acao: ativa.tarefa.acao, quadro: passoMostrado() };
}

/* Before playback moves to step quadro of action acao: the set's task
 * waiting there, or the learner's own action as a task, takes the
 * timeline. */
function antesDe(acao, quadro) {
  return serie !== null ? antesDaTarefa(acao, quadro) : comecaPropria(acao, false);
}

/* Makes the learner's own action acao a task, when it is one to do: an
 * insertion or a removal made since the switch was turned on, not a task
 * yet, on a tree of at most NOS_PARA_PERGUNTAR nodes (whatever its size when
 * qualquerTamanho). Returns whether it did. */
function comecaPropria(acao, qualquerTamanho) {
  if (serie !== null || ativa !== null || acao < desde || vistas.has(acao)) return false;
  const sessao = painel.sessao;
  const { tipo } = sessao.acao(acao);
  if (tipo !== 'insere' && tipo !== 'remove') return false;
  vistas.add(acao);
  const formaAntes = sessao.formaAntes(acao);
  if (!qualquerTamanho && formaAntes !== null && formaAntes.tamanho > NOS_PARA_PERGUNTAR) return false;
  painel.reproducao.toca(false);
  comeca(tarefa(sessao, acao), null);
  return true;
}

/* In a set: playback waits at the step the task shows; once the task is
 * done it plays on, and the next task takes the timeline where its action
 * begins. */
function antesDaTarefa(acao, quadro) {
  if (ativa !== null && ativa.feita) {
    const proxima = serie.tarefas[serie.atual + 1];
    if (proxima === undefined || acao < proxima.acao) return false;
    painel.reproducao.toca(false);
    serie.atual++;
    mostraAtual();
    return true;
  }
  const tf = serie.tarefas[serie.atual];
  if (tf === undefined) return false;
  if (acao < tf.acao || (acao === tf.acao && ativa !== null && quadro <= passoMostrado())) return false;
  painel.reproducao.toca(false);
  if (ativa !== null && ativa.tarefa === tf) mostraTarefa();
  else mostraAtual();
  return true;
}

/* When the learner's own action on screen could not be followed, its task
 * is shown at once, saying why it cannot be checked. */
function aoMostrar(vista) {
  if (serie === null && vista.acao >= desde && painel.sessao.erro(vista.acao) !== null) comecaPropria(vista.acao, true);
}

/* Before the session changes: the learner's own task is dropped, since its
 * action may be gone. */
function antesDeMudar() {
  if (serie !== null || ativa === null) return;
  ativa = null;
  fechaPainel();
}

/* After it changed from action primeira on: those actions are new. */
function depoisDeMudar(primeira) {
  for (const acao of [...vistas]) if (acao >= primeira) vistas.delete(acao);
}

/* ---- A task ------------------------------------------------------------------------- */

/* Opens a task, its whole tree fitted to the frame (a zoom left from the
 * task before would show another tree's place); the focus goes where its
 * first move is made. */
function comeca(tf, numero, erros = 0) {
  ativa = { tarefa: tf, numero, k: 0, erros, retorno: null, feita: false };
  noBotao = null;
  painel.arvore.ajusta();
  mostraTarefa(0);
  // The task and its tree are laid out on one screen: nothing to scroll to.
  ondeSeJoga()?.focus({ preventScroll: true });
}

/* Shows the task in the panel, and its step in the picture. */
function mostraTarefa(duracao = 0) {
  const tf = ativa.tarefa;
  painel.reproducao.irPara(tf.acao, ativa.feita ? -1 : passoMostrado(), duracao);
  desenhaTarefa();
  const arvore = painel.arvore;
  arvore.mostraVagas(vagasPedidas());
  arvore.escolhe(
    esperada() === null ? null : { no: (id) => escolheNo(id), vaga: (valor) => faz({ tipo: 'vaga', valor }) },
  );
}

/* The move the task waits for, or null once done (or not checked). */
const esperada = () => (ativa.feita || ativa.tarefa.erro ? null : ativa.tarefa.lances[ativa.k]);

/* The tree's empty places, as the picture's targets with their names,
 * while an insertion's first move (where the key goes) is asked. */
function vagasPedidas() {
  if (esperada() === null || ativa.k !== 0 || ativa.tarefa.acaoTipo !== 'insere') return [];
  return vagasDe(ativa.tarefa.formaAntes).map((vaga) => {
    const [chave, lado] = vaga.split(' ');
    const rotulo = vaga === 'raiz' ? t('construir.vaga.raiz') : t('construir.vaga', { chave, lado });
    return { vaga, rotulo };
  });
}

function desenhaTarefa() {
  const { tarefa: tf, numero, erros, retorno, feita } = ativa;
  const e = document.createElement('div');
  e.className = 'pergunta tarefa';
  e.dataset.tarefa = numero === null ? '' : String(numero);
  e.dataset.acao = tf.acaoTipo;
  e.dataset.chave = tf.chave;
  e.dataset.antes = tf.antes;
  e.dataset.erros = String(erros);
  if (feita) e.dataset.feita = 'sim';
  const h = document.createElement('h2');
  const acao = t(`construir.tarefa.${tf.acaoTipo}`, { chave: tf.chave });
  const onde =
    numero === null
      ? t('construir.tarefa.minha')
      : t('construir.tarefa.numero', { numero, total: serie.tarefas.length });
  h.textContent = `${onde} · ${acao}`;
  e.append(h);
  const enunciado = document.createElement('p');
  enunciado.className = 'enunciado';
  const esperado = esperada();
  if (tf.erro) enunciado.textContent = t('construir.naoConfere', { erro: Textos.valor(tf.erro) });
  else if (feita) enunciado.textContent = t('construir.feita', { erros });
  else enunciado.textContent = Textos.valor(oQueSePede(esperado, tf));
  e.append(enunciado);
  if (esperado !== null) e.append(botoesDosLances(tf));
  const r = document.createElement('p');
  r.className = 'retorno';
  if (retorno !== null) {
    r.textContent = retorno.certo
      ? t('construir.certo')
      : retorno.mostrado
        ? t('construir.mostrado')
        : t('construir.errado', { motivo: Textos.valor(retorno.motivo) });
    r.classList.add(retorno.certo ? 'certo' : 'errado');
  }
  e.append(r);
  const contagem = document.createElement('p');
  contagem.className = 'contagem';
  contagem.textContent = t('construir.erros', { erros });
  e.append(contagem);
  if (feita || tf.erro) {
    const ultima = serie !== null && serie.atual >= serie.tarefas.length - 1;
    const proxima = botao(t(ultima ? 'construir.fim' : 'construir.proxima'), proximaTarefa);
    proxima.id = 'proxima';
    e.append(proxima);
  }
  poeNaArea(e);
}

/* The move buttons of a task: the ones its action can need, and the
 * module's move. They are one toolbar: Tab reaches one button (the last
 * one gone to), the arrows, Home and End the others. */
function botoesDosLances(tf) {
  const lances = document.createElement('div');
  lances.className = 'opcoes lances';
  lances.setAttribute('role', 'toolbar');
  lances.setAttribute('aria-label', t('construir.lances'));
  const lance = (tipo, texto) => {
    const b = botao(t(texto), () => faz({ tipo, valor: null }));
    b.dataset.lance = tipo;
    return b;
  };
  lances.append(
    tf.acaoTipo === 'insere'
      ? lance('duplicado', 'construir.lance.duplicado')
      : lance('inexistente', 'construir.lance.inexistente'),
    lance('equilibrada', 'construir.lance.equilibrada'),
  );
  const giros = document.createElement('span');
  giros.className = 'giros';
  giros.textContent = t('construir.giros');
  for (const caso of GIROS) {
    const b = botao(caso, () => faz({ tipo: 'giro', valor: caso }));
    b.dataset.giro = caso;
    giros.append(' ', b);
  }
  const mostra = botao(t('construir.mostrar'), mostraLance);
  mostra.id = 'mostra-lance';
  lances.append(giros, mostra);
  const botoes = [...lances.querySelectorAll('button')];
  const vai = (b) => {
    noBotao = nomeDoBotao(b);
    for (const outro of botoes) outro.tabIndex = outro === b ? 0 : -1;
  };
  vai(botoes.find((b) => nomeDoBotao(b) === noBotao) || botoes[0]);
  lances.addEventListener('focusin', (ev) => {
    if (botoes.includes(ev.target)) vai(ev.target);
  });
  lances.addEventListener('keydown', (ev) => {
    const i = botoes.indexOf(ev.target);
    const j = i < 0 ? undefined : naFila(ev.key, i, botoes.length);
    if (j === undefined) return;
    ev.preventDefault();
    ev.stopPropagation();
    botoes[j].focus();
  });
  return lances;
}

/* A move button's name: its move (data-lance, data-giro) or its id. */
const nomeDoBotao = (b) => b.dataset.lance || b.dataset.giro || b.id;

/* The toolbar's button of that name in the panel, or null. */
const botaoDoPainel = (nome) =>
  [...$('pergunta-area').querySelectorAll('.lances button')].find((b) => nomeDoBotao(b) === nome) || null;

/* A node of the picture picked: the node of that key (a husk is not one). */
function escolheNo(id) {
  const chave = Number(id);
  if (!Number.isInteger(chave) || String(chave) !== id) return;
  faz({ tipo: 'no', valor: chave });
}

/* Judges a move; a right one is applied, a wrong one counted and told. */
function faz(lance) {
  if (ativa === null || ativa.feita || ativa.tarefa.erro) return;
  const antes = document.activeElement;
  const juizo = julga(ativa.tarefa, ativa.k, lance);
  if (juizo.certo) {
    aplica({ certo: true });
  } else {
    ativa.erros++;
    ativa.retorno = { motivo: juizo.motivo };
    anuncia(t('construir.errado', { motivo: Textos.valor(juizo.motivo) }));
    desenhaTarefa();
  }
  devolveFoco(antes, juizo.certo);
}

/* The module's move, made for the learner: a miss. */
function mostraLance() {
  if (ativa === null || ativa.feita || ativa.tarefa.erro) return;
  const antes = document.activeElement;
  ativa.erros++;
  aplica({ mostrado: true });
  devolveFoco(antes, true);
}

/* After a right move the focus goes where the next move is made
 * (ondeSeJoga). After a wrong one it stays, or, if its control went with
 * the panel (drawn anew), goes to the same button. */
function devolveFoco(antes, certo) {
  if (!certo && antes !== null && antes.isConnected && antes !== document.body) return;
  const doPainel = !certo && antes !== null && antes.closest && antes.closest('.lances');
  const alvo = (doPainel ? botaoDoPainel(nomeDoBotao(antes)) : null) || ondeSeJoga();
  if (alvo !== null) alvo.focus();
}

/* Where the next move is made, by what the task asks (which its words say
 * too, so that this gives nothing away): the targets, for where a key
 * goes; the rotations, for which one; the picture's node that Tab reaches
 * (the step's), for a node; once done, the button that goes on. */
function ondeSeJoga() {
  if (ativa === null) return null;
  const esperado = esperada();
  if (esperado === null) return $('proxima');
  if (vagasPedidas().length > 0) return painel.arvore.alvoFocavel();
  if (esperado.tipo === 'giro') return botaoDoPainel(GIROS[0]);
  return painel.arvore.noFocavel() || botaoDoPainel(noBotao);
}

/* Applies the move waiting: the timeline goes to its step. */
function aplica(retorno) {
  // After a rotation the task asks again for an unbalanced node, or that
  // none is left: the picture's node and, in the toolbar, "balanced".
  if (ativa.tarefa.lances[ativa.k].tipo === 'giro') noBotao = 'equilibrada';
  ativa.k++;
  ativa.retorno = retorno;
  if (ativa.k === ativa.tarefa.lances.length) termina();
  mostraTarefa(painel.reproducao.duracaoDoPasso() * 0.7);
  // The step's caption says the rest, in its own announcement.
  anuncia(t(retorno.certo ? 'construir.certo' : 'construir.mostrado'));
}

function termina() {
  ativa.feita = true;
  if (serie !== null) {
    serie.feitas[serie.atual] = ativa.erros;
    painel.guardaLink();
  }
}

function proximaTarefa() {
  if (serie === null) {
    // The learner's own task: playback goes on from there.
    ativa = null;
    fechaPainel();
    painel.reproducao.toca(true);
    return;
  }
  serie.atual++;
  if (serie.atual >= serie.tarefas.length) {
    ativa = null;
    fechaPainel();
    mostraResumo();
    painel.reproducao.mostraFim();
    return;
  }
  mostraAtual();
}

function mostraAtual() {
  comeca(serie.tarefas[serie.atual], serie.atual + 1);
}

/* Empties the panel and the picture's choices. */
function fechaPainel() {
  poeNaArea();
  painel.arvore.mostraVagas([]);
  painel.arvore.escolhe(null);
}

/* ---- Sets ---------------------------------------------------------------------------- */

/* Opens a set from a link already read: { construir, feitas }. */
async function abre(lido) {
  fecha();
  const { semente, nivel } = lido.construir;
  const exercicios = geraTarefas(semente, nivel);
  await painel.substitui(operacoesDe(exercicios));
  const sessao = painel.sessao;
  const tarefas = exercicios.map((e, i) => tarefa(sessao, acaoDoExercicio(sessao, i)));
  if (lido.feitas.length > tarefas.length) {
    painel.mostraErroDoLink(T('link.feitasDemais'));
    await painel.substitui([]);
    painel.reproducao.mostraFim();
    return;
  }
  serie = { semente, nivel, tarefas, feitas: lido.feitas.slice(), atual: lido.feitas.length };
  // A finished set opens on its summary.
  await entraNaSerie(painel, 'construir', serie, () =>
    atualOuResumo(painel, serie.atual >= tarefas.length, mostraAtual, mostraResumo),
  );
}

/* Leaves a set or an own task; the caller then empties or replaces the
 * session. */
function fecha() {
  serie = null;
  ativa = null;
  saiDaSerie('construir');
  if (painel !== null) fechaPainel();
}

/* What the link keeps of the set on screen (see link.js); null outside one. */
function link() {
  if (serie === null) return null;
  return { construir: { semente: serie.semente, nivel: serie.nivel }, feitas: serie.feitas.slice() };
}

/* ---- The summary --------------------------------------------------------------------- */

/* The columns of the tasks' summary (see tabelaDoResumo in series.js). */
const COLUNAS = [
  {
    titulo: 'construir.resumo.tarefa',
    poe: (td, l) => {
      td.textContent = l.acao;
    },
  },
  {
    titulo: 'construir.resumo.lances',
    poe: (td, l) => {
      td.textContent = String(l.tf.lances.length);
    },
  },
  {
    titulo: 'construir.resumo.erros',
    poe: (td, l) => {
      td.textContent = String(l.erros);
      td.className = l.erros === 0 ? 'certo' : 'errado';
    },
  },
  {
    titulo: 'pratica.resumo.passo',
    classe: 'coluna-passo',
    poe: (td, { tf }) => {
      td.append(
        botao(t('construir.resumo.rever'), () => {
          painel.reproducao.irPara(tf.acao, 0, 0);
          painel.reproducao.toca(true);
          painel.mostraArvore();
        }),
      );
    },
  },
];

function mostraResumo() {
  const { tarefas, feitas } = serie;
  const lances = tarefas.reduce((soma, tf) => soma + tf.lances.length, 0);
  const erros = feitas.reduce((soma, e) => soma + e, 0);
  const acertos = feitas.filter((e) => e === 0).length;
  const resumo = document.createElement('div');
  resumo.id = 'resumo';
  Object.assign(resumo.dataset, {
    acertos: String(acertos),
    total: String(tarefas.length),
    lances: String(lances),
    erros: String(erros),
  });
  const h = document.createElement('h3');
  h.textContent = t('construir.resumo.titulo', { acertos, total: tarefas.length });
  const quem = document.createElement('p');
  const nome = nomeDoAprendiz().trim();
  quem.textContent = [
    t('construir.resumo.serie', { semente: serie.semente, nivel: serie.nivel }),
    nome,
    Textos.data(new Date()),
  ]
    .filter((p) => p !== '')
    .join(' · ');
  const totais = document.createElement('p');
  totais.textContent = t('construir.resumo.totais', { lances, erros });
  const linhas = tarefas.map((tf, i) => ({
    tf,
    acao: `${i + 1}. ${t(`construir.tarefa.${tf.acaoTipo}`, { chave: tf.chave })}`,
    erros: feitas[i],
  }));
  const tabela = tabelaDoResumo(COLUNAS, linhas);
  const texto = `${[
    h.textContent,
    quem.textContent,
    totais.textContent,
    ...linhas.map((l) => `${l.acao}: ${t('construir.resumo.totais', { lances: l.tf.lances.length, erros: l.erros })}`),
  ].join('\n')}\n`;
  const { botoes, estado } = botoesDoResumo(texto, painel.copia);
  botoes.append(estado);
  resumo.append(h, quem, totais, tabela, botoes);
  resumo.dataset.texto = texto;
  $('resumo-area').replaceChildren(resumo);
  resumo.tabIndex = -1;
  resumo.focus();
}

/* ---- The controls ---------------------------------------------------------------------- */

function inicia(p) {
  painel = p;
  painel.reproducao.segura({ teto, antesDe, antesDeMudar });
  // While a move is asked, the picture gives none of it away: no factor
  // of a node that the way back up has not reached.
  painel.arvore.semFatores = () => {
    const vista = painel.reproducao.vista;
    if (ativa === null || ativa.feita || ativa.tarefa.erro || vista.acao !== ativa.tarefa.acao) return null;
    return chavesSemFator(vista.repeticao.quadros, vista.quadro);
  };
  $('construir-minhas').checked = minhas;
  $('construir-minhas').addEventListener('change', (ev) => {
    // Tasks come from the actions made from now on, instead of questions.
    defineMinhas(ev.target.checked);
    if (minhas) painel.soUmModo(Construir);
  });
  $('form-construir').addEventListener('submit', async (ev) => {
    ev.preventDefault();
    const lida = serieDoFormulario('construir');
    if (lida === null) return;
    painel.novaEntrada();
    await painel.abre({ construir: lida, feitas: [] });
  });
  $('construir-sai').addEventListener('click', () => painel.abre({ operacoes: [] }));
}

/* Turns the tasks on the learner's own actions on or off. */
function defineMinhas(ligado) {
  if (!ligado && !minhas) return;
  minhas = ligado;
  $('construir-minhas').checked = ligado;
  desde = minhas ? painel.sessao.total : Infinity;
  vistas.clear();
  if (serie === null && ativa !== null) {
    ativa = null;
    fechaPainel();
  }
}

/* Redraws what is on screen in the new language. */
function aoTrocarIdioma() {
  if (ativa !== null) desenhaTarefa();
  else if (serie !== null && serie.atual >= serie.tarefas.length) mostraResumo();
  if (ativa !== null) painel.arvore.mostraVagas(vagasPedidas());
}

export const Construir = {
  nome: 'construir',
  guardaSessao: true,
  inicia,
  serve: (lido) => !lido.erro && Boolean(lido.construir),
  abre,
  fecha,
  aberta: () => serie !== null,
  link,
  depoisDeMudar,
  aoMostrar,
  aoTrocarIdioma,
  desligaMinhas: () => defineMinhas(false),
};
