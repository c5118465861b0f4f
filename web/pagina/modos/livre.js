/*
 * modos/livre.js: the free session, the page's mode when no other is open: the
 * learner's own operations, kept in the link, opened on the step the link
 * names, if any. Its controls (the operations, the timeline) are the
 * page's own (controles/), which it allows.
 */

import { Textos, T } from '../textos.js';
import { escrevePasso } from '../link.js';

const { t } = Textos;
let painel = null;

/* Rebuilds the session from a link read: its operations (none, when the
 * link was refused) and its lesson, then the lesson's first stop, the step
 * it names, or the end. A lesson opens presenting, as apresenta asks. */
async function abre(lido) {
  const resultado = await painel.substitui(lido.erro ? [] : lido.operacoes);
  if (resultado === 'parado') {
    painel.guardaLink();
    painel.diz(t('trabalho.parado'));
  }
  const paradas = lido.erro || resultado === 'parado' ? [] : paradasDaSessao(lido.paradas || []);
  painel.estado.muda({ paradas });
  painel.apresenta(!lido.erro && (lido.apresenta || paradas.length > 0));
  // The address keeps the session as read, without the step it opened on.
  if (!lido.erro) painel.guardaLink();
  if (painel.vaiAPrimeira()) return;
  if (!lido.erro && lido.passo && resultado !== 'parado') {
    vaiAoPasso(lido.passo);
    return;
  }
  painel.reproducao.mostraFim();
}

/* The stops of a link that the session has; the first it lacks is said,
 * and it and those after it are left out. */
function paradasDaSessao(paradas) {
  const { sessao } = painel;
  const fora = paradas.findIndex((p) => p.acao >= sessao.total || p.quadro >= sessao.repeticao(p.acao).quadros.length);
  if (fora < 0) return paradas;
  const { acao, quadro } = paradas[fora];
  painel.mostraErroDoLink(T('link.semParada', { item: `${acao + 1},${quadro + 1}` }));
  return paradas.slice(0, fora);
}

/* Opens on the step a link names, counted from 1; one the session lacks
 * (past its last action, or past the last step of its action) is said
 * so, and the page opens at the end. */
function vaiAoPasso(passo) {
  const { reproducao } = painel;
  if (passo.acao <= painel.sessao.total) {
    reproducao.irPara(passo.acao - 1, passo.quadro - 1, 0);
    if (passo.quadro <= reproducao.vista.repeticao.quadros.length) return;
  }
  painel.mostraErroDoLink(T('link.semPasso', { item: escrevePasso(passo) }));
  reproducao.mostraFim();
}

export const Livre = {
  nome: 'livre',
  permite: { operacoes: true, reproducao: true, minhas: true, licao: true, proprio: null },
  inicia: (p) => {
    painel = p;
  },
  serve: () => true,
  abre,
  fecha: () => {},
  link: () => ({
    operacoes: painel.sessao.operacoes,
    paradas: painel.paradasPresentes(),
  }),
  aoTrocarIdioma: () => {},
};
