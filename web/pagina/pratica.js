/*
 * pratica.js: the practice mode on the page: the questions of
 * pratica/modelo.js shown, answered and summed up, and the timeline held
 * while one waits, so that nothing shows its answer before it is given.
 *
 * Two ways in: a switch that asks about the learner's own next insertions
 * and removals as they play, and an exercise set from a seed and a level
 * (pratica:SEMENTE,NIVEL in the link). A set's progress, the first answer
 * to each question, lives in the link (respostas:...).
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
import { botao, poeNaArea } from './area.js';
import { botoesDoResumo, serieDoFormulario } from './series.js';
import { codifica, leNome, sementeDoNome } from './codigo.js';
import { emPalavras } from './pratica/palavras.js';
import {
  NOS_PARA_BOTOES,
  corrige,
  geraSerie,
  lePreOrdem,
  operacoesDe,
  pergunta,
  perguntasDe,
  respostasLidas,
  tiposDe,
  valida,
} from './pratica/modelo.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
let painel = null;
let serie = null; // { semente, nivel, perguntas, respostas, atual, cada, prova, nota, nome }
let pendente = null; // a link to a learner's own set, waiting for their name
let propria = null; // the question on the learner's own action that waits: { pergunta, resposta }
const perguntadas = new Set(); // own actions' questions already asked, as "action:kind"
let minhas = false; // whether the learner's own actions are asked about
let desde = Infinity; // the first own action asked about

/* Whether an exam is running: nothing is graded, nor shown, before its end. */
const emProva = () => serie !== null && serie.prova && serie.atual < serie.perguntas.length;

/* ---- Drawing a question ------------------------------------------------------------ */

