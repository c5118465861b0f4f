/*
 * pratica.js: the practice mode on the page: the questions of
 * pratica/modelo.js shown, answered and summed up, and the timeline held
 * while one waits, so that nothing shows its answer before it is given.
 *
 * Two ways in: a switch that asks about the learner's own next insertions
 * and removals as they play, and an exercise set from a seed and a level
 * (pratica:SEMENTE,NIVEL in the link). A practice set's progress, the first
 * answer to each question, lives in the link (respostas:...); answering
 * exercise k opens the timeline up to exercise k + 1's question, and the
 * whole set only at its summary.
 *
 * An exam (prova) keeps its progress in the browser instead
 * (pratica/guarda.js), where the link cannot change it, and the page's
 * session holds the exercise being asked alone, up to the step before its
 * question: nothing on the page (timeline, transcript, picture, source,
 * print) can show another exercise's outcome, nor this one's before the
 * exam is handed in, and after that the session is empty.
 *
 * The surface for tests: the waiting question's element carries data-pergunta
 * (its kind), data-acao, data-chave and data-antes (the module's pre-order
 * before the action, as k:h words); each choice is a button whose
 * data-resposta is the answer it stands for; a pre-order question has one
 * text field; once answered, data-certa is sim or nao for the first answer;
 * #proxima goes on; at the end #resumo carries data-acertos and data-total.
 */

import { Textos, T } from './textos.js';
import { escreveLink } from './link.js';
import { anuncia, botao, poeNaArea } from './area.js';
import {
  atualOuResumo,
  botoesDoResumo,
  tabelaDoResumo,
  entraNaSerie,
  ligaNome,
  mostraNoFormulario,
  nomeDoAprendiz,
  poeNome,
  saiDaSerie,
  serieDoFormulario,
} from './series.js';
import { codifica, emUTC, leNome } from './codigo.js';
import { emPalavras } from './pratica/palavras.js';
import { abreProva, entregaProva, registraResposta } from './pratica/guarda.js';
import {
  NOS_PARA_PERGUNTAR,
  acaoDoExercicio,
  corrige,
  exerciciosDaSerie,
  lePreOrdem,
  operacoesDe,
  pergunta,
  perguntasDe,
  respostasLidas,
  sessaoDaSerie,
  tiposDe,
  valida,
} from './pratica/modelo.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
let painel = null;
/* The set on screen: { semente, nivel, cada, prova, nota, nome, gabarito,
 * perguntas, respostas (the first answer to each), ultimas (the last one,
 * after a retry), atual, ultima (the last answer to the question on
 * screen), tentando (a retry asks it again), entregue (when its summary
 * was first shown, in seconds) }; an exam also has registro (its entry in
 * the browser), aviso (what the browser could not keep), exercicios, and
 * vista, its question on screen, on the page's session. */
let serie = null;
let pendente = null; // a link to a learner's own set, waiting for their name
let propria = null; // the question on the learner's own action: { pergunta, primeira, ultima, tentando }
const perguntadas = new Set(); // own actions' questions already asked, as "action:kind"
let minhas = false; // whether the learner's own actions are asked about
let desde = Infinity; // the first own action asked about

/* Whether an exam is running: nothing is graded, nor shown, before its end. */
const emProva = () => serie !== null && serie.prova && serie.registro.entregue === null;

/* Now, in whole seconds since 1970 (UTC). */
const agora = () => Math.floor(Date.now() / 1000);

/* The browser's storage, or null where the page may not use it. */
function armazem() {
  try {
    return window.localStorage;
  } catch (e) {
    return null;
  }
}

/* ---- Drawing a question ------------------------------------------------------------ */

/* A question on screen: its title and what it asks, its choices or its
 * field, and once answered its feedback, "try again" and "next". */
