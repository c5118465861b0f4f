/*
 * construir/resumo.js: the end of a set of tasks, in the summary area:
 * each task, its moves and its misses, with a button that plays it again;
 * above them the set, the learner's name if typed, the date and the
 * totals, so that a copy or a printout says whose work it is.
 *
 * The surface for tests: #resumo carries data-acertos (tasks done without
 * a miss), data-total, data-lances and data-erros.
 */

import { Textos } from '../textos.js';
import { botao, poeNoResumo } from '../area.js';
import { botoesDoResumo, tabelaDoResumo } from '../series.js';
import { leNome } from '../codigo.js';
import { foca } from '../foco.js';

const { t } = Textos;

/* The columns of the tasks' summary (see tabelaDoResumo in series.js). */
const colunas = (painel) => [
  {
    titulo: 'construir.resumo.tarefa',
    poe: (td, l) => {
      td.textContent = l.acao;
    },
  },
  {
    titulo: 'construir.resumo.lances',
    poe: (td, l) => {
      td.textContent = String(l.tf.lances.length);
    },
  },
  {
    titulo: 'construir.resumo.erros',
    poe: (td, l) => {
      td.textContent = String(l.erros);
      td.className = l.erros === 0 ? 'certo' : 'errado';
    },
  },
  {
    titulo: 'pratica.resumo.passo',
    classe: 'coluna-passo',
    poe: (td, { tf }) => {
      td.append(
        botao(t('construir.resumo.rever'), () => {
          painel.reproducao.irPara(tf.acao, 0, 0);
          painel.reproducao.toca(true);
          painel.mostraArvore();
        }),
      );
    },
  },
];

/* Shows the summary of serie = { semente, nivel, tarefas, feitas } and
 * gives it the focus. */
export function mostraResumo(painel, serie) {
  const { tarefas, feitas } = serie;
  const lances = tarefas.reduce((soma, tf) => soma + tf.lances.length, 0);
  const erros = feitas.reduce((soma, e) => soma + e, 0);
  const acertos = feitas.filter((e) => e === 0).length;
  const titulo = t('construir.resumo.titulo', { acertos, total: tarefas.length });
  const quem = [
    t('construir.resumo.serie', { semente: serie.semente, nivel: serie.nivel }),
    leNome(painel.estado.le().nome).nome || '',
    Textos.data(new Date()),
  ]
    .filter((p) => p !== '')
    .join(' · ');
  const totais = t('construir.resumo.totais', { lances, erros });
  const linhas = tarefas.map((tf, i) => ({
    tf,
    acao: `${i + 1}. ${t(`construir.tarefa.${tf.acaoTipo}`, { chave: tf.chave })}`,
    erros: feitas[i],
  }));
  const texto = `${[
    titulo,
    quem,
    totais,
    ...linhas.map((l) => `${l.acao}: ${t('construir.resumo.totais', { lances: l.tf.lances.length, erros: l.erros })}`),
  ].join('\n')}\n`;

  const resumo = document.createElement('div');
  resumo.id = 'resumo';
  Object.assign(resumo.dataset, {
    acertos: String(acertos),
    total: String(tarefas.length),
    lances: String(lances),
    erros: String(erros),
  });
  const paragrafo = (conteudo) => {
    const p = document.createElement('p');
    p.textContent = conteudo;
    return p;
  };
  const h = document.createElement('h3');
  h.textContent = titulo;
  const { botoes, estado } = botoesDoResumo(texto, painel.copia);
  botoes.append(estado);
  resumo.append(h, paragrafo(quem), paragrafo(totais), tabelaDoResumo(colunas(painel), linhas), botoes);
  poeNoResumo(resumo);
  // The heading has the focus: the summary is read from it on, the code
  // only when asked.
  h.tabIndex = -1;
  foca(h);
}
