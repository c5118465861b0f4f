/*
 * construir/minhas.js: "tasks on my own actions", do it yourself's offer to
 * the switches (minhas.js): each of the learner's own insertions and
 * removals, on a tree small enough, becomes a task when playback reaches
 * it; one the replay could not follow becomes one at once, whatever the
 * tree's size, saying why it cannot be checked.
 */

import { NOS_PARA_PERGUNTAR } from '../pratica/modelo.js';
import { tarefa as tarefaDa } from './modelo.js';

/* Registers the offer; tarefa is the page's task (construir/tarefa.js). */
export function ofereceMinhas(painel, tarefa) {
  const { sessao, reproducao } = painel;
  let minha = null; // the task made of an own action, while it is on the page

  const ehMinha = () => minha !== null && tarefa.ativa() !== null && tarefa.ativa().tarefa === minha;

  const como = {
    numero: null,
    total: null,
    ultima: false,
    aoTerminar: () => {},
    // Done: playback goes on from there.
    aoSeguir: () => {
      minha = null;
      tarefa.larga();
      reproducao.toca(true);
    },
  };

  /* Makes action acao a task, when it is one to do: an insertion or a
   * removal not taken yet, on a tree of at most NOS_PARA_PERGUNTAR nodes
   * (whatever its size when qualquerTamanho). Returns what shows it. */
  function comeca(acao, qualquerTamanho, vistos) {
    if (ehMinha() || vistos.tem(acao)) return null;
    const { tipo } = sessao.acao(acao);
    if (tipo !== 'insere' && tipo !== 'remove') return null;
    vistos.poe(acao);
    const formaAntes = sessao.formaAntes(acao);
    if (!qualquerTamanho && formaAntes !== null && formaAntes.tamanho > NOS_PARA_PERGUNTAR) return null;
    minha = tarefaDa(sessao, acao);
    return () => tarefa.comeca(minha, como);
  }

  painel.minhas.oferece({
    nome: 'tarefas',
    caixa: 'construir-minhas',
    antesDe: (acao, quadro, vistos) => comeca(acao, false, vistos),
    aoFalhar: (acao, vistos) => comeca(acao, true, vistos),
    teto: () => (ehMinha() ? tarefa.teto() : null),
    larga: () => {
      if (ehMinha()) tarefa.larga();
      minha = null;
    },
    aoTrocarIdioma: () => {
      if (ehMinha()) tarefa.redesenha();
    },
  });
}