function desenhaPergunta(p, estado, aoResponder, aoTentar) {
  const e = document.createElement('div');
  e.className = 'pergunta';
  e.dataset.pergunta = p.tipo;
  e.dataset.acao = p.acaoTipo;
  e.dataset.chave = p.chave;
  e.dataset.antes = p.antes;
  // The question itself takes the focus when it opens, and is read out
  // whole; no choice has it until the learner moves to one.
  e.tabIndex = -1;
  e.setAttribute('role', 'group');
  e.setAttribute('aria-labelledby', 'pergunta-titulo pergunta-enunciado');
  const h = document.createElement('h2');
  h.id = 'pergunta-titulo';
  const acao = t(`pratica.acao.${p.acaoTipo}`, { chave: p.chave });
  h.textContent =
    p.exercicio === null
      ? acao
      : `${t('pratica.exercicio', { indice: p.exercicio + 1, total: serie.perguntas.length })} · ${acao}`;
  const enunciado = document.createElement('p');
  enunciado.className = 'enunciado';
  enunciado.id = 'pergunta-enunciado';
  enunciado.textContent = t(`pratica.pergunta.${p.tipo}`, { chave: p.chave });
  e.append(h, enunciado);
  if (serie !== null && serie.prova && serie.aviso !== null) e.append(avisoDaProva(serie.aviso));
  const erro = document.createElement('p');
  erro.className = 'erro';
  erro.setAttribute('role', 'alert');
  if (p.erro) {
    const aviso = document.createElement('p');
    aviso.className = 'nao-corrige';
    aviso.textContent = t('pratica.naoCorrige', { erro: Textos.valor(p.erro) });
    e.append(aviso);
  } else if (p.tipo === 'preordem') {
    e.append(...campoDaPreOrdem(estado, erro, aoResponder));
  } else {
    e.append(opcoesDaPergunta(p, estado, enunciado.textContent, aoResponder));
  }
  e.append(erro);
  if (estado.primeira !== null && !emProva()) e.dataset.certa = corrige(p, estado.primeira) ? 'sim' : 'nao';
  e.append(retornoDaPergunta(p, estado, aoTentar));
  if (estado.ultima !== null || p.erro) {
    // Answered (or not graded): no answer more, until "try again".
    for (const b of e.querySelectorAll('.opcoes button, textarea, .responder')) b.disabled = true;
  }
  poeNaArea(e);
  return e;
}

/* A typed pre-order's field, its help and its button; Enter answers. A
 * text that is no pre-order is refused in erro, beside it. */
function campoDaPreOrdem(estado, erro, aoResponder) {
  const campo = document.createElement('textarea');
  campo.setAttribute('aria-label', t('pratica.pergunta.preordem'));
  campo.spellcheck = false;
  if (estado.ultima !== null) campo.value = estado.ultima;
  const ajuda = document.createElement('p');
  ajuda.className = 'dica';
  ajuda.textContent = t('pratica.preordem.ajuda');
  const responde = () => {
    const lida = lePreOrdem(campo.value);
    if (lida.recusa) {
      erro.textContent = Textos.valor(lida.recusa);
      campo.setAttribute('aria-invalid', 'true');
      return;
    }
    erro.textContent = '';
    campo.setAttribute('aria-invalid', 'false');
    aoResponder(lida.resposta);
  };
  campo.addEventListener('keydown', (ev) => {
    if (ev.key === 'Enter' && !ev.shiftKey) {
      ev.preventDefault();
      responde();
    }
  });
  const responder = botao(t('pratica.responder'), responde);
  responder.classList.add('responder');
  return [campo, ajuda, responder];
}

/* The choices, one button each; once answered, marked right and wrong
 * (never in an exam). A choice that names nodes lights them in the tree
 * while pointed at. */
function opcoesDaPergunta(p, estado, rotulo, aoResponder) {
  const opcoes = document.createElement('div');
  opcoes.className = 'opcoes';
  opcoes.setAttribute('role', 'group');
  opcoes.setAttribute('aria-label', rotulo);
  for (const o of p.opcoes) {
    const b = botao(Textos.valor(o.rotulo), () => aoResponder(o.resposta));
    b.dataset.resposta = o.resposta;
    const nomeados = (o.resposta.match(/-?\d+/g) || []).map(Number);
    if (nomeados.length > 0) {
      for (const ev of ['mouseenter', 'focus']) b.addEventListener(ev, () => painel.aponta(nomeados));
      for (const ev of ['mouseleave', 'blur']) b.addEventListener(ev, () => painel.aponta([]));
    }
    if (estado.ultima !== null && !emProva()) marcaOpcao(b, corrige(p, o.resposta), o.resposta === estado.ultima);
    opcoes.append(b);
  }
  return opcoes;
}

/* What the learner is told after an answer, sentence by sentence
 * ({ classe, texto }): in an exam, that it was kept; in practice, right or
 * wrong, the right answer and why, theirs when wrong, and, after a retry,
 * which answer counts. None before an answer. */
function frasesDoRetorno(p, estado) {
  if (estado.ultima === null) return [];
  if (emProva()) return [{ classe: '', texto: t('turma.registrada', { resposta: emPalavras(p.tipo, estado.ultima) }) }];
  const certo = corrige(p, estado.ultima);
  const frases = [
    { classe: `veredito ${certo ? 'certo' : 'errado'}`, texto: t(certo ? 'pratica.certo' : 'pratica.errado') },
    {
      classe: '',
      texto: [t('pratica.certa', { resposta: emPalavras(p.tipo, p.certa) }), ...p.explica.map(Textos.valor)].join(' '),
    },
  ];
  if (!certo) frases.push({ classe: '', texto: t('pratica.sua', { resposta: emPalavras(p.tipo, estado.ultima) }) });
  // After a retry the first answer still counts: say so, and which it was.
  if (estado.primeira !== null && estado.primeira !== estado.ultima)
    frases.push({
      classe: 'vale',
      texto: t('pratica.valeAPrimeira', { resposta: emPalavras(p.tipo, estado.primeira) }),
    });
  return frases;
}

