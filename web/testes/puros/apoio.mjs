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
