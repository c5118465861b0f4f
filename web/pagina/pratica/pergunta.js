/*
 * pratica/pergunta.js: a practice question on the page, drawn in the panel
 * beside the picture: its title and what it asks, its choices or its
 * field, and once answered its feedback, "try again" and "next". The same
 * view serves a practice set, an exam and a question on the learner's own
 * action; what differs is in como (below).
 *
 * The surface for tests: the question's element carries data-pergunta
 * (its kind), data-acao, data-chave and data-antes (the module's pre-order
 * before the action, as k:h words); each choice is a button whose
 * data-resposta is the answer it stands for; a pre-order question has one
 * text field; once answered, data-certa is sim or nao for the first
 * answer; #proxima goes on.
 */

import { Textos } from '../textos.js';
import { anuncia, botao, poeNaArea } from '../area.js';
import { emPalavras } from './palavras.js';
import { corrige, lePreOrdem } from './modelo.js';
import { foca } from '../foco.js';

const { t } = Textos;

/*
 * A question p is shown with its answers so far, estado = { primeira (the
 * first answer, which counts), ultima (the last, after a retry) }, and
 * como = {
 *   prova        an exam's question: nothing is graded on the page
 *   aviso        an exam's word on what the browser could not keep, or null
 *   total        the questions of its set (null: the learner's own action)
 *   ultima       whether it is the set's last question
 *   aoResponder(resposta), aoSeguir(), and aoTentar() outside an exam
 * }; a choice that names nodes lights them in painel's picture.
 */

/* The last step the timeline may show while question p waits for its
 * answer: the step before the one it asks about (all of an action that
 * is not graded). */
export const tetoDa = (p) => ({ acao: p.acao, quadro: p.erro ? p.retorno : p.ponto - 1 });

/* Whether step quadro of action acao is the one question p asks about, or
 * past it. */
export const chegouA = (p, acao, quadro) => acao > p.acao || (acao === p.acao && quadro >= p.ponto);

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

/* The choices, one button each; once answered, marked right and wrong
 * (never in an exam). A choice that names nodes lights them in the tree
 * while pointed at. */
function opcoesDaPergunta(painel, p, estado, rotulo, como) {
  const opcoes = document.createElement('div');
  opcoes.className = 'opcoes';
  opcoes.setAttribute('role', 'group');
  opcoes.setAttribute('aria-label', rotulo);
  for (const o of p.opcoes) {
    const b = botao('', () => como.aoResponder(o.resposta));
    Textos.escreve(b, Textos.valor(o.rotulo));
    b.dataset.resposta = o.resposta;
    // A choice that is a line the module prints is in the module's language.
    if (typeof o.rotulo === 'string' && /[a-z]/i.test(o.rotulo)) b.lang = 'pt-BR';
    const nomeados = (o.resposta.match(/-?\d+/g) || []).map(Number);
    if (nomeados.length > 0) {
      const aponta = (chaves) => painel.arvore.aponta(chaves.map(String));
      for (const ev of ['mouseenter', 'focus']) b.addEventListener(ev, () => aponta(nomeados));
      for (const ev of ['mouseleave', 'blur']) b.addEventListener(ev, () => aponta([]));
    }
    if (estado.ultima !== null && !como.prova) marcaOpcao(b, corrige(p, o.resposta), o.resposta === estado.ultima);
    opcoes.append(b);
  }
  return opcoes;
}

/* What the learner is told after an answer, sentence by sentence
 * ({ classe, texto }): in an exam, that it was kept; in practice, right or
 * wrong, the right answer and why (but what naLegenda, the caption shown
 * beside, says already), theirs when wrong, and, after a retry, which
 * answer counts. None before an answer. */