/* What follows an answer: its sentences (frasesDoRetorno), "try again" in
 * practice, then "next", or the summary after the last question. */
function retornoDaPergunta(p, estado, aoTentar) {
  const retorno = document.createElement('div');
  retorno.className = 'retorno';
  for (const { classe, texto } of frasesDoRetorno(p, estado)) {
    const frase = document.createElement('p');
    if (classe) frase.className = classe;
    frase.textContent = texto;
    retorno.append(frase);
  }
  if (estado.ultima === null && !p.erro) return retorno;
  if (!p.erro && !emProva()) {
    const tentar = botao(t('pratica.tentar'), aoTentar);
    tentar.className = 'tentar';
    retorno.append(tentar);
  }
  const ultima = serie && p.exercicio === serie.perguntas.length - 1;
  const proxima = botao(t(ultima ? 'pratica.fimDaSerie' : 'pratica.proxima'), proximaPergunta);
  proxima.id = 'proxima';
  retorno.append(proxima);
  return retorno;
}

/* What the browser could not keep of an exam, or why its kept progress was
 * refused. */
function avisoDaProva(aviso) {
  const e = document.createElement('p');
  e.className = 'aviso-prova';
  e.setAttribute('role', 'note');
  e.textContent =
    typeof aviso === 'object'
      ? t('prova.aviso.recusada', { erro: Textos.valor(aviso.erro) })
      : t(`prova.aviso.${aviso}`);
  return e;
}

/* Once answered, the learner's choice stays marked beside the right one,
 * in words too, so that a screen reader tells which was chosen. */
function marcaOpcao(b, certa, escolhida) {
  const marcas = [];
  if (certa) marcas.push(t('pratica.marca.certa'));
  if (escolhida) marcas.push(t('pratica.marca.sua'));
  if (marcas.length === 0) return;
  b.classList.toggle('a-certa', certa);
  b.classList.toggle('escolhida', escolhida);
  const marca = document.createElement('span');
  marca.className = 'marca';
  marca.textContent = ` (${marcas.join(', ')})`;
  b.append(marca);
}

/* Shows question p at its place in the timeline: the step just before the
 * one it asks about, or, once answered, the step that answers it. A
 * question that opens has the focus itself; once answered, "next" has it,
 * and, just answered (respondeu), what follows the answer is said once. */
function mostraPergunta(p, estado, aoResponder, aoTentar, respondeu = false) {
  const respondida = (estado.ultima !== null || p.erro) && !emProva();
  painel.reproducao.irPara(p.acao, respondida ? p.retorno : p.ponto - 1, 0);
  const e = desenhaPergunta(p, estado, aoResponder, aoTentar);
  const foco = estado.ultima !== null || p.erro ? $('proxima') : e;
  foco.focus({ preventScroll: true });
  e.scrollIntoView({ block: 'nearest' });
  if (respondeu)
    anuncia(
      frasesDoRetorno(p, estado)
        .map((f) => f.texto)
        .join(' '),
    );
}

/* ---- Exercise sets --------------------------------------------------------------------- */

/* Opens a set from a link already read: { pratica, respostas }, or, with
 * gabarito, the teacher's answer key of the set on its own session. An
 * exam, or a set of each learner's own, first asks for the name. */
async function abre(lido) {
  fecha();
  if ((lido.cada || lido.prova) && !lido.nome) {
    await pedeNome(lido);
    return;
  }
  const { semente, nivel } = lido.pratica;
  const dados = {
    semente,
    nivel,
    cada: Boolean(lido.cada),
    prova: Boolean(lido.prova),
    nota: Boolean(lido.nota),
    nome: lido.nome || '',
    gabarito: Boolean(lido.gabarito),
  };
  const exercicios = exerciciosDaSerie(dados);
  if (dados.prova) {
    await abreAProva(dados, exercicios);
    return;
  }
  await painel.substitui(operacoesDe(exercicios));
  const sessao = painel.sessao;
  const perguntas = perguntasDe(sessao, exercicios);
  // A typed pre-order is kept as k:h words; read back, it must be one.
  const respostas = respostasLidas(perguntas, lido.respostas.slice(0, perguntas.length + 1));
  const ruim = respostas.findIndex((r, i) => !valida(perguntas[i], r));
  if (respostas.length > perguntas.length || ruim >= 0) {
    painel.mostraErroDoLink(
      respostas.length > perguntas.length
        ? T('link.respostasDemais')
        : T('link.respostaRuim', { item: lido.respostas[ruim] }),
    );
    await esvaziaSessao();
    painel.reproducao.mostraFim();
    return;
  }
  const atual = dados.gabarito ? perguntas.length : Math.min(respostas.length, perguntas.length);
  serie = { ...dados, perguntas, respostas, ultimas: [], atual, ultima: null, tentando: false, entregue: null };
  if (serie.nome) poeNome(serie.nome);
  // A finished set (or its key) opens on its summary.
  await entraNaSerie(painel, 'pratica', serie, () =>
    atualOuResumo(painel, serie.atual >= perguntas.length, mostraAtual, () => mostraResumo(dados.gabarito)),
  );
}

