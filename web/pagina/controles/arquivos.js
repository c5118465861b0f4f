/*
 * controles/arquivos.js: what leaves the page: a file downloaded, a text
 * copied to the clipboard, the step on screen exported as an SVG file, the
 * links copied; and the status line (#estado) that says what was done.
 */

import { Textos } from '../textos.js';
import { itensDaLegenda } from '../desenho/destaques.js';
import { descricao, desenhoDeitado } from '../desenho/texto.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

/* Says in the status line what was done. */
function diz(texto) {
  $('estado').textContent = texto;
}

/* Saves texto as the file nome, as the browser saves a download. */
function baixa(texto, nome, tipo) {
  const url = URL.createObjectURL(new Blob([texto], { type: tipo }));
  const a = document.createElement('a');
  a.download = nome;
  a.href = url;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/* Copies texto, then says feito through onde (the status line unless a
 * caller has its own); says so when the browser would not copy. */
async function copia(texto, feito, onde = diz) {
  try {
    await navigator.clipboard.writeText(texto);
  } catch (e) {
    // Without the clipboard API (some browsers, pages opened from disk):
    // select the text in a scratch field and copy that.
    const campo = document.createElement('textarea');
    campo.value = texto;
    document.body.append(campo);
    campo.select();
    const ok = document.execCommand('copy');
    campo.remove();
    if (!ok) {
      onde(t('estado.naoCopiou'));
      return;
    }
  }
  onde(feito);
}

export function ligaArquivos(painel) {
  /* The step on screen as an SVG file: the picture, its caption, the
   * legend, and its description for a screen reader. */
  function exporta() {
    const { arvore, reproducao } = painel;
    const { vista } = reproducao;
    const q = reproducao.quadroAtual();
    const nome =
      vista.acao < 0 ? t('exporta.inicio') : t('exporta.nome', { acao: vista.acao + 1, quadro: vista.quadro + 1 });
    const itens = itensDaLegenda().map(({ classe, marca, texto }) =>
      marca === null ? [classe, t(texto)] : ['', `${marca} ${t(texto)}`],
    );
    const svg = arvore.exporta({
      titulo: Textos.valor(q.titulo),
      explicacao: Textos.valor(q.explicacao),
      itens,
      descricao: `${descricao(q)}\n${desenhoDeitado(q.forma, arvore.ocultos)}`,
      nome: t('arvore.titulo', { passo: Textos.valor(q.titulo) }),
    });
    baixa(svg, nome, 'image/svg+xml');
    diz(t('estado.exportado', { nome }));
  }

  $('exporta').addEventListener('click', exporta);
  $('copia-passo').addEventListener('click', () => copia(painel.linkDoPasso(), t('estado.linkPasso')));
  $('copia-link').addEventListener('click', () => copia(location.href, t('estado.link')));
  return { diz, baixa, copia };
}
