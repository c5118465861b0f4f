/*
 * Mutation testing of the page's modules that need no browser: `npm run
 * mutantes` in web/. Stryker changes one thing at a time in these files (a
 * condition, an operator, a constant) and runs the Node tests of the pure
 * modules against each change, each test file that reaches the change; a
 * change that no test notices is a fault that would ship. What survives and
 * cannot change behaviour is listed, with why, in mutantes/equivalentes.json,
 * and ferramentas/mutantes.js prints the table of each module's score.
 *
 * The tests run on the tree module built for Node (build-web/web/
 * avl_modulo_node.cjs, or the file AVL_MODULO_NODE names): the page's build
 * must be done first. The run is incremental: reports/mutation/
 * incremental.json keeps each mutant's outcome, so that a run after a small
 * change tests only what the change touched. It is not committed: a fresh
 * clone's first run tries every mutant and writes it. Reports:
 * reports/mutation/.
 */
import path from 'node:path';
import os from 'node:os';

const WEB = import.meta.dirname;
process.env.AVL_MODULO_NODE ??= path.join(WEB, '..', 'build-web', 'web', 'avl_modulo_node.cjs');

/* The modules that need no page: the link, the shape, the replay, the
 * session, the timeline, the page's state, the practice's and the tasks'
 * models, the exam's storage, the codes, the class view's flags, class
 * list and grade file, the drawing's placement, view and text, an
 * animation's timing and file name. */
const PUROS = [
  'pagina/link.js',
  'pagina/forma.js',
  'pagina/repeticao.js',
  'pagina/repeticao/*.js',
  'pagina/sessao.js',
  'pagina/reproducao.js',
  'pagina/estado.js',
  'pagina/codigo.js',
  'pagina/pratica/modelo.js',
  'pagina/pratica/guarda.js',
  'pagina/construir/modelo.js',
  'pagina/turma/alertas.js',
  'pagina/turma/lista.js',
  'pagina/turma/notas.js',
  'pagina/desenho/plano.js',
  'pagina/desenho/visao.js',
  'pagina/desenho/texto.js',
  'pagina/animacao/roteiro.js',
];

export default {
  mutate: PUROS,
  // Each test file runs as a test of its own, and a mutant only against the
  // files whose run reaches it.
  testRunner: 'tap',
  tap: { testFiles: ['testes/puros/*.test.mjs'] },
  coverageAnalysis: 'perTest',
  concurrency: Math.max(1, Math.min(8, os.availableParallelism() - 1)),
  timeoutMS: 5000,
  // The first run, with every module instrumented, takes minutes on two cores.
  dryRunTimeoutMinutes: 20,
  incremental: true,
  incrementalFile: 'reports/mutation/incremental.json',
  reporters: ['clear-text', 'html', 'json', 'progress'],
  htmlReporter: { fileName: 'reports/mutation/mutantes.html' },
  jsonReporter: { fileName: 'reports/mutation/mutantes.json' },
  clearTextReporter: { allowColor: false, logTests: false, reportMutants: false },
  ignorePatterns: ['/reports', '/mutantes', '/medidas', '/ferramentas', '/ponte', 'testes/*.js'],
};