/* An exam: its questions graded on a session of their own, its progress
 * from the browser (a handed-in exam opens on its code), and on the page
 * only the exercise being asked. */
async function abreAProva(dados, exercicios) {
  const { perguntas } = await sessaoDaSerie(exercicios);
  const cabem = (respostas) => respostas.every((r, i) => valida(perguntas[i], r));
  const { registro, aviso } = abreProva(armazem(), dados, agora(), perguntas.length, cabem);
  const respostas = registro.respostas.slice();
  serie = {
    ...dados,
    perguntas,
    exercicios,
    respostas,
    ultimas: [],
    atual: Math.min(respostas.length, perguntas.length),
    ultima: null,
    tentando: false,
    registro,
    aviso,
    vista: null,
  };
  if (serie.nome) poeNome(serie.nome);
  // Every answer given (a reload after the last one): it is handed in.
  await entraNaSerie(painel, 'pratica', serie, () =>
    registro.entregue === null && serie.atual < perguntas.length ? abreExercicioDaProva() : entrega(),
  );
}

/* Puts the exam's current exercise, and it alone, on the page's session,
 * and asks its question. */
async function abreExercicioDaProva() {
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
  await esvaziaSessao();
  mostraResumo(false);
  painel.reproducao.mostraFim();
}

/* Takes the exam as the browser keeps it now (another tab may have
 * answered for it); says so on the page when it could not be kept. */
function adota({ registro, escrito }) {
  serie.registro = registro;
  serie.respostas = registro.respostas.slice();
  if (!escrito && serie.aviso !== 'semArmazem') serie.aviso = 'naoGuardou';
}

/* An exam's answer: final, kept in the browser at once and never in the
 * link; one given already (in another tab of this browser) stays. */
function respondeNaProva(p, resposta) {
  const i = p.exercicio;
  if (serie.respostas[i] !== undefined) return;
  adota(registraResposta(armazem(), serie, serie.registro, i, resposta, serie.perguntas.length));
  serie.ultima = serie.respostas[i];
  mostraAtual(true);
}

/* A set made for each learner, or an exam, waits for their name: the field
 * takes it, and Enter starts the set. */
async function pedeNome(lido) {
  await esvaziaSessao();
  pendente = lido;
  mostraNoFormulario('pratica', lido.pratica);
  pedeONome(true);
  poeNaArea(t(pedidoDoNome(lido)));
  painel.guardaLink();
  painel.reproducao.mostraFim();
  $('nome').focus();
}

/* What a set that waits for the name says of it: an exam's words, or a
 * learner's own set's. */
const pedidoDoNome = (lido) => (lido.prova ? 'prova.pedeNome' : 'turma.pedeNome');

/* The name field says whether the name is required, and, beside it,
 * what the set will do with it. */
function pedeONome(obrigatorio) {
  const campo = $('nome');
  campo.setAttribute('aria-required', String(obrigatorio));
  const rotulo = $('rotulo-nome');
  rotulo.dataset.t = obrigatorio ? 'pratica.nome.obrigatorio' : 'pratica.nome';
  rotulo.textContent = t(rotulo.dataset.t);
  const instrucoes = $('instrucoes-nome');
  instrucoes.hidden = !obrigatorio;
  instrucoes.dataset.t = obrigatorio ? pedidoDoNome(pendente) : 'turma.pedeNome';
  instrucoes.textContent = t(instrucoes.dataset.t);
}

/* The question the timeline waits at, or null: in an exam, the one on
 * screen, answered or not; in a practice set, the one waiting for its
 * first answer (or asked again), or, once it is answered, the next, so
 * that the set opens one exercise at a time; the question on the learner's
 * own action while it waits. */
function esperando() {
  if (emProva()) return serie.vista;
  if (serie !== null) {
    const { perguntas, respostas, atual } = serie;
    if (atual >= perguntas.length) return null;
    if (serie.tentando) return perguntas[atual];
    return perguntas[respostas[atual] === undefined ? atual : atual + 1] || null;
  }
  if (propria !== null && (propria.primeira === null || propria.tentando)) return propria.pergunta;
  return null;
}

