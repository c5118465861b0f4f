/*
 * ESLint for the page's JavaScript, as clang-format and the compiler's
 * warnings are for the C++: `npx eslint .` in web/.
 *
 * The page's files (pagina/) are ES modules that import what they use; the
 * build tools, the measurement scripts and the tests run in Node, and the
 * browser tests also hand functions to the page, hence its globals there.
 */
'use strict';

const js = require('@eslint/js');
const globals = require('globals');

const REGRAS = {
  eqeqeq: 'error',
  'no-var': 'error',
  'prefer-const': 'error',
  'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
};

module.exports = [
  { ignores: ['node_modules/', '.stryker-tmp/', 'reports/'] },
  js.configs.recommended,
  {
    files: ['pagina/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
    rules: REGRAS,
  },
  {
    files: ['testes/puros/**/*.mjs', 'stryker.config.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
    rules: REGRAS,
  },
  {
    files: ['eslint.config.js', 'ferramentas/**/*.js', 'medidas/**/*.js', 'testes/*.js'],
    // PaginaAVL is the bundle's one global, the test hook; textoDoNo,
    // moveTempo and passosDaUltima are what the tests put in every page
    // they open.
    languageOptions: {
      sourceType: 'commonjs',
      globals: {
        ...globals.node,
        ...globals.browser,
        PaginaAVL: 'readonly',
        Sessao: 'readonly',
        textoDoNo: 'readonly',
        moveTempo: 'readonly',
        passosDaUltima: 'readonly',
      },
    },
    rules: REGRAS,
  },
];
