/*
 * construir/modelo.js: "do it yourself", with no page around it. A task is
 * one action of the module (an insertion or a removal) that the learner
 * performs by moves, in the order the module makes its decisions:
 *   insertion: the empty place where the new leaf hangs (vaga), or that the
 *     key is there already (duplicado);
 *   removal: the node that goes (no), or that the key is not there
 *     (inexistente); for a node with two children, then the successor whose
 *     key moves up (no);
 *   then, as many times as the module turned: the first node out of
 *     balance on the way back up (no, by the key it holds then) and its
 *     rotation (giro: LL, RR, LR or RL); and last, that no node is out of
 *     balance any more (equilibrada).
 * Every move is judged against the module's run of that same action, as
 * the replay's facts record it, never against a second tree algorithm; a
 * wrong move comes back with its reason, built from those facts and the
 * tree as the module held it at that point.
 */

import { T } from '../textos.js';
import { acha, alturaDe, emOrdem, outro, preOrdem } from '../forma.js';
import { POR_SERIE, geraExercicios } from '../pratica/modelo.js';

/* What each place of a set must be, by level. */
const insercao = (precisa) => ({ tipo: 'construir', acaoTipo: 'insere', precisa });
const remocao = (precisa) => ({ tipo: 'construir', acaoTipo: 'remove', precisa });
const SERIES = {
  1: Array.from({ length: POR_SERIE }, () => insercao('simples')),
  2: Array.from({ length: POR_SERIE }, (_, i) => (i % 2 === 0 ? insercao('dupla') : remocao('umFilhoGira'))),
  3: [
    remocao('doisFilhos'),
    remocao('iguais'),
    remocao('varias'),
    remocao('doisFilhosGira'),
    remocao('duplaNaRemocao'),
    remocao('iguais'),
    remocao('varias'),
    remocao('doisFilhosGira'),
    remocao('doisFilhos'),
    remocao('varias'),
  ],
};
/* The generator's places for these sets start here, apart from practice's. */
const PRIMEIRO_LUGAR = 100;

/* The exercises of a set of tasks: the same seed and level, the same set. */
export const geraTarefas = (semente, nivel) => geraExercicios(semente, SERIES[nivel], nivel, PRIMEIRO_LUGAR);

/* The moves the module made for an action, each with the step of its run
 * that shows it (passo), in order. */
function lancesDoModulo(acao, registro, repeticao) {
  const { fatos, quadros } = repeticao;
  const fim = quadros.length - 1;
  const lances = [];
  if (acao.tipo === 'insere') {
    const tipo = fatos.onde === 'duplicado' ? 'duplicado' : 'vaga';
    lances.push({ tipo, valor: tipo === 'vaga' ? fatos.onde : null, passo: fatos.passos.onde });
    if (tipo === 'duplicado') return lances;
  } else {
    if (registro.resultado !== 1) return [{ tipo: 'inexistente', valor: null, passo: fatos.passos.existe }];
    lances.push({ tipo: 'no', valor: acao.chave, papel: 'sai', passo: fatos.passos.existe });
    if (fatos.sobe !== null)
      lances.push({ tipo: 'no', valor: fatos.sobe, papel: 'sucessor', passo: fatos.passos.sucessor });
  }
  for (const reparo of fatos.reparos) {
    lances.push({ tipo: 'no', valor: reparo.no, papel: 'desbalanceado', passo: reparo.passo, reparo });
    lances.push({ tipo: 'giro', valor: reparo.caso, passo: reparo.quadro, reparo });
  }
  // The climb's stop after the last change shows that all is in balance.
  const depois = lances[lances.length - 1].reparo ? lances[lances.length - 1].reparo.ate : lances[0].passo;
  const parada = fatos.paradas.find((p) => p > depois);
  lances.push({ tipo: 'equilibrada', valor: null, passo: parada === undefined ? fim : parada });
  return lances;
}

/* The last step after step de before the way back up goes on (a level's
 * refresh) or step ate comes, whichever is first. */
function antesDaSubida(quadros, de, ate) {
  for (let j = de + 1; j < ate; j++) if (quadros[j].subida) return j - 1;
  return ate - 1;
}

/* The task for action i of sessao: { acao, acaoTipo, chave, antes, erro,
 * lances, inicio }. Each move also says which step the picture shows once
 * it is made (ate: the step before the next move's, the last one for the
 * last move), and stops before the way back up goes on: the next move is
 * then which node is out of balance (or that none is), and a step further,
 * the levels the climb has passed, their factors shown and their heights
 * refreshed, would point at the one it stops at. inicio is the step shown
 * before the first move, the tree before the action. erro, when the replay
 * could not follow the module, is why the task cannot be checked. */
