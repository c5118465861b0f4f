/*
 * controles.js: starts the page. It makes the page's one state (estado.js)
 * over the session and the timeline, the picture, and the page's pieces,
 * each of which wires its own controls and shows what it owns as a view of
 * the state:
 *
 *   controles/idioma.js      the language: the one chosen, kept, applied
 *   controles/sozinho.js     whether new operations play by themselves
 *   controles/corpo.js       what the open mode allows, on the body
 *   controles/endereco.js    the address and the history
 *   controles/arquivos.js    downloads, the clipboard, the picture exported
 *   controles/passo.js       the step on screen, the source panel beside it
 *   controles/barra.js       the playback bar, undo and redo
 *   controles/apresentacao.js presenting, for a projector and a clicker
 *   controles/licao.js       a lesson's stops and notes
 *   controles/animacao.js    a run exported as a GIF or a video
 *   controles/folheto.js     a lesson printed as a handout
 *   controles/operacoes.js   the learner's operations and find-key
 *   controles/transcricao.js the transcript, the printers, the text alternative
 *   controles/teclado.js     the keyboard, and the focus clear of a phone's bars
 *   controles/nome.js        the learner's name field
 *   minhas.js                the switches on the learner's own actions
 *
 * and then opens the mode the link names (modos.js), one at a time: the
 * state's modo is the open one, set here alone, when a mode opens.
 *
 * painel is what they all share, the modes too: the state and its gate,
 * the session, the timeline and the picture, and the services each piece
 * puts on it when it starts. Every text from outside (typed keys, the link)
 * reaches the page through textContent only, never as markup.
 */

import { ModuloAVL } from './modulo.js';
import { Desenho } from './desenho.js';
import { Sessao } from './sessao.js';
import { Reproducao } from './reproducao.js';
import { Fonte } from './fonte.js';
import { criaEstado } from './estado.js';
import { MODOS } from './modos.js';
import { poeNaArea, poeNoResumo } from './area.js';
import { criaMinhas } from './minhas.js';
import { Idioma } from './controles/idioma.js';
import { Sozinho } from './controles/sozinho.js';
import { ligaCorpo } from './controles/corpo.js';
import { ligaEndereco } from './controles/endereco.js';
import { ligaArquivos } from './controles/arquivos.js';
import { ligaPasso } from './controles/passo.js';
import { ligaBarra } from './controles/barra.js';
import { ligaOperacoes } from './controles/operacoes.js';
import { ligaTranscricao } from './controles/transcricao.js';
import { ligaTeclado } from './controles/teclado.js';
import { ligaNome } from './controles/nome.js';
import { ligaApresentacao } from './controles/apresentacao.js';
import { ligaLicao } from './controles/licao.js';
import { ligaAnimacao } from './controles/animacao.js';
import { ligaFolheto } from './controles/folheto.js';

const $ = (id) => document.getElementById(id);

/* The pieces, in the order they start: each may use what those before it
 * put on painel. */
const PECAS = [
  Idioma.liga,
  Sozinho.liga,
  ligaCorpo,
  ligaEndereco,
  ligaArquivos,
  ligaPasso,
  ligaTranscricao,
  ligaBarra,
  ligaApresentacao,
  ligaLicao,
  ligaAnimacao,
  ligaFolheto,
  ligaOperacoes,
  ligaTeclado,
  ligaNome,
];

/* Starts the page on the module that criaModulo (its loader) makes. */
async function inicia(criaModulo) {
  await ModuloAVL.carrega(criaModulo);
  const sessao = new Sessao();
  const painel = {};
  // The timeline tells the pieces through painel, once they are wired.
  const reproducao = new Reproducao(sessao, {
    mostra: (duracao) => painel.mostraQuadro(duracao),
    tocou: (tocando) => painel.tocou(tocando),
    trabalha: (controle) => painel.trabalha(controle),
    progresso: (feitas, total) => painel.mostraProgresso(feitas, total),
  });
  const estado = criaEstado({ sessao, reproducao, idioma: Idioma.inicial(), tocaSozinho: Sozinho.inicial() });
  Object.assign(painel, {
    estado,
    sessao,
    reproducao,
    arvore: new Desenho.Arvore($('arvore'), $('dica-no')),
    muda: (acao) => reproducao.muda(acao),
    ...servicosDosModos(painel),
  });
  Fonte.monta($('fonte-codigo'));
  for (const liga of PECAS) Object.assign(painel, liga(painel));
  painel.minhas = criaMinhas(painel);
  for (const modo of MODOS) modo.inicia(painel);
  // The open mode redraws its words last, after the page's own.
  estado.observa((e, mudou) => {
    if (mudou.has('idioma') && painel.aberto() !== null) painel.aberto().aoTrocarIdioma();
  });
  await painel.abreLink();
  document.body.dataset.pronta = 'sim';
}

/* What painel offers of the modes: the open one, opening one, a view of
 * its own over an empty session, and a hold that acts while its mode is
 * open. */
function servicosDosModos(painel) {
  const aberto = () => MODOS.find((m) => m.nome === painel.estado.le().modo) || null;

  /* Opens the first mode that serves the link read (lido; texto, the link
   * as typed), after closing the one open. A mode that refuses the link
   * for what it holds (answers that do not fit its set) says why: the page
   * then opens the free session, empty, so that what the learner does next
   * is kept in the address. */
  async function abre(lido, texto = '') {
    const modo = MODOS.find((m) => m.serve(lido));
    const antes = aberto();
    if (antes !== null) antes.fecha();
    poeNaArea();
    poeNoResumo();
    painel.estado.muda({ modo: modo.nome });
    // A lesson, and presenting it, belong to the free session.
    if (!modo.permite.licao) painel.estado.muda({ paradas: [], apresentando: false, apagada: false });
    const recusa = await modo.abre(lido, texto);
    if (recusa) {
      modo.fecha();
      painel.mostraErroDoLink(recusa);
      await abre({ operacoes: [] });
      return;
    }
    painel.minhas.recomeca();
  }

  /* Runs operacoes on a new session and forgets the steps on screen;
   * resolves as the session's substitui does. */
  async function substitui(operacoes) {
    const resultado = await painel.muda((controle) => painel.sessao.substitui(operacoes, controle));
    painel.reproducao.esquece();
    return resultado;
  }

  /* A view of its own (the class view, a worksheet), shown by mostra over
   * an empty session; the link then keeps it. */
  async function abreSemSessao(mostra) {
    await substitui([]);
    await mostra();
    painel.guardaLink();
    painel.reproducao.mostraFim();
  }

  /* Puts modo's hold on the timeline: it acts only while modo is open. */
  function segura(modo, seguro) {
    const seu = () => aberto() === modo;
    painel.reproducao.segura({
      teto: () => (seu() ? seguro.teto() : null),
      antesDe: (acao, quadro) => seu() && seguro.antesDe(acao, quadro),
      antesDeMudar: () => {
        if (seu() && seguro.antesDeMudar) seguro.antesDeMudar();
      },
    });
  }

  return { aberto, abre, substitui, abreSemSessao, segura };
}

export const Controles = { inicia };
