/*
 * modos/pedenome.js: a set that waits for the learner's name, the mode a link
 * to a set made for each learner (pratica:S,N;cada) or to an exam
 * (pratica:S,N;prova) opens while it names no one. The state's espera
 * holds the set; the practice form then opens it with the name typed.
 */

import { Textos } from '../textos.js';
import { poeNaArea } from '../area.js';
import { mostraNoFormulario, pedidoDoNome, saiDaSerie } from '../series.js';
import { foca } from '../foco.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
let painel = null;

async function abre(lido) {
  await painel.substitui([]);
  painel.estado.muda({ espera: lido });
  mostraNoFormulario('pratica', lido.pratica);
  // The name field, which takes the focus, is described by the same words.
  poeNaArea(t(pedidoDoNome(lido)), { dito: false });
  painel.guardaLink();
  painel.reproducao.mostraFim();
  foca($('nome'));
  return null;
}

function fecha() {
  painel.estado.muda({ espera: null });
  saiDaSerie('pratica');
}

/* The link keeps the set and what the class asked of it, with no answers. */
function link() {
  const { pratica, cada, prova, nota } = painel.estado.le().espera;
  return { pratica, cada, prova, nota, respostas: [] };
}

export const PedeNome = {
  nome: 'pede-nome',
  permite: { operacoes: false, reproducao: true, minhas: false, proprio: null },
  inicia: (p) => {
    painel = p;
  },
  serve: (lido) => !lido.erro && Boolean(lido.pratica) && (lido.cada || lido.prova) && !lido.nome,
  abre,
  fecha,
  link,
  aoTrocarIdioma: () => poeNaArea(t(pedidoDoNome(painel.estado.le().espera))),
};
