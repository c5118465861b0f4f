/*
 * pratica/resumo.js: the end of a practice set or an exam, in the summary
 * area: each question, the learner's answer and the right one, with a
 * button to its step; or, for the teacher's key, only the right answers;
 * or, at an exam's end, the answers given alone. Below the title, the set,
 * the learner's name if given, and the date (an exam's times), so that a
 * copy or a printout says whose work it is; then the result code to hand
 * back, to copy or save as a file.
 *
 * The surface for tests: #resumo carries data-acertos (when the score is
 * shown), data-total, data-gabarito on the key and data-codigo.
 */

import { Textos } from '../textos.js';
import { escreveLink } from '../link.js';
import { botao, poeNoResumo } from '../area.js';
import { botoesDoResumo, tabelaDoResumo } from '../series.js';
import { codifica, emUTC, leNome } from '../codigo.js';
import { emPalavras } from './palavras.js';
import { corrige } from './modelo.js';
import { foca } from '../foco.js';

const { t } = Textos;

/* A summary's rows: for each question, what its columns show. */
function linhasDoResumo(serie, respostas) {
  return serie.perguntas.map((p, i) => {
    const enunciado = `${i + 1}. ${t(`pratica.acao.${p.acaoTipo}`, { chave: p.chave })} [${p.antes}]: ${t(`pratica.pergunta.${p.tipo}`, { chave: p.chave })}`;
    const certa = p.erro ? t('pratica.naoCorrige', { erro: Textos.valor(p.erro) }) : emPalavras(p.tipo, p.certa);
    const primeira = respostas[i] === undefined ? t('pratica.resumo.nada') : emPalavras(p.tipo, respostas[i]);
    // After a retry, the last answer too, beside the first that counts.
    const ultima = serie.ultimas[i];
    const sua =
      ultima !== undefined && ultima !== respostas[i]
        ? `${primeira} ${t('pratica.resumo.depois', { resposta: emPalavras(p.tipo, ultima) })}`
        : primeira;
    const acertou = respostas[i] === p.certa;
    const nota = t(acertou ? 'pratica.resumo.certo' : 'pratica.resumo.errado');
    return { p, enunciado, certa, sua, acertou, nota };
  });
}

/* The columns of a summary: its heading's text key, its class, its cell
 * for a row and what the row's copy says of it (dita; none for the
 * question, which opens the row, and the step). */
const PERGUNTA = {
  titulo: 'pratica.resumo.pergunta',
  poe: (td, l) => {
    td.textContent = l.enunciado;
  },
};
const SUA = {
  titulo: 'pratica.resumo.sua',
  poe: (td, l) => {
    td.textContent = l.sua;
  },
  dita: (l) => l.sua,
};
// Right and wrong read in words and signs too, not by colour alone.
const SUA_CORRIGIDA = {
  titulo: 'pratica.resumo.sua',
  poe: (td, l) => {
    td.textContent = `${l.acertou ? '✓' : '✗'} ${l.sua} (${l.nota})`;
    td.className = l.acertou ? 'certo' : 'errado';
    td.parentElement.dataset.certa = l.acertou ? 'sim' : 'nao';
  },
  dita: (l) => `${l.sua} (${l.nota})`,
};
const CERTA = {
  titulo: 'pratica.resumo.certa',
  poe: (td, l) => {
    td.textContent = l.certa;
  },
  dita: (l) => l.certa,
};
/* The step's column: a button that shows the step that answers it. */
const passo = (painel) => ({
  titulo: 'pratica.resumo.passo',
  classe: 'coluna-passo',
  poe: (td, { p }) => {
    const ir = botao(t('pratica.resumo.ir'), () => {
      painel.reproducao.toca(false);
      painel.reproducao.irPara(p.acao, p.retorno, 0);
      painel.mostraArvore();
    });
    ir.dataset.passo = `${p.acao + 1},${p.retorno + 1}`;
    td.append(ir);
  },
});

/* A summary's columns: the teacher's key shows the right answers; an
 * exam's end the answers given alone, no key nor which was right; a
 * practice set's both, graded. */
function colunas(painel, gabarito, prova) {
  if (gabarito) return [PERGUNTA, CERTA, passo(painel)];
  if (prova) return [PERGUNTA, SUA];
  return [PERGUNTA, SUA_CORRIGIDA, CERTA, passo(painel)];
}

/* The learner's name a set's work carries: a named set's or an exam's
 * own, any other the name typed. */
export function nomeDaSerie(serie, digitado) {
  return serie.cada || serie.prova ? serie.nome : leNome(digitado).nome || '';
}

/* Whose work a summary is: the set, the learner's name if given (not on
 * the teacher's key), and the date, or an exam's times. */
function quemFez(serie, nome, gabarito) {
  const { registro } = serie;
  return [
    t(serie.prova ? 'prova.resumo.serie' : 'pratica.resumo.serie', { semente: serie.semente, nivel: serie.nivel }),
    ...(nome && !gabarito ? [serie.id ? `${nome} (${serie.id})` : nome] : []),
    serie.prova
      ? t('prova.tempos', {
          inicio: emUTC(registro.inicio),
          entregue: emUTC(registro.entregue),
          tentativa: registro.tentativa,
        })
      : Textos.data(new Date()),
  ].join(' · ');
}

/* The code the learner hands back: the set, the first answers, the name,
 * and when (an exam's start, hand-in and attempt in this browser; a
 * practice set's summary). */
