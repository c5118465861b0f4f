/*
 * ESLint for the page's JavaScript, as clang-format and the compiler's
 * warnings are for the C++: `npx eslint .` in web/.
 *
 * The page's scripts are classic scripts that share one global scope: each
 * defines one object (exported with an "exported" comment) that the others
 * use. The tests, the speed script and the build's locator run in Node;
 * the tests also hand functions to the browser, hence its globals there.
 */
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

const PAGINA = {
  criaModuloAVL: 'readonly',
  ModuloAVL: 'readonly',
  Textos: 'readonly',
  Repeticao: 'readonly',
  Desenho: 'readonly',
  Sessao: 'readonly',
  Fonte: 'readonly',
  FonteAVL: 'readonly',
  Prism: 'readonly',
  Pratica: 'readonly',
  Controles: 'readonly',
};

const REGRAS = {
  eqeqeq: 'error',
  'no-var': 'error',
  'prefer-const': 'error',
  'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
};

module.exports = [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    files: ['*.js'],
    ignores: ['eslint.config.js', 'medida.js', 'captura.js', 'localiza_fonte.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, ...PAGINA } },
    // A script defines the one global of its own that PAGINA lists.
    rules: { ...REGRAS, 'no-redeclare': ['error', { builtinGlobals: false }] },
  },
  {
    files: ['eslint.config.js', 'medida.js', 'captura.js', 'localiza_fonte.js', 'testes/**/*.js'],
    // textoDoNo, moveTempo and passosDaUltima are what the tests put in
    // every page they open.
    languageOptions: {
      sourceType: 'commonjs',
      globals: {
        ...globals.node,
        ...globals.browser,
        ...PAGINA,
        textoDoNo: 'readonly',
        moveTempo: 'readonly',
        passosDaUltima: 'readonly',
      },
    },
    rules: REGRAS,
  },
];