/* How far playback may go: while a question waits, up to the step before
 * the one it asks about, so that nothing shows its answer (all of an
 * action that is not graded); null when nothing is held. */
function teto() {
  const p = esperando();
  if (p === null) return null;
  return { acao: p.acao, quadro: p.erro ? p.retorno : p.ponto - 1 };
}

function mostraAtual(respondeu = false) {
  const p = serie.prova ? serie.vista : serie.perguntas[serie.atual];
  const dada = serie.respostas[serie.atual];
  const estado = { primeira: dada === undefined ? null : dada, ultima: serie.ultima };
  mostraPergunta(p, estado, (resposta) => responde(p, resposta), tentaDeNovo, respondeu);
}

/* The question on the learner's own action, with its answers so far. */
function mostraPropria(respondeu = false) {
  mostraPergunta(propria.pergunta, propria, (r) => responde(propria.pergunta, r), tentaDeNovo, respondeu);
}

/* "Try again": the question is asked anew, at its own step, its marks
 * gone; the first answer still counts. */
function tentaDeNovo() {
  if (serie !== null) {
    if (serie.prova) return;
    serie.tentando = true;
    serie.ultima = null;
    mostraAtual();
  } else if (propria !== null) {
    propria.tentando = true;
    propria.ultima = null;
    mostraPropria();
  }
}

function responde(p, resposta) {
  if (p.erro) return;
  if (serie !== null && serie.prova) {
    respondeNaProva(p, resposta);
  } else if (serie !== null && p.exercicio !== null) {
    if (serie.respostas[p.exercicio] === undefined) {
      serie.respostas[p.exercicio] = resposta;
      painel.guardaLink();
    }
    serie.ultimas[p.exercicio] = resposta;
    serie.ultima = resposta;
    serie.tentando = false;
    mostraAtual(true);
  } else if (propria !== null) {
    if (propria.primeira === null) propria.primeira = resposta;
    propria.ultima = resposta;
    propria.tentando = false;
    mostraPropria(true);
  }
}

async function proximaPergunta() {
  if (serie !== null) {
    serie.atual++;
    serie.ultima = null;
    serie.tentando = false;
    if (serie.prova) {
      if (serie.atual >= serie.perguntas.length) await entrega();
      else await abreExercicioDaProva();
    } else if (serie.atual >= serie.perguntas.length) {
      mostraResumo(false);
    } else {
      mostraAtual();
    }
    return;
  }
  propria = null;
  poeNaArea();
  painel.reproducao.toca(true);
}

/* A summary's rows: for each question, what its columns show. */
function linhasDoResumo(respostas) {
  return serie.perguntas.map((p, i) => {
    const enunciado = `${i + 1}. ${t(`pratica.acao.${p.acaoTipo}`, { chave: p.chave })} [${p.antes}]: ${t(`pratica.pergunta.${p.tipo}`, { chave: p.chave })}`;
    const certa = p.erro ? t('pratica.naoCorrige', { erro: Textos.valor(p.erro) }) : emPalavras(p.tipo, p.certa);
    const primeira = respostas[i] === undefined ? t('pratica.resumo.nada') : emPalavras(p.tipo, respostas[i]);
    // After a retry, the last answer too, beside the first that counts.
    const ultima = serie.ultimas[i];
    const sua =
      ultima !== undefined && ultima !== respostas[i]
        ? `${primeira} ${t('pratica.resumo.depois', { resposta: emPalavras(p.tipo, ultima) })}`
        : primeira;
    const acertou = respostas[i] === p.certa;
    const nota = t(acertou ? 'pratica.resumo.certo' : 'pratica.resumo.errado');
    return { p, enunciado, certa, sua, acertou, nota };
  });
}

/* The columns of a summary: its heading's text key, its class, its cell
 * for a row and what the row's copy says of it (dita; none for the
 * question, which opens the row, and the step). */
const PERGUNTA = {
  titulo: 'pratica.resumo.pergunta',
  poe: (td, l) => {
    td.textContent = l.enunciado;
  },
};
const SUA = {
  titulo: 'pratica.resumo.sua',
  poe: (td, l) => {
    td.textContent = l.sua;
  },
  dita: (l) => l.sua,
};
// Right and wrong read in words and signs too, not by colour alone.
const SUA_CORRIGIDA = {
  titulo: 'pratica.resumo.sua',
  poe: (td, l) => {
    td.textContent = `${l.acertou ? '✓' : '✗'} ${l.sua} (${l.nota})`;
    td.className = l.acertou ? 'certo' : 'errado';
    td.parentElement.dataset.certa = l.acertou ? 'sim' : 'nao';
  },
  dita: (l) => `${l.sua} (${l.nota})`,
};
const CERTA = {
  titulo: 'pratica.resumo.certa',
  poe: (td, l) => {
    td.textContent = l.certa;
  },
  dita: (l) => l.certa,
};
const PASSO = {
  titulo: 'pratica.resumo.passo',
  classe: 'coluna-passo',
  poe: (td, { p }) => {
    const ir = botao(t('pratica.resumo.ir'), () => {
      painel.reproducao.toca(false);
      painel.reproducao.irPara(p.acao, p.retorno, 0);
      painel.mostraArvore();
    });
    ir.dataset.passo = `${p.acao + 1},${p.retorno + 1}`;
    td.append(ir);
  },
};

