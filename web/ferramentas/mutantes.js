/*
 * mutantes.js: reads the mutation run's JSON report (reports/mutation/
 * mutantes.json, written by `npm run mutantes`) beside the list of
 * surviving mutants reviewed as equivalent (mutantes/equivalentes.json), and
 * prints a table a module a line: its mutants, those killed (a timeout
 * counts as killed: the change made the tests hang), those that survived,
 * the survivors listed as equivalent, and the score, killed over all but
 * the equivalent ones.
 *
 *   node ferramentas/mutantes.js              the table
 *   node ferramentas/mutantes.js --vivos      and every survivor not listed
 *
 * A mutant is listed by its module, the source it changes (the first line
 * of it, trimmed) and its replacement, so that the list stays true when
 * lines move; each entry says why no behaviour can tell the two apart.
 */
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const WEB = path.join(__dirname, '..');
const RELATORIO = path.join(WEB, 'reports', 'mutation', 'mutantes.json');
const EQUIVALENTES = path.join(WEB, 'mutantes', 'equivalentes.json');

const MORTOS = new Set(['Killed', 'Timeout']);
const VIVOS = new Set(['Survived', 'NoCoverage']);

/* The first line of the source a mutant changes, trimmed. */
function trecho(fonte, { start, end }) {
  const linhas = fonte.split('\n');
  const texto =
    start.line === end.line
      ? linhas[start.line - 1].slice(start.column - 1, end.column - 1)
      : linhas[start.line - 1].slice(start.column - 1);
  return texto.trim();
}

const primeiraLinha = (texto) => texto.split('\n')[0].trim();
const chave = (modulo, original, troca) => JSON.stringify([modulo, original, primeiraLinha(troca)]);

function principal() {
  const relatorio = JSON.parse(fs.readFileSync(RELATORIO, 'utf8'));
  const equivalentes = fs.existsSync(EQUIVALENTES) ? JSON.parse(fs.readFileSync(EQUIVALENTES, 'utf8')) : [];
  const listados = new Map(equivalentes.map((e) => [chave(e.modulo, e.original, e.troca), e]));
  const usados = new Set();
  const linhas = [];
  const vivos = [];
  const soma = { mutantes: 0, mortos: 0, vivos: 0, equivalentes: 0 };
  for (const [arquivo, { source, mutants }] of Object.entries(relatorio.files).sort()) {
    const modulo = arquivo.replace(/^.*?pagina\//, '');
    const conta = { mutantes: mutants.length, mortos: 0, vivos: 0, equivalentes: 0 };
    for (const m of mutants) {
      if (MORTOS.has(m.status)) conta.mortos++;
      if (!VIVOS.has(m.status)) continue;
      conta.vivos++;
      const k = chave(modulo, trecho(source, m.location), m.replacement);
      if (listados.has(k)) {
        conta.equivalentes++;
        usados.add(k);
      } else {
        vivos.push(
          `${modulo}:${m.location.start.line} ${m.mutatorName}: ${trecho(source, m.location)}  →  ${primeiraLinha(m.replacement)}`,
        );
      }
    }
    for (const c of Object.keys(soma)) soma[c] += conta[c];
    linhas.push([modulo, conta]);
  }
  const placar = ({ mutantes, mortos, equivalentes }) =>
    mutantes === equivalentes ? '—' : `${((100 * mortos) / (mutantes - equivalentes)).toFixed(1)}%`;
  console.log('| module | mutants | killed or timed out | survived | equivalent, listed | score |');
  console.log('|---|---:|---:|---:|---:|---:|');
  for (const [modulo, c] of [...linhas, ['all', soma]]) {
    console.log(`| \`${modulo}\` | ${c.mutantes} | ${c.mortos} | ${c.vivos} | ${c.equivalentes} | ${placar(c)} |`);
  }
  const sobrando = equivalentes.filter((e) => !usados.has(chave(e.modulo, e.original, e.troca)));
  if (sobrando.length > 0)
    console.log(`\n${sobrando.length} listed equivalents no longer survive (or moved): prune them.`);
  if (process.argv.includes('--vivos')) console.log(`\nSurvivors not listed (${vivos.length}):\n${vivos.join('\n')}`);
}

principal();
