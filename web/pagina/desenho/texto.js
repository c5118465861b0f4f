/*
 * desenho/texto.js: the picture's text alternative, for any step: the step
 * in words with the nodes it marks, each node's name in words (what a
 * screen reader says of it), the tree as a nested list of those names, and
 * the tree drawn sideways as the module's desenha_ArvAVL prints it.
 */

import { Textos } from '../textos.js';
import { alturaCerta, alturaDe, fatorDe } from '../forma.js';
import { destacados } from './destaques.js';
import { caminhoAte } from './plano.js';

const { t } = Textos;

/* The step in words: its caption and the nodes it marks, each kind named
 * as the highlight table says (the path's keys joined by arrows). */
export function descricao(q) {
  const chaveDe = (id) => id.replace(/^fantasma /, '');
  const partes = [];
  const caminho = q.destaque.caminho || [];
  if (caminho.length > 0) partes.push(t('descricao.caminho', { chaves: caminho.map(chaveDe).join(' → ') }));
  for (const [id, nome] of destacados(q.destaque)) {
    if (nome !== 'caminho') partes.push(t(`descricao.${nome}`, { chave: chaveDe(id) }));
  }
  const passo = t('descricao.passo', { titulo: Textos.valor(q.titulo), explicacao: Textos.valor(q.explicacao) });
  return `${passo} ${partes.length > 0 ? t('descricao.marcados', { lista: partes.join('; ') }) : t('descricao.nenhum')}`;
}

/* The highlights of a step by node: id -> the kinds' names, table order. */
export function marcasPorNo(destaque) {
  const marcas = new Map();
  for (const [id, nome] of destacados(destaque)) marcas.set(id, [...(marcas.get(id) || []), nome]);
  return marcas;
}

/* Node n in words, its parent pai (null for the root) on side lado: key;
 * stored height, said to be old where the climb has not refreshed it (or
 * not reached it: semFator); factor and its taller side, unless semFator
 * hides it (or comFator is false: a question about the factors); place;
 * leaf; and what the step's highlights (nomes) mean for it. A leaving husk
 * is named as such. */
function palavrasDoNo(n, pai, lado, nomes, semFator, comFator = true) {
  if (n.fantasma) return t('descricao.fantasma', { chave: n.chave });
  const velha = semFator.has(n.chave) || n.altura !== alturaCerta(n);
  const partes = [t(velha ? 'no.alturaVelha' : 'no.altura', { altura: n.altura })];
  if (comFator && !semFator.has(n.chave)) {
    const [e, d] = [alturaDe(n.esq), alturaDe(n.dir)];
    partes.push(t('no.fator', { fb: fatorDe(n), lado: e === d ? null : e > d ? 'esq' : 'dir' }));
  }
  partes.push(pai === null ? t('no.raiz') : t('no.filho', { lado, pai: pai.chave }));
  if (n.esq === null && n.dir === null) partes.push(t('no.folha'));
  for (const nome of nomes) partes.push(t(`no.${nome}`));
  return t('no.nome', { chave: n.chave, partes: partes.join(', ') });
}

/* The name in words of the node id of forma in a step with destaque, or
 * null when forma has no such node. */
export function nomeDoNo(forma, id, destaque, semFator = new Set()) {
  const caminho = forma === null ? null : caminhoAte(forma, id);
  if (caminho === null) return null;
  const n = caminho[caminho.length - 1];
  const pai = caminho.length > 1 ? caminho[caminho.length - 2] : null;
  const lado = pai !== null && pai.esq === n ? 'esq' : 'dir';
  return palavrasDoNo(n, pai, lado, marcasPorNo(destaque).get(id) || [], semFator);
}

/* The name in words of node n of a step with destaque, its parent pai
 * (null for the root) known: as nomeDoNo, without looking n up. marcas:
 * marcasPorNo(destaque), made once for many nodes. */
export function nomeAoLado(n, pai, marcas, semFator = new Set()) {
  const lado = pai !== null && pai.esq === n ? 'esq' : 'dir';
  return palavrasDoNo(n, pai, lado, marcas.get(n.id) || [], semFator);
}

/* The tree of a step as a nested list in reading order (a node, then its
 * left child's list, then its right child's): [{ id, texto, filhos,
 * fechada }], [] for an empty tree; with comFatores false, no node's
 * factor. The subtrees whose roots' ids are in fechadas (those a large
 * tree's picture shows as triangles) are one item each, fechada set, so
 * that the list holds what the picture shows and no more. */
export function arvoreEmPalavras(forma, destaque, semFator = new Set(), comFatores = true, fechadas = new Set()) {
  const marcas = marcasPorNo(destaque);
  const raiz = [];
  // Iterative, for a tree of any depth: [node, parent, side, the list it goes in].
  const pilha = forma === null ? [] : [[forma, null, null, raiz]];
  while (pilha.length > 0) {
    const [n, pai, lado, lista] = pilha.pop();
    if (fechadas.has(n.id)) {
      const texto = t('lista.fechada', { chave: n.chave, nos: n.tamanho, altura: n.altura });
      lista.push({ id: n.id, texto, filhos: [], fechada: true });
      continue;
    }
    const texto = palavrasDoNo(n, pai, lado, marcas.get(n.id) || [], semFator, comFatores);
    const item = { id: n.id, texto, filhos: [], fechada: false };
    lista.push(item);
    if (n.dir !== null) pilha.push([n.dir, n, 'dir', item.filhos]);
    if (n.esq !== null) pilha.push([n.esq, n, 'esq', item.filhos]);
  }
  return raiz;
}

/* The module's sideways drawing of a shape ("/-- ", "\-- ", "|   "), as
 * desenha_ArvAVL prints it, from the heights the shape holds: the picture's
 * text alternative, for any step; the factor of the nodes whose keys are in
 * semFator is left out, as the picture leaves it out. A subtree whose
 * root's id is in fechadas is one line, as the picture's triangle. */
export function desenhoDeitado(forma, semFator = new Set(), fechadas = new Set()) {
  if (forma === null) return '(arvore vazia)\n';
  const linhas = [];
  // Iterative, right subtree first: [node, side, prefix].
  const pilha = [[forma, 'raiz', '', false]];
  while (pilha.length > 0) {
    const [n, lado, prefixo, visitado] = pilha.pop();
    const fechada = fechadas.has(n.id);
    if (visitado || fechada) {
      const conector = lado === 'raiz' ? '' : lado === 'dir' ? '/-- ' : '\\-- ';
      const fator = semFator.has(n.chave) ? '' : ` fb(${fatorDe(n)})`;
      const resto = fechada ? ` ${t('deitado.fechada', { nos: n.tamanho })}` : '';
      linhas.push(`${prefixo}${conector}${n.chave} H(${n.altura})${fator}${resto}`);
      continue;
    }
    // A child's column shows the parent's edge when the child lies between
    // the parent and the grandparent; the root's children get no column.
    const filho = (ladoDoFilho) => (lado === 'raiz' ? prefixo : prefixo + (ladoDoFilho !== lado ? '|   ' : '    '));
    if (n.esq !== null) pilha.push([n.esq, 'esq', filho('esq'), false]);
    pilha.push([n, lado, prefixo, true]);
    if (n.dir !== null) pilha.push([n.dir, 'dir', filho('dir'), false]);
  }
  return `${linhas.join('\n')}\n`;
}
