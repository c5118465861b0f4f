/*
 * controles/apresentacao.js: presenting, for a projector and a clicker, as
 * the state's apresentando and apagada say. While presenting, the body
 * carries data-apresentando (the styles then show the picture, its caption,
 * the step counter and a lesson's note alone, large and in high contrast),
 * the page asks for the full screen, the picture may fit larger, and the
 * controls stay out of the way until the pointer moves (data-ponteiro on
 * the body, for a few seconds after it last moved). data-apagada blanks the
 * screen, as slide programs do.
 *
 * The full screen is the browser's to give: asked for on the press that
 * opens presenting, or, when a link opened it, on the first key or click
 * after; leaving it (Esc, as the browser has it) leaves presenting too.
 */

const $ = (id) => document.getElementById(id);

const ESCALA_APRESENTANDO = 3; // how large a small tree is fitted while presenting
const PONTEIRO_MS = 2500; // the controls stay this long after the pointer last moved

/* Asks for the full screen, quietly: a browser that will not give it
 * leaves the page presenting in its window. */
function pedeTelaCheia() {
  if (document.fullscreenElement || !document.documentElement.requestFullscreen) return;
  document.documentElement.requestFullscreen().catch(() => {});
}

export function ligaApresentacao(painel) {
  const { estado, arvore } = painel;
  let ponteiro = 0;

  let fonte = false; // whether the source was open before presenting

  /* Presents, or leaves presenting; the link keeps it. The source opens
   * only when asked while presenting; leaving, it is as it was. */
  function apresenta(apresentando) {
    const antes = estado.le();
    if (apresentando === antes.apresentando) return;
    if (apresentando) fonte = antes.paineis.fonte;
    estado.muda({ apresentando, apagada: false, paineis: { fonte: apresentando ? false : fonte } });
    painel.guardaLink();
  }
  const alternaApagada = () => estado.muda({ apagada: !estado.le().apagada });

  function mostraControles() {
    document.body.dataset.ponteiro = 'sim';
    clearTimeout(ponteiro);
    ponteiro = setTimeout(() => delete document.body.dataset.ponteiro, PONTEIRO_MS);
  }

  function mostra({ apresentando, apagada }, mudou) {
    if (mudou.has('apresentando')) {
      if (apresentando) {
        document.body.dataset.apresentando = 'sim';
      } else {
        delete document.body.dataset.apresentando;
        delete document.body.dataset.ponteiro;
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      }
      arvore.escalaMaxima = apresentando ? ESCALA_APRESENTANDO : undefined;
      arvore.ajusta();
    }
    if (mudou.has('apagada')) {
      if (apagada) document.body.dataset.apagada = 'sim';
      else delete document.body.dataset.apagada;
    }
  }

  estado.observa(mostra);
  $('apresentar').addEventListener('click', () => {
    pedeTelaCheia();
    apresenta(true);
  });
  $('sai-apresentacao').addEventListener('click', () => apresenta(false));
  document.addEventListener('pointermove', () => {
    if (estado.le().apresentando) mostraControles();
  });
  // A link that opened presenting gets the full screen at the first press.
  for (const tipo of ['keydown', 'pointerdown']) {
    document.addEventListener(tipo, (ev) => {
      if (estado.le().apresentando && ev.key !== 'Escape') pedeTelaCheia();
    });
  }
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && estado.le().apresentando) apresenta(false);
  });
  return { apresenta, alternaApagada };
}