/* A summary's columns: the teacher's key shows the right answers; an
 * exam's end the answers given alone, no key nor which was right; a
 * practice set's both, graded. */
const COLUNAS = {
  gabarito: [PERGUNTA, CERTA, PASSO],
  prova: [PERGUNTA, SUA],
  pratica: [PERGUNTA, SUA_CORRIGIDA, CERTA, PASSO],
};

/* The end of a set: each question, the learner's answer and the right one,
 * with a button to its step; or, for the teacher, only the right answers.
 * Below the title, the set, the learner's name if given, and the date, so
 * that a copy or a printout says whose work it is. */
function mostraResumo(gabarito) {
  const { perguntas } = serie;
  poeNaArea();
  const respostas = gabarito ? [] : serie.respostas;
  const acertos = perguntas.filter((p, i) => corrige(p, respostas[i])).length;
  // An exam's score shows only when the teacher's link says.
  const comNota = !serie.prova || serie.nota;
  const colunas = COLUNAS[gabarito ? 'gabarito' : serie.prova ? 'prova' : 'pratica'];
  if (serie.entregue === null && !gabarito) serie.entregue = agora();
  const resumo = document.createElement('div');
  resumo.id = 'resumo';
  if (comNota) resumo.dataset.acertos = acertos;
  resumo.dataset.total = perguntas.length;
  if (gabarito) resumo.dataset.gabarito = 'sim';
  const h = document.createElement('h3');
  h.textContent = gabarito
    ? t('pratica.resumo.titulo.gabarito', { semente: serie.semente, nivel: serie.nivel })
    : comNota
      ? t('pratica.resumo.titulo', { acertos, total: perguntas.length })
      : t('turma.entregue', { total: perguntas.length });
  const quem = document.createElement('p');
  quem.className = 'quem';
  quem.textContent = quemFez(gabarito);
  const linhas = linhasDoResumo(respostas);
  const tabela = tabelaDoResumo(colunas, linhas);
  const linhasDeTexto = [h.textContent, quem.textContent];
  // In practice, each question's first answer counts, whatever a retry gave.
  const vale = document.createElement('p');
  vale.className = 'vale';
  vale.textContent = t('pratica.resumo.vale');
  const comVale = !gabarito && !serie.prova;
  if (comVale) linhasDeTexto.push(vale.textContent);
  for (const l of linhas) {
    const ditas = colunas.filter((c) => c.dita).map((c) => `\n   ${t(c.titulo)}: ${c.dita(l)}`);
    linhasDeTexto.push(l.enunciado + ditas.join(''));
  }
  const codigo = gabarito ? null : codigoDoResultado();
  if (codigo !== null) {
    resumo.dataset.codigo = codigo;
    linhasDeTexto.push(`${t('turma.codigo')} ${codigo}`);
  }
  const textoDoResumo = `${linhasDeTexto.join('\n')}\n`;
  const { botoes, estado } = botoesDoResumo(textoDoResumo, painel.copia);
  if (!gabarito && !serie.cada && !serie.prova) {
    // The key opens from its own link, offered once the set is done.
    const chave = document.createElement('a');
    chave.id = 'abre-gabarito';
    chave.href = `#${escreveLink({ pratica: { semente: serie.semente, nivel: serie.nivel }, gabarito: true })}`;
    chave.textContent = t('pratica.gabarito');
    botoes.append(chave);
  }
  botoes.append(estado);
  resumo.append(
    h,
    quem,
    ...(comVale ? [vale] : []),
    tabela,
    ...(codigo === null ? [] : [caixaDoCodigo(codigo, estado)]),
    botoes,
  );
  resumo.dataset.texto = textoDoResumo;
  $('resumo-area').replaceChildren(resumo);
  resumo.tabIndex = -1;
  resumo.focus();
}

/* Whose work a summary is: the set, the learner's name if given (not on
 * the teacher's key), and the date, or an exam's times. */
