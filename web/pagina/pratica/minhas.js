/*
 * pratica/minhas.js: "questions on my own actions", the practice's offer
 * to the switches (minhas.js): as the learner's own insertions and
 * removals play, each of their questions (pratica/modelo.js's kinds) is
 * asked at its step, the timeline held until it is answered. A tree too
 * large to ask about is said so instead; an action the replay could not
 * follow is shown at once, not graded.
 */

import { Textos } from '../textos.js';
import { poeNaArea } from '../area.js';
import { desenhaPergunta, mostraPergunta, tetoDa } from './pergunta.js';
import { NOS_PARA_PERGUNTAR, pergunta, tiposDe } from './modelo.js';

const { t } = Textos;

export function ofereceMinhas(painel) {
  const { sessao, reproducao } = painel;
  /* The question waiting: { pergunta, primeira, ultima, tentando }, or null. */
  let propria = null;

  const como = (p) => ({
    prova: false,
    aviso: null,
    total: null,
    ultima: false,
    aoResponder: (resposta) => responde(p, resposta),
    aoTentar: tentaDeNovo,
    aoSeguir: proxima,
  });

  const mostra = (respondeu = false) =>
    mostraPergunta(painel, propria.pergunta, propria, como(propria.pergunta), respondeu);

  function responde(p, resposta) {
    if (p.erro) return;
    if (propria.primeira === null) propria.primeira = resposta;
    propria.ultima = resposta;
    propria.tentando = false;
    mostra(true);
  }

  function tentaDeNovo() {
    propria.tentando = true;
    propria.ultima = null;
    mostra();
  }

  /* Answered: playback goes on from there. */
  function proxima() {
    propria = null;
    poeNaArea();
    reproducao.toca(true);
  }

  /* Before playback shows step quadro of action acao: its next question
   * not asked yet, once its step is reached. */
  function antesDe(acao, quadro, vistos) {
    if (propria !== null) return null;
    const { fatos } = sessao.repeticao(acao);
    for (const tipo of tiposDe(sessao.acao(acao), sessao.registro(acao).resultado, fatos)) {
      if (vistos.tem(acao, tipo)) continue;
      const p = pergunta(sessao, acao, tipo);
      if (p.ponto > quadro) return null;
      vistos.poe(acao, tipo);
      if (!p.erro && p.opcoes.length > NOS_PARA_PERGUNTAR + 2) {
        poeNaArea(t('pratica.semNos', { nos: NOS_PARA_PERGUNTAR }));
        continue;
      }
      propria = { pergunta: p, primeira: null, ultima: null, tentando: false };
      return () => mostra();
    }
    return null;
  }

  /* An action the replay could not follow: its question, saying why it is
   * not graded, drawn where the step is. */
  function aoFalhar(acao, vistos) {
    if (propria !== null || vistos.tem(acao, 'erro')) return null;
    vistos.poe(acao, 'erro');
    const [tipo] = tiposDe(sessao.acao(acao), 1, {});
    if (tipo === undefined) return null;
    propria = { pergunta: pergunta(sessao, acao, tipo), primeira: null, ultima: null, tentando: false };
    return () => desenhaPergunta(painel, propria.pergunta, propria, como(propria.pergunta));
  }

  /* While its question waits for an answer, the timeline stops before the
   * step it asks about. */
  function teto() {
    if (propria === null || (propria.primeira !== null && !propria.tentando)) return null;
    return tetoDa(propria.pergunta);
  }

  function larga() {
    if (propria === null) return;
    propria = null;
    poeNaArea();
  }

  painel.minhas.oferece({
    nome: 'perguntas',
    caixa: 'pratica-minhas',
    antesDe,
    aoFalhar,
    teto,
    larga,
    aoTrocarIdioma: () => {
      if (propria !== null) mostra();
    },
  });
}
