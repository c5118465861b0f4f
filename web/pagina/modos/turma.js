/*
 * modos/turma.js: the teacher's class view (#turma). Result codes come in pasted,
 * one a line, or as the files the learners downloaded; each is decoded and
 * graded again by running the module on its set, so a score is always the
 * answers' own, never one typed in. A code that does not decode, fails its
 * check or holds answers that do not fit its set is refused on its own line;
 * the rest are taken.
 *
 * A class's link can name its set (turma:SEMENTE,NIVEL, with prova or cada
 * as the class used them): then only codes of that set and mode are
 * graded, and any other is refused on its line, saying which set it is of.
 * Plain turma takes any codes, grouped by set.
 *
 * The table (#tabela-turma): a row a learner (tr[data-nome] with
 * data-acertos, data-total and data-serie, "SEED,LEVEL,MODE"; a name given
 * twice is shown twice, each row marked, each with its times), the set,
 * level, mode, start and hand-in times (UTC), a column a question (right or
 * wrong, and the answer), each kind's rate of right answers at the foot, and
 * the most-missed questions, each with a button that opens its exercise at
 * its step. It exports as CSV (#exporta-turma with commas,
 * #exporta-turma-pv with semicolons) with the same columns, and prints
 * under a heading that names the set and the date.
 */

import { Textos } from '../textos.js';
import { escreveLink } from '../link.js';
import { botao } from '../area.js';
import { corrige, exerciciosDaSerie, respostasLidas, sessaoDaSerie, valida } from '../pratica/modelo.js';
import { csv, decodifica, emUTC, modoDe, sementeDoNome } from '../codigo.js';
import { foca } from '../foco.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
const MAXIMO_LINHAS = 500; // codes taken at once; the rest are refused, said so
const MAXIMO_TEXTO = 2000000; // characters pasted or read at once
const MAIS_ERRADAS = 3;
const RESPOSTA_CURTA = 16; // longer answers in the table open from their start

let painel = null;
let daTurma = null; // the class's set, { semente, nivel, prova, cada }, or null: any set
let linhas = []; // the learners graded: { nome, resultado, perguntas, respostas, acertos }
const series = new Map(); // a set's questions, by the set's own seed, level and kind: built once

/* A set as a class sees it: "SEED,LEVEL,MODE". */
const chaveDaSerie = ({ semente, nivel, prova, cada }) => `${semente},${nivel},${modoDe({ prova, cada })}`;

/* A set in words: "série 42, nível 1, prova". */
const serieEmPalavras = (s) =>
  t('turma.serieDe', { semente: s.semente, nivel: s.nivel, modo: t(`turma.modo.${modoDe(s)}`) });

/* The questions of the set a code names, run on a session of their own. */
async function perguntasDaSerie(resultado) {
  const { semente, nivel, prova, cada, nome } = resultado;
  const chave = `${cada ? sementeDoNome(semente, nome) : semente},${nivel},${prova}`;
  if (!series.has(chave)) {
    const exercicios = exerciciosDaSerie(resultado);
    const { perguntas } = await sessaoDaSerie(exercicios);
    series.set(chave, { exercicios, perguntas });
  }
  return series.get(chave);
}

/* Grades one code: the learner's row, or { erro }. */
async function corrigeCodigo(texto) {
  const { resultado, erro } = decodifica(texto);
  if (erro) return { erro };
  if (daTurma !== null && chaveDaSerie(resultado) !== chaveDaSerie(daTurma)) {
    return {
      erro: { k: 'turma.outraSerie', p: { deles: serieEmPalavras(resultado), turma: serieEmPalavras(daTurma) } },
    };
  }
  const { exercicios, perguntas } = await perguntasDaSerie(resultado);
  const respostas = respostasLidas(perguntas, resultado.respostas);
  if (respostas.length > perguntas.length || respostas.some((r, i) => r !== undefined && !valida(perguntas[i], r))) {
    return { erro: { k: 'turma.naoCabem' } };
  }
  const acertos = perguntas.filter((p, i) => corrige(p, respostas[i])).length;
  return { linha: { nome: resultado.nome, resultado, exercicios, perguntas, respostas, acertos } };
}

