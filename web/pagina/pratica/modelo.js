/*
 * pratica/modelo.js: the practice's questions and their grading, with no
 * page around them. A question stops before a decisive step of a real action
 * of the module and asks the learner to predict it; its right answer comes
 * from what this very module did for that action (its result, its printed
 * lines and its tree before and after), as the replay's facts record it. No
 * second tree algorithm decides anything; where the replay did not match the
 * module, the question carries the reason (erro) and is not graded.
 *
 * A set comes from a seed and a level: its trees come from the C++ seeded
 * generator (entrada/exercicios.cpp), tried one after another until the
 * module's answer is the kind each place of the set asks for; the same seed
 * always gives the same set.
 */

import { T } from '../textos.js';
import { Repeticao } from '../repeticao.js';
import { ModuloAVL } from '../modulo.js';
import { confere, emOrdem, preOrdem } from '../forma.js';
import { Sessao } from '../sessao.js';
import { sementeDoNome } from '../codigo.js';

export const POR_SERIE = 10; // exercises in a set of practice, of tasks or of an exam
const TENTATIVAS = 4000; // candidate exercises tried per place before the need is relaxed
// Above this many nodes the learner's own tree is not asked about: its
// buttons (practice) or its targets (do it yourself) would not fit.
export const NOS_PARA_PERGUNTAR = 63;

/* What each of the POR_SERIE places of a set asks, and what its action
 * must be like. */
const SERIES = {
  1: [
    'onde',
    'desbalanceado',
    'rotacoes',
    'preordem',
    'onde',
    'rotacoes',
    'desbalanceado',
    'preordem',
    'rotacoes',
    'onde',
  ].map((tipo) => ({ tipo, precisa: 'simples' })),
  2: [
    'rotacoes',
    'desbalanceado',
    'onde',
    'preordem',
    'rotacoes',
    'desbalanceado',
    'preordem',
    'rotacoes',
    'onde',
    'desbalanceado',
  ].map((tipo) => ({ tipo, precisa: 'dupla' })),
  3: [
    { tipo: 'existe', precisa: 'ausente' },
    { tipo: 'sobe', precisa: 'doisFilhos' },
    { tipo: 'desbalanceado', precisa: 'gira' },
    { tipo: 'rotacoes', precisa: 'iguais' },
    { tipo: 'rotacoes', precisa: 'varias' },
    { tipo: 'preordem', precisa: 'gira' },
    { tipo: 'sobe', precisa: 'doisFilhosGira' },
    { tipo: 'desbalanceado', precisa: 'duplaNaRemocao' },
    { tipo: 'existe', precisa: 'presente' },
    { tipo: 'rotacoes', precisa: 'duplaNaRemocao' },
  ],
};
/* When a need cannot be met in TENTATIVAS tries, the plainer one. */
const MAIS_SIMPLES = {
  varias: 'gira',
  iguais: 'gira',
  doisFilhosGira: 'doisFilhos',
  duplaNaRemocao: 'gira',
  umFilhoGira: 'umFilho',
};

/* ---- The module's answer for an action ------------------------------------------ */

const giros = (saida) => Repeticao.leGiros(saida).map((g) => g.linha);
/* Whether the action was a two-children removal, whose successor moved up
 * (fatos is {} for an action the replay could not follow). */
const temSucessor = (fatos) => fatos.sobe !== null && fatos.sobe !== undefined;

/* The kinds a learner's own action is asked about, in order: where a key
 * goes, or whether it is there; then, when the tree changed, the
 * successor, the first unbalanced node and the rotations. */
export function tiposDe(acao, resultado, fatos) {
  if (acao.tipo !== 'insere' && acao.tipo !== 'remove') return [];
  const primeira = acao.tipo === 'insere' ? 'onde' : 'existe';
  if (resultado !== 1) return [primeira];
  const sobe = temSucessor(fatos) ? ['sobe'] : [];
  return [primeira, ...sobe, 'desbalanceado', 'rotacoes'];
}

