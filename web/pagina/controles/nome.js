/*
 * controles/nome.js: the learner's name field (#nome). Its text is the
 * state's nome: typed there, or given by a link or a set; and beside it,
 * whether a name is required and why, as the set waiting for the name
 * (the state's espera) asks. A set that waits for the name also offers the
 * identifier field (#identificador, the state's identificador), which a
 * class's code carries for the teacher's gradebook; it stays in view while
 * it holds one.
 */

import { Textos } from '../textos.js';
import { pedidoDoNome } from '../series.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

/* The name field says whether the name is required, and, beside it,
 * what the set will do with it. */
function pedeONome(espera) {
  const obrigatorio = espera !== null;
  $('nome').setAttribute('aria-required', String(obrigatorio));
  const rotulo = obrigatorio ? 'pratica.nome.obrigatorio' : 'pratica.nome';
  $('rotulo-nome').dataset.t = rotulo;
  $('rotulo-nome').textContent = t(rotulo);
  const instrucoes = obrigatorio ? pedidoDoNome(espera) : 'turma.pedeNome';
  $('instrucoes-nome').hidden = !obrigatorio;
  $('instrucoes-nome').dataset.t = instrucoes;
  $('instrucoes-nome').textContent = t(instrucoes);
}

export function ligaNome(painel) {
  const { estado } = painel;
  $('nome').addEventListener('input', (ev) => estado.muda({ nome: ev.target.value }));
  $('identificador').addEventListener('input', (ev) => estado.muda({ identificador: ev.target.value }));
  estado.observa((e, mudou) => {
    if (mudou.has('nome')) $('nome').value = e.nome;
    if (mudou.has('identificador')) $('identificador').value = e.identificador;
    if (mudou.has('espera')) pedeONome(e.espera);
    if (mudou.has('espera') || mudou.has('identificador')) {
      $('campo-identificador').hidden = e.espera === null && e.identificador === '';
    }
  });
  return {};
}
