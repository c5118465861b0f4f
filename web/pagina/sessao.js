/*
 * sessao.js: the learner's session: the operation log, which this file alone
 * owns and changes.
 *
 * The state is the list of operations the learner made (operacoes, as
 * operacoes.js describes them) and the ones undone since (desfeitas).
 * Everything else is derived from it: the single-key actions each operation
 * expands into, what the module answered for each (its result and printed
 * text) and the replayed shapes.
 *
 * Every action is checked against the module's own tree as it is run,
 * where it can have changed it: the nodes the replay made for it (its path,
 * the nodes it turned, a removal's successor) and their children must be
 * the module's, in the same places (forma.js's parteNova). That costs what
 * the action touched, so a session of n actions costs about n log n. What
 * such a check cannot see, a change of the module away from the action's
 * path, the whole tree's check finds: the replayed shape is compared with
 * the module's whole pre-order copy at the end of every batch, and at the
 * saved shapes while that costs no more than a few nodes an action since
 * the last whole check. When a whole check fails, the session finds the
 * first action after which the module's tree and the replay's differ (each
 * tried by a module tree made anew up to it, halving the actions since the
 * last whole check) and records the disagreement there. The actions are
 * kept compactly (typed arrays and the module's printed text), with the
 * replayed shape every MARCO actions, so that any state is a short replay
 * away; the replays last asked for are kept too, shared by whoever asks
 * for the same action's steps. Long work runs in slices, so the page stays
 * responsive, reports its progress and can be stopped.
 */

import { T } from './textos.js';
import { Repeticao } from './repeticao.js';
import { confere, confereParte, daCopia, parteNova, proximaSerie } from './forma.js';
import { ModuloAVL } from './modulo.js';
import { DEMONSTRACAO, MAXIMO_ACOES, tamanho } from './operacoes.js';

/* A replayed shape is kept after every MARCO-th action. */
const MARCO = 256;
const REPETICOES_GUARDADAS = 16; // replays kept: a set's actions asked about, the steps walked
/* At a saved shape the whole tree is checked when it has at most this
 * many nodes for each action since the last whole check. */
const NOS_POR_ACAO = 8;
/* Work runs in slices of about this many milliseconds. */
const FATIA_MS = 30;

const TIPOS = ['insere', 'remove', 'consulta', 'limpa'];
const DEMO = 4; // added to an action's type: it is part of the demonstration

/* The single-key actions of one operation: { tipo, chave, demonstracao }. */
function expande(op) {
  const simples = (tipo, chaves) => chaves.map((chave) => ({ tipo, chave, demonstracao: false }));
  switch (op.tipo) {
    case 'insere':
    case 'remove':
    case 'consulta':
      return simples(op.tipo, op.chaves);
    case 'limpa':
      return simples('limpa', [0]);
    case 'aleatorio':
      return simples('insere', ModuloAVL.chavesAleatorias(op.quantidade, op.semente));
    case 'demonstracao': // on a new tree, as avl_demo starts with one
      return [
        { tipo: 'limpa', chave: 0, demonstracao: true },
        ...DEMONSTRACAO.insere.map((chave) => ({ tipo: 'insere', chave, demonstracao: true })),
        { tipo: 'remove', chave: DEMONSTRACAO.remove, demonstracao: true },
      ];
    default:
      throw new Error(`operação desconhecida ${op.tipo}`);
  }
}

/* Asks the module to do one action on arvore (a clear gives it a new,
 * empty tree). Returns { resultado, saida }: the module's result and what
 * it printed. */
function executa(arvore, acao) {
  if (acao.tipo === 'limpa') {
    arvore.limpa();
    // The new, empty tree's drawing, as avl_shell's limpa shows; avl_demo
    // prints nothing for the new tree it starts with.
    return { resultado: 1, saida: acao.demonstracao ? '' : arvore.desenha() };
  }
  if (acao.demonstracao) {
    // avl_demo's blocks do not return the module's result; whether the key
    // went in or out tells it.
    const antes = arvore.consulta(acao.chave);
    const saida = acao.tipo === 'insere' ? arvore.demonstraInsercao(acao.chave) : arvore.demonstraRemocao(acao.chave);
    return { resultado: antes !== arvore.consulta(acao.chave) ? 1 : 0, saida };
  }
  if (acao.tipo === 'consulta') return { resultado: arvore.consulta(acao.chave), saida: '' };
  return arvore[acao.tipo](acao.chave);
}

/* Gives the browser a moment between two slices of work. */
function proximaVez() {
  return new Promise((resolve) => {
    const canal = new MessageChannel();
    canal.port1.onmessage = () => {
      canal.port1.close();
      resolve();
    };
    canal.port2.postMessage(null);
  });
}

class Parado extends Error {}