function quemFez(gabarito) {
  const nome = serie.cada || serie.prova ? serie.nome : nomeDoAprendiz().trim();
  const { registro } = serie;
  return [
    t(serie.prova ? 'prova.resumo.serie' : 'pratica.resumo.serie', { semente: serie.semente, nivel: serie.nivel }),
    ...(nome && !gabarito ? [nome] : []),
    serie.prova
      ? t('prova.tempos', {
          inicio: emUTC(registro.inicio),
          entregue: emUTC(registro.entregue),
          tentativa: registro.tentativa,
        })
      : Textos.data(new Date()),
  ].join(' · ');
}

/* The code the learner hands back: the set, the first answers, and when
 * (an exam's start, hand-in and attempt in this browser; a practice set's
 * summary). */
function codigoDoResultado() {
  const { semente, nivel, prova, cada, respostas } = serie;
  // A named set or an exam carries its name; any other the name typed.
  const nome = cada || prova ? serie.nome : leNome(nomeDoAprendiz()).nome || '';
  const tempos = prova
    ? { inicio: serie.registro.inicio, entregue: serie.registro.entregue, tentativa: serie.registro.tentativa }
    : { entregue: serie.entregue };
  return codifica({ semente, nivel, prova, cada, nome, respostas, ...tempos });
}

/* The result code, to copy or save as a file for the teacher. */
function caixaDoCodigo(codigo, estado) {
  const caixa = document.createElement('div');
  caixa.className = 'codigo-resultado';
  const rotulo = document.createElement('p');
  rotulo.textContent = t('turma.codigo');
  const texto = document.createElement('code');
  texto.id = 'codigo-resultado';
  texto.textContent = codigo;
  const copiar = botao(t('turma.copiarCodigo'), () =>
    painel.copia(codigo, t('estado.codigo'), (dito) => {
      estado.textContent = dito;
    }),
  );
  copiar.id = 'copia-codigo';
  const baixar = botao(t('turma.baixarCodigo'), () => painel.baixa(`${codigo}\n`, nomeDoArquivo(), 'text/plain'));
  baixar.id = 'baixa-codigo';
  caixa.append(rotulo, texto, copiar, baixar);
  return caixa;
}

/* The result file's name: the set and the learner's name, its letters kept. */
function nomeDoArquivo() {
  // Letters keep their accents (and any script its letters): only what is
  // not a letter, a mark or a digit becomes a dash; the cut at 40 letters
  // never splits a letter from its accent.
  const limpo = serie.nome
    .normalize('NFC')
    .replace(/[^\p{L}\p{M}\p{N}]+/gu, '-')
    .replace(/^-|-$/g, '');
  const letras = [...new Intl.Segmenter().segment(limpo)].map((s) => s.segment);
  const nome = letras.slice(0, 40).join('').replace(/-$/, '');
  return `avl-resultado-${serie.semente}-${serie.nivel}${nome ? `-${nome}` : ''}.txt`;
}

/* Empties the session, and forgets the steps that were on screen. */
const esvaziaSessao = () => painel.substitui([]);

/* Leaves a set: forgets its questions and clears its panels; the caller
 * then empties or replaces the session. */
function fecha() {
  serie = null;
  pendente = null;
  propria = null;
  if (painel !== null) pedeONome(false);
  saiDaSerie('pratica');
  poeNaArea();
  $('resumo-area').replaceChildren();
}

/* What the link keeps of the set on screen: the set, its key or its
 * answers so far (see link.js); null outside a set. */
function link() {
  if (pendente !== null) {
    const { pratica, cada, prova, nota } = pendente;
    return { pratica, cada, prova, nota, respostas: [] };
  }
  if (serie === null) return null;
  const pratica = { semente: serie.semente, nivel: serie.nivel };
  const { cada, prova, nota, nome } = serie;
  // An exam's answers are the browser's, never the link's.
  const respostas = prova ? [] : serie.respostas;
  return { pratica, gabarito: Boolean(serie.gabarito), respostas, cada, prova, nota, nome };
}

/* Whether starting anew would throw away answers of a set not finished
 * (an exam's stay in the browser). */
const perdeRespostas = () =>
  serie !== null &&
  !serie.gabarito &&
  !serie.prova &&
  serie.atual < serie.perguntas.length &&
  serie.respostas.length > 0;

/* ---- Questions on the learner's own actions ------------------------------------------ */

/* Called before playback moves to step quadro of action acao: when a
 * question is due there, it is shown, the move is held and true returned. */
