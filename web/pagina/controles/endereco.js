/*
 * controles/endereco.js: the page's address. Its fragment is the link
 * (link.js) of what the page shows: the open mode's part and the language.
 * It is written again (in the same history entry) whenever what the link
 * keeps changes; a new set is a new entry, so that Back returns to the
 * one before. A fragment the learner typed, or Back brought, opens the
 * mode it names; one that breaks a rule is refused whole, said so above
 * the page, and leaves the free session, empty.
 */

import { Textos } from '../textos.js';
import { ModuloAVL } from '../modulo.js';
import { escreveLink, leLink } from '../link.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

const fragmento = () => location.hash.replace(/^#/, '');

/* This page's address with the fragment link (none when empty). */
const enderecoCom = (link) => location.href.replace(/#.*$/, '') + (link ? `#${link}` : '');

export function ligaEndereco(painel) {
  /* What the link keeps of the page as it is: the open mode's items, the
   * language, and whether the page presents. */
  const doLink = () => {
    const { idioma, apresentando } = painel.estado.le();
    return { ...painel.aberto().link(), idioma, apresenta: apresentando };
  };

  /* The fragment for the session as it is. */
  const enderecoDaSessao = () => escreveLink(doLink());

  function guardaLink() {
    history.replaceState(null, '', enderecoCom(enderecoDaSessao()));
  }

  /* Keeps the address as it is in the history: what comes next is saved
   * in an entry of its own, and Back returns here. */
  function novaEntrada() {
    history.pushState(null, '', location.href);
  }

  /* The address of the step on screen. */
  function linkDoPasso() {
    const { vista } = painel.reproducao;
    const passo = vista.acao < 0 ? null : { acao: vista.acao + 1, quadro: vista.quadro + 1 };
    return enderecoCom(escreveLink({ ...doLink(), passo }));
  }

  /* Says above the page why a link was refused (erro, a text), or, for
   * null, hides the notice. */
  function mostraErroDoLink(erro) {
    $('erro-link').hidden = erro === null;
    $('erro-link').textContent = erro === null ? '' : t('link.recusado', { erro: Textos.valor(erro) });
  }

  /* Opens the mode the link names, in the language it names. */
  async function abreLink() {
    const texto = fragmento();
    const lido = leLink(texto, ModuloAVL);
    mostraErroDoLink(lido.erro || null);
    if (!lido.erro && lido.idioma) painel.estado.muda({ idioma: lido.idioma });
    await painel.abre(lido, texto);
  }

  window.addEventListener('hashchange', () => {
    if (fragmento() !== enderecoDaSessao()) abreLink();
  });
  // A change of language is kept in the link, once a mode is open.
  painel.estado.observa((estado, mudou) => {
    if (mudou.has('idioma') && estado.modo !== null) guardaLink();
  });
  return { guardaLink, novaEntrada, linkDoPasso, mostraErroDoLink, abreLink };
}
