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
import { acha, confere, emOrdem, preOrdem, temFilhos } from '../forma.js';
import { Sessao } from '../sessao.js';
import { fnv, sementeDoNome } from '../codigo.js';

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
    // Answers that fit the question besides its choices: ones the choices
    // of a page before this one offered, which its codes and kept exams
    // may hold (every place, every key of the tree).
    cabem: [],
    certa: null,
  };
  if (base.erro) return base;
  const { fatos, pontos } = repeticao;
  // The keys of a tree asked about, as answers name them (no husk is left
  // at the steps asked at).
  const chaves = (forma) => emOrdem(forma).map((n) => String(n.chave));
  // The step that shows a decision (the last one when the action never
  // came to it).
  const mostra = (decisao) => (decisao in fatos.passos ? fatos.passos[decisao] : fim);
  switch (tipo) {
    case 'onde': {
      base.certa = fatos.onde;
      base.retorno = mostra('onde');
      // A set's insertions all turn, so each hangs below a leaf: the places
      // offered are those, or a key's being named twice would tell.
      base.opcoes =
        formaAntes === null
          ? [{ resposta: 'raiz', rotulo: T('pratica.opcao.raiz') }]
          : lugaresVazios(formaAntes, exercicio !== null);
      base.opcoes.push({ resposta: 'duplicado', rotulo: T('pratica.opcao.duplicado') });
      base.cabem = lugaresVazios(formaAntes, false).map((o) => o.resposta);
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
      // The successor among keys near it (the removed one left out).
      base.opcoes = chavesPerto(formaAntes, fatos.sobe, CHAVES_POR_SUCESSOR, (n) => n.chave !== acao.chave, acao.chave);
      base.cabem = chaves(formaAntes).filter((k) => k !== String(acao.chave));
      break;
    case 'desbalanceado': {
      base.certa = fatos.desbalanceado === null ? 'nenhum' : String(fatos.desbalanceado);
      base.ponto = pontos.desbalanceado;
      base.retorno = mostra('desbalanceado');
      // The node among nodes near it; when none is out of balance, nodes
      // near where the way back up starts.
      const forma = quadros[base.ponto - 1].forma;
      const centro = fatos.desbalanceado !== null ? fatos.desbalanceado : semDesbalanceado(forma, acao, fatos);
      base.opcoes = chavesPerto(forma, centro, CHAVES_POR_NO, () => true, acao.chave);
      base.cabem = chaves(forma);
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
      base.opcoes = opcoesDeRotacao(quadros, base.ponto, sucessor ? fatos.sobe : acao.chave, sucessor, reparos);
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

/* The empty slots of a tree (of its leaves only, when soFolhas), in key
 * order: where a new key can hang. The walk in key order gives them in
 * that order already, a left slot of n before n's right one. */
function lugaresVazios(forma, soFolhas) {
  const opcoes = [];
  for (const n of emOrdem(forma)) {
    if (soFolhas && temFilhos(n)) continue;
    if (n.esq === null) opcoes.push({ no: n.chave, lado: 'esquerda' });
    if (n.dir === null) opcoes.push({ no: n.chave, lado: 'direita' });
  }
  return opcoes.map(({ no, lado }) => ({
    resposta: `${no} ${lado}`,
    rotulo: T('pratica.opcao.lado', { chave: no, lado }),
  }));
}

/* The choices of a rotation question: the module's lines among wrong ones
 * of the same shape, so that nothing in their form (their length, their
 * number of lines, which keys they name and in what order, whether those
 * are parent and child) tells them apart. Each wrong one is a mistake a
 * learner makes: the mirror case, a double turn through the other child,
 * or a turn at a node near the right one (its parent, a child, the next
 * ones out), the right node's rank among those nodes' keys drawn at random
 * (the same every time for the same exercise), so that it is not always
 * the smallest of a right-right case. A turn at several levels is offered
 * among every mix of each level's turn and its mirror (the other case of a
 * single turn, the other order of a double one's), so that each level's
 * right turn is in as many choices as its wrong one. "nenhuma" is always
 * offered; when it is the answer, the others are single turns near where
 * the key went in or out (none, in a tree where no node has a child).
 *
 * The question is asked before step ponto of quadros; chave is the key
 * whose walk gives the way back up (the successor's, after a two-children
 * removal, whose way runs below it), reparos the module's turns
 * (fatos.reparos). */
function opcoesDeRotacao(quadros, ponto, chave, sucessor, reparos) {
  const forma = quadros[ponto - 1].forma;
  const sorteio = sorteadorDe(forma, chave);
  // The turns offered, the module's among them.
  let giros;
  if (reparos.length === 0) {
    giros = perto(forma, pontoDeSubida(forma, chave, sucessor), NOS_POR_GIRO, temFilhos, sorteio).flatMap(simplesEm);
  } else if (reparos.length === 1) {
    const [r] = reparos;
    const naHora = quadros[r.passo].forma;
    giros = perto(naHora, r.no, NOS_POR_GIRO, temFilhos, sorteio).flatMap(r.linhas.length === 2 ? duplasEm : simplesEm);
  } else {
    // Each level that turned, in the tree as it stood when the module
    // found it out of balance (the levels below turned already): its turn
    // and its mirror, the first other turn at that node.
    const pares = reparos.map((r) => {
      const certaAqui = r.linhas.join('; ');
      const naHora = acha(quadros[r.passo].forma, r.no);
      return [certaAqui, (r.linhas.length === 2 ? duplasEm : simplesEm)(naHora).find((l) => l !== certaAqui)];
    });
    giros = combinacoes(pares).map((ls) => ls.join('; '));
  }
  // In an order drawn, "nenhuma" last: in key order, the right node would
  // often be the smallest or the largest of a small tree.
  return [...baralha(giros, sorteio), 'nenhuma'].map((resposta) => ({
    resposta,
    rotulo: resposta === 'nenhuma' ? T('pratica.opcao.nenhuma') : resposta,
  }));
}

const CHAVES_POR_SUCESSOR = 5; // keys offered for the successor
const CHAVES_POR_NO = 5; // keys offered for the first node out of balance
const NOS_POR_GIRO = 3; // nodes whose turns are offered for one level that turned

/* The node a question on the first node out of balance offers keys near,
 * when none is: where the way back up would start turning, or the root of
 * a tree where no node has a child; none in an empty tree. */
function semDesbalanceado(forma, acao, fatos) {
  if (forma === null) return null;
  const subida = pontoDeSubida(forma, temSucessor(fatos) ? fatos.sobe : acao.chave, temSucessor(fatos));
  return subida === null ? forma.chave : subida;
}

/* Where the way back up of a key's walk would start turning, had it to:
 * the lowest node of the walk that has a child (its first level that can
 * turn), its parent where there is one; null when none has. After a
 * two-children removal the successor's key sits in the node that lost its
 * own, and the walk runs on below it, to its right. */
function pontoDeSubida(forma, chave, sucessor) {
  const caminho = [];
  for (let n = forma; n !== null && (sucessor || n.chave !== chave); n = chave < n.chave ? n.esq : n.dir)
    caminho.push(n);
  const comFilhos = caminho.filter(temFilhos);
  return comFilhos.length === 0 ? null : comFilhos[Math.max(0, comFilhos.length - 2)].chave;
}

/* The choices of a question on a node: the keys of centro and of nodes
 * near it that serve (perto), in an order drawn for the action's key. */
const chavesPerto = (forma, centro, quantos, serve, chave) => {
  const sorteio = sorteadorDe(forma, chave);
  return baralha(perto(forma, centro, quantos, serve, sorteio), sorteio).map((n) => ({
    resposta: String(n.chave),
    rotulo: String(n.chave),
  }));
};

/* Node centro of forma (which serves) and up to quantos - 1 others that
 * serve, the nearest to it in the tree (parent and children first), chosen
 * so that centro's rank among their keys is drawn by sorteio from the
 * ranks the tree allows: a choice's place among the others then says
 * nothing. None when centro is null. */
function perto(forma, centro, quantos, serve, sorteio) {
  if (centro === null) return [];
  const vizinhos = porDistancia(forma, centro).filter(serve);
  const [n, ...outros] = vizinhos;
  const menores = outros.filter((v) => v.chave < centro);
  const maiores = outros.filter((v) => v.chave > centro);
  const total = Math.min(quantos, vizinhos.length);
  // centro's rank r: r smaller keys and total - 1 - r larger ones.
  const menor = Math.max(0, total - 1 - maiores.length);
  const maior = Math.min(total - 1, menores.length);
  const r = menor + Math.floor(sorteio() * (maior - menor + 1));
  return [n, ...menores.slice(0, r), ...maiores.slice(0, total - 1 - r)];
}

/* The nodes of forma from node centro outwards: centro, then by their
 * distance to it along the tree's edges, nearer first. */
function porDistancia(forma, centro) {
  const pai = new Map();
  const pilha = [forma];
  let inicio = null;
  while (pilha.length > 0) {
    const n = pilha.pop();
    if (n.chave === centro) inicio = n;
    for (const f of [n.esq, n.dir]) {
      if (f !== null) {
        pai.set(f, n);
        pilha.push(f);
      }
    }
  }
  const vistos = new Set([inicio]);
  const fila = [inicio];
  for (let i = 0; i < fila.length; i++) {
    const n = fila[i];
    for (const v of [pai.get(n), n.esq, n.dir]) {
      if (v && !vistos.has(v)) {
        vistos.add(v);
        fila.push(v);
      }
    }
  }
  return fila;
}

/* The single turns at node n, both cases. */
const simplesEm = (n) => [`RotacaoLL: ${n.chave}`, `RotacaoRR: ${n.chave}`];

/* The double turns at node n through each child it has that has children
 * (a leaf cannot turn), both ways: the child turned left (RotacaoRR) then
 * n right (RotacaoLL), the left-right case, and its mirror, the case of a
 * right child (a learner mixes them up). */
const duplasEm = (n) =>
  [n.esq, n.dir]
    .filter(temFilhos)
    .flatMap((c) => [`RotacaoRR: ${c.chave}; RotacaoLL: ${n.chave}`, `RotacaoLL: ${c.chave}; RotacaoRR: ${n.chave}`]);

/* Every way of taking one item from each list, in order. */
const combinacoes = (listas) =>
  listas.reduce((feitas, lista) => feitas.flatMap((f) => lista.map((x) => [...f, x])), [[]]);

/* The items of lista in an order drawn by sorteio. */
function baralha(lista, sorteio) {
  const b = lista.slice();
  for (let i = b.length - 1; i > 0; i--) {
    const j = Math.floor(sorteio() * (i + 1));
    [b[i], b[j]] = [b[j], b[i]];
  }
  return b;
}

/* The draws of a question on an action of chave on forma. */
const sorteadorDe = (forma, chave) => sorteador(`${preOrdem(forma)}|${chave}`);

/* Numbers in [0, 1) from a text, the same for the same text
 * (mulberry32, seeded by the text's FNV-1a hash). */
function sorteador(texto) {
  let h = fnv(texto);
  return () => {
    h = (h + 0x6d2b79f5) >>> 0;
    let x = Math.imul(h ^ (h >>> 15), 1 | h);
    x = (x + Math.imul(x ^ (x >>> 7), 61 | x)) ^ x;
    return ((x ^ (x >>> 14)) >>> 0) / 4294967296;
  };
}

/* Whether a text reads as rotation lines, as the module prints them. */
const LINHAS_DE_GIRO = /^Rotacao(LL|RR): -?\d+(; Rotacao(LL|RR): -?\d+)*$/;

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
 * question beyond the set's end, which is refused elsewhere): one of its
 * choices, or one a page before this one offered (p.cabem, or any rotation
 * lines), so that the codes and kept exams made there still read. */
export function valida(p, resposta) {
  if (p === undefined) return true;
  if (p.tipo === 'preordem') return !lePreOrdem(resposta).recusa;
  return (
    p.opcoes.some((o) => o.resposta === resposta) ||
    p.cabem.includes(resposta) ||
    (p.tipo === 'rotacoes' && LINHAS_DE_GIRO.test(resposta))
  );
}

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