/* One question about action i of the session: what it asks, the right
 * answer, the choices, the step before which it is asked (ponto) and the
 * step that answers it (retorno). */
export function pergunta(sessao, i, tipo, exercicio = null) {
  const acao = sessao.acao(i);
  const repeticao = sessao.repeticao(i);
  const { formaAntes } = repeticao;
  const quadros = repeticao.quadros;
  const fim = quadros.length - 1;
  const base = {
    tipo,
    acao: i,
    acaoTipo: acao.tipo,
    chave: acao.chave,
    antes: preOrdem(formaAntes),
    exercicio,
    erro: repeticao.erro || null,
    ponto: 1,
    retorno: fim,
    opcoes: [],
    certa: null,
  };
  if (base.erro) return base;
  const { fatos, pontos } = repeticao;
  // The step that shows a decision (the last one when the action never
  // came to it).
  const mostra = (decisao) => (decisao in fatos.passos ? fatos.passos[decisao] : fim);
  // The keys of a tree asked about (no husk is left at the steps asked at).
  const chaves = (forma) => emOrdem(forma).map((n) => n.chave);
  switch (tipo) {
    case 'onde': {
      base.certa = fatos.onde;
      base.retorno = mostra('onde');
      base.opcoes =
        formaAntes === null ? [{ resposta: 'raiz', rotulo: T('pratica.opcao.raiz') }] : lugaresVazios(formaAntes);
      base.opcoes.push({ resposta: 'duplicado', rotulo: T('pratica.opcao.duplicado') });
      break;
    }
    case 'existe':
      base.certa = sessao.registro(i).resultado === 1 ? 'sim' : 'nao';
      base.retorno = mostra('existe');
      base.opcoes = [
        { resposta: 'sim', rotulo: T('pratica.opcao.sim') },
        { resposta: 'nao', rotulo: T('pratica.opcao.nao') },
      ];
      break;
    case 'sobe':
      base.certa = String(fatos.sobe);
      base.ponto = pontos.sobe;
      base.retorno = mostra('sobe');
      base.opcoes = chaves(formaAntes)
        .filter((k) => k !== acao.chave)
        .map((k) => ({ resposta: String(k), rotulo: String(k) }));
      break;
    case 'desbalanceado': {
      base.certa = fatos.desbalanceado === null ? 'nenhum' : String(fatos.desbalanceado);
      base.ponto = pontos.desbalanceado;
      base.retorno = mostra('desbalanceado');
      base.opcoes = chaves(quadros[base.ponto - 1].forma).map((k) => ({ resposta: String(k), rotulo: String(k) }));
      base.opcoes.push({ resposta: 'nenhum', rotulo: T('pratica.opcao.nenhum') });
      break;
    }
    case 'rotacoes': {
      const linhas = giros(sessao.registro(i).saida);
      base.certa = linhas.length === 0 ? 'nenhuma' : linhas.join('; ');
      base.ponto = pontos.rotacoes;
      const { reparos } = fatos;
      base.retorno = reparos.length === 0 ? fim : reparos[reparos.length - 1].ate;
      // The way back up starts where the key went in, or where the node
      // that went out was (the successor's, for two children).
      const sucessor = temSucessor(fatos);
      const forma = quadros[base.ponto - 1].forma;
      base.opcoes = opcoesDeRotacao(
        forma,
        sucessor ? fatos.sobe : acao.chave,
        sucessor,
        fatos.desbalanceado,
        base.certa,
      );
      break;
    }
    case 'preordem':
      base.certa = preOrdem(quadros[fim].forma);
      base.ponto = 1;
      break;
    default:
      throw new Error(`no such question ${tipo}`);
  }
  base.explica = explicacao(tipo, quadros, base, fatos);
  return base;
}