/* A growable list of small integers. */
class Lista {
  constructor(Tipo) {
    this.Tipo = Tipo;
    this.dados = new Tipo(1024);
    this.tamanho = 0;
  }

  poe(valor) {
    if (this.tamanho === this.dados.length) {
      const maior = new this.Tipo(2 * this.dados.length);
      maior.set(this.dados);
      this.dados = maior;
    }
    this.dados[this.tamanho++] = valor;
  }

  corta(tamanho) {
    this.tamanho = Math.min(this.tamanho, tamanho);
  }
}

export class Sessao {
  constructor() {
    this.operacoes = [];
    this.desfeitas = [];
    this.arvore = new ModuloAVL.Arvore();
    this.limpaDerivados();
  }

  /* Forgets every operation, and gives the module a new, empty tree. */
  esvazia() {
    this.operacoes = [];
    this.limpaDerivados();
    this.arvore.limpa();
  }

  limpaDerivados() {
    this.tipos = new Lista(Uint8Array);
    this.chaves = new Lista(Int32Array);
    this.resultados = new Lista(Uint8Array);
    this.saidas = [];
    this.linhas = []; // linhas[i]: avl_shell's line before action i, once asked for
    this.inicioDasLinhas = new Lista(Int32Array); // the transcript's line each action starts on, once asked for
    this.inicioDasLinhas.poe(0);
    this.repeticoes = new Map(); // action -> its replay, for the last few asked for
    this.erros = new Map(); // action -> { erro, formaDoModulo }
    this.marcos = []; // marcos[k]: the shape after action (k + 1) * MARCO - 1
    this.inicios = []; // the index of each operation's first action
    this.forma = null; // the shape after the last action
    this.conferidas = 0; // the whole tree agreed with the module after these many actions
  }

  get total() {
    return this.tipos.tamanho;
  }

  acao(i) {
    const tipo = this.tipos.dados[i];
    return { tipo: TIPOS[tipo & 3], chave: this.chaves.dados[i], demonstracao: (tipo & DEMO) !== 0 };
  }

  registro(i) {
    return { resultado: this.resultados.dados[i], saida: this.saidas[i] };
  }

  erro(i) {
    return this.erros.get(i) || null;
  }

  /* The index of the operation that action i belongs to. */
  operacaoDe(i) {
    let [baixo, alto] = [0, this.inicios.length - 1];
    while (baixo < alto) {
      const meio = (baixo + alto + 1) >> 1;
      if (this.inicios[meio] <= i) baixo = meio;
      else alto = meio - 1;
    }
    return baixo;
  }

  /* ---- Running actions ------------------------------------------------------ */

  /* Runs one action on the module and checks the replay against it where
   * the action can have changed the tree, or the whole tree when inteira
   * is set. */
  executaUma(acao, inteira = false) {
    const i = this.total;
    const registro = executa(this.arvore, acao);
    const desde = proximaSerie();
    const replay = Repeticao.repete(this.forma, acao, registro, false);
    let forma = replay.forma;
    // A look-up changes nothing: its answer was checked by the replay.
    const muda = acao.tipo !== 'consulta';
    const parte = muda && !inteira && replay.erro === null ? parteNova(forma, desde) : null;
    const parteDiferente = parte !== null && !confereParte(parte, (guia) => this.arvore.copiaParte(guia));
    if (inteira || replay.erro !== null || parteDiferente || (muda && parte === null)) {
      forma = this.confereInteira(i, forma, replay.erro, parteDiferente);
    }
    this.tipos.poe(TIPOS.indexOf(acao.tipo) | (acao.demonstracao ? DEMO : 0));
    this.chaves.poe(acao.chave);
    this.resultados.poe(registro.resultado);
    this.saidas.push(registro.saida);
    this.forma = forma;
    if ((i + 1) % MARCO === 0) this.marcos.push(forma);
  }

  /* Compares forma, the replayed shape after action i (erro: the replay's
   * own difference, or null), with the module's whole tree. Returns the
   * shape the session goes on from: forma when they agree, else the
   * module's, the disagreement recorded at i. parteDiferente: the part
   * the action touched was found to differ, so the module answered two
   * copies of one tree differently, which is a disagreement too. */
  confereInteira(i, forma, erro, parteDiferente = false) {
    const copia = this.arvore.copiaPreOrdem();
    const diferenca = erro || confere(forma, copia) || (parteDiferente ? T('divergencia.desconhecida') : null);
    if (diferenca === null) return forma;
    let formaDoModulo = null;
    try {
      formaDoModulo = daCopia(copia);
    } catch (e) {
      // the module's own pre-order is no tree: draw nothing
    }
    this.erros.set(i, { erro: diferenca, formaDoModulo });
    return formaDoModulo;
  }

