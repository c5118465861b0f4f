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
 * The table (turma/tabela.js) has a row a learner (a name given twice is
 * shown twice, each row marked), with the flags of what no honest attempt
 * produces (turma/alertas.js), said above the table to be no proof; a
 * class list, pasted or opened (turma/lista.js), matches each row to its
 * learner, and names who has not handed in. The caption counts the flagged
 * codes, those off the list and the learners missing. Below the table, the
 * most-missed questions, each with a button that opens its exercise at its
 * step. It exports as CSV (#exporta-turma with commas, #exporta-turma-pv
 * with semicolons) with the same columns, as a grade file for a learning
 * platform (#exporta-notas, turma/notas.js), and prints under a heading
 * that names the set and the date.
 */

import { Textos } from '../textos.js';
import { escreveLink } from '../link.js';
import { botao } from '../area.js';
import { corrige, exerciciosDaSerie, respostasLidas, sessaoDaSerie, valida } from '../pratica/modelo.js';
import { csv, decodifica, emUTC, modoDe, sementeDoNome } from '../codigo.js';
import { foca } from '../foco.js';
import { agora } from '../series.js';
import { alertas, SEGUNDOS_POR_PERGUNTA } from '../turma/alertas.js';
import { confere, leLista } from '../turma/lista.js';
import { arquivoDeNotas } from '../turma/notas.js';
import { alertasEmPalavras, desenhaTabela, respostaEmTexto } from '../turma/tabela.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
const MAXIMO_LINHAS = 500; // codes taken at once; the rest are refused, said so
const MAXIMO_TEXTO = 2000000; // characters pasted or read at once
const MAIS_ERRADAS = 3;

let painel = null;
let daTurma = null; // the class's set, { semente, nivel, prova, cada }, or null: any set
let linhas = []; // the learners graded: { nome, resultado, exercicios, perguntas, respostas, acertos }
let lista = null; // the class list in use: its learners (turma/lista.js), or null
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
  mostraTabela();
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

/* An answer in a cell: right or wrong in a sign, and the answer. */
function celula(linha, i) {
  const p = linha.perguntas[i];
  const r = linha.respostas[i];
  if (p === undefined) return undefined;
  const titulo = t(`pratica.pergunta.${p.tipo}`, { chave: p.chave });
  if (r === undefined) return { sinal: '', texto: t('pratica.resumo.nada'), certa: false, titulo };
  const certa = corrige(p, r);
  return { sinal: certa ? '✓' : '✗', texto: r, certa, titulo };
}

const quando = (segundos) => (segundos === null ? t('pratica.resumo.nada') : emUTC(segundos));

/* The name a row shows: the learner's, or that the code named none. */
const nomeNaLinha = (l) => (l.nome === '' ? t('turma.semNomeNaLinha') : l.nome);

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

/* The rows as the table, its CSV and the grade file show them, in order:
 * each learner's row (l) with its flags and its learner on the class list
 * (pessoa, null when none or no list), and the list's learners that no
 * code matched (faltam). */
function emVista() {
  const ordem = emOrdem();
  const marcas = alertas(
    ordem.map((l) => l.resultado),
    agora(),
  );
  const { deQuem, faltam } =
    lista === null
      ? { deQuem: ordem.map(() => -1), faltam: [] }
      : confere(
          lista,
          ordem.map((l) => ({ nome: l.nome, id: l.resultado.id })),
        );
  return {
    vistas: ordem.map((l, i) => ({
      l,
      alertas: marcas[i],
      pessoa: deQuem[i] < 0 ? null : lista[deQuem[i]],
      deQuem: deQuem[i],
    })),
    faltam: faltam.map((i) => lista[i]),
  };
}

/* The columns of a row before its answers: name, identifier, set, level,
 * mode, start and hand-in (UTC), the attempt in the learner's browser, the
 * score (in the CSV, right answers and total apart), the flags, and, with
 * a class list, the learner on it. */
const colunasDaLinha = (csvs) => [
  t('turma.nome'),
  t('turma.id'),
  t('turma.serie'),
  t('turma.nivel'),
  t('turma.modo'),
  t('turma.inicio'),
  t('turma.entrega'),
  t('turma.tentativa'),
  t('turma.acertos'),
  ...(csvs ? [t('turma.total')] : []),
  t('turma.alertas'),
  ...(lista === null ? [] : [t('turma.naLista')]),
];

/* A row's fields before its answers, as colunasDaLinha names them. */
function camposDaLinha({ l, alertas: marcas, pessoa }, csvs) {
  const r = l.resultado;
  const nome = nomeNaLinha(l);
  const repetido = marcas.includes('nomeRepetido');
  return [
    repetido ? `${nome} (${t('turma.repetido')})` : nome,
    r.id === '' ? t('pratica.resumo.nada') : r.id,
    String(r.semente),
    String(r.nivel),
    t(`turma.modo.${modoDe(r)}`),
    quando(r.inicio),
    quando(r.entregue),
    r.tentativa === null ? t('pratica.resumo.nada') : String(r.tentativa),
    ...(csvs ? [l.acertos, l.perguntas.length] : [`${l.acertos}/${l.perguntas.length}`]),
    alertasEmPalavras(
      marcas.filter((k) => k !== 'nomeRepetido'),
      SEGUNDOS_POR_PERGUNTA,
    ),
    ...(lista === null ? [] : [pessoa === null ? t('turma.foraDaLista') : pessoa.nome]),
  ];
}

/* The heading of the table and of its printout: the class's set, or that
 * the codes may be of any, and the date; then what the teacher should
 * look at: the codes flagged, those off the class list, the learners
 * missing. */
function cabecalho({ vistas, faltam }) {
  const partes = [
    daTurma === null ? t('turma.todas') : t('turma.daSerie', { serie: serieEmPalavras(daTurma) }),
    Textos.data(new Date()),
  ];
  const comAlertas = vistas.filter((v) => v.alertas.length > 0).length;
  if (comAlertas > 0) partes.push(t('turma.comAlertas', { n: comAlertas }));
  if (lista !== null) {
    const fora = vistas.filter((v) => v.pessoa === null).length;
    if (fora > 0) partes.push(t('turma.foraDaListaConta', { n: fora }));
    if (faltam.length > 0) partes.push(t('turma.faltamConta', { n: faltam.length }));
  }
  return partes.join(' · ');
}

/* The most questions a graded set has. */
const totalDeQuestoes = () => Math.max(0, ...linhas.map((l) => l.perguntas.length));

function mostraTabela() {
  const vista = emVista();
  const total = totalDeQuestoes();
  const tabela = desenhaTabela({
    cabecalho: cabecalho(vista),
    colunas: colunasDaLinha(false),
    classes: ['', 'identificador', ...Array(7).fill(''), 'alertas', 'na-lista'],
    total,
    rodape: taxasPorTipo(),
    linhas: vista.vistas.map((v) => ({
      campos: camposDaLinha(v, false),
      celulas: Array.from({ length: total }, (_, i) => celula(v.l, i)),
      dados: {
        nome: v.l.nome,
        acertos: String(v.l.acertos),
        total: String(v.l.perguntas.length),
        serie: chaveDaSerie(v.l.resultado),
        ...(v.alertas.includes('nomeRepetido') ? { repetido: 'sim' } : {}),
        ...(v.alertas.length > 0 ? { alertas: v.alertas.join(' ') } : {}),
        ...(lista === null ? {} : { lista: v.pessoa === null ? 'nao' : 'sim' }),
      },
    })),
  });
  $('turma-tabela').replaceChildren(...(linhas.length === 0 ? [] : [tabela]));
  $('turma-confianca').hidden = linhas.length === 0;
  mostraFaltam(vista.faltam);
  $('mais-erradas').replaceChildren(...maisErradas());
  for (const id of ['exporta-turma', 'exporta-turma-pv', 'imprime-turma', 'exporta-notas']) {
    $(id).disabled = linhas.length === 0;
  }
}

/* Who on the class list has not handed in, by name. */
function mostraFaltam(faltam) {
  if (faltam.length === 0) {
    $('faltam').replaceChildren();
    return;
  }
  const h = document.createElement('h3');
  h.textContent = t('turma.faltam', { n: faltam.length });
  const ul = document.createElement('ul');
  for (const p of faltam) {
    const li = document.createElement('li');
    li.textContent = p.nome === '' ? p.idsEscritos.join(', ') : p.nome;
    ul.append(li);
  }
  $('faltam').replaceChildren(h, ul);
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
 * apart. */
function exporta(separador) {
  const total = totalDeQuestoes();
  const tabela = [
    [...colunasDaLinha(true), ...Array.from({ length: total }, (_, i) => String(i + 1))],
    ...emVista().vistas.map((v) => [
      ...camposDaLinha(v, true),
      ...Array.from({ length: total }, (_, i) => respostaEmTexto(celula(v.l, i))),
    ]),
  ];
  const nome = separador === ';' ? 'avl-turma-ponto-e-virgula.csv' : 'avl-turma.csv';
  painel.baixa(csv(tabela, separador), nome, 'text/csv;charset=utf-8');
}

/* The grade file for a learning platform: a code a line, by identifier,
 * the score out of the set's total; says how many codes had none. */
function exportaNotas() {
  const { vistas } = emVista();
  const comId = vistas.map((v) => ({ nome: v.l.nome, id: v.l.resultado.id, acertos: v.l.acertos }));
  const { tabela, semId } = arquivoDeNotas(
    comId,
    lista || [],
    vistas.map((v) => v.deQuem),
    [t('turma.notas.id'), t('turma.notas.nome'), t('turma.notas.nota', { total: totalDeQuestoes() })],
  );
  $('turma-corrigidos').textContent = semId > 0 ? t('turma.notas.semId', { n: semId }) : '';
  painel.baixa(csv(tabela), 'avl-notas.csv', 'text/csv;charset=utf-8');
}

/* Takes a class list's text: matched at once to the codes graded; one
 * that cannot be read is refused whole, saying why, and the list before
 * it stays. */
function usaLista(texto) {
  const { pessoas, erro } = leLista(texto);
  if (erro) {
    $('turma-corrigidos').textContent = t('turma.lista.recusada', { erro: Textos.valor(erro) });
    return;
  }
  lista = pessoas.length === 0 ? null : pessoas;
  $('turma-corrigidos').textContent = lista === null ? '' : t('turma.lista.lida', { n: lista.length });
  if (linhas.length > 0) mostraTabela();
}

async function leArquivoDaLista(arquivo) {
  if (arquivo.size > MAXIMO_TEXTO) {
    $('turma-corrigidos').textContent = t('turma.lista.recusada', {
      erro: t('turma.textoLongo', { maximo: MAXIMO_TEXTO }),
    });
    return;
  }
  const texto = await arquivo.text();
  $('lista-turma').value = texto;
  usaLista(texto);
}

/* ---- The view ------------------------------------------------------------------------- */

/* Opens the class view of a link read, over an empty session: its set
 * (turmaSerie: { semente, nivel, prova, cada }), or null for codes of any
 * set. */
const abre = ({ turmaSerie }) => painel.abreSemSessao(() => abreVista(turmaSerie));

function abreVista(serie) {
  daTurma = serie;
  linhas = [];
  lista = null;
  $('lista-turma').value = '';
  $('turma-tabela').replaceChildren();
  $('faltam').replaceChildren();
  $('mais-erradas').replaceChildren();
  $('turma-confianca').hidden = true;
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
  $('exporta-notas').addEventListener('click', exportaNotas);
  $('imprime-turma').addEventListener('click', () => window.print());
  $('usa-lista').addEventListener('click', () => usaLista($('lista-turma').value));
  $('arquivo-lista').addEventListener('change', (ev) => {
    if (ev.target.files.length > 0) leArquivoDaLista(ev.target.files[0]);
  });
}

/* Redraws the table in the new language. */
function aoTrocarIdioma() {
  mostraDaTurma();
  if (linhas.length > 0) mostraTabela();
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
