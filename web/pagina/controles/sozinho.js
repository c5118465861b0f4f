/*
 * controles/sozinho.js: whether the learner's new operations play by
 * themselves. The state's tocaSozinho is the choice: the one kept in the
 * browser, else on, unless the learner's system asks for reduced motion.
 * This piece alone keeps it and shows it in its checkbox; the operations
 * read it when they are done.
 */

const $ = (id) => document.getElementById(id);
const CHAVE = 'arvore-avl-toca-sozinho';

/* The choice kept in the browser, else whether motion is welcome. */
function inicial() {
  try {
    const guardado = localStorage.getItem(CHAVE);
    if (guardado === 'sim' || guardado === 'nao') return guardado === 'sim';
  } catch (e) {
    // no storage for this page: the system's preference decides
  }
  return !matchMedia('(prefers-reduced-motion: reduce)').matches;
}

function liga(painel) {
  const caixa = $('toca-sozinho');
  caixa.checked = painel.estado.le().tocaSozinho;
  caixa.addEventListener('change', () => {
    try {
      localStorage.setItem(CHAVE, caixa.checked ? 'sim' : 'nao');
    } catch (e) {
      // the choice then lasts as long as the page
    }
    painel.estado.muda({ tocaSozinho: caixa.checked });
  });
  painel.estado.observa((estado, mudou) => {
    if (mudou.has('tocaSozinho')) caixa.checked = estado.tocaSozinho;
  });
  return {};
}

export const Sozinho = { inicial, liga };
