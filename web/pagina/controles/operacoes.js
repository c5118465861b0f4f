/*
 * controles/operacoes.js: the learner's own operations (insert, remove,
 * look up, the demonstration, clear, random keys), find-key, and the
 * phone's menu of the other operations, open as the state's paineis.menu
 * says. Typed keys are read by the module's own checks (modulo.js), and a
 * refusal is said beside its field.
 *
 * Every change of the session goes through the timeline's muda: it stops
 * the playback and any work still running, then acts, then shows the new
 * state, so no control can act on steps that belong to a session that is
 * gone. New actions play when they are few; many go straight to their end.
 */

import { Textos } from '../textos.js';
import { ModuloAVL } from '../modulo.js';
import { MAXIMO_ACOES } from '../operacoes.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
const TOCA_ATE = 50; // longer operations jump to their end; play them from the timeline

/* Says mensagem beside campo's fields (entradas), which it marks invalid. */
function mostraErro(campo, mensagem, ...entradas) {
  $(campo).textContent = mensagem;
  for (const id of entradas) $(id).setAttribute('aria-invalid', mensagem ? 'true' : 'false');
}

export function ligaOperacoes(painel) {
  const { sessao, reproducao, arvore, estado } = painel;

  /* After the session changed from action primeira on: the switches
   * forget what they asked of those actions, the link is saved, and the
   * new actions play from primeira, or wait there when the learner keeps
   * them from playing by themselves (or the end shows, when they are
   * many). */
  function depoisDeMudar(primeira) {
    painel.minhas.depoisDeMudar(primeira);
    reproducao.esquece();
    painel.guardaLink();
    const novas = sessao.total - primeira;
    if (primeira < sessao.total && novas <= TOCA_ATE) {
      reproducao.irPara(primeira, 0, 0);
      if (estado.le().tocaSozinho) reproducao.toca(true);
    } else {
      reproducao.mostraFim();
    }
  }

  /* Adds operations and shows them. Resolves to the refusal, as a text,
   * if any. */
  async function aplica(ops) {
    const primeira = sessao.total;
    const resultado = await painel.muda((controle) => sessao.aplica(ops, controle));
    if (resultado === 'parado') {
      painel.diz(t('trabalho.parado'));
      reproducao.mostraFim();
      return null;
    }
    if (resultado) return Textos.valor(resultado);
    depoisDeMudar(primeira);
    return null;
  }

  /* Reads the keys field; on a refusal, says why beside it. */
  function chavesDigitadas() {
    const lidas = ModuloAVL.leChaves($('chaves').value, MAXIMO_ACOES);
    if (lidas.recusa) {
      mostraErro('erro-chaves', Textos.recusa(lidas.recusa), 'chaves');
      return null;
    }
    return lidas.chaves;
  }

  async function comChaves(tipo) {
    const chaves = chavesDigitadas();
    if (chaves === null) return;
    const recusa = await aplica([{ tipo, chaves }]);
    mostraErro('erro-chaves', recusa || '', 'chaves');
  }

  async function aleatorio() {
    // A batch may fill the session, whose limit then says why no more.
    const quantidade = ModuloAVL.leQuantidade($('quantidade').value.trim(), MAXIMO_ACOES);
    let semente = $('semente').value.trim();
    if (semente === '') semente = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    const lida = quantidade.recusa ? null : ModuloAVL.leSemente(semente);
    const recusa = quantidade.recusa || (lida && lida.recusa);
    if (recusa) {
      mostraErro('erro-aleatorio', Textos.recusa(recusa), 'quantidade', 'semente');
      return;
    }
    const erro = await aplica([{ tipo: 'aleatorio', quantidade: quantidade.quantidade, semente: lida.semente }]);
    mostraErro('erro-aleatorio', erro || '', 'quantidade', 'semente');
  }

  /* Find key: the module's look-up on the state on screen, then the node
   * centred in the picture. */
  function procura() {
    const lidas = ModuloAVL.leChaves($('procura').value, MAXIMO_ACOES);
    let resposta;
    if (lidas.recusa) {
      resposta = Textos.recusa(lidas.recusa);
    } else if (lidas.chaves.length !== 1) {
      resposta = t('procura.umaChave');
    } else {
      const chave = lidas.chaves[0];
      if (!painel.perguntaAoModulo((a) => a.consulta(chave))) resposta = t('procura.ausente', { chave });
      else if (!arvore.mostraNo(String(chave))) resposta = t('procura.foraDoPasso', { chave });
      else resposta = t('procura.achou', { chave });
    }
    $('procura').setAttribute(
      'aria-invalid',
      lidas.recusa || (lidas.chaves && lidas.chaves.length !== 1) ? 'true' : 'false',
    );
    $('resposta-procura').textContent = resposta;
  }

  const aoEnviar = (id, faz) =>
    $(id).addEventListener('submit', (ev) => {
      ev.preventDefault();
      faz();
    });
  aoEnviar('form-chaves', () => comChaves('insere'));
  aoEnviar('form-aleatorio', aleatorio);
  aoEnviar('form-procura', procura);
  $('remove').addEventListener('click', () => comChaves('remove'));
  $('consulta').addEventListener('click', () => comChaves('consulta'));
  $('demonstracao').addEventListener('click', () => aplica([{ tipo: 'demonstracao' }]));
  $('limpa').addEventListener('click', () => aplica([{ tipo: 'limpa' }]));
  $('chaves').addEventListener('input', () => mostraErro('erro-chaves', '', 'chaves'));
  $('mais-operacoes').addEventListener('click', () => estado.muda({ paineis: { menu: !estado.le().paineis.menu } }));
  estado.observa((e, mudou) => {
    if (!mudou.has('paineis.menu')) return;
    $('mais-operacoes').setAttribute('aria-expanded', String(e.paineis.menu));
    document.body.classList.toggle('menu-aberto', e.paineis.menu);
  });
  return { depoisDeMudar, mostraErro };
}