/* Why the right answer is right, in the words of the steps that show it:
 * the comparisons of the search, the check that found the factor at 2
 * and why that case was chosen, the successor's search, the module's
 * lines, the tree it printed. */
function explicacao(tipo, quadros, p, fatos) {
  switch (tipo) {
    case 'onde':
    case 'existe': {
      const comparacoes = fatos.comparacoes.filter((c) => c.quadro <= p.retorno).map((c) => c.texto);
      const busca = comparacoes.length > 0 ? [T('pratica.explica.busca', { comparacoes: comparacoes.join(', ') })] : [];
      return [...busca, quadros[p.retorno].explicacao];
    }
    case 'desbalanceado':
      return [quadros[p.retorno].explicacao];
    case 'rotacoes': {
      // Each level that turned, in order, with why its case; where several
      // did, each is named by the module's lines for it.
      const { reparos } = fatos;
      const porque =
        reparos.length === 0
          ? [quadros[quadros.length - 1].explicacao]
          : reparos.map((r) =>
              reparos.length === 1
                ? quadros[r.quadro].explicacao
                : T('texto.dois', { a: { literal: `${r.linhas.join('; ')}:` }, b: quadros[r.quadro].explicacao }),
            );
      const linhas =
        p.certa === 'nenhuma' ? T('pratica.resposta.nenhuma') : T('pratica.resposta.rotacoes', { linhas: p.certa });
      return [...porque, T('pratica.explica.rotacoes', { resposta: linhas })];
    }
    case 'sobe':
      return [quadros[fatos.passos.sucessor].explicacao];
    case 'preordem':
      return [
        // The trees asked about are never empty after their action.
        T('pratica.explica.preordem', {
          resposta: {
            literal: p.certa
              .split(' ')
              .map((kh) => `No ${kh.replace(':', ': ')}`)
              .join(', '),
          },
        }),
      ];
    default:
      return [];
  }
}

/* The empty slots of a tree, in key order: where a new key can hang. The
 * walk in key order gives them in that order already, a left slot of n
 * before n's right one. */
function lugaresVazios(forma) {
  const opcoes = [];
  for (const n of emOrdem(forma)) {
    if (n.esq === null) opcoes.push({ no: n.chave, lado: 'esquerda' });
    if (n.dir === null) opcoes.push({ no: n.chave, lado: 'direita' });
  }
  return opcoes.map(({ no, lado }) => ({
    resposta: `${no} ${lado}`,
    rotulo: T('pratica.opcao.lado', { chave: no, lado }),
  }));
}

/* Plausible trace lines: each single and double case on the nearest
 * nodes of the way back up from where the key went in or out (and on the
 * unbalanced node, if farther), with the module's own lines and
 * "nenhuma" among them, each once. */
function opcoesDeRotacao(forma, chave, sucessor, desbalanceado, certa) {
  // After a two-children removal the successor's key sits in the node that
  // lost its own, and the way up starts below it, to its right.
  const caminho = [];
  for (let n = forma; n !== null && (sucessor || n.chave !== chave); n = chave < n.chave ? n.esq : n.dir)
    caminho.push(n);
  const candidatos = caminho.reverse().slice(0, 3);
  const alvo = caminho.find((n) => n.chave === desbalanceado);
  if (alvo && !candidatos.includes(alvo)) candidatos.push(alvo);
  const vistas = new Set();
  const opcoes = [];
  const poe = (resposta) => {
    if (!vistas.has(resposta)) {
      vistas.add(resposta);
      opcoes.push({ resposta, rotulo: resposta === 'nenhuma' ? T('pratica.opcao.nenhuma') : resposta });
    }
  };
  for (const n of candidatos) {
    poe(`RotacaoLL: ${n.chave}`);
    poe(`RotacaoRR: ${n.chave}`);
    if (n.esq !== null) poe(`RotacaoRR: ${n.esq.chave}; RotacaoLL: ${n.chave}`);
    if (n.dir !== null) poe(`RotacaoLL: ${n.dir.chave}; RotacaoRR: ${n.chave}`);
  }
  if (certa !== 'nenhuma') {
    poe(certa);
    const partes = certa.split('; ');
    if (partes.length > 2) poe(partes.slice(0, -1).join('; '));
  }
  poe('nenhuma');
  // The module's answer must not stand out by its place: key order of the
  // first node named, then the text.
  return opcoes.sort((a, b) => ordemDe(a.resposta) - ordemDe(b.resposta) || a.resposta.localeCompare(b.resposta));
}

