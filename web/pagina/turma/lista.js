/*
 * turma/lista.js: a class list, with no page around it: read from what a
 * teacher pastes or opens, and matched to the codes graded.
 *
 * A list is either
 *   - one learner a line: the line is the name, commas and all ("Silva,
 *     João"), or, where a tab splits it (a spreadsheet's two columns
 *     pasted), the name and an identifier; or
 *   - a CSV file (or its text) whose first line names its columns, as a
 *     learning platform exports its participants: a name column ("Nome",
 *     "Name", "Nome completo", "Full name"), or first and last name columns
 *     ("Nome" and "Sobrenome", "First name" and "Last name" or "Surname"),
 *     and any identifier columns ("E-mail", "Email address", "ID number",
 *     "Número de identificação", "Matrícula", "Username"...).
 * A learner's names are the name as written and, given first and last
 * apart, "First Last", "Last, First" and "Last First"; a code matches a learner by its
 * identifier, where both have one, or else by its name, each as names are
 * compared (comparavel).
 */

import Papa from 'papaparse';
import { comparavel, MAXIMO_ID, MAXIMO_NOME } from '../codigo.js';

export const MAXIMO_DA_LISTA = 2000; // learners in one list

// The columns' names, as compared, of the platforms' exports (Moodle's in
// English and Portuguese, Google Classroom's, Canvas's) and of lists kept
// by hand.
const NOME = ['nome', 'name', 'nome completo', 'full name', 'aluno', 'student'];
const PRENOME = ['first name'];
const SOBRENOME = ['last name', 'surname', 'sobrenome'];
const IDENTIFICADOR = [
  'email address',
  'endereço de email',
  'e-mail',
  'email',
  'id number',
  'número de identificação',
  'id',
  'matrícula',
  'student number',
  'username',
  'nome de usuário',
];

const coluna = (cabecalho, nomes) => cabecalho.findIndex((c) => nomes.includes(comparavel(c)));

/* Reads a list: { pessoas: [{ nome, nomes, ids, idsEscritos }] } (nome as
 * shown; nomes and ids as compared; idsEscritos the identifiers as written,
 * in the columns' order), or { erro: { k, p } }. */
export function leLista(texto) {
  const semMarca = texto.replace(/^\uFEFF/, '');
  const linhas = semMarca.split(/\r?\n/).filter((l) => l.trim() !== '');
  if (linhas.length === 0) return { pessoas: [] };
  const primeira = Papa.parse(linhas[0], { delimitersToGuess: [',', ';', '\t'] });
  const cabecalho = primeira.data[0] || [];
  const comCabecalho =
    coluna(cabecalho, NOME) >= 0 || (coluna(cabecalho, PRENOME) >= 0 && coluna(cabecalho, SOBRENOME) >= 0);
  const pessoas = comCabecalho ? doCsv(semMarca, primeira.meta.delimiter) : porLinha(linhas);
  if (pessoas.erro) return pessoas;
  if (pessoas.length > MAXIMO_DA_LISTA) return { erro: { k: 'turma.lista.longa', p: { maximo: MAXIMO_DA_LISTA } } };
  const longa = pessoas.findIndex(
    (p) => [...p.nome].length > MAXIMO_NOME || p.ids.some((id) => [...id].length > MAXIMO_ID),
  );
  if (longa >= 0) return { erro: { k: 'turma.lista.nomeLongo', p: { linha: longa + (comCabecalho ? 2 : 1) } } };
  return { pessoas: pessoas.filter((p) => p.nomes.length > 0 || p.ids.length > 0) };
}

/* One learner a line: the name, or the name and an identifier split by a tab. */
const porLinha = (linhas) =>
  linhas.map((l) => {
    const [nome, id = ''] = l.split('\t').map((c) => c.trim());
    return pessoa(nome, [nome], [id]);
  });

/* A CSV whose first line names its columns. */
function doCsv(texto, separador) {
  const { data, errors } = Papa.parse(texto, { delimiter: separador, skipEmptyLines: 'greedy' });
  const grave = errors.find((e) => e.type === 'Quotes');
  if (grave) return { erro: { k: 'turma.lista.malFormada', p: { linha: grave.row + 1 } } };
  const [cabecalho, ...corpo] = data;
  let [inteiro, prenome] = [NOME, PRENOME].map((nomes) => coluna(cabecalho, nomes));
  const sobrenome = coluna(cabecalho, SOBRENOME);
  // Beside a last name, "Nome" is the first one (as a platform in Portuguese
  // exports "Nome" and "Sobrenome").
  if (sobrenome >= 0 && prenome < 0) [inteiro, prenome] = [-1, inteiro];
  const ids = cabecalho.map((c, i) => (IDENTIFICADOR.includes(comparavel(c)) ? i : -1)).filter((i) => i >= 0);
  return corpo.map((campos) => {
    const de = (i) => (i >= 0 && i < campos.length ? campos[i].trim() : '');
    const [primeiro, ultimo] = [de(prenome), de(sobrenome)];
    const separados =
      primeiro !== '' && ultimo !== ''
        ? [`${primeiro} ${ultimo}`, `${ultimo}, ${primeiro}`, `${ultimo} ${primeiro}`]
        : [];
    const nome = de(inteiro) || separados[0] || primeiro || ultimo;
    return pessoa(nome, [de(inteiro), ...separados, separados.length === 0 ? primeiro || ultimo : ''], ids.map(de));
  });
}

const pessoa = (nome, nomes, ids) => ({
  nome,
  nomes: [...new Set(nomes.filter((n) => n !== '').map(comparavel))],
  ids: [...new Set(ids.filter((i) => i !== '').map(comparavel))],
  idsEscritos: ids.filter((i) => i !== ''),
});

/* Matches the codes graded (each { nome, id }) to the list's learners:
 * { deQuem: for each code, the index of its learner or -1, faltam: the
 * indices of the learners no code matched }. A code's identifier decides
 * where both have one; else its name. */
export function confere(pessoas, codigos) {
  const porId = new Map();
  const porNome = new Map();
  pessoas.forEach((p, i) => {
    for (const id of p.ids) if (!porId.has(id)) porId.set(id, i);
    for (const n of p.nomes) if (!porNome.has(n)) porNome.set(n, i);
  });
  const deQuem = codigos.map(({ nome, id }) => {
    const porSeuId = comparavel(id) === '' ? undefined : porId.get(comparavel(id));
    if (porSeuId !== undefined) return porSeuId;
    const porSeuNome = porNome.get(comparavel(nome));
    return porSeuNome === undefined ? -1 : porSeuNome;
  });
  const vieram = new Set(deQuem);
  return { deQuem, faltam: pessoas.map((_, i) => i).filter((i) => !vieram.has(i)) };
}