function desenhaPergunta(p, estado, aoResponder) {
  const e = document.createElement('div');
  e.className = 'pergunta';
  e.dataset.pergunta = p.tipo;
  e.dataset.acao = p.acaoTipo;
  e.dataset.chave = p.chave;
  e.dataset.antes = p.antes;
  const h = document.createElement('h3');
  const acao = t(`pratica.acao.${p.acaoTipo}`, { chave: p.chave });
  h.textContent =
    p.exercicio === null
      ? acao
      : `${t('pratica.exercicio', { indice: p.exercicio + 1, total: serie.perguntas.length })} · ${acao}`;
  const enunciado = document.createElement('p');
  enunciado.className = 'enunciado';
  enunciado.textContent = t(`pratica.pergunta.${p.tipo}`, { chave: p.chave });
  e.append(h, enunciado);
  const erro = document.createElement('p');
  erro.className = 'erro';
  erro.setAttribute('role', 'alert');
  if (p.erro) {
    const aviso = document.createElement('p');
    aviso.className = 'nao-corrige';
    aviso.textContent = t('pratica.naoCorrige', { erro: Textos.valor(p.erro) });
    e.append(aviso);
  } else if (p.tipo === 'preordem') {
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
    e.append(campo, ajuda, botao(t('pratica.responder'), responde));
  } else {
    const opcoes = document.createElement('div');
    opcoes.className = 'opcoes';
    opcoes.setAttribute('role', 'group');
    opcoes.setAttribute('aria-label', enunciado.textContent);
    for (const o of p.opcoes) {
      const b = botao(Textos.valor(o.rotulo), () => aoResponder(o.resposta));
      b.dataset.resposta = o.resposta;
      // A choice that names nodes lights them in the tree while pointed at.
      const nomeados = (o.resposta.match(/-?\d+/g) || []).map(Number);
      if (nomeados.length > 0) {
        for (const ev of ['mouseenter', 'focus']) b.addEventListener(ev, () => painel.aponta(nomeados));
        for (const ev of ['mouseleave', 'blur']) b.addEventListener(ev, () => painel.aponta([]));
      }
      if (estado.ultima !== null && !emProva()) marcaOpcao(b, corrige(p, o.resposta), o.resposta === estado.ultima);
      opcoes.append(b);
    }
    e.append(opcoes);
  }
  e.append(erro);
  const prova = emProva();
  if (estado.primeira !== null && !prova) e.dataset.certa = corrige(p, estado.primeira) ? 'sim' : 'nao';
  const retorno = document.createElement('div');
  retorno.className = 'retorno';
  if (estado.ultima !== null && prova) {
    const dita = document.createElement('p');
    dita.textContent = t('turma.registrada', { resposta: emPalavras(p.tipo, estado.ultima) });
    retorno.append(dita);
  } else if (estado.ultima !== null) {
    preencheRetorno(retorno, p, estado.ultima);
  }
  e.append(retorno);
  if (estado.ultima !== null || p.erro) {
    const habilita = (sim) => {
      for (const b of e.querySelectorAll('button, textarea')) b.disabled = !sim;
    };
    habilita(false);
    if (!p.erro && !prova) {
      const tentar = botao(t('pratica.tentar'), () => {
        habilita(true);
        tentar.remove();
        retorno.replaceChildren();
        const primeiro = e.querySelector('.opcoes button, textarea');
        if (primeiro) primeiro.focus();
      });
      tentar.className = 'tentar';
      retorno.append(tentar);
    }
    const ultima = serie && p.exercicio === serie.perguntas.length - 1;
    const proxima = botao(t(ultima ? 'pratica.fimDaSerie' : 'pratica.proxima'), proximaPergunta);
    proxima.id = 'proxima';
    retorno.append(proxima);
  }
  poeNaArea(e);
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

function preencheRetorno(retorno, p, resposta) {
  const certo = corrige(p, resposta);
  const veredito = document.createElement('p');
  veredito.className = `veredito ${certo ? 'certo' : 'errado'}`;
  veredito.textContent = t(certo ? 'pratica.certo' : 'pratica.errado');
  const certa = document.createElement('p');
  certa.textContent = [
    t('pratica.certa', { resposta: emPalavras(p.tipo, p.certa) }),
    ...p.explica.map(Textos.valor),
  ].join(' ');
  retorno.append(veredito, certa);
  if (!certo) {
    const sua = document.createElement('p');
    sua.textContent = t('pratica.sua', { resposta: emPalavras(p.tipo, resposta) });
    retorno.append(sua);
  }
}

/* Shows question p at its place in the timeline: the step just before the
 * one it asks about, or, once answered, the step that answers it. */
function mostraPergunta(p, estado, aoResponder) {
  const respondida = (estado.ultima !== null || p.erro) && !emProva();
  painel.reproducao.irPara(p.acao, respondida ? p.retorno : p.ponto - 1, 0);
  const e = desenhaPergunta(p, estado, aoResponder);
  const foco = respondida || estado.ultima !== null ? $('proxima') : e.querySelector('.opcoes button, textarea');
  if (foco) foco.focus({ preventScroll: true });
  e.scrollIntoView({ block: 'nearest' });
}

/* ---- Exercise sets --------------------------------------------------------------------- */

/* Opens a set from a link already read: { pratica, respostas }, or, with
 * gabarito, the teacher's answer key of the set on its own session. */
async function abre(lido) {
  fecha();
  if (lido.cada && !lido.nome) {
    await pedeNome(lido);
    return;
  }
  const { semente, nivel } = lido.pratica;
  // A learner's own set comes from the teacher's seed and their name.
  const exercicios = geraSerie(lido.cada ? sementeDoNome(semente, lido.nome) : semente, nivel);
  await painel.reproducao.muda((controle) => painel.sessao.substitui(operacoesDe(exercicios), controle));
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
  const gabarito = Boolean(lido.gabarito);
  const atual = gabarito ? perguntas.length : Math.min(respostas.length, perguntas.length);
  serie = {
    semente,
    nivel,
    perguntas,
    respostas,
    atual,
    ultima: null,
    gabarito,
    cada: Boolean(lido.cada),
    prova: Boolean(lido.prova),
    nota: Boolean(lido.nota),
    nome: lido.nome || '',
  };
  if (serie.nome) $('nome').value = serie.nome;
  $('pratica-semente').value = String(semente);
  $('pratica-nivel').value = String(nivel);
  document.body.dataset.pratica = 'serie';
  $('pratica-sai').hidden = false;
  painel.reproducao.esquece();
  painel.guardaLink();
  if (serie.atual < perguntas.length) {
    mostraAtual();
    return;
  }
  // A finished set (or its key) opens on its summary, over the last
  // exercise's tree, its whole timeline free to play.
  mostraResumo(gabarito);
  painel.reproducao.mostraFim();
}

/* A set made for each learner waits for their name: the field takes it,
 * and Enter starts their set. */
async function pedeNome(lido) {
  await esvaziaSessao();
  pendente = lido;
  $('pratica-semente').value = String(lido.pratica.semente);
  $('pratica-nivel').value = String(lido.pratica.nivel);
  document.body.dataset.pratica = 'nome';
  $('pratica-sai').hidden = false;
  poeNaArea(t('turma.pedeNome'));
  painel.guardaLink();
  painel.reproducao.mostraFim();
  $('nome').focus();
}

/* The question that waits for its first answer, or null. */
function esperando() {
  let p = null;
  // In an exam the timeline stays at each question's step even once answered.
  if (emProva()) p = serie.perguntas[serie.atual];
  else if (serie !== null) p = serie.respostas[serie.atual] === undefined ? serie.perguntas[serie.atual] : null;
  else if (propria !== null && propria.primeira === null) p = propria.pergunta;
  return p === null || p === undefined || p.erro ? null : p;
}

/* How far playback may go: while a question waits, up to the step before
 * the one it asks about, so that nothing shows its answer; null when
 * nothing is held. */
function teto() {
  const p = esperando();
  return p === null ? null : { acao: p.acao, quadro: p.ponto - 1 };
}

function mostraAtual() {
  const p = serie.perguntas[serie.atual];
  const primeira = serie.respostas[serie.atual] === undefined ? null : serie.respostas[serie.atual];
  mostraPergunta(p, { primeira, ultima: serie.ultima }, (resposta) => responde(p, resposta));
}

/* The question on the learner's own action, with its answers so far. */
function mostraPropria() {
  mostraPergunta(propria.pergunta, propria, (r) => responde(propria.pergunta, r));
}

function responde(p, resposta) {
  if (p.erro) return;
  if (serie !== null && p.exercicio !== null) {
    if (serie.respostas[p.exercicio] === undefined) {
      serie.respostas[p.exercicio] = resposta;
      painel.guardaLink();
    }
    serie.ultima = resposta;
    mostraAtual();
  } else if (propria !== null) {
    if (propria.primeira === null) propria.primeira = resposta;
    propria.ultima = resposta;
    mostraPropria();
  }
}

function proximaPergunta() {
  if (serie !== null) {
    serie.atual++;
    serie.ultima = null;
    if (serie.atual >= serie.perguntas.length) mostraResumo(false);
    else mostraAtual();
    return;
  }
  propria = null;
  poeNaArea();
  painel.reproducao.toca(true);
}

/* The end of a set: each question, the learner's answer and the right one,
 * with a button to its step; or, for the teacher, only the right answers.
 * Below the title, the set, the learner's name if given, and the date, so
 * that a copy or a printout says whose work it is. */
function mostraResumo(gabarito) {
  const { perguntas } = serie;
  poeNaArea();
  const respostas = gabarito ? [] : serie.respostas;
  const acertos = perguntas.filter((p, i) => corrige(p, respostas[i])).length;
  // An exam's end shows no key; its score only when the teacher's link says.
  const semChave = serie.prova;
  const comNota = !serie.prova || serie.nota;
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
  const nome = $('nome').value.trim();
  quem.textContent = [
    t('pratica.resumo.serie', { semente: serie.semente, nivel: serie.nivel }),
    ...(nome && !gabarito ? [nome] : []),
    Textos.data(new Date()),
  ].join(' · ');
  const tabela = document.createElement('table');
  const cabeca = tabela.createTHead().insertRow();
  const colunas = gabarito
    ? ['pratica.resumo.pergunta', 'pratica.resumo.certa', 'pratica.resumo.passo']
    : semChave
      ? ['pratica.resumo.pergunta', 'pratica.resumo.sua']
      : ['pratica.resumo.pergunta', 'pratica.resumo.sua', 'pratica.resumo.certa', 'pratica.resumo.passo'];
  for (const c of colunas) {
    const th = document.createElement('th');
    th.textContent = t(c);
    if (c === 'pratica.resumo.passo') th.className = 'coluna-passo';
    cabeca.append(th);
  }
  const corpo = tabela.createTBody();
  const linhasDeTexto = [h.textContent, quem.textContent];
  perguntas.forEach((p, i) => {
    const tr = corpo.insertRow();
    const enunciado = `${i + 1}. ${t(`pratica.acao.${p.acaoTipo}`, { chave: p.chave })} [${p.antes}]: ${t(`pratica.pergunta.${p.tipo}`, { chave: p.chave })}`;
    const certa = p.erro ? t('pratica.naoCorrige', { erro: Textos.valor(p.erro) }) : emPalavras(p.tipo, p.certa);
    tr.insertCell().textContent = enunciado;
    if (gabarito) {
      linhasDeTexto.push(`${enunciado}\n   ${t('pratica.resumo.certa')}: ${certa}`);
    } else {
      // Right and wrong read in words and signs too, not by colour alone.
      const acertou = respostas[i] === p.certa;
      const sua = respostas[i] === undefined ? t('pratica.resumo.nada') : emPalavras(p.tipo, respostas[i]);
      const nota = t(acertou ? 'pratica.resumo.certo' : 'pratica.resumo.errado');
      const celula = tr.insertCell();
      celula.textContent = comNota ? `${acertou ? '✓' : '✗'} ${sua} (${nota})` : sua;
      if (comNota) {
        celula.className = acertou ? 'certo' : 'errado';
        tr.dataset.certa = acertou ? 'sim' : 'nao';
      }
      const dita = comNota ? `${sua} (${nota})` : sua;
      linhasDeTexto.push(
        semChave
          ? `${enunciado}\n   ${t('pratica.resumo.sua')}: ${dita}`
          : `${enunciado}\n   ${t('pratica.resumo.sua')}: ${dita}\n   ${t('pratica.resumo.certa')}: ${certa}`,
      );
    }
    if (semChave) return;
    tr.insertCell().textContent = certa;
    const ir = botao(t('pratica.resumo.ir'), () => {
      painel.reproducao.toca(false);
      painel.reproducao.irPara(p.acao, p.retorno, 0);
      painel.mostraArvore();
    });
    ir.dataset.passo = `${p.acao + 1},${p.retorno + 1}`;
    const passo = tr.insertCell();
    passo.className = 'coluna-passo';
    passo.append(ir);
  });
  const codigo = gabarito ? null : codigoDoResultado();
  if (codigo !== null) {
    resumo.dataset.codigo = codigo;
    linhasDeTexto.push(`${t('turma.codigo')} ${codigo}`);
  }
  const textoDoResumo = `${linhasDeTexto.join('\n')}\n`;
  const { botoes, estado } = botoesDoResumo(textoDoResumo, painel.copia);
  if (!gabarito && !serie.cada && !semChave) {
    // The key opens from its own link, offered once the set is done.
    const chave = document.createElement('a');
    chave.id = 'abre-gabarito';
    chave.href = `#${escreveLink({ pratica: { semente: serie.semente, nivel: serie.nivel }, gabarito: true })}`;
    chave.textContent = t('pratica.gabarito');
    botoes.append(chave);
  }
  botoes.append(estado);
  resumo.append(h, quem, tabela, ...(codigo === null ? [] : [caixaDoCodigo(codigo, estado)]), botoes);
  resumo.dataset.texto = textoDoResumo;
  $('resumo-area').replaceChildren(resumo);
  resumo.tabIndex = -1;
  resumo.focus();
}

/* The code the learner hands back: the set and the first answers. */
function codigoDoResultado() {
  const { semente, nivel, prova, cada, respostas } = serie;
  // A set of the class's own is the name's; any other carries the name typed.
  const nome = cada ? serie.nome : leNome($('nome').value).nome || '';
  return codifica({ semente, nivel, prova, cada, nome, respostas });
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

/* The result file's name: the set and the learner's name, in safe letters. */
function nomeDoArquivo() {
  const nome = serie.nome
    .normalize('NFD')
    .replace(/[^A-Za-z0-9]+/g, '-')
    .replace(/^-|-$/g, '')
    .slice(0, 40);
  return `avl-resultado-${serie.semente}-${serie.nivel}${nome ? `-${nome}` : ''}.txt`;
}

/* Empties the session, and forgets the steps that were on screen. */
async function esvaziaSessao() {
  await painel.reproducao.muda((controle) => painel.sessao.substitui([], controle));
  painel.reproducao.esquece();
}

/* Leaves a set: forgets its questions and clears its panels; the caller
 * then empties or replaces the session. */
function fecha() {
  serie = null;
  pendente = null;
  propria = null;
  delete document.body.dataset.pratica;
  $('pratica-sai').hidden = true;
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
  return { pratica, gabarito: Boolean(serie.gabarito), respostas: serie.respostas, cada, prova, nota, nome };
}

/* Whether starting anew would throw away answers of a set not finished. */
const perdeRespostas = () =>
  serie !== null && !serie.gabarito && serie.atual < serie.perguntas.length && serie.respostas.length > 0;

/* ---- Questions on the learner's own actions ------------------------------------------ */

/* Called before playback moves to step quadro of action acao: when a
 * question is due there, it is shown, the move is held and true returned. */
function segura(acao, quadro) {
  if (serie !== null) {
    const p = serie.perguntas[serie.atual];
    if (p === undefined || p.erro || serie.respostas[serie.atual] !== undefined) return false;
    if (acao > p.acao || (acao === p.acao && quadro >= p.ponto)) {
      painel.reproducao.toca(false);
      mostraAtual();
      return true;
    }
    return false;
  }
  if (!minhas || acao < desde || propria !== null) return false;
  const sessao = painel.sessao;
  const { fatos } = sessao.repeticao(acao, sessao.formaAntes(acao));
  for (const tipo of tiposDe(sessao.acao(acao), sessao.registro(acao).resultado, fatos)) {
    const chave = `${acao}:${tipo}`;
    if (perguntadas.has(chave)) continue;
    const p = pergunta(sessao, acao, tipo);
    if (p.ponto > quadro) return false;
    perguntadas.add(chave);
    if (!p.erro && p.opcoes.length > NOS_PARA_BOTOES + 2) {
      poeNaArea(t('pratica.semNos'));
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
    if (minhas) painel.soUmModo('pratica');
  });
  $('form-pratica').addEventListener('submit', async (ev) => {
    ev.preventDefault();
    if (pendente !== null) {
      const nome = leNome($('nome').value);
      $('erro-pratica').textContent = nome.erro ? Textos.valor(nome.erro) : nome.nome === '' ? t('turma.semNome') : '';
      if (nome.erro || nome.nome === '') return;
      painel.novaEntrada();
      await painel.abrePratica({ ...pendente, nome: nome.nome });
      return;
    }
    const lida = serieDoFormulario('pratica');
    if (lida === null) return;
    if (perdeRespostas() && !window.confirm(t('pratica.confirmaRecomeco'))) return;
    // A new set is a new entry of the history: Back returns to the answers.
    painel.novaEntrada();
    await painel.abrePratica({ pratica: lida, respostas: [] });
  });
  $('pratica-sai').addEventListener('click', async () => {
    fecha();
    await esvaziaSessao();
    painel.guardaLink();
    painel.reproducao.mostraFim();
  });
  window.addEventListener('afterprint', () => document.body.classList.remove('imprimindo-resumo'));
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
  if (serie !== null && serie.atual >= serie.perguntas.length) mostraResumo(serie.gabarito);
  else if (serie !== null) mostraAtual();
  else if (propria !== null) mostraPropria();
}

export const Pratica = {
  inicia,
  abre,
  fecha,
  link,
  depoisDeMudar,
  ativa: () => serie !== null || pendente !== null,
  desligaMinhas: () => defineMinhas(false),
  aoMostrar,
  aoTrocarIdioma,
};
