/*
 * desenho/texto.js: the picture's text alternative, for any step: the step
 * in words with the nodes it marks, and the tree drawn sideways as the
 * module's desenha_ArvAVL prints it.
 */

import { Textos } from '../textos.js';
import { fatorDe } from '../forma.js';
import { destacados } from './destaques.js';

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

/* The module's sideways drawing of a shape ("/-- ", "\-- ", "|   "), as
 * desenha_ArvAVL prints it, from the heights the shape holds: the picture's
 * text alternative, for any step; the factor of the nodes whose keys are in
 * semFator is left out, as the picture leaves it out. */
export function desenhoDeitado(forma, semFator = new Set()) {
  if (forma === null) return '(arvore vazia)\n';
  const linhas = [];
  // Iterative, right subtree first: [node, side, prefix].
  const pilha = [[forma, 'raiz', '', false]];
  while (pilha.length > 0) {
    const [n, lado, prefixo, visitado] = pilha.pop();
    if (visitado) {
      const conector = lado === 'raiz' ? '' : lado === 'dir' ? '/-- ' : '\\-- ';
      const fator = semFator.has(n.chave) ? '' : ` fb(${fatorDe(n)})`;
      linhas.push(`${prefixo}${conector}${n.chave} H(${n.altura})${fator}`);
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
