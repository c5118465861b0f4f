/*
 * controles/licao.js: a lesson on the free session: stops at steps, each
 * with a short note, kept in the state's paradas (and so in the link). "Add
 * a stop here" marks the step on screen; its note is typed in the field
 * that shows while that step is on screen; the list of stops goes to each.
 * The note of the step on screen is shown under the picture (#nota-parada),
 * as text.
 *
 * Forward and back, for a presenter: from stop to stop, the steps between
 * played (a hold stops the playing at the stop) or, asked for, skipped;
 * without stops, a step at a time.
 */

import { Textos } from '../textos.js';
import { MAXIMO_NOTA, MAXIMO_PARADAS } from '../link.js';
import { antes } from '../reproducao.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

export function ligaLicao(painel) {
  const { estado, reproducao } = painel;
  const { vista } = reproducao;
  let alvo = null; // the stop the playing goes to, or null
  let listadas = -1; // the session's actions when the stops were listed

  const paradas = () => estado.le().paradas;
  // The stops of actions the session has: an undo keeps the others, for a
  // redo, out of the list and the link.
  const presentes = () => paradas().filter((p) => p.acao < painel.sessao.total);
  const aqui = () => ({ acao: vista.acao, quadro: vista.quadro });
  const daqui = () => paradas().findIndex((p) => p.acao === vista.acao && p.quadro === vista.quadro);

  /* The playing stops at the stop it goes to, which is then reached. */
  reproducao.segura({
    teto: () => null,
    antesDe: (acao, quadro) => {
      if (alvo === null || !antes(alvo, { acao, quadro })) return false;
      alvo = null;
      return true;
    },
    antesDeMudar: () => {
      alvo = null;
    },
  });

  /* The lesson's stops are now novas; the link keeps them. */
  function mudaParadas(novas) {
    estado.muda({ paradas: novas });
    painel.guardaLink();
  }

  /* Marks the step on screen as a stop, and puts the focus on its note. */
  function poeParada() {
    if (vista.acao < 0 || daqui() >= 0 || paradas().length >= MAXIMO_PARADAS) return;
    const novas = [...paradas(), { ...aqui(), nota: '' }].sort((a, b) => (antes(a, b) ? -1 : 1));
    mudaParadas(novas);
    $('nota-texto').focus();
  }

  function tiraParada() {
    const i = daqui();
    if (i >= 0) mudaParadas(paradas().filter((_, j) => j !== i));
  }

  function escreveNota(nota) {
    const i = daqui();
    if (i >= 0) mudaParadas(paradas().map((p, j) => (j === i ? { ...p, nota } : p)));
  }

  /* The next stop after the step on screen (played to, or skipped to when
   * pula); without stops, the next step. */
  function avanca(pula) {
    alvo = null;
    const lista = presentes();
    if (lista.length === 0) {
      painel.passoSeguinte();
      return;
    }
    const seguinte = lista.find((p) => antes(aqui(), p));
    if (!seguinte) return;
    if (pula) {
      reproducao.toca(false);
      reproducao.irPara(seguinte.acao, seguinte.quadro, 0);
      return;
    }
    alvo = seguinte;
    reproducao.toca(false);
    if (reproducao.seguinte()) reproducao.toca(true);
  }

  /* The stop before the step on screen, at once; without stops, a step back. */
  function recua() {
    alvo = null;
    const lista = presentes();
    if (lista.length === 0) {
      painel.passoAnterior();
      return;
    }
    const anteriores = lista.filter((p) => antes(p, aqui()));
    if (anteriores.length === 0) return;
    const p = anteriores[anteriores.length - 1];
    reproducao.toca(false);
    reproducao.irPara(p.acao, p.quadro, 0);
  }

  /* The first stop, at once; false when the lesson has none. */
  function vaiAPrimeira() {
    if (paradas().length === 0) return false;
    reproducao.irPara(paradas()[0].acao, paradas()[0].quadro, 0);
    return true;
  }

  /* What the step on screen shows of the lesson: its note, the field to
   * write it, and the list of stops. */
  function mostraParada() {
    const i = daqui();
    const parada = i >= 0 ? paradas()[i] : null;
    $('nota-parada').textContent = parada ? parada.nota : '';
    $('nota-parada').hidden = !parada || parada.nota === '';
    $('edita-parada').hidden = !parada;
    if (parada && $('nota-texto').value !== parada.nota) $('nota-texto').value = parada.nota;
    $('poe-parada').disabled = vista.acao < 0 || parada !== null || paradas().length >= MAXIMO_PARADAS;
    if (painel.sessao.total !== listadas) listaParadas();
  }

  function listaParadas() {
    listadas = painel.sessao.total;
    const itens = presentes().map((p) => {
      const li = document.createElement('li');
      const botao = document.createElement('button');
      botao.type = 'button';
      botao.textContent = t('licao.parada', { acao: p.acao + 1, quadro: p.quadro + 1, nota: p.nota });
      botao.addEventListener('click', () => reproducao.irPara(p.acao, p.quadro, 0));
      li.append(botao);
      return li;
    });
    $('lista-paradas').replaceChildren(...itens);
    $('licao').hidden = itens.length === 0;
  }

  $('nota-texto').maxLength = MAXIMO_NOTA;
  $('poe-parada').addEventListener('click', poeParada);
  $('tira-parada').addEventListener('click', tiraParada);
  $('nota-texto').addEventListener('input', (ev) => escreveNota(ev.target.value.replace(/\p{Cc}/gu, ' ')));
  estado.observa((_, mudou) => {
    if (!mudou.has('paradas') && !mudou.has('idioma')) return;
    listaParadas();
    if (vista.repeticao !== null) mostraParada();
  });
  return { avanca, recua, vaiAPrimeira, mostraParada, paradasPresentes: presentes };
}
