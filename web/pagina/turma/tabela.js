/*
 * turma/tabela.js: the class view's table (#tabela-turma), drawn from the
 * rows the mode graded and what it worked out for each: a row a learner
 * (tr[data-nome] with data-acertos, data-total, data-serie "SEED,LEVEL,MODE",
 * data-repetido for a name given twice, data-alertas with the flags' keys,
 * data-lista "sim" or "nao" when a class list is in use), the columns that
 * say whose work it is and when, its score, its flags, its learner on the
 * list, then a column a question: right or wrong, and the answer.
 *
 * An answer longer than a short one shows its start and opens to the
 * whole; printed, it shows whole, its sign beside it, since a browser
 * prints a closed <details> empty.
 */

import { Textos } from '../textos.js';

const { t } = Textos;
const RESPOSTA_CURTA = 16; // longer answers in the table open from their start

/* Draws the table: cabecalho, the caption's heading; colunas, the
 * headings before the questions' (classes, a class for each of their
 * cells, or ''); linhas, each { campos (the row's fields
 * before its answers), celulas ({ sinal, texto, certa, titulo } a
 * question), dados (its data- attributes) }; total, the questions of the
 * longest set; rodape, the foot's text. */
export function desenhaTabela({ cabecalho, colunas, classes, linhas, total, rodape }) {
  const tabela = document.createElement('table');
  tabela.id = 'tabela-turma';
  tabela.createCaption().textContent = cabecalho;
  const cabeca = tabela.createTHead().insertRow();
  for (const texto of [...colunas, ...Array.from({ length: total }, (_, i) => String(i + 1))]) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = texto;
    cabeca.append(th);
  }
  const corpo = tabela.createTBody();
  for (const { campos, celulas, dados } of linhas) {
    const tr = corpo.insertRow();
    Object.assign(tr.dataset, dados);
    campos.forEach((campo, i) => {
      const td = tr.insertCell();
      td.textContent = campo;
      if (classes[i]) td.className = classes[i];
    });
    for (let i = 0; i < total; i++) {
      const td = tr.insertCell();
      const c = celulas[i];
      if (c === undefined) continue;
      poeResposta(td, c);
      if (c.certa !== null) td.className = c.certa ? 'certo' : 'errado';
      if (c.titulo) td.title = c.titulo;
    }
  }
  const pe = tabela.createTFoot().insertRow();
  const taxa = pe.insertCell();
  taxa.colSpan = total + colunas.length;
  taxa.textContent = rodape;
  return tabela;
}

/* An answer's cell: its sign, then the answer, on one line; a long one
 * (a typed pre-order) shows its start and opens to the whole, and prints
 * whole. */
function poeResposta(td, celula) {
  const inteira = respostaEmTexto(celula);
  if (inteira.length <= RESPOSTA_CURTA) {
    td.textContent = inteira;
    return;
  }
  const aberta = document.createElement('details');
  aberta.className = 'na-tela';
  const inicio = document.createElement('summary');
  inicio.textContent = `${inteira.slice(0, RESPOSTA_CURTA - 1)}…`;
  aberta.append(inicio, inteira);
  const impressa = document.createElement('span');
  impressa.className = 'impressa';
  impressa.textContent = inteira;
  td.append(aberta, impressa);
}

/* An answer's cell ({ sinal, texto }, or undefined past its set's end) as
 * one text, its sign first: as the table shows it and the CSV keeps it. */
export const respostaEmTexto = (c) => (c === undefined ? '' : c.sinal === '' ? c.texto : `${c.sinal} ${c.texto}`);

/* The words of a row's flags (turma/alertas.js keys), in one field. */
export const alertasEmPalavras = (chaves, segundos) =>
  chaves.map((k) => t(`turma.alerta.${k}`, { segundos })).join('; ');