export function tarefa(sessao, i) {
  const acao = sessao.acao(i);
  const repeticao = sessao.repeticao(i);
  const { formaAntes } = repeticao;
  const base = {
    acao: i,
    acaoTipo: acao.tipo,
    chave: acao.chave,
    antes: preOrdem(formaAntes),
    formaAntes,
    repeticao,
    erro: repeticao.erro || null,
    lances: [],
    inicio: 0,
  };
  if (base.erro) return base;
  const lances = lancesDoModulo(acao, sessao.registro(i), repeticao);
  const fim = repeticao.quadros.length - 1;
  lances.forEach((l, k) => {
    l.ate = k + 1 < lances.length ? antesDaSubida(repeticao.quadros, l.passo, lances[k + 1].passo) : fim;
  });
  return { ...base, lances };
}

/* ---- Judging a move ------------------------------------------------------------- */

const LADO = { esq: 'esquerda', dir: 'direita' };
const ladoDoCaso = (caso) => (caso[0] === 'L' ? 'esq' : 'dir');

/* Where the walk for the task's key leaves the way to the place the
 * learner chose (a node's key, or the parent of an empty place with its
 * side): the first comparison of the module's walk that sends the key
 * elsewhere, as a reason. */
function porOndeDesce(t, escolhida, ladoDaVaga = null) {
  const ate = t.lances[0].passo;
  for (const c of t.repeticao.fatos.comparacoes) {
    if (c.quadro > ate || c.lado === 'igual') continue;
    const rumo = escolhida < c.no ? 'esq' : escolhida > c.no ? 'dir' : ladoDaVaga;
    if (rumo !== c.lado) return T('construir.motivo.desce', { comparacao: c.texto, lado: LADO[c.lado], no: c.no });
  }
  return null;
}

/* Why a node is not the first out of balance, from the heights stored in
 * the tree shown (forma): in balance, or not the first the climb meets. */
function porQueNaoDesbalanceado(forma, chave) {
  const n = acha(forma, chave);
  if (n === null) return T('construir.motivo.semNo', { chave });
  const [e, d] = [alturaDe(n.esq), alturaDe(n.dir)];
  if (Math.abs(e - d) <= 1) return T('construir.motivo.equilibrio', { chave, e, d });
  return T('construir.motivo.antes', { chave });
}

/* Why a rotation is not the case of the unbalanced node, from the heights
 * the module's tree holds when it finds the node out of balance. */
function porQueNaoGiro(t, lance, esperado) {
  const forma = t.repeticao.quadros[esperado.reparo.passo].forma;
  const n = acha(forma, esperado.reparo.no);
  const [e, d] = [alturaDe(n.esq), alturaDe(n.dir)];
  const alto = e > d ? 'esq' : 'dir';
  if (ladoDoCaso(lance.valor) !== alto) {
    return T('construir.motivo.ladoAlto', { chave: n.chave, lado: LADO[alto], e, d });
  }
  const filho = n[alto];
  const [externa, interna] = [alturaDe(filho[alto]), alturaDe(filho[outro(alto)])];
  const caso = esperado.valor;
  if (externa === interna) {
    return T('construir.motivo.iguais', { lado: LADO[alto], filho: filho.chave, altura: externa, caso });
  }
  const pende = externa > interna ? alto : outro(alto);
  return T('construir.motivo.pende', { lado: LADO[alto], filho: filho.chave, pende: LADO[pende], caso });
}

/* A move of another kind than the task asks at this point: why it does
 * not fit yet (or any more), and what is asked now. */
const foraDeHora = (esperado, t) =>
  T('construir.motivo.agora', {
    porque: T(`construir.agora.${perguntaDe(esperado)}`, { chave: t.chave }),
    pede: oQueSePede(esperado, t),
  });

/* What task t asks at this point, where the module's move is esperado. */
export function oQueSePede(esperado, t) {
  switch (esperado.tipo) {
    case 'vaga':
    case 'duplicado':
      return T('construir.pede.onde', { chave: t.chave });
    case 'inexistente':
      return T('construir.pede.sai', { chave: t.chave });
    case 'giro':
      return T('construir.pede.giro', { chave: esperado.reparo.no });
    default:
      if (esperado.papel === 'sai') return T('construir.pede.sai', { chave: t.chave });
      if (esperado.papel === 'sucessor') return T('construir.pede.sucessor', { chave: t.chave });
      return T('construir.pede.desbalanceado');
  }
}

/* Move lance of task t in words, as the module made it: "78 entra à
 * direita de 61", "34 é o primeiro nó desbalanceado", "Rotação LR". */
export function lanceEmPalavras(lance, t) {
  switch (lance.tipo) {
    case 'vaga': {
      if (lance.valor === 'raiz') return T('construir.feito.raiz', { chave: t.chave });
      const [pai, lado] = lance.valor.split(' ');
      return T('construir.feito.vaga', { chave: t.chave, pai, lado });
    }
    case 'giro':
      return T('construir.feito.giro', { caso: lance.valor });
    case 'no':
      return T(`construir.feito.${lance.papel}`, { chave: lance.valor, de: t.chave });
    default:
      return T(`construir.lance.${lance.tipo}`);
  }
}

/* The question a move answers: where the key goes (onde), which node goes
 * (sai), its successor, whether a node is out of balance (balanco), or the
 * rotation (giro). A chosen node answers whichever of sai, sucessor and
 * balanco is asked. */
