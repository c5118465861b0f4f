/*
 * What the tests of the page's modules share: the real tree module, built
 * for Node.js beside the page (build-web/web/avl_modulo_node.cjs, or the file
 * AVL_MODULO_NODE names), loaded once through the page's own bridge.
 */

import { createRequire } from 'node:module';
import path from 'node:path';
import { ModuloAVL } from '../../pagina/modulo.js';

const RAIZ = path.join(import.meta.dirname, '..', '..', '..');
const MODULO = process.env.AVL_MODULO_NODE || path.join(RAIZ, 'build-web', 'web', 'avl_modulo_node.cjs');

let carregado = null;

/* The module's bridge, loaded on first use. */
export async function modulo() {
  if (carregado === null) carregado = ModuloAVL.carrega(createRequire(import.meta.url)(MODULO));
  await carregado;
  return ModuloAVL;
}

/* The module's source as the page's build located it (build-web/web/
 * fonte_avl.js, beside the module for Node): its text and the lines each
 * place of a step stands for. */
export async function fonteDoModulo() {
  const { FonteAVL } = await import(path.join(path.dirname(MODULO), 'fonte_avl.js'));
  return FonteAVL;
}

/* Runs fn with some methods of the module's trees replaced, as a fault
 * between the module and the page would replace them: trocas maps a
 * method's name to a function of the original that gives its stand-in.
 * The originals are put back whatever happens; resolves to what fn gives. */
export async function comModuloTrocado(trocas, fn) {
  const { prototype } = (await modulo()).Arvore;
  const originais = Object.fromEntries(Object.keys(trocas).map((nome) => [nome, prototype[nome]]));
  for (const [nome, troca] of Object.entries(trocas)) prototype[nome] = troca(originais[nome]);
  try {
    return await fn();
  } finally {
    Object.assign(prototype, originais);
  }
}

/* Runs fn while every tree of the module made is noted; resolves to
 * { resultado, feitas }: what fn gives and the trees made, in order (a tree
 * freed has raiz 0). */
export async function comArvoresVistas(fn) {
  const feitas = [];
  const ModuloAVL = await modulo();
  const { Arvore } = ModuloAVL;
  ModuloAVL.Arvore = class extends Arvore {
    constructor() {
      super();
      feitas.push(this);
    }
  };
  try {
    return { resultado: await fn(), feitas };
  } finally {
    ModuloAVL.Arvore = Arvore;
  }
}

/* An insertion whose rotation lines are lost on their way to the page. */
export const semGiros = (insere) =>
  function (chave) {
    const r = insere.call(this, chave);
    return { ...r, saida: r.saida.replace(/^Rotacao.*\n/gm, '') };
  };