const ordemDe = (resposta) => {
  const m = /: (-?\d+)/.exec(resposta);
  return m ? Number(m[1]) : Infinity;
};

/* Reads a typed pre-order as the module's checks read it: { resposta }
 * (k:h words) or { recusa }. The trees asked about are never empty, so
 * an empty answer is refused rather than graded. */
export function lePreOrdem(texto) {
  const lida = ModuloAVL.lePreOrdem(texto);
  if (lida.recusa) return { recusa: lida.recusa };
  if (lida.chaves.length === 0) return { recusa: T('pratica.preordem.vazia') };
  return { resposta: lida.chaves.map((k, i) => `${k}:${lida.alturas[i]}`).join(' ') };
}

/* Whether resposta is the right answer to question p; a question that is
 * not graded (erro) has none. */
export const corrige = (p, resposta) => !p.erro && resposta === p.certa;

/* Whether resposta can be an answer to question p (any answer fits a
 * question beyond the set's end, which is refused elsewhere). */
export const valida = (p, resposta) =>
  p === undefined ||
  (p.tipo === 'preordem' ? !lePreOrdem(resposta).recusa : p.opcoes.some((o) => o.resposta === resposta));

/* Runs a candidate exercise on a scratch tree of the module: the replay of
 * its action, checked against the module. */
function analisa(chaves, acaoTipo) {
  const arvore = new ModuloAVL.Arvore();
  try {
    let forma = null;
    for (const chave of chaves.slice(0, -1)) {
      forma = Repeticao.repete(forma, { tipo: 'insere', chave }, arvore.insere(chave), false).forma;
    }
    const chave = chaves[chaves.length - 1];
    const registro = arvore[acaoTipo](chave);
    // The facts of the action are enough here: no steps are drawn.
    const replay = Repeticao.repete(forma, { tipo: acaoTipo, chave }, registro, false);
    const erro = replay.erro || confere(replay.forma, arvore.copiaPreOrdem());
    return { registro, replay, erro, linhas: giros(registro.saida) };
  } finally {
    arvore.libera();
  }
}

/* Whether an analysed candidate is what a place of the set needs. */
function serve(a, precisa) {
  if (a.erro) return false;
  const { reparos } = a.replay.fatos;
  const desbalanceados = reparos.length;
  const iguais = reparos.some((r) => r.iguais);
  const duplas = reparos.some((r) => r.linhas.length === 2);
  const doisFilhos = temSucessor(a.replay.fatos);
  const removeu = a.registro.resultado === 1;
  switch (precisa) {
    case 'simples':
      return a.registro.resultado === 1 && a.linhas.length === 1;
    case 'dupla':
      return a.registro.resultado === 1 && a.linhas.length === 2;
    case 'ausente':
      return !removeu;
    case 'presente':
      return removeu;
    case 'gira':
      return removeu && a.linhas.length > 0;
    case 'iguais':
      return removeu && iguais;
    case 'varias':
      return removeu && desbalanceados >= 2;
    case 'doisFilhos':
      return removeu && doisFilhos;
    case 'doisFilhosGira':
      return removeu && doisFilhos && a.linhas.length > 0;
    case 'umFilho': // a leaf, or a node with one child
      return removeu && !doisFilhos;
    case 'umFilhoGira':
      return removeu && !doisFilhos && a.linhas.length > 0;
    case 'duplaNaRemocao':
      return removeu && duplas;
    default:
      return false;
  }
}