const PERGUNTA = { vaga: 'onde', duplicado: 'onde', inexistente: 'sai', equilibrada: 'balanco', giro: 'giro' };
const PAPEL = { sai: 'sai', sucessor: 'sucessor', desbalanceado: 'balanco' };
const perguntaDe = (lance) => (lance.tipo === 'no' ? PAPEL[lance.papel] : PERGUNTA[lance.tipo]);
const respondeA = (lance, pergunta) =>
  lance.tipo === 'no' ? ['sai', 'sucessor', 'balanco'].includes(pergunta) : PERGUNTA[lance.tipo] === pergunta;

/* Judges move lance ({ tipo, valor }) as the task's k-th: { certo } or
 * { certo: false, motivo }, the reason as a text. */
export function julga(t, k, lance) {
  const esperado = t.lances[k];
  if (lance.tipo === esperado.tipo && lance.valor === esperado.valor) return { certo: true };
  if (!respondeA(lance, perguntaDe(esperado))) return { certo: false, motivo: foraDeHora(esperado, t) };
  const papel = esperado.tipo === 'no' ? esperado.papel : null;
  // The tree as the module holds it right before its move: the heights the
  // climb has refreshed by then, whatever the picture shows.
  const naHora = t.repeticao.quadros[Math.max(0, esperado.passo - 1)].forma;
  let motivo = null;
  switch (esperado.tipo) {
    case 'vaga':
      if (lance.tipo === 'duplicado') motivo = T('construir.motivo.naoEsta', { chave: t.chave });
      else motivo = porOndeDesce(t, ...lerVaga(lance.valor));
      break;
    case 'duplicado':
      motivo = T('construir.motivo.jaEsta', { chave: t.chave });
      break;
    case 'inexistente':
      motivo = T('construir.motivo.naoEsta', { chave: t.chave });
      break;
    case 'giro':
      motivo = porQueNaoGiro(t, lance, esperado);
      break;
    default:
      if (papel === 'sai') {
        motivo =
          lance.tipo === 'inexistente'
            ? T('construir.motivo.jaEsta', { chave: t.chave })
            : porOndeDesce(t, lance.valor) || T('construir.motivo.achou', { chave: t.chave, escolhida: lance.valor });
      } else if (papel === 'sucessor') {
        const direita = acha(t.formaAntes, t.chave).dir;
        motivo =
          acha(direita, lance.valor) === null
            ? T('construir.motivo.sucessorDireita', { chave: t.chave })
            : T('construir.motivo.sucessorMenor', { chave: t.chave, escolhida: lance.valor });
      } else {
        // The first node out of balance is asked, or that none is any more.
        motivo =
          lance.tipo === 'equilibrada' ? T('construir.motivo.aindaHa') : porQueNaoDesbalanceado(naHora, lance.valor);
      }
  }
  return { certo: false, motivo: motivo || oQueSePede(esperado, t) };
}

/* "K esquerda" as [K, 'esq']. ("raiz" is only offered on an empty tree,
 * where it is the right place.) */
function lerVaga(vaga) {
  const [chave, lado] = vaga.split(' ');
  return [Number(chave), lado === 'esquerda' ? 'esq' : 'dir'];
}

/* The empty places of a tree, in key order: "K esquerda", "K direita", or
 * "raiz" for an empty tree. */
export function vagasDe(forma) {
  if (forma === null) return ['raiz'];
  const vagas = [];
  for (const n of emOrdem(forma)) {
    if (n.esq === null) vagas.push(`${n.chave} esquerda`);
    if (n.dir === null) vagas.push(`${n.chave} direita`);
  }
  return vagas;
}

/* The recursion's levels are the frames of these helpers, each at its node. */
const NIVEIS = new Set(['insere_NO', 'remove_NO']);

/* The keys whose factor step j of a run (its steps, quadros) would give
 * away while a move is asked: the nodes of the levels in progress that the
 * way back up has not reached yet. A level is reached at its own balance
 * check (a step of the climb, or the one that finds it out of balance);
 * its node's factor, read from children the climb may have refreshed
 * already, would otherwise answer "which node is out of balance" before
 * the climb gets there. The picture shows them all alike: no factor, and
 * the height marked as not yet refreshed. */
export function chavesSemFator(quadros, j) {
  const nivelDe = (q) => {
    const niveis = q.pilha.filter((f) => NIVEIS.has(f.funcao) && f.chave !== null);
    return niveis.length === 0 ? null : niveis[niveis.length - 1].chave;
  };
  const alcancadas = new Set();
  for (let i = 0; i <= j; i++) {
    const q = quadros[i];
    if (q.subida || q.destaque.desbalanceado !== undefined) alcancadas.add(nivelDe(q));
  }
  return new Set(
    quadros[j].pilha
      .filter((f) => NIVEIS.has(f.funcao) && f.chave !== null && !alcancadas.has(f.chave))
      .map((f) => f.chave),
  );
}