  /* Checks the whole tree after the last action. When it differs, finds
   * the first action after which the module's tree and the replay's
   * differ, records the disagreement there and runs the later actions
   * again from the module's tree, checked anew. */
  confereTudo() {
    while (this.conferidas < this.total) {
      if (confere(this.forma, this.arvore.copiaPreOrdem()) === null) {
        this.conferidas = this.total;
        return;
      }
      const i = this.primeiraDiferente();
      const depois = Array.from({ length: this.total - i - 1 }, (_, k) => this.acao(i + 1 + k));
      const acao = this.acao(i);
      this.cortaAcoes(i);
      this.arvore.libera();
      this.arvore = this.moduloApos(i);
      this.executaUma(acao, true);
      for (const outra of depois) this.executaUma(outra);
      this.conferidas = i + 1;
    }
  }

  /* The first action, after the last whole check, after which a module
   * tree made anew up to it differs from the replayed shape; the whole
   * tree after the last action differs. */
  primeiraDiferente() {
    let [igual, diferente] = [this.conferidas, this.total];
    while (diferente - igual > 1) {
      const meio = (igual + diferente) >> 1;
      const arvore = this.moduloApos(meio);
      try {
        if (confere(this.formaAntes(meio), arvore.copiaPreOrdem()) === null) igual = meio;
        else diferente = meio;
      } finally {
        arvore.libera();
      }
    }
    return diferente - 1;
  }

  /* At a saved shape, a whole check when it costs few nodes an action. */
  confereNoMarco() {
    if (this.total % MARCO !== 0 || this.forma === null) return;
    if (this.forma.tamanho <= NOS_POR_ACAO * (this.total - this.conferidas)) this.confereTudo();
  }

  /* Runs the operations' actions in slices. controle may hold parado (set
   * to stop) and progresso(feitas, total). Throws Parado when stopped. */
  async executaOperacoes(ops, controle = {}) {
    const total = ops.reduce((soma, op) => soma + tamanho(op), 0);
    let feitas = 0;
    let fatia = performance.now();
    for (const op of ops) {
      this.inicios.push(this.total);
      this.operacoes.push(op);
      for (const acao of expande(op)) {
        this.executaUma(acao);
        this.confereNoMarco();
        feitas++;
        // Every 64 actions: a stop asked for (before this change began, or
        // while the slice before gave the browser its turn) is heeded, and
        // a slice that has run its time gives the browser its turn.
        if ((feitas & 63) === 0) {
          if (controle.parado) throw new Parado();
          if (performance.now() - fatia > FATIA_MS) {
            if (controle.progresso) controle.progresso(feitas, total);
            await proximaVez();
            fatia = performance.now();
          }
        }
      }
    }
    this.confereTudo();
  }

  /* Forgets every action from the n-th on, and puts the module's tree back
   * as it was after the first n (the module is asked to redo them). */
  corta(n, operacoes) {
    this.operacoes.length = operacoes;
    this.inicios.length = operacoes;
    this.cortaAcoes(n);
    this.arvore.libera();
    this.arvore = this.moduloApos(n);
  }

  /* Forgets every action from the n-th on, and what was derived from them,
   * leaving the module's tree to the caller. */
  cortaAcoes(n) {
    for (const lista of [this.tipos, this.chaves, this.resultados]) lista.corta(n);
    this.saidas.length = n;
    this.linhas.length = Math.min(this.linhas.length, n);
    this.inicioDasLinhas.corta(n + 1);
    for (const i of [...this.repeticoes.keys()]) if (i >= n) this.repeticoes.delete(i);
    for (const i of [...this.erros.keys()]) if (i >= n) this.erros.delete(i);
    this.marcos.length = Math.floor(n / MARCO);
    this.forma = n === 0 ? null : this.formaDepois(n - 1, this.formaAntes(n - 1));
    this.conferidas = Math.min(this.conferidas, n);
  }

  /* Adds operations. Resolves to null, or to why they were refused (a
   * text), or to 'parado' when stopped, having then applied nothing. */
  async aplica(ops, controle) {
    const novas = ops.reduce((soma, op) => soma + tamanho(op), 0);
    if (this.total + novas > MAXIMO_ACOES) return T('sessao.cheia', { maximo: MAXIMO_ACOES });
    const [acoes, operacoes] = [this.total, this.operacoes.length];
    try {
      await this.executaOperacoes(ops, controle);
    } catch (e) {
      if (!(e instanceof Parado)) throw e;
      this.corta(acoes, operacoes);
      return 'parado';
    }
    this.desfeitas = [];
    return null;
  }

  desfaz() {
    if (this.operacoes.length === 0) return false;
    const op = this.operacoes[this.operacoes.length - 1];
    this.corta(this.inicios[this.inicios.length - 1], this.operacoes.length - 1);
    this.desfeitas.push(op);
    return true;
  }

