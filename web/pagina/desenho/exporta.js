/*
 * desenho/exporta.js: a step's picture as a file of its own, an SVG with
 * its caption, its legend and its text alternative inside.
 */

import { SVG, elemento } from './svg.js';

/* Splits a text into lines of at most largura characters, at spaces. */
function quebra(texto, largura) {
  const linhas = [];
  let linha = '';
  for (const palavra of texto.split(' ')) {
    if (linha !== '' && linha.length + 1 + palavra.length > largura) {
      linhas.push(linha);
      linha = palavra;
    } else {
      linha = linha === '' ? palavra : `${linha} ${palavra}`;
    }
  }
  if (linha !== '') linhas.push(linha);
  return linhas;
}

/* The picture's style as a file of its own carries it: its comments left
 * out and its colours, custom properties on the page, written in place, for
 * SVG tools that know no custom properties. */
export function estiloParaArquivo(estilo) {
  const valores = new Map();
  const semRaiz = estilo.replace(/\/\*[\s\S]*?\*\//g, '').replace(/:root\s*\{([^}]*)\}/, (_, corpo) => {
    for (const [, nome, valor] of corpo.matchAll(/(--[\w-]+)\s*:\s*([^;]+);/g)) valores.set(nome, valor.trim());
    return '';
  });
  return semRaiz.replace(/var\((--[\w-]+)\)/g, (uso, nome) => valores.get(nome) ?? uso);
}

/* The whole tree of a step as a standalone SVG file, from the picture on
 * screen (svg, whose whole tree measures medidas; rotula gives a copy of it
 * every label): a background, the caption above the tree, a small legend
 * below, and a title and description inside the file. legenda: { titulo,
 * explicacao, itens: [[class, text]] (a highlight's class, or '' for a sign's
 * item), descricao, nome }. */
export function exportaSvg(svg, medidas, rotula, legenda) {
  const d = medidas;
  const largura = Math.max(d.largura, 640);
  const linhas = quebra(legenda.explicacao, Math.floor(largura / 8.5));
  const topo = 34 + 20 * linhas.length + 16;
  // The legend in as many columns as its longest item leaves room for,
  // each item a mark and its text (at most 9 px a character at 14 px).
  const maisLongo = Math.max(...legenda.itens.map(([, texto]) => texto.length));
  const colunas = Math.max(1, Math.min(3, Math.floor((largura - 32) / (22 + 9 * maisLongo + 12))));
  const larguraDaColuna = Math.floor((largura - 32) / colunas);
  const rodape = 24 * Math.ceil(legenda.itens.length / colunas) + 24;
  const altura = topo + d.altura + rodape;
  const copia = svg.cloneNode(true);
  copia.setAttribute('xmlns', SVG);
  copia.setAttribute('viewBox', `0 0 ${largura} ${altura}`);
  copia.setAttribute('width', largura);
  copia.setAttribute('height', altura);
  for (const atributo of ['tabindex', 'class', 'aria-describedby', 'aria-labelledby', 'role', 'aria-label', 'style']) {
    copia.removeAttribute(atributo);
  }
  copia.setAttribute('role', 'img');
  copia.setAttribute('aria-labelledby', 'exportada-titulo exportada-descricao');
  for (const g of copia.querySelectorAll('.saindo')) g.remove();
  const estilo = copia.querySelector('style');
  estilo.textContent = estiloParaArquivo(estilo.textContent);
  rotula(copia);
  // A picture is one image to a screen reader: what its parts are on the
  // page (focusable, named, hidden) stays on the page.
  const DA_PAGINA = ['tabindex', 'role', 'aria-label', 'aria-hidden', 'aria-describedby'];
  for (const e of copia.querySelectorAll(DA_PAGINA.map((a) => `[${a}]`).join(', '))) {
    for (const atributo of DA_PAGINA) e.removeAttribute(atributo);
  }
  for (const e of copia.querySelectorAll('title, desc')) e.remove();
  const titulo = elemento('title', { id: 'exportada-titulo' });
  titulo.textContent = legenda.nome;
  const descricao = elemento('desc', { id: 'exportada-descricao' });
  descricao.textContent = legenda.descricao;
  const fundo = elemento('rect', { x: 0, y: 0, width: largura, height: altura, fill: '#fff' });
  const arvore = elemento('g', { transform: `translate(${(largura - d.largura) / 2} ${topo})` });
  arvore.append(
    copia.querySelector('.arestas'),
    copia.querySelector('.triangulos'),
    copia.querySelector('.nos'),
    copia.querySelector('.rotulos'),
  );
  const cabecalho = elemento('g', { class: 'legenda-exportada' });
  const t = elemento('text', { x: 16, y: 28, class: 'titulo-exportado' });
  t.textContent = legenda.titulo;
  cabecalho.append(t);
  linhas.forEach((linha, i) => {
    const e = elemento('text', { x: 16, y: 52 + 20 * i, class: 'explicacao-exportada' });
    e.textContent = linha;
    cabecalho.append(e);
  });
  const itens = elemento('g', { class: 'cores-exportadas' });
  legenda.itens.forEach(([classe, texto], i) => {
    const x = 16 + (i % colunas) * larguraDaColuna;
    const y = topo + d.altura + 18 + 24 * Math.floor(i / colunas);
    const item = elemento('g', { class: 'item' });
    // A highlight's mark is a node of its colours; a sign's item (the
    // taller side, an old height) carries its sign in its text.
    if (classe !== '') item.append(elemento('circle', { class: `no ${classe}`, cx: x + 8, cy: y, r: 7 }));
    const e = elemento('text', { x: classe === '' ? x : x + 22, y: y + 5, class: 'item-exportado' });
    e.textContent = texto;
    item.append(e);
    itens.append(item);
  });
  copia.append(titulo, descricao, fundo, cabecalho, arvore, itens);
  // The background goes first, under everything; the styles stay first.
  copia.insertBefore(fundo, estilo.nextSibling);
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(copia);
}
