/*
 * series.js: what the forms and summaries of the page's sets share (the
 * practice's and the tasks'): the set a form asks for, and a summary's
 * copy and print buttons.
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
    document.body.classList.add('imprimindo-resumo');
    window.print();
  });
  imprimir.id = 'imprime-resumo';
  const botoes = document.createElement('div');
  botoes.className = 'botoes';
  botoes.append(copiar, imprimir);
  return { botoes, estado };
}