  /* Applies the last undone operation again. Resolves to what aplica
   * resolves to; the other undone operations stay undone. */
  async refaz(controle) {
    const restantes = this.desfeitas.slice(0, -1);
    const resultado = await this.aplica(this.desfeitas.slice(-1), controle);
    if (resultado === null) this.desfeitas = restantes;
    return resultado;
  }

  /* Replaces the whole session, as a link does; when stopped, the session
   * is left as it was. Resolves to null or 'parado'. */
  async substitui(operacoes, controle) {
    const antes = { operacoes: this.operacoes, desfeitas: this.desfeitas };
    this.esvazia();
    try {
      await this.executaOperacoes(operacoes, controle);
    } catch (e) {
      if (!(e instanceof Parado)) throw e;
      this.esvazia();
      await this.executaOperacoes(antes.operacoes);
      this.desfeitas = antes.desfeitas;
      return 'parado';
    }
    this.desfeitas = [];
    return null;
  }

  /* ---- Shapes and steps -------------------------------------------------------- */

  /* The replayed shape before action i (null: empty). */
  formaAntes(i) {
    const k = Math.min(Math.floor(i / MARCO), this.marcos.length);
    let forma = k === 0 ? null : this.marcos[k - 1];
    for (let j = k * MARCO; j < i; j++) forma = this.formaDepois(j, forma);
    return forma;
  }

  /* The shape after action j, from the shape before it. */
  formaDepois(j, formaAntes) {
    const erro = this.erro(j);
    if (erro) return erro.formaDoModulo;
    return Repeticao.repete(formaAntes, this.acao(j), this.registro(j), false).forma;
  }

  /* The replay of action i with its steps: { quadros, fatos, pontos, erro,
   * formaAntes }, formaAntes the shape before it (found from the kept
   * shapes unless the caller has it). The last few replays asked for are
   * kept, so that a step's picture, its questions and its task share one;
   * the caller must not change it. */
  repeticao(i, formaAntes = undefined) {
    let repeticao = this.repeticoes.get(i);
    if (repeticao === undefined) {
      repeticao = this.repete(i, formaAntes === undefined ? this.formaAntes(i) : formaAntes);
      if (this.repeticoes.size >= REPETICOES_GUARDADAS) this.repeticoes.delete(this.repeticoes.keys().next().value);
      this.repeticoes.set(i, repeticao);
    }
    return repeticao;
  }

  repete(i, formaAntes) {
    const erro = this.erro(i);
    if (erro) {
      return {
        quadros: [Repeticao.quadroDeAviso(erro.formaDoModulo, erro.erro)],
        fatos: {},
        pontos: {},
        erro: erro.erro,
        formaAntes,
      };
    }
    return { ...Repeticao.repete(formaAntes, this.acao(i), this.registro(i), true), formaAntes };
  }

  /* A tree of the module holding the state after the first n actions, for
   * its printers and look-ups. The caller frees it. */
  moduloApos(n) {
    const arvore = new ModuloAVL.Arvore();
    for (let j = 0; j < n; j++) executa(arvore, this.acao(j));
    return arvore;
  }

  /* ---- Texts ----------------------------------------------------------------------- */

  /* What the transcript shows for action i: avl_shell's line before the
   * module's own text (avl_demo's blocks stand alone). */
  texto(i) {
    const acao = this.acao(i);
    if (acao.demonstracao || acao.tipo === 'limpa') return this.saidas[i];
    this.linhas[i] ??= this.linhaDoShell(i, acao);
    return this.linhas[i] + this.saidas[i];
  }

  /* avl_shell's own line before action i (with its seed, before the first
   * key of a random batch), as the bridge prints it. */
  linhaDoShell(i, acao) {
    const linha = ModuloAVL.linhaDoShell;
    switch (acao.tipo) {
      case 'insere': {
        const k = this.operacaoDe(i);
        const op = this.operacoes[k];
        const primeira = op.tipo === 'aleatorio' && this.inicios[k] === i;
        return (primeira ? linha.semente(op.semente) : '') + linha.insere(acao.chave);
      }
      case 'remove':
        return linha.remove(acao.chave);
      default:
        return linha.consulta(acao.chave, this.resultados.dados[i]);
    }
  }

  /* The line of the transcript that action i starts on, counted from 0;
   * for i = total, the number of lines of the whole transcript. Counted
   * once, from the texts themselves. */
  linhaDe(i) {
    const inicios = this.inicioDasLinhas;
    for (let j = inicios.tamanho - 1; j < i; j++) inicios.poe(inicios.dados[j] + this.texto(j).split('\n').length - 1);
    return inicios.dados[i];
  }

  /* The transcript of actions de to ate - 1. */
  transcricao(ate = this.total, de = 0) {
    const partes = [];
    for (let i = de; i < ate; i++) partes.push(this.texto(i));
    return partes.join('');
  }
}
