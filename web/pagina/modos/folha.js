/*
 * modos/folha.js: a practice set as a worksheet for paper (#folha:SEMENTE,NIVEL):
 * each question with its tree drawn as the module holds it before the
 * action and room to answer, and the answer key on a page of its own. The
 * page prints it as it stands.
 */

import { Textos } from '../textos.js';
import { emOrdem } from '../forma.js';
import { geraSerie, sessaoDaSerie } from '../pratica/modelo.js';
import { emPalavras } from '../pratica/palavras.js';
import { RAIO, medidas, xDe, yDe } from '../desenho/plano.js';
import { elemento, SVG } from '../desenho/svg.js';
import { arvoreEmPalavras } from '../desenho/texto.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

let painel = null;
let aberta = null; // the set on the sheet: { semente, nivel, perguntas, formas }

/* A tree drawn for paper: its nodes in key order across, by depth down,
 * each with its key and stored height. */
function desenhoDaArvore(forma) {
  const { largura, altura } = medidas(forma);
  const svg = elemento('svg', { viewBox: `0 0 ${largura} ${altura}`, width: largura * 0.6, role: 'img' });
  svg.setAttribute('xmlns', SVG);
  const lugar = new Map();
  emOrdem(forma).forEach((n, i) => lugar.set(n, [xDe(i), 0]));
  const profundidade = (n, d) => {
    if (n === null) return;
    lugar.get(n)[1] = yDe(d);
    profundidade(n.esq, d + 1);
    profundidade(n.dir, d + 1);
  };
  profundidade(forma, 0);
  for (const [n, [x, y]] of lugar) {
    for (const f of [n.esq, n.dir]) {
      if (f === null) continue;
      const [fx, fy] = lugar.get(f);
      // From below the parent's height to the top of the child's circle.
      const linha = { x1: x, y1: y + RAIO + 26, x2: fx, y2: fy - RAIO, stroke: '#334', 'stroke-width': 1.6 };
      svg.append(elemento('line', linha));
    }
  }
  for (const [n, [x, y]] of lugar) {
    svg.append(elemento('circle', { cx: x, cy: y, r: RAIO, fill: '#fff', stroke: '#334', 'stroke-width': 1.6 }));
    const chave = elemento('text', { x, y: y + 7, 'text-anchor': 'middle', 'font-size': 19, 'font-weight': 700 });
    chave.textContent = String(n.chave);
    const h = elemento('text', { x, y: y + RAIO + 20, 'text-anchor': 'middle', 'font-size': 17 });
    h.textContent = `H(${n.altura})`;
    svg.append(chave, h);
  }
  svg.setAttribute('aria-label', arvoreDita(forma));
  return svg;
}

/* The tree in words, as the sheet shows it: each node, from the root down
 * in reading order, with its height and its place (its parent and side),
 * the shape a reader can rebuild; no factor, which the sheet leaves out. */
function arvoreDita(forma) {
  const ditos = [];
  const junta = (itens) => {
    for (const { texto, filhos } of itens) {
      ditos.push(texto);
      junta(filhos);
    }
  };
  junta(arvoreEmPalavras(forma, {}, new Set(), false));
  return ditos.join('; ');
}

const enunciado = (p) =>
  `${t(`pratica.acao.${p.acaoTipo}`, { chave: p.chave })}: ${t(`pratica.pergunta.${p.tipo}`, { chave: p.chave })}`;

function desenha() {
  const { semente, nivel, perguntas, formas } = aberta;
  const h = document.createElement('h2');
  h.textContent = t('folha.titulo', { semente, nivel });
  const nome = document.createElement('p');
  nome.className = 'linha-do-nome';
  nome.textContent = t('folha.nome');
  const questoes = document.createElement('ol');
  questoes.className = 'questoes';
  perguntas.forEach((p, i) => {
    const li = document.createElement('li');
    li.dataset.questao = String(i + 1);
    const e = document.createElement('p');
    e.textContent = enunciado(p);
    const espaco = document.createElement('div');
    espaco.className = 'espaco';
    li.append(e, formas[i] === null ? t('pratica.arvoreVazia') : desenhoDaArvore(formas[i]), espaco);
    questoes.append(li);
  });
  const chave = document.createElement('section');
  chave.id = 'folha-gabarito';
  const hc = document.createElement('h2');
  hc.textContent = t('folha.gabarito', { semente, nivel });
  const respostas = document.createElement('ol');
  perguntas.forEach((p) => {
    const li = document.createElement('li');
    li.textContent = `${enunciado(p)} ${emPalavras(p.tipo, p.certa)}`;
    respostas.append(li);
  });
  chave.append(hc, respostas);
  const imprimir = document.createElement('button');
  imprimir.type = 'button';
  imprimir.id = 'imprime-folha';
  imprimir.textContent = t('pratica.resumo.imprimir');
  imprimir.addEventListener('click', () => window.print());
  $('folha').replaceChildren(imprimir, h, nome, questoes, chave);
}

/* Opens the sheet of a link read's set ({ folha: { semente, nivel } }),
 * over an empty session. */
const abre = ({ folha: { semente, nivel } }) =>
  painel.abreSemSessao(async () => {
    const { sessao, perguntas } = await sessaoDaSerie(geraSerie(semente, nivel));
    aberta = { semente, nivel, perguntas, formas: perguntas.map((p) => sessao.repeticao(p.acao).formaAntes) };
    desenha();
  });

function fecha() {
  aberta = null;
  $('folha').replaceChildren();
}

export const Folha = {
  nome: 'folha',
  permite: { operacoes: false, reproducao: false, minhas: false, proprio: 'folha' },
  inicia: (p) => {
    painel = p;
  },
  serve: (lido) => !lido.erro && Boolean(lido.folha),
  abre,
  fecha,
  link: () => (aberta === null ? {} : { folha: { semente: aberta.semente, nivel: aberta.nivel } }),
  aoTrocarIdioma: () => {
    if (aberta !== null) desenha();
  },
};
