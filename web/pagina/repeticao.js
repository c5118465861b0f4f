/*
 * repeticao.js: turns one action of the module into the steps a learner can
 * follow, from the shape of the tree before it and what the module printed.
 *
 * The module decides everything: whether a key went in or out (its result
 * and messages) and every rotation, in order (its trace lines "RotacaoLL: k"
 * and "RotacaoRR: k"; a double rotation is two such lines). The replay walks
 * the way the module's recursion walks: down from the root one comparison a
 * level, the leaf hung or the node unlinked, then back up one level a
 * return, each level refreshing its stored height from its children's,
 * turning where a trace line names its node, and stopping where the module
 * stops (the first level whose height did not change, or right after an
 * insertion's rotation). A trace line that names a node the climb does not
 * reach, or a level the climb finds unbalanced without one, is a difference
 * from the module; so is any difference between the replayed tree and the
 * module's own pre-order, keys and stored heights, after the action (confere).
 *
 * The shapes are forma.js's: immutable, sharing every subtree a step does
 * not change, with the heights the module's nodes store at that moment, so
 * that during the climb the picture shows old heights above the level being
 * refreshed, as the module's nodes hold them.
 *
 * Each step (quadro) holds its shape, the nodes to highlight, the caption (a
 * title and an explanation, each a text key with its values, or the module's
 * own words), the places of the module's source that did it (codigo) and the
 * frames of the module's recursion at that moment (pilha), and how many of
 * the module's own lines (trace lines, messages) it has printed by then.
 *
 * Here is the replay itself, its steps and facts, a look-up and a clear;
 * in repeticao/, what the module printed (impresso.js), the walk
 * (caminho.js), the way back up with its rotations (subida.js), an
 * insertion (insercao.js) and a removal (remocao.js).
 */

import { T, L } from './textos.js';
import { divergenciaDe, Divergencia } from './forma.js';
import { ehLinhaDoModulo, leGiros } from './repeticao/impresso.js';
import { Caminho } from './repeticao/caminho.js';
import { Subida } from './repeticao/subida.js';
import { Insercao } from './repeticao/insercao.js';
import { Remocao } from './repeticao/remocao.js';

/* ---- One action ------------------------------------------------------------------ */

class Replay {
  constructor(forma, comQuadros) {
    this.caminho = new Caminho(forma);
    this.comQuadros = comQuadros;
    this.quadros = [];
    this.pilha = []; // the module's call frames: { funcao, chave } (chave null: an empty slot)
    this.impresso = 0; // how many of the module's lines (rotations, messages) are printed by now
    // Every decision the module made in this action, for the captions and
    // the practice, which read these facts and never the steps' texts:
    //   onde: where an insertion's key went ("K esquerda", "K direita",
    //     "raiz"), or "duplicado";
    //   sobe: the successor whose key moved up in a two-children removal;
    //   desbalanceado: the first node found out of balance on the way up;
    //   reparos: each level that turned, in the module's order: its case
    //     (LL, RR, LR, RL), whether the heavy child's subtrees were equally
    //     tall, the module's lines for it, the key of the unbalanced node
    //     (no), the step that shows it unbalanced (passo) and the steps of
    //     its first and last rotation (quadro, ate);
    //   and, when the steps are recorded, comparacoes: each comparison of
    //     the walks down, as written on its step ("30 < 50"), with that
    //     step, the node's key and the side taken (esq, dir, igual);
    //     passos: the step that shows each decision (onde, existe,
    //     sucessor, sobe, desbalanceado); paradas: the steps that show the
    //     climb stopping.
    this.fatos = {
      onde: null,
      desbalanceado: null,
      sobe: null,
      reparos: [],
      comparacoes: [],
      passos: {},
      paradas: [],
    };
    // The step before which each decision is shown.
    this.pontos = {};
  }

  /* Records a step showing the tree as it is now. */
  quadro(titulo, explicacao, destaque, codigo, extra = {}) {
    if (!this.comQuadros) return;
    this.quadros.push({
      forma: this.caminho.raiz(),
      titulo,
      explicacao,
      destaque,
      codigo,
      pilha: this.pilha.slice(),
      impresso: this.impresso,
      ...extra,
    });
  }

  marca(ponto) {
    if (!(ponto in this.pontos)) this.pontos[ponto] = this.quadros.length;
  }

  /* The step just recorded is the first to show decisao. */
  mostrou(decisao) {
    if (this.comQuadros && !(decisao in this.fatos.passos)) this.fatos.passos[decisao] = this.quadros.length - 1;
  }

  /* Records a comparison's step, its text as the step's title: the key
   * against node no's, and the side the walk takes (lado: esq, dir, or
   * igual where it found the key). */
  comparacao(texto, destaque, explicacao, lugar, no, lado) {
    if (!this.comQuadros) return;
    this.quadro(L(texto), explicacao, destaque, [lugar]);
    this.fatos.comparacoes.push({ texto, quadro: this.quadros.length - 1, no, lado });
  }