function codigoDoResultado(serie, nome) {
  const { semente, nivel, prova, cada, respostas } = serie;
  const id = serie.id || '';
  const tempos = prova
    ? { inicio: serie.registro.inicio, entregue: serie.registro.entregue, tentativa: serie.registro.tentativa }
    : { entregue: serie.entregue };
  return codifica({ semente, nivel, prova, cada, nome, respostas, id, ...tempos });
}

/* The result file's name: the set and the learner's name, its letters kept. */
export function nomeDoArquivo(serie, nome) {
  // Letters keep their accents (and any script its letters): only what is
  // not a letter, a mark or a digit becomes a dash; the cut at 40 letters
  // never splits a letter from its accent.
  const limpo = nome
    .normalize('NFC')
    .replace(/[^\p{L}\p{M}\p{N}]+/gu, '-')
    .replace(/^-|-$/g, '');
  const letras = [...new Intl.Segmenter().segment(limpo)].map((s) => s.segment);
  const parte = letras.slice(0, 40).join('').replace(/-$/, '');
  return `avl-resultado-${serie.semente}-${serie.nivel}${parte ? `-${parte}` : ''}.txt`;
}

/* The result code, to copy or save as a file for the teacher. */
function caixaDoCodigo(painel, codigo, arquivo, estado) {
  const caixa = document.createElement('div');
  caixa.className = 'codigo-resultado';
  const rotulo = document.createElement('p');
  rotulo.textContent = t('turma.codigo');
  const texto = document.createElement('code');
  texto.id = 'codigo-resultado';
  texto.textContent = codigo;
  const copiar = botao(t('turma.copiarCodigo'), () =>
    painel.copia(codigo, t('estado.codigo'), (dito) => {
      estado.textContent = dito;
    }),
  );
  copiar.id = 'copia-codigo';
  const baixar = botao(t('turma.baixarCodigo'), () => painel.baixa(`${codigo}\n`, arquivo, 'text/plain'));
  baixar.id = 'baixa-codigo';
  caixa.append(rotulo, texto, copiar, baixar);
  return caixa;
}

/* Shows the summary of serie (see above; gabarito: the teacher's key) in
 * the summary area and gives it the focus. serie = { semente, nivel, cada,
 * prova, nota, nome, perguntas, respostas, ultimas, entregue, registro }. */
export function mostraResumo(painel, serie, gabarito) {
  const { perguntas } = serie;
  const respostas = gabarito ? [] : serie.respostas;
  const acertos = perguntas.filter((p, i) => corrige(p, respostas[i])).length;
  // An exam's score shows only when the teacher's link says.
  const comNota = !serie.prova || serie.nota;
  const nome = nomeDaSerie(serie, painel.estado.le().nome);
  const titulo = gabarito
    ? t('pratica.resumo.titulo.gabarito', { semente: serie.semente, nivel: serie.nivel })
    : comNota
      ? t('pratica.resumo.titulo', { acertos, total: perguntas.length })
      : t('turma.entregue', { total: perguntas.length });
  const quem = quemFez(serie, nome, gabarito);
  // In practice, each question's first answer counts, whatever a retry gave.
  const comVale = !gabarito && !serie.prova;
  const cols = colunas(painel, gabarito, serie.prova);
  const linhas = linhasDoResumo(serie, respostas);
  const codigo = gabarito ? null : codigoDoResultado(serie, nome);
  const texto = `${[
    titulo,
    quem,
    ...(comVale ? [t('pratica.resumo.vale')] : []),
    ...linhas.map(
      (l) =>
        l.enunciado +
        cols
          .filter((c) => c.dita)
          .map((c) => `\n   ${t(c.titulo)}: ${c.dita(l)}`)
          .join(''),
    ),
    ...(codigo === null ? [] : [`${t('turma.codigo')} ${codigo}`]),
  ].join('\n')}\n`;

  const resumo = document.createElement('div');
  resumo.id = 'resumo';
  if (comNota) resumo.dataset.acertos = acertos;
  resumo.dataset.total = perguntas.length;
  if (gabarito) resumo.dataset.gabarito = 'sim';
  const h = document.createElement('h3');
  h.textContent = titulo;
  const p = document.createElement('p');
  p.className = 'quem';
  p.textContent = quem;
  resumo.append(h, p);
  if (comVale) {
    const vale = document.createElement('p');
    vale.className = 'vale';
    vale.textContent = t('pratica.resumo.vale');
    resumo.append(vale);
  }
  resumo.append(tabelaDoResumo(cols, linhas));
  const { botoes, estado } = botoesDoResumo(texto, painel.copia);
  if (!gabarito && !serie.cada && !serie.prova) {
    // The key opens from its own link, offered once the set is done.
    const chave = document.createElement('a');
    chave.id = 'abre-gabarito';
    chave.href = `#${escreveLink({ pratica: { semente: serie.semente, nivel: serie.nivel }, gabarito: true })}`;
    chave.textContent = t('pratica.gabarito');
    botoes.append(chave);
  }
  botoes.append(estado);
  if (codigo !== null) {
    resumo.dataset.codigo = codigo;
    resumo.append(caixaDoCodigo(painel, codigo, nomeDoArquivo(serie, nome), estado));
  }
  resumo.append(botoes);
  poeNoResumo(resumo);
  // The heading has the focus: the summary is read from it on, the code
  // only when asked.
  h.tabIndex = -1;
  foca(h);
}
