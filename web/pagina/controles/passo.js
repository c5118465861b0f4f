/*
 * controles/passo.js: the step on screen, drawn whenever the timeline
 * moves: the picture, its caption, the module's calls in progress, the
 * source panel's lit lines; then the playback bar's place, the switches'
 * turn, and the texts (at once, or a moment after while playing). Also the
 * picture's own buttons, and the source panel, opened and closed through
 * the state's paineis.fonte.
 */

import { Textos } from '../textos.js';
import { Fonte } from '../fonte.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

/* The module's calls in progress at this step: the public function with
 * its key, then each frame of its helper at the node it works on (or at
 * the empty slot the walk reached), and the rotations while they run. */
function mostraPilha(pilha) {
  const itens = pilha.map(({ funcao, chave }, i) => {
    const li = document.createElement('li');
    li.dataset.funcao = funcao;
    li.dataset.chave = chave === null ? '' : chave;
    const tipo = i === 0 ? 'pilha.publica' : chave === null ? 'pilha.vazio' : 'pilha.no';
    li.textContent = t(tipo, { funcao, chave });
    return li;
  });
  $('pilha').replaceChildren(...itens);
  $('pilha-area').hidden = itens.length === 0;
}

/* The lines lit, "Linhas 437–442: " in the page's language, then the
 * first one's code, in the language of the source: English. */
function escreveLugar(e, lugar) {
  if (lugar === null) {
    e.replaceChildren();
    return;
  }
  const codigo = document.createElement('span');
  codigo.lang = 'en';
  codigo.textContent = lugar.texto;
  e.replaceChildren(t('fonte.lugar', { linhas: lugar.linhas }), codigo);
}

export function ligaPasso(painel) {
  const { arvore, reproducao, estado } = painel;
  const { vista } = reproducao;
  let atrasado = 0;
  let parada = false; // playing stopped, and no step was shown since
  let calada = false; // a mode says the step itself

  /* Lights the lines of step q in the source, and names them above it;
   * while the source is shown, the step's one announcement (the caption's
   * region) says them too. */
  function poeLugarNaFonte(q) {
    const lugar = Fonte.acende(q.codigo);
    escreveLugar($('fonte-lugar'), lugar);
    escreveLugar($('legenda-fonte'), estado.le().paineis.fonte ? lugar : null);
  }

  /* The caption of step q. It is the step's one announcement: quiet while
   * the timeline plays, so that a screen reader is not flooded with steps
   * it cannot follow. */
  function escreveLegenda(q) {
    $('legenda').setAttribute('aria-live', reproducao.tocando || calada ? 'off' : 'polite');
    Textos.escreve($('titulo-passo'), Textos.valor(q.titulo));
    Textos.escreve($('explicacao-passo'), Textos.valor(q.explicacao));
  }

  function mostraQuadro(duracao) {
    const q = reproducao.quadroAtual();
    arvore.mostra(q, duracao);
    parada = false;
    escreveLegenda(q);
    $('legenda').classList.toggle('aviso', Boolean(q.aviso));
    mostraPilha(q.pilha);
    poeLugarNaFonte(q);
    $('titulo-arvore').textContent = t('arvore.titulo', { passo: Textos.valor(q.titulo) });
    painel.atualizaPosicao();
    painel.minhas.aoMostrar(vista);
    painel.mostraParada();
    clearTimeout(atrasado);
    if (reproducao.tocando) atrasado = setTimeout(painel.atualizaTextos, 250);
    else painel.atualizaTextos();
  }

  /* The source panel beside the picture, as the state says. */
  function mostraFonte(mostrar) {
    const botao = $('mostra-fonte');
    const texto = mostrar ? 'fonte.esconder' : 'fonte.mostrar';
    $('fonte').hidden = !mostrar;
    botao.setAttribute('aria-expanded', String(mostrar));
    botao.dataset.t = texto;
    botao.textContent = t(texto);
    document.body.classList.toggle('com-fonte', mostrar);
    if (vista.repeticao !== null) {
      poeLugarNaFonte(reproducao.quadroAtual());
      arvore.ajustaSeFor();
    }
  }

  /* Brings the picture into view and gives it the focus. */
  function mostraArvore() {
    $('quadro').scrollIntoView({ block: 'start' });
    $('arvore').focus({ preventScroll: true });
  }

  $('mais').addEventListener('click', () => arvore.zoom(1.5));
  $('menos').addEventListener('click', () => arvore.zoom(1 / 1.5));
  $('ajusta').addEventListener('click', () => arvore.ajusta());
  $('mostra-fonte').addEventListener('click', () => estado.muda({ paineis: { fonte: !estado.le().paineis.fonte } }));
  estado.observa((e, mudou) => {
    if (mudou.has('paineis.fonte') || mudou.has('idioma')) mostraFonte(e.paineis.fonte);
    if (!mudou.has('idioma')) return;
    arvore.redesenha();
    if (vista.repeticao !== null) mostraQuadro(0);
  });
  // At phone width the source panel waits until it is asked for (the
  // state's first value, shown here, since it does not change).
  const fonte = !matchMedia('(max-width: 43.75em)').matches;
  if (fonte) estado.muda({ paineis: { fonte } });
  else mostraFonte(false);
  /* Playing stopped: the caption says, once, the step where it stopped,
   * unless a step shown at once after it (a step by hand) says its own. */
  function parouDeTocar() {
    parada = true;
    setTimeout(() => {
      if (!parada || vista.repeticao === null) return;
      parada = false;
      escreveLegenda(reproducao.quadroAtual());
    }, 0);
  }

  /* Runs vai (a move of the timeline) with the caption quiet: the mode
   * that moves it says the step itself, in its own announcement. */
  function semAnunciarOPasso(vai) {
    calada = true;
    try {
      vai();
    } finally {
      calada = false;
    }
  }

  return { mostraQuadro, mostraArvore, parouDeTocar, semAnunciarOPasso };
}