  /* The step just recorded shows where the climb stops. */
  parou() {
    if (this.comQuadros) this.fatos.paradas.push(this.quadros.length - 1);
  }

  /* Records one comparison on the way down: the key against the node's,
   * and the side the walk takes; lugar is the branch of the source. */
  compara(chave, n, lado, caminho, lugar) {
    if (!this.comQuadros) return;
    this.comparacao(
      `${chave} ${lado === 'esq' ? '<' : '>'} ${n.chave}`,
      { caminho: caminho.slice(), atual: n.id },
      T(`passo.segue.${lado}`, { chave: n.chave }),
      lugar,
      n.chave,
      lado,
    );
  }

  entra(funcao, chave) {
    this.pilha.push({ funcao, chave });
  }

  sai() {
    this.pilha.pop();
  }

  /* ---- Look-up and clear ----------------------------------------------------------- */

  consulta(chave, resultado) {
    const c = this.caminho;
    this.entra('consulta_ArvAVL', chave);
    this.quadro(T('passo.consultar', { chave }), T('passo.consultar.busca'), {}, ['consulta_ArvAVL']);
    const caminho = [];
    let n = c.foco;
    while (n !== null && n.chave !== chave) {
      caminho.push(n.id);
      const lado = n.chave < chave ? 'dir' : 'esq';
      this.compara(chave, n, lado, caminho, `consulta.${lado}`);
      n = n[lado];
    }
    const achou = n !== null;
    if (achou !== (resultado === 1)) {
      throw new Divergencia(resultado === 1 ? 'divergencia.consultaSim' : 'divergencia.consultaNao', { chave });
    }
    if (achou) caminho.push(n.id);
    const comparacoes = caminho.length;
    this.sai();
    this.quadro(
      T(achou ? 'passo.esta' : 'passo.naoEsta', { chave }),
      T(achou ? 'passo.esta.explica' : 'passo.naoEsta.explica', { comparacoes }),
      { caminho, encontrado: achou ? n.id : undefined },
      [achou ? 'consulta.igual' : 'consulta.fim'],
    );
  }

  limpa() {
    this.entra('libera_ArvAVL', null);
    this.quadro(T('passo.limpar'), T('passo.limpar.explica'), {}, ['libera_ArvAVL']);
    this.caminho = new Caminho(null);
    this.sai();
    this.quadro(T('passo.vazia'), T('passo.vazia.explica'), {}, ['cria_ArvAVL']);
  }

  /* The last step of an action: the frames have all returned, and every
   * rotation line of the module must have been followed. */
  fim(giros, titulo, explicacao, funcao) {
    if (giros.length > 0) throw new Divergencia('divergencia.girosSobrando', { linha: giros[0].linha });
    this.marca('rotacoes');
    this.pilha = [];
    this.quadro(titulo, explicacao, {}, [funcao]);
  }
}

// The steps of the way back up, of an insertion and of a removal.
Object.assign(Replay.prototype, Subida, Insercao, Remocao);

/* Replays one action on forma. acao is { tipo, chave } with tipo one of
 * insere, remove, consulta, limpa; registro is what the module answered,
 * { resultado, saida }. Returns { forma, quadros, fatos, pontos, erro }:
 * the shape after the action, its steps (only when comQuadros), what the
 * action did and where each decision is shown, and null or why the module's
 * answer could not be followed. */
function repete(forma, acao, registro, comQuadros) {
  const replay = new Replay(forma, comQuadros);
  const erro = divergenciaDe(() => {
    switch (acao.tipo) {
      case 'insere':
        replay.insere(acao.chave, registro.resultado, registro.saida);
        break;
      case 'remove':
        replay.remove(acao.chave, registro.resultado, registro.saida);
        break;
      case 'consulta':
        replay.consulta(acao.chave, registro.resultado);
        break;
      case 'limpa':
        replay.limpa();
        break;
      default:
        throw new Error(`ação desconhecida ${acao.tipo}`);
    }
  });
  return { forma: replay.caminho.raiz(), quadros: replay.quadros, fatos: replay.fatos, pontos: replay.pontos, erro };
}

/* The one step shown in place of a replay that went wrong: the module's
 * own tree, and the reason. */
function quadroDeAviso(formaDoModulo, erro) {
  return {
    forma: formaDoModulo,
    titulo: T('aviso.titulo'),
    explicacao: T('aviso.explica', { erro }),
    destaque: {},
    codigo: [],
    pilha: [],
    aviso: true,
  };
}

export const Repeticao = { repete, quadroDeAviso, leGiros, ehLinhaDoModulo };
