/*
 * principal.js: the page's entry. Starts the controls on the module embedded
 * in the page, which then show the session the link holds; when the module
 * cannot be loaded, the page says so in both languages and marks itself as
 * failed.
 *
 * What it exports is the bundle's one global, PaginaAVL: the tests reach the
 * module's bridge through it to feed the replay a fault, and the speed script
 * reads the session's size limit. Nothing in the page reads it.
 */

import criaModuloAVL from '@gerado/avl_modulo.js';
import { Controles } from './controles.js';
import { ModuloAVL } from './modulo.js';
import { MAXIMO_ACOES } from './operacoes.js';

Controles.inicia(criaModuloAVL).catch((e) => {
  document.getElementById('titulo-passo').textContent =
    'O módulo não pôde ser carregado · The module could not be loaded';
  document.getElementById('explicacao-passo').textContent = String(e && e.message ? e.message : e);
  document.body.dataset.pronta = 'erro';
  throw e;
});

export { ModuloAVL, MAXIMO_ACOES };
