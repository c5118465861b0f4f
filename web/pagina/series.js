/*
 * series.js: what the page's sets share (the practice's, the exam's and the
 * tasks'): the set a form asks for, a set's way in and out of the page,
 * what a set waiting for the name says, and a summary's table, copy and
 * print buttons.
 *
 * A set's form is the fields prefixo-semente and prefixo-nivel, its
 * refusal erro-prefixo and its button prefixo-sai.
 */

import { Textos } from './textos.js';
import { ModuloAVL } from './modulo.js';
import { botao } from './area.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

/* The set the form of prefixo asks for (its fields prefixo-semente and
 * prefixo-nivel): { semente, nivel }, or null when the seed is refused,
 * said beside it in erro-prefixo. An empty seed is drawn at random and
 * shown in its field. */
export function serieDoFormulario(prefixo) {
  const campo = $(`${prefixo}-semente`);
  let texto = campo.value.trim();
  if (texto === '') {
    texto = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    campo.value = texto;
  }
  const lida = ModuloAVL.leSemente(texto);
  $(`erro-${prefixo}`).textContent = lida.recusa ? Textos.recusa(lida.recusa) : '';
  campo.setAttribute('aria-invalid', lida.recusa ? 'true' : 'false');
  return lida.recusa ? null : { semente: lida.semente, nivel: Number($(`${prefixo}-nivel`).value) };
}

/* Now, in whole seconds since 1970 (UTC), as a set keeps its times. */
export const agora = () => Math.floor(Date.now() / 1000);

/* What a set that waits for the learner's name says of it (the key of its
 * text): an exam's words, or a learner's own set's. */
export const pedidoDoNome = (espera) => (espera.prova ? 'prova.pedeNome' : 'turma.pedeNome');

/* A set goes on the page: its form shows it, with its way out, the
 * timeline forgets the steps on screen, the link keeps the set, and then
 * mostra shows it (its current item, or its summary). */
export async function entraNaSerie(painel, prefixo, { semente, nivel }, mostra) {
  mostraNoFormulario(prefixo, { semente, nivel });
  painel.reproducao.esquece();
  painel.guardaLink();
  await mostra();
}

/* The form of prefixo shows the set { semente, nivel } on screen. */
export function mostraNoFormulario(prefixo, { semente, nivel }) {
  $(`${prefixo}-semente`).value = String(semente);
  $(`${prefixo}-nivel`).value = String(nivel);
  $(`${prefixo}-sai`).hidden = false;
}

/* The set of prefixo is closed. */
export function saiDaSerie(prefixo) {
  $(`${prefixo}-sai`).hidden = true;
}

/* A set's current item, or, once every item is done, its summary, over
 * the last exercise's tree, with its whole timeline free to play. */
export function atualOuResumo(painel, terminada, atual, resumo) {
  if (!terminada) {
    atual();
    return;
  }
  resumo();
  painel.reproducao.mostraFim();
}

/* A summary's table: a column a heading (its text key, titulo, and its
 * class) and, for each row of linhas, its cell, which poe(td, linha) fills. */
export function tabelaDoResumo(colunas, linhas) {
  const tabela = document.createElement('table');
  const cabeca = tabela.createTHead().insertRow();
  for (const c of colunas) {
    const th = document.createElement('th');
    th.textContent = t(c.titulo);
    if (c.classe) th.className = c.classe;
    cabeca.append(th);
  }
  const corpo = tabela.createTBody();
  for (const linha of linhas) {
    const tr = corpo.insertRow();
    for (const c of colunas) {
      const td = tr.insertCell();
      if (c.classe) td.className = c.classe;
      c.poe(td, linha);
    }
  }
  return tabela;
}

/* A summary's buttons: copy its text (with copia, the page's clipboard)
 * and print it alone. Returns the row of buttons and the status where
 * they say what they did, which the caller places last. */
export function botoesDoResumo(texto, copia) {
  const estado = document.createElement('span');
  estado.setAttribute('role', 'status');
  const copiar = botao(t('pratica.resumo.copiar'), () =>
    copia(texto, t('estado.resumo'), (dito) => {
      estado.textContent = dito;
    }),
  );
  copiar.id = 'copia-resumo';
  const imprimir = botao(t('pratica.resumo.imprimir'), () => {
    // The summary alone is printed, until the print dialog closes.
    document.body.classList.add('imprimindo-resumo');
    window.addEventListener('afterprint', () => document.body.classList.remove('imprimindo-resumo'), { once: true });
    window.print();
  });
  imprimir.id = 'imprime-resumo';
  const botoes = document.createElement('div');
  botoes.className = 'botoes';
  botoes.append(copiar, imprimir);
  return { botoes, estado };
}