function segura(acao, quadro) {
  if (serie !== null) {
    const p = serie.prova ? serie.vista : serie.perguntas[serie.atual];
    const aberta = serie.respostas[serie.atual] === undefined || (serie.tentando && !serie.prova);
    if (!p || p.erro || !aberta) return false;
    if (acao > p.acao || (acao === p.acao && quadro >= p.ponto)) {
      painel.reproducao.toca(false);
      mostraAtual();
      return true;
    }
    return false;
  }
  if (!minhas || acao < desde || propria !== null) return false;
  const sessao = painel.sessao;
  const { fatos } = sessao.repeticao(acao);
  for (const tipo of tiposDe(sessao.acao(acao), sessao.registro(acao).resultado, fatos)) {
    const chave = `${acao}:${tipo}`;
    if (perguntadas.has(chave)) continue;
    const p = pergunta(sessao, acao, tipo);
    if (p.ponto > quadro) return false;
    perguntadas.add(chave);
    if (!p.erro && p.opcoes.length > NOS_PARA_PERGUNTAR + 2) {
      poeNaArea(t('pratica.semNos', { nos: NOS_PARA_PERGUNTAR }));
      continue;
    }
    painel.reproducao.toca(false);
    propria = { pergunta: p, primeira: null, ultima: null };
    mostraPropria();
    return true;
  }
  return false;
}

/* Before the learner's session changes (an operation, undo, redo): a
 * question on their own action that still waits is dropped, since its
 * action may be gone and it must not hold the new steps. */
function antesDeMudar() {
  if (propria === null) return;
  propria = null;
  poeNaArea();
}

/* After it changed from action primeira on: those actions are new, and
 * their questions are still to be asked. */
function depoisDeMudar(primeira) {
  for (const chave of [...perguntadas]) if (Number(chave.split(':')[0]) >= primeira) perguntadas.delete(chave);
}

/* When the learner's own action on screen could not be followed, its
 * question is shown at once, with the reason it is not graded. */
function aoMostrar(vista) {
  if (serie !== null || !minhas || vista.acao < desde || propria !== null) return;
  const sessao = painel.sessao;
  if (sessao.erro(vista.acao) === null || perguntadas.has(`${vista.acao}:erro`)) return;
  perguntadas.add(`${vista.acao}:erro`);
  const [tipo] = tiposDe(sessao.acao(vista.acao), 1, {});
  if (tipo === undefined) return;
  propria = { pergunta: pergunta(sessao, vista.acao, tipo), primeira: null, ultima: null };
  painel.reproducao.toca(false);
  desenhaPergunta(propria.pergunta, propria, () => {});
}

/* ---- The controls --------------------------------------------------------------------- */

function inicia(p) {
  painel = p;
  // A waiting question holds the timeline at the step before it.
  painel.reproducao.segura({ teto, antesDe: segura, antesDeMudar });
  // The switch shows the mode, which starts off (a browser may have kept
  // it on from before a reload).
  $('pratica-minhas').checked = minhas;
  $('pratica-minhas').addEventListener('change', (ev) => {
    // Questions come for the actions made from now on, instead of tasks.
    defineMinhas(ev.target.checked);
    if (minhas) painel.soUmModo(Pratica);
  });
  $('form-pratica').addEventListener('submit', async (ev) => {
    ev.preventDefault();
    if (pendente !== null) {
      const nome = leNome(nomeDoAprendiz());
      $('erro-pratica').textContent = nome.erro ? Textos.valor(nome.erro) : nome.nome === '' ? t('turma.semNome') : '';
      if (nome.erro || nome.nome === '') return;
      painel.novaEntrada();
      await painel.abre({ ...pendente, nome: nome.nome });
      return;
    }
    const lida = serieDoFormulario('pratica');
    if (lida === null) return;
    if (perdeRespostas() && !window.confirm(t('pratica.confirmaRecomeco'))) return;
    // A new set is a new entry of the history: Back returns to the answers.
    painel.novaEntrada();
    await painel.abre({ pratica: lida, respostas: [] });
  });
  $('pratica-sai').addEventListener('click', () => painel.abre({ operacoes: [] }));
  ligaNome();
}

/* Turns the questions on the learner's own actions on or off. */
function defineMinhas(ligado) {
  if (!ligado && !minhas) return;
  minhas = ligado;
  $('pratica-minhas').checked = ligado;
  desde = minhas ? painel.sessao.total : Infinity;
  perguntadas.clear();
  propria = null;
  poeNaArea();
}

/* Redraws what is on screen in the new language. */
function aoTrocarIdioma() {
  if (pendente !== null) poeNaArea(t(pedidoDoNome(pendente)));
  if (serie !== null && serie.atual >= serie.perguntas.length) mostraResumo(serie.gabarito);
  else if (serie !== null) mostraAtual();
  else if (propria !== null) mostraPropria();
}

export const Pratica = {
  nome: 'pratica',
  guardaSessao: true,
  inicia,
  serve: (lido) => !lido.erro && Boolean(lido.pratica),
  abre,
  fecha,
  aberta: () => serie !== null || pendente !== null,
  link,
  depoisDeMudar,
  aoMostrar,
  aoTrocarIdioma,
  desligaMinhas: () => defineMinhas(false),
};