/* Grades every line of texto, adding the good ones to the table. */
async function corrigeTexto(texto) {
  const erros = [];
  $('turma-corrigidos').textContent = '';
  if (texto.length > MAXIMO_TEXTO) {
    erros.push(t('turma.textoLongo', { maximo: MAXIMO_TEXTO }));
    mostraErros(erros);
    return;
  }
  const todas = texto.split(/\r?\n/).map((l, i) => [i + 1, l.trim()]);
  const com = todas.filter(([, l]) => l !== '');
  let corrigidos = 0;
  for (const [numero, codigo] of com.slice(0, MAXIMO_LINHAS)) {
    const { linha, erro } = await corrigeCodigo(codigo);
    if (erro) erros.push(t('turma.linha', { numero, erro: Textos.valor(erro) }));
    else {
      linhas.push(linha);
      corrigidos++;
    }
  }
  // Said once, besides the refused lines: how many were graded.
  $('turma-corrigidos').textContent = t('turma.corrigidos', { corrigidos, recusados: erros.length });
  if (com.length > MAXIMO_LINHAS)
    erros.push(t('turma.demais', { maximo: MAXIMO_LINHAS, resto: com.length - MAXIMO_LINHAS }));
  mostraErros(erros);
  desenhaTabela();
}

function mostraErros(erros) {
  $('erros-turma').replaceChildren(
    ...erros.map((e) => {
      const li = document.createElement('li');
      li.textContent = e;
      return li;
    }),
  );
}

/* An answer in a cell: right or wrong in a sign and a word, and the answer. */
function celula(linha, i) {
  const p = linha.perguntas[i];
  const r = linha.respostas[i];
  if (p === undefined) return { texto: '', certa: null };
  if (r === undefined) return { texto: t('pratica.resumo.nada'), certa: false };
  const certa = corrige(p, r);
  return { texto: `${certa ? '✓' : '✗'} ${r}`, certa };
}

/* The columns that say whose work a row is and when: name, set, level,
 * mode, start and hand-in (UTC), the attempt in the learner's browser,
 * then the score. */
const colunasDaLinha = () => [
  t('turma.nome'),
  t('turma.serie'),
  t('turma.nivel'),
  t('turma.modo'),
  t('turma.inicio'),
  t('turma.entrega'),
  t('turma.tentativa'),
  t('turma.acertos'),
];

const quando = (segundos) => (segundos === null ? t('pratica.resumo.nada') : emUTC(segundos));

/* The name a row shows: the learner's, or that the code named none. */
const nomeNaLinha = (l) => (l.nome === '' ? t('turma.semNomeNaLinha') : l.nome);

/* A row's fields before its answers: the learner's name (marked when given
 * twice) and set, the times, the score. */
function camposDaLinha(l, repetido) {
  const r = l.resultado;
  const nome = nomeNaLinha(l);
  return [
    repetido ? `${nome} (${t('turma.repetido')})` : nome,
    String(r.semente),
    String(r.nivel),
    t(`turma.modo.${modoDe(r)}`),
    quando(r.inicio),
    quando(r.entregue),
    r.tentativa === null ? t('pratica.resumo.nada') : String(r.tentativa),
    `${l.acertos}/${l.perguntas.length}`,
  ];
}

/* The learners in the table's order: grouped by set, in the order their
 * sets first came, each in the order it came. */
function emOrdem() {
  const primeira = new Map();
  linhas.forEach((l, i) => {
    const chave = chaveDaSerie(l.resultado);
    if (!primeira.has(chave)) primeira.set(chave, i);
  });
  return linhas
    .map((l, i) => [primeira.get(chaveDaSerie(l.resultado)), i, l])
    .sort((a, b) => a[0] - b[0] || a[1] - b[1])
    .map(([, , l]) => l);
}

/* Whose names come more than once. */
function repetidos() {
  const contagem = new Map();
  for (const l of linhas) contagem.set(l.nome, (contagem.get(l.nome) || 0) + 1);
  return (nome) => contagem.get(nome) > 1;
}

/* The heading of the table and of its printout: the class's set, or that
 * the codes may be of any, and the date. */
const cabecalho = () =>
  `${daTurma === null ? t('turma.todas') : t('turma.daSerie', { serie: serieEmPalavras(daTurma) })} · ${Textos.data(new Date())}`;