/* The exercises for the places of a set (lugares: { tipo, acaoTipo,
 * precisa }): for each, the first candidate of the seeded generator whose
 * action the module answers as the place needs. The generator's levels
 * tell an insertion (1, 2) from a removal (3); primeiro is the place
 * number of the first exercise, so that sets of different kinds draw
 * different trees from one seed. */
export function geraExercicios(semente, lugares, nivelDoGerador, primeiro = 0) {
  return lugares.map(({ tipo, acaoTipo, precisa }, i) => {
    const indice = primeiro + i;
    const nivel = acaoTipo === 'remove' ? 3 : nivelDoGerador;
    for (let necessidade = precisa; ; necessidade = MAIS_SIMPLES[necessidade]) {
      for (let tentativa = 0; tentativa < TENTATIVAS; tentativa++) {
        const chaves = ModuloAVL.exercicio(semente, nivel, indice, tentativa);
        if (serve(analisa(chaves, acaoTipo), necessidade)) {
          return { tipo, acaoTipo, arvore: chaves.slice(0, -1), chave: chaves[chaves.length - 1] };
        }
      }
      if (!MAIS_SIMPLES[necessidade]) throw new Error(`no exercise for place ${indice} (${precisa})`);
    }
  });
}

/* The generator's places of an exam start here, apart from practice's
 * (0) and the tasks' (100): no practice link draws an exam's trees. */
const PRIMEIRO_DA_PROVA = 200;

/* The exercises of a practice set, or of an exam (prova) of the same
 * kinds and levels. */
export function geraSerie(semente, nivel, prova = false) {
  const acaoTipo = nivel === 3 ? 'remove' : 'insere';
  const lugares = SERIES[nivel].map((l) => ({ ...l, acaoTipo }));
  return geraExercicios(semente, lugares, nivel, prova ? PRIMEIRO_DA_PROVA : 0);
}

/* The exercises of the set a link or a code names ({ semente, nivel, cada,
 * prova, nome }): a learner's own set comes from the teacher's seed and
 * their name, an exam's from places of its own. */
export const exerciciosDaSerie = ({ semente, nivel, cada, prova, nome }) =>
  geraSerie(cada ? sementeDoNome(semente, nome) : semente, nivel, prova);

/* The operations of a set: each exercise on a new tree, in three
 * operations, its action the last (acaoDoExercicio). */
export const operacoesDe = (exercicios) =>
  exercicios.flatMap((e) => [
    { tipo: 'limpa' },
    { tipo: 'insere', chaves: e.arvore },
    { tipo: e.acaoTipo, chaves: [e.chave] },
  ]);

/* The action of exercise i of a set run on sessao: the first (and only)
 * action of the exercise's third operation. */
export const acaoDoExercicio = (sessao, i) => sessao.inicios[3 * i + 2];

/* The questions of a set run on sessao: each about its exercise's action. */
export const perguntasDe = (sessao, exercicios) =>
  exercicios.map((e, i) => pergunta(sessao, acaoDoExercicio(sessao, i), e.tipo, i));

/* The answers of a link or a code as the questions keep them: a typed
 * pre-order as k:h words (an answer not given stays undefined). */
export const respostasLidas = (perguntas, respostas) =>
  respostas.map((r, i) => {
    const lida = r !== undefined && perguntas[i] && perguntas[i].tipo === 'preordem' ? lePreOrdem(r) : {};
    return lida.resposta === undefined ? r : lida.resposta;
  });

/* A set's exercises run on a session of their own, away from the page's:
 * { sessao, perguntas }. */
export async function sessaoDaSerie(exercicios) {
  const sessao = new Sessao();
  await sessao.substitui(operacoesDe(exercicios));
  return { sessao, perguntas: perguntasDe(sessao, exercicios) };
}
