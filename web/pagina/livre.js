/*
 * livre.js: the free session, the page's mode when no other is open: the
 * learner's own operations, kept in the link, opened on the step the link
 * names, if any. Its controls (the operations, the timeline) are the
 * page's own, wired in controles.js.
 */

import { Textos, T } from './textos.js';

const { t } = Textos;
let painel = null;
let aberta = false;

/* Rebuilds the session from a link read: its operations (none, when the
 * link was refused), then the step it names, or the end. */
async function abre(lido, texto) {
  aberta = true;
  const resultado = await painel.substitui(lido.erro ? [] : lido.operacoes);
  if (resultado === 'parado') {
    painel.guardaLink();
    painel.estado(t('trabalho.parado'));
  }
  // The address keeps the session as read, without the step it opened on.
  if (!lido.erro) painel.guardaLink();
  if (!lido.erro && lido.passo && resultado !== 'parado') {
    vaiAoPasso(lido.passo, texto);
    return;
  }
  painel.reproducao.mostraFim();
}

/* Opens on the step a link names, counted from 1; one the session lacks
 * (past its last action, or past the last step of its action) is said
 * so, and the page opens at the end. */
function vaiAoPasso({ acao, quadro }, texto) {
  const { reproducao } = painel;
  if (acao <= painel.sessao.total) {
    reproducao.irPara(acao - 1, quadro - 1, 0);
    if (quadro <= reproducao.vista.repeticao.quadros.length) return;
  }
  const item = texto.split(';').find((i) => i.startsWith('passo:'));
  painel.mostraErroDoLink(T('link.semPasso', { item }));
  reproducao.mostraFim();
}

const nada = () => {};

export const Livre = {
  nome: 'livre',
  guardaSessao: false,
  inicia: (p) => {
    painel = p;
  },
  serve: () => true,
  abre,
  fecha: () => {
    aberta = false;
  },
  aberta: () => aberta,
  link: () => (aberta ? { operacoes: painel.sessao.operacoes } : null),
  depoisDeMudar: nada,
  aoMostrar: nada,
  aoTrocarIdioma: nada,
  desligaMinhas: nada,
};
