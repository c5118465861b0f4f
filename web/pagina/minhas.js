/*
 * minhas.js: the switches that turn the learner's own next insertions and
 * removals into something to do as they play: questions (practice's) or
 * tasks (do it yourself's). Each is an offer that a mode registers with
 * oferece(oferta); the state's minhas names the one switched on, so that
 * one at most is on, and it acts only while the open mode lets the learner
 * make their own operations (its permite.minhas).
 *
 * What every offer shares is here: its switch, the first action it takes
 * (the session's next when it was switched on, or when a mode opened on a
 * session of its own), the actions it has taken
 * already (vistos: an action can give several questions, each taken once;
 * the actions a change of the session replaced are taken anew), its hold
 * on the timeline, and what it wants done, which runs after the timeline's
 * move (reproducao.js's agenda). An offer is
 *
 *   nome              what the state's minhas holds while it is on
 *   caixa             the id of its switch (a checkbox)
 *   antesDe(acao, quadro, vistos)  playback is about to show that step of
 *                     an action it may take: returns what to show (a
 *                     function) when its item is due there, else null
 *   aoFalhar(acao, vistos)  the step on screen is of an action the replay
 *                     could not follow: returns what to show, or null
 *   teto()            the last step the timeline may show while its item
 *                     waits, or null
 *   larga()           drops the item waiting, if any (the session is about
 *                     to change, or the switch went off)
 *   aoTrocarIdioma()  redraws its item in the new language
 */

import { poeNaArea } from './area.js';

const $ = (id) => document.getElementById(id);

/* The actions an offer took, each with the kinds it took of it. */
function criaVistos() {
  const tomados = new Map();
  return {
    tem: (acao, qual = '') => tomados.has(acao) && tomados.get(acao).has(qual),
    poe(acao, qual = '') {
      if (!tomados.has(acao)) tomados.set(acao, new Set());
      tomados.get(acao).add(qual);
    },
    /* The session changed from action primeira on: those are new. */
    esqueceDesde(primeira) {
      for (const acao of [...tomados.keys()]) if (acao >= primeira) tomados.delete(acao);
    },
    limpa: () => tomados.clear(),
  };
}

export function criaMinhas(painel) {
  const { estado, reproducao, sessao } = painel;
  const ofertas = [];
  const vistos = criaVistos();
  let desde = Infinity; // the first action the offer on may take

  /* The offer on, while the open mode lets it act; else null. */
  function ativa() {
    const { minhas } = estado.le();
    const modo = painel.aberto();
    if (minhas === null || modo === null || !modo.permite.minhas) return null;
    return ofertas.find((o) => o.nome === minhas);
  }

  reproducao.segura({
    teto: () => {
      const o = ativa();
      return o ? o.teto() : null;
    },
    antesDe: (acao, quadro) => {
      const o = ativa();
      const faz = o && acao >= desde ? o.antesDe(acao, quadro, vistos) : null;
      if (!faz) return false;
      reproducao.agenda(faz);
      return true;
    },
    antesDeMudar: () => {
      const o = ativa();
      if (o) o.larga();
    },
  });

  estado.observa((e, mudou) => {
    // Another mode opens: what an offer waits with belongs to the session
    // that goes.
    if (mudou.has('modo')) for (const o of ofertas) o.larga();
    if (mudou.has('minhas')) {
      for (const o of ofertas) {
        $(o.caixa).checked = o.nome === e.minhas;
        o.larga();
      }
      desde = e.minhas === null ? Infinity : sessao.total;
      vistos.limpa();
      const modo = painel.aberto();
      if (modo !== null && modo.permite.minhas) poeNaArea();
    }
    const o = ativa();
    if (mudou.has('idioma') && o) o.aoTrocarIdioma();
  });

  return {
    /* Registers an offer; its switch starts off (a browser may have kept
     * it on from before a reload). */
    oferece(oferta) {
      ofertas.push(oferta);
      const caixa = $(oferta.caixa);
      caixa.checked = false;
      caixa.addEventListener('change', (ev) => estado.muda({ minhas: ev.target.checked ? oferta.nome : null }));
    },
    /* A step is on screen: an action the replay could not follow is shown
     * at once, saying why it is not checked. */
    aoMostrar(vista) {
      const o = ativa();
      if (!o || vista.acao < desde || sessao.erro(vista.acao) === null) return;
      const faz = o.aoFalhar(vista.acao, vistos);
      if (!faz) return;
      reproducao.agenda(() => {
        reproducao.toca(false);
        faz();
      });
    },
    depoisDeMudar: (primeira) => vistos.esqueceDesde(primeira),
    /* A mode has opened, on a session of its own: the offer on takes the
     * actions made from now on. */
    recomeca() {
      if (estado.le().minhas === null) return;
      desde = sessao.total;
      vistos.limpa();
    },
  };
}
