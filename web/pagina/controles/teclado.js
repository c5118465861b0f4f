/*
 * controles/teclado.js: the page's keys. On the picture, the arrows pan;
 * anywhere but in a field, the arrows step, Home and End go to the start
 * and the end, Space plays or pauses (on a button it presses it), and +,
 * - and 0 zoom and fit. While presenting, the keys are a clicker's:
 * PageDown, the right and down arrows and Space go on (from stop to stop
 * in a lesson, the steps between played, or skipped with Shift), PageUp and
 * the left and up arrows go back, Home and End go to the start and the end,
 * B or "." blanks the screen and brings it back, and Esc leaves. On a
 * phone, what takes the focus is kept clear of the fixed bars at the
 * bottom.
 */

const $ = (id) => document.getElementById(id);

/* On a phone the playback bar, and a question's sheet above it, stay fixed
 * over the bottom of the page: what takes the focus under them is scrolled
 * clear (the style's scroll padding asks the same, which not every browser
 * heeds when Tab moves the focus). */
function ligaFocoVisivel() {
  const barras = [$('reproducao'), $('pergunta-area')];
  // The bar's height, as it lays out, for the style: the sheet stands on
  // it, and the scroll padding keeps clear of both.
  new ResizeObserver(([{ target }]) => {
    document.documentElement.style.setProperty('--barra', `${target.offsetHeight}px`);
  }).observe($('reproducao'));
  document.addEventListener('focusin', (ev) => {
    const fixas = barras.filter((b) => getComputedStyle(b).position === 'fixed');
    const sobre = fixas.filter((b) => !b.contains(ev.target));
    if (sobre.length === 0) return;
    const topo = Math.min(...sobre.map((b) => b.getBoundingClientRect().top));
    const r = ev.target.getBoundingClientRect();
    if (r.bottom <= topo) return;
    // A control of the sheet scrolls within it; any other, the page. An
    // element too tall for the room left keeps its top in view.
    const folha = fixas.find((b) => b !== ev.target && b.contains(ev.target));
    const alto = folha ? folha.getBoundingClientRect().top : 0;
    const falta = Math.min(r.bottom - topo + 8, r.top - alto - 8);
    if (falta <= 0) return;
    if (folha) folha.scrollTop += falta;
    else window.scrollBy(0, falta);
  });
}

export function ligaTeclado(painel) {
  const { arvore, reproducao } = painel;
  $('arvore').addEventListener('keydown', (ev) => {
    if (ev.target !== $('arvore') || painel.estado.le().apresentando) return;
    const passo = { ArrowLeft: [-0.1, 0], ArrowRight: [0.1, 0], ArrowUp: [0, -0.1], ArrowDown: [0, 0.1] }[ev.key];
    if (passo) {
      arvore.desloca(...passo);
      ev.preventDefault();
      ev.stopPropagation();
    }
  });
  /* A clicker's keys, while presenting; blanked, only B, "." and Esc. */
  function apresentando(ev) {
    const { apagada } = painel.estado.le();
    const avanca = () => painel.avanca(ev.shiftKey);
    const acoes = {
      Escape: () => painel.apresenta(false),
      b: painel.alternaApagada,
      B: painel.alternaApagada,
      '.': painel.alternaApagada,
    };
    if (!apagada) {
      Object.assign(acoes, {
        PageDown: avanca,
        ArrowRight: avanca,
        ArrowDown: avanca,
        ' ': avanca,
        PageUp: painel.recua,
        ArrowLeft: painel.recua,
        ArrowUp: painel.recua,
        Home: () => reproducao.vaiAoEstado(0),
        End: () => reproducao.mostraFim(),
      });
    }
    return acoes[ev.key];
  }

  document.addEventListener('keydown', (ev) => {
    if (ev.ctrlKey || ev.metaKey || ev.altKey) return;
    const alvo = ev.target;
    if (alvo.closest && alvo.closest('input, select, textarea')) return;
    if (reproducao.ocupada) return;
    if (painel.estado.le().apresentando) {
      const acao = apresentando(ev);
      if (acao) {
        ev.preventDefault();
        ev.stopPropagation();
        acao();
      }
      return;
    }
    const botao = alvo.closest && alvo.closest('button, summary');
    const acoes = {
      ArrowRight: painel.passoSeguinte,
      ArrowLeft: painel.passoAnterior,
      Home: () => reproducao.vaiAoEstado(0),
      End: () => reproducao.mostraFim(),
      '+': () => arvore.zoom(1.5),
      '=': () => arvore.zoom(1.5),
      '-': () => arvore.zoom(1 / 1.5),
      0: () => arvore.ajusta(),
    };
    if (!botao) acoes[' '] = () => reproducao.alternaToca(); // on a button, space presses it
    const acao = acoes[ev.key];
    if (acao) {
      ev.preventDefault();
      acao();
    }
  });
  ligaFocoVisivel();
  return {};
}
