/*
 * controles/transcricao.js: the step on screen in text. The transcript,
 * what the module printed up to that step (the action on screen marked),
 * and its copy; the printers' and the info line's answers for the state on
 * screen; the step in words for a screen reader; and the text alternative,
 * the tree as a nested list and drawn sideways, which a large tree gets
 * only while the learner has it open (the state's paineis.alternativa).
 */

import { Textos } from '../textos.js';
import { Repeticao } from '../repeticao.js';
import { arvoreEmPalavras, descricao, desenhoDeitado } from '../desenho/texto.js';
import { Janela } from './janela.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
const DESENHO_TEXTO_ATE = 200; // larger trees get their sideways drawing when it is opened

/* What the transcript shows of an action that printed texto, at step q of
 * its replay (ultimo: its last): all of it at its last step; before, only
 * what the module has printed by that step, cut after its last trace line
 * or message so far. */
function impressoAte(texto, q, ultimo) {
  if (ultimo || q.impresso === undefined) return texto;
  const linhas = texto.split('\n');
  const doModulo = Repeticao.ehLinhaDoModulo;
  let corte = linhas.findIndex(doModulo);
  if (corte < 0) corte = linhas.length - 1;
  for (let vistas = 0, i = 0; i < linhas.length && vistas < q.impresso; i++) {
    if (doModulo(linhas[i])) {
      vistas++;
      corte = i + 1;
    }
  }
  return linhas
    .slice(0, corte)
    .map((l) => `${l}\n`)
    .join('');
}

/* The <li> of each node of a nested list (arvoreEmPalavras), its children
 * in a list inside it; a closed subtree's with a button that opens it
 * (abre, given its root's id). */
function itensDaLista(itens, abre) {
  return itens.map(({ id, texto, filhos, fechada }) => {
    const li = document.createElement('li');
    li.textContent = texto;
    li.dataset.id = id;
    li.tabIndex = -1;
    if (fechada) {
      const botao = document.createElement('button');
      botao.type = 'button';
      botao.textContent = t('lista.abre', { chave: id });
      botao.addEventListener('click', () => abre(id));
      li.append(' ', botao);
    }
    if (filhos.length > 0) {
      const ul = document.createElement('ul');
      ul.append(...itensDaLista(filhos, abre));
      li.append(ul);
    }
    return li;
  });
}

export function ligaTranscricao(painel) {
  const { sessao, reproducao, arvore, estado } = painel;
  const { vista } = reproducao;
  let transcritoAte = ''; // what the transcript shows now
  const janela = new Janela($('transcricao'));

  /* What the module has printed up to the step on screen: the whole text
   * of the actions before it (feitas of them) and what the one on screen
   * has printed so far (atual). */
  function impressoAteOPasso() {
    if (vista.repeticao === null || vista.acao < 0) return { feitas: 0, atual: '' };
    const ultimo = vista.quadro === vista.repeticao.quadros.length - 1;
    return { feitas: vista.acao, atual: impressoAte(sessao.texto(vista.acao), reproducao.quadroAtual(), ultimo) };
  }

  /* The transcript up to the action on screen (that one marked), the step
   * in words (the picture's description), and the tree on screen as a
   * nested list of its nodes' names and drawn sideways as the module draws
   * it. */
  function atualizaTextos() {
    if (vista.repeticao === null) return;
    const q = reproducao.quadroAtual();
    const { feitas, atual } = impressoAteOPasso();
    // The transcript changes only when the action or what it printed so far
    // does; then it is shown anew, scrolled to its end at the next frame.
    const chave = `${sessao.total}|${feitas}|${atual}`;
    if (chave !== transcritoAte) {
      transcritoAte = chave;
      janela.mostra({
        acoes: feitas,
        atual,
        linhaDe: (i) => sessao.linhaDe(i),
        texto: (de, ate) => sessao.transcricao(ate, de),
      });
    }
    $('descricao-passo').textContent = descricao(q);
    const pequena = (arvore.forma === null ? 0 : arvore.forma.tamanho) <= DESENHO_TEXTO_ATE;
    if (pequena || estado.le().paineis.alternativa) {
      // A large tree's text holds what its picture shows: its triangles are
      // closed subtrees here too, opened from here as from the picture.
      const fechadas = new Set(arvore.plano === null ? [] : arvore.plano.triangulos.map((tr) => tr.n.id));
      const lista = arvoreEmPalavras(q.forma, q.destaque, arvore.ocultos, true, fechadas);
      $('arvore-lista').replaceChildren(...itensDaLista(lista, abreNaLista));
      $('desenho-texto').textContent = desenhoDeitado(q.forma, arvore.ocultos, fechadas);
    } else {
      $('arvore-lista').replaceChildren();
      $('desenho-texto').textContent = '';
    }
  }

  /* Opens a closed subtree from the list, and puts the focus on its root,
   * now listed with its children. */
  function abreNaLista(id) {
    arvore.abreTriangulo(id);
    atualizaTextos();
    const item = [...$('arvore-lista').querySelectorAll('li')].find((li) => li.dataset.id === id);
    if (item) item.focus();
  }

  /* Asks the module about the state on screen. */
  function perguntaAoModulo(pergunta) {
    const modulo = sessao.moduloApos(reproducao.acoesFeitas());
    try {
      return pergunta(modulo);
    } finally {
      modulo.libera();
    }
  }

  /* Shows what the module printed for a look-up of the state on screen. */
  const responde = (pergunta) => {
    $('resposta').textContent = perguntaAoModulo(pergunta);
  };

  for (const qual of ['pre', 'em', 'pos']) $(qual).addEventListener('click', () => responde((a) => a.percurso(qual)));
  $('info').addEventListener('click', () => responde((a) => a.info()));
  $('copia-transcricao').addEventListener('click', () => {
    const { feitas, atual } = impressoAteOPasso();
    painel.copia(sessao.transcricao(feitas) + atual, t('estado.transcricao'));
  });
  $('alternativa').addEventListener('toggle', (ev) => estado.muda({ paineis: { alternativa: ev.target.open } }));
  estado.observa((e, mudou) => {
    if (mudou.has('paineis.alternativa')) atualizaTextos();
  });
  return { atualizaTextos, perguntaAoModulo };
}