function desenhaTabela() {
  const tabela = document.createElement('table');
  tabela.id = 'tabela-turma';
  tabela.createCaption().textContent = cabecalho();
  const total = Math.max(0, ...linhas.map((l) => l.perguntas.length));
  const cabeca = tabela.createTHead().insertRow();
  for (const texto of [...colunasDaLinha(), ...Array.from({ length: total }, (_, i) => String(i + 1))]) {
    const th = document.createElement('th');
    th.textContent = texto;
    cabeca.append(th);
  }
  const repetido = repetidos();
  const corpo = tabela.createTBody();
  for (const l of emOrdem()) {
    const tr = corpo.insertRow();
    Object.assign(tr.dataset, {
      nome: l.nome,
      acertos: String(l.acertos),
      total: String(l.perguntas.length),
      serie: chaveDaSerie(l.resultado),
    });
    if (repetido(l.nome)) tr.dataset.repetido = 'sim';
    for (const campo of camposDaLinha(l, repetido(l.nome))) tr.insertCell().textContent = campo;
    for (let i = 0; i < total; i++) {
      const { texto, certa } = celula(l, i);
      const td = tr.insertCell();
      poeResposta(td, texto);
      if (certa !== null) td.className = certa ? 'certo' : 'errado';
      if (l.perguntas[i]) td.title = t(`pratica.pergunta.${l.perguntas[i].tipo}`, { chave: l.perguntas[i].chave });
    }
  }
  const pe = tabela.createTFoot().insertRow();
  const taxa = pe.insertCell();
  taxa.colSpan = total + colunasDaLinha().length;
  taxa.textContent = taxasPorTipo();
  $('turma-tabela').replaceChildren(...(linhas.length === 0 ? [] : [tabela]));
  $('mais-erradas').replaceChildren(...maisErradas());
  for (const id of ['exporta-turma', 'exporta-turma-pv', 'imprime-turma']) $(id).disabled = linhas.length === 0;
}

/* An answer's cell, one line: a long answer (a typed pre-order) shows its
 * start, and opens to the whole. */
function poeResposta(td, texto) {
  if (texto.length <= RESPOSTA_CURTA) {
    td.textContent = texto;
    return;
  }
  const inteira = document.createElement('details');
  const inicio = document.createElement('summary');
  inicio.textContent = `${texto.slice(0, RESPOSTA_CURTA - 1)}…`;
  inteira.append(inicio, texto);
  td.append(inteira);
}

/* Each kind of question's rate of right answers, over the whole class. */
function taxasPorTipo() {
  const porTipo = new Map();
  for (const l of linhas) {
    l.perguntas.forEach((p, i) => {
      const [certas, todas] = porTipo.get(p.tipo) || [0, 0];
      porTipo.set(p.tipo, [certas + (corrige(p, l.respostas[i]) ? 1 : 0), todas + 1]);
    });
  }
  const partes = [...porTipo].map(([tipo, [certas, todas]]) =>
    t('turma.taxa', { tipo: t(`turma.tipo.${tipo}`), taxa: Math.round((100 * certas) / todas) }),
  );
  return partes.length === 0 ? '' : `${t('turma.porTipo')} ${partes.join(' · ')}`;
}

/* The places of the sets (question 1, 2...) missed most, each with a
 * button to each exercise that was missed there, at the step it asks
 * about: learners of one set share its exercise; each learner's own set
 * (or another set) has another tree at the same place. */
function maisErradas() {
  const erros = [];
  for (const l of linhas) {
    l.perguntas.forEach((p, i) => {
      if (corrige(p, l.respostas[i])) return;
      const e = erros[i] || { i, vezes: 0, exercicios: new Map() };
      e.vezes++;
      const exercicio = l.exercicios[i];
      const chave = JSON.stringify([exercicio.arvore, exercicio.acaoTipo, exercicio.chave]);
      if (!e.exercicios.has(chave)) e.exercicios.set(chave, { exercicio, pergunta: p, nomes: [] });
      e.exercicios.get(chave).nomes.push(nomeNaLinha(l));
      erros[i] = e;
    });
  }
  const lista = erros
    .filter(Boolean)
    .sort((a, b) => b.vezes - a.vezes || a.i - b.i)
    .slice(0, MAIS_ERRADAS);
  if (lista.length === 0) return [];
  const h = document.createElement('h3');
  h.textContent = t('turma.maisErradas');
  const ul = document.createElement('ul');
  for (const { i, vezes, exercicios } of lista) {
    const li = document.createElement('li');
    const varios = exercicios.size > 1;
    li.textContent = `${t(varios ? 'turma.pergunta.varias' : 'turma.pergunta', { numero: i + 1, vezes, arvores: exercicios.size })} `;
    for (const { exercicio, pergunta, nomes } of exercicios.values()) {
      const rotulo = varios ? t('turma.abrirDe', { nomes: nomes.join(', ') }) : t('turma.abrir');
      const abre = botao(rotulo, () => abreExercicio(exercicio, pergunta));
      abre.dataset.pergunta = String(i + 1);
      li.append(abre, ' ');
    }
    ul.append(li);
  }
  return [h, ul];
}

