/*
 * controles/folheto.js: a lesson printed as a handout: a panel for each
 * stop, with the step's picture, its caption and its note (as text), six
 * to a page, in the page's language. The panels are made for the print
 * (#folheto, shown only while body.imprimindo-folheto prints) and taken
 * away after it.
 */

import { Textos } from '../textos.js';
import { Pintor } from '../animacao/pintor.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

const [LARGURA, ALTURA] = [900, 640]; // a panel's picture, before the print scales it

/* A panel of the handout: its step's picture (the SVG's text), caption and
 * note. */
function painelDe({ svg, titulo, explicacao, nota, lugar }) {
  const painel = document.createElement('figure');
  painel.className = 'painel-folheto';
  const imagem = document.createElement('img');
  imagem.alt = titulo;
  imagem.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  const legenda = document.createElement('figcaption');
  const onde = document.createElement('span');
  onde.className = 'lugar';
  onde.textContent = lugar;
  const forte = document.createElement('strong');
  forte.textContent = titulo;
  const texto = document.createElement('span');
  texto.textContent = explicacao;
  legenda.append(onde, forte, texto);
  if (nota !== '') {
    const p = document.createElement('p');
    p.className = 'nota';
    p.textContent = nota;
    legenda.append(p);
  }
  painel.append(imagem, legenda);
  return painel;
}

export function ligaFolheto(painel) {
  const { sessao } = painel;

  /* The panels of the lesson's stops, each step drawn off the screen. */
  function paineis() {
    const pintor = new Pintor($('arvore'), LARGURA, ALTURA, false);
    try {
      return painel.paradasPresentes().map((p) => {
        const quadro = sessao.repeticao(p.acao).quadros[p.quadro];
        pintor.mostra(quadro, false);
        return painelDe({
          svg: pintor.svgTexto(),
          titulo: Textos.valor(quadro.titulo),
          explicacao: Textos.valor(quadro.explicacao),
          nota: p.nota,
          lugar: t('licao.parada', { acao: p.acao + 1, quadro: p.quadro + 1, nota: '' }),
        });
      });
    } finally {
      pintor.libera();
    }
  }

  function imprime() {
    $('folheto').replaceChildren(...paineis());
    document.body.classList.add('imprimindo-folheto');
    window.print();
  }

  window.addEventListener('afterprint', () => {
    if (!document.body.classList.contains('imprimindo-folheto')) return;
    document.body.classList.remove('imprimindo-folheto');
    $('folheto').replaceChildren();
  });
  $('imprime-licao').addEventListener('click', imprime);
  return {};
}