function frasesDoRetorno(p, estado, como, naLegenda = new Set()) {
  if (estado.ultima === null) return [];
  if (como.prova)
    return [{ classe: '', texto: t('turma.registrada', { resposta: emPalavras(p.tipo, estado.ultima) }) }];
  const certo = corrige(p, estado.ultima);
  const frases = [
    { classe: `veredito ${certo ? 'certo' : 'errado'}`, texto: t(certo ? 'pratica.certo' : 'pratica.errado') },
    {
      classe: '',
      // What the step's caption beside it says already is not said again.
      texto: [
        t('pratica.certa', { resposta: emPalavras(p.tipo, p.certa) }),
        ...p.explica.map(Textos.valor).filter((frase) => !naLegenda.has(frase)),
      ].join(' '),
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
 * practice, then "next", or the summary after the last question. Returns
 * the element and its "next" button (null before an answer). */
function retornoDaPergunta(p, estado, como, naLegenda) {
  const retorno = document.createElement('div');
  retorno.className = 'retorno';
  for (const { classe, texto } of frasesDoRetorno(p, estado, como, naLegenda)) {
    const frase = document.createElement('p');
    if (classe) frase.className = classe;
    Textos.escreve(frase, texto);
    retorno.append(frase);
  }
  if (estado.ultima === null && !p.erro) return { retorno, proxima: null };
  if (!p.erro && !como.prova) {
    const tentar = botao(t('pratica.tentar'), como.aoTentar);
    tentar.className = 'tentar';
    retorno.append(tentar);
  }
  const proxima = botao(t(como.ultima ? 'pratica.fimDaSerie' : 'pratica.proxima'), como.aoSeguir);
  proxima.id = 'proxima';
  retorno.append(proxima);
  return { retorno, proxima };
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

/* The sentences of step q's caption, as shown. */
const legendaDe = (q) => new Set([Textos.valor(q.titulo), Textos.valor(q.explicacao)]);

/* Draws question p in the panel (see above). Returns the question's
 * element and its "next" button, if it has one yet. */
export function desenhaPergunta(painel, p, estado, como) {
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
    como.total === null ? acao : `${t('pratica.exercicio', { indice: p.exercicio + 1, total: como.total })} · ${acao}`;
  const pede = t(`pratica.pergunta.${p.tipo}`, { chave: p.chave });
  const enunciado = document.createElement('p');
  enunciado.className = 'enunciado';
  enunciado.id = 'pergunta-enunciado';
  enunciado.textContent = pede;
  e.append(h, enunciado);
  if (como.aviso) e.append(avisoDaProva(como.aviso));
  const erro = document.createElement('p');
  erro.className = 'erro';
  erro.setAttribute('role', 'alert');
  const fechada = estado.ultima !== null || p.erro;
  if (p.erro) {
    const aviso = document.createElement('p');
    aviso.className = 'nao-corrige';
    aviso.textContent = t('pratica.naoCorrige', { erro: Textos.valor(p.erro) });
    e.append(aviso);
  } else if (p.tipo === 'preordem') {
    const partes = campoDaPreOrdem(estado, erro, como.aoResponder);
    // Answered: no answer more, until "try again".
    for (const parte of partes) if (fechada && parte.tagName !== 'P') parte.disabled = true;
    e.append(...partes);
  } else {
    const opcoes = opcoesDaPergunta(painel, p, estado, pede, como);
    if (fechada) for (const b of opcoes.children) b.disabled = true;
    e.append(opcoes);
  }
  e.append(erro);
  if (estado.primeira !== null && !como.prova) e.dataset.certa = corrige(p, estado.primeira) ? 'sim' : 'nao';
  const { retorno, proxima } = retornoDaPergunta(p, estado, como, legendaDe(painel.reproducao.quadroAtual()));
  e.append(retorno);
  poeNaArea(e);
  return { e, proxima };
}

/* Shows question p at its place in the timeline (the step just before the
 * one it asks about, or, once answered outside an exam, the step that
 * answers it), then draws it. A question that opens has the focus itself;
 * once answered, "next" has it, and, just answered (respondeu), what
 * follows the answer is said once. */
export function mostraPergunta(painel, p, estado, como, respondeu = false) {
  const respondida = (estado.ultima !== null || p.erro) && !como.prova;
  const vai = () => painel.reproducao.irPara(p.acao, respondida ? p.retorno : p.ponto - 1, 0);
  // Just answered, the step that answers is said after the verdict, in
  // the answer's one announcement, not by the caption before it.
  if (respondeu) painel.semAnunciarOPasso(vai);
  else vai();
  const { e, proxima } = desenhaPergunta(painel, p, estado, como);
  foca(proxima || e);
  if (respondeu) anuncia(ditoDoRetorno(p, estado, como, painel.reproducao.quadroAtual()));
}

/* What a screen reader is told after an answer: the verdict, then the
 * step on screen (q, its caption: what happened), then the rest of the
 * feedback (frasesDoRetorno), each sentence once. */
function ditoDoRetorno(p, estado, como, q) {
  const [veredito, ...resto] = frasesDoRetorno(p, estado, como).map((f) => f.texto);
  // The caption's title ends as a sentence, so that it is read as one.
  const titulo = Textos.valor(q.titulo).replace(/([^.!?])$/, '$1.');
  const legenda = como.prova ? [] : [titulo, Textos.valor(q.explicacao)];
  const ditas = new Set();
  const frases = [];
  for (const frase of [veredito, ...legenda, ...resto]) {
    // The feedback may quote the caption's sentences: each is said once.
    for (const parte of frase.split(/(?<=[.!?])\s+/)) {
      if (parte === '' || ditas.has(parte)) continue;
      ditas.add(parte);
      frases.push(parte);
    }
  }
  return frases.join(' ');
}

/* Shows p, the question on screen of a set or an exam (serie: its
 * perguntas, the first respostas given, atual and the ultima answer), with
 * como's own members (prova, aviso and what it does on an answer): its
 * answers so far and its place in the set are the set's. */
export function mostraDaSerie(painel, serie, p, como, respondeu = false) {
  const dada = serie.respostas[serie.atual];
  const estado = { primeira: dada === undefined ? null : dada, ultima: serie.ultima };
  const total = serie.perguntas.length;
  mostraPergunta(painel, p, estado, { ...como, total, ultima: serie.atual === total - 1 }, respondeu);
}