/* The exercise as a session of its own, opened at its question's step. */
function abreExercicio(e, p) {
  const operacoes = [
    { tipo: 'insere', chaves: e.arvore },
    { tipo: e.acaoTipo, chaves: [e.chave] },
  ];
  location.hash = escreveLink({ operacoes, passo: { acao: e.arvore.length + 1, quadro: p.ponto } });
}

/* The table as CSV, quoted as RFC 4180 says, its fields split by
 * separador: the table's columns, the score as right answers and total
 * apart, and the attempt. */
function exporta(separador) {
  const total = Math.max(0, ...linhas.map((l) => l.perguntas.length));
  const tabela = [
    [...colunasDaLinha(), t('turma.total'), ...Array.from({ length: total }, (_, i) => String(i + 1))],
    ...emOrdem().map((l) => [
      ...camposDaLinha(l, false).slice(0, -1),
      l.acertos,
      l.perguntas.length,
      ...Array.from({ length: total }, (_, i) => celula(l, i).texto),
    ]),
  ];
  const nome = separador === ';' ? 'avl-turma-ponto-e-virgula.csv' : 'avl-turma.csv';
  painel.baixa(csv(tabela, separador), nome, 'text/csv;charset=utf-8');
}

/* ---- The view ------------------------------------------------------------------------- */

/* Opens the class view of a link read, over an empty session: its set
 * (turmaSerie: { semente, nivel, prova, cada }), or null for codes of any
 * set. */
const abre = ({ turmaSerie }) => painel.abreSemSessao(() => abreVista(turmaSerie));

function abreVista(serie) {
  daTurma = serie;
  linhas = [];
  $('turma-tabela').replaceChildren();
  $('mais-erradas').replaceChildren();
  mostraErros([]);
  mostraDaTurma();
  foca($('codigos'));
}

/* Says which codes the class view takes. */
function mostraDaTurma() {
  $('serie-turma').textContent =
    daTurma === null ? t('turma.qualquer') : t('turma.soDaSerie', { serie: serieEmPalavras(daTurma) });
}

async function leArquivos(arquivos) {
  const textos = [];
  let tamanho = 0;
  for (const a of arquivos) {
    tamanho += a.size;
    if (tamanho > MAXIMO_TEXTO) break;
    textos.push(await a.text());
  }
  if (tamanho > MAXIMO_TEXTO) {
    mostraErros([t('turma.textoLongo', { maximo: MAXIMO_TEXTO })]);
    return;
  }
  await corrigeTexto(textos.join('\n'));
}

function inicia(p) {
  painel = p;
  $('corrige').addEventListener('click', async () => {
    linhas = [];
    await corrigeTexto($('codigos').value);
  });
  $('arquivos').addEventListener('change', (ev) => leArquivos([...ev.target.files]));
  $('codigos').addEventListener('dragover', (ev) => ev.preventDefault());
  $('codigos').addEventListener('drop', (ev) => {
    ev.preventDefault();
    leArquivos([...ev.dataTransfer.files]);
  });
  $('exporta-turma').addEventListener('click', () => exporta(','));
  $('exporta-turma-pv').addEventListener('click', () => exporta(';'));
  $('imprime-turma').addEventListener('click', () => window.print());
}

/* Redraws the table in the new language. */
function aoTrocarIdioma() {
  mostraDaTurma();
  if (linhas.length > 0) desenhaTabela();
}

export const Turma = {
  nome: 'turma',
  permite: { operacoes: false, reproducao: false, minhas: false, proprio: 'turma' },
  inicia,
  serve: (lido) => !lido.erro && Boolean(lido.turma),
  abre,
  fecha: () => {},
  // What the link keeps of the class view: its set, or none.
  link: () => ({ turma: true, turmaSerie: daTurma }),
  aoTrocarIdioma,
};
