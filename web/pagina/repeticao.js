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
 */

import { T, L } from './textos.js';
import {
  Divergencia,
  divergenciaDe,
  no,
  alturaDe as h,
  fatorDe,
  alturaCerta,
  comFilho,
  comAltura,
  outro,
  idDoFantasma,
} from './forma.js';

/* The lines the module prints during a change: a rotation's trace line,
 * and its messages for a refused insertion or removal. */
const GIRO = /^Rotacao(LL|RR): (-?\d+)$/;
const DUPLICADO = /^Valor duplicado!!$/;
const NAO_EXISTE = /^valor n.o existe!!$/;
const ehLinhaDoModulo = (linha) => GIRO.test(linha) || DUPLICADO.test(linha) || NAO_EXISTE.test(linha);

/* The module's rotation lines, in order. */
function leGiros(saida) {
  const giros = [];
  for (const linha of saida.split('\n')) {
    const m = GIRO.exec(linha);
    if (m) giros.push({ linha, caso: m[1], chave: Number(m[2]) });
  }
  return giros;
}

/* The module's own line for a refused change, as it printed it. */
function mensagem(saida, padrao) {
  const linha = saida.split('\n').find((l) => padrao.test(l));
  if (linha === undefined) throw new Divergencia('divergencia.semMensagem');
  return linha;
}

/* ---- Walking the tree ---------------------------------------------------------
 * A zipper: the subtree in focus and, above it, each ancestor with the side
 * the walk took from it. Going up puts the focus back into a copy of its
 * parent, so the whole tree is rebuilt only along the path. */

class Caminho {
  constructor(raiz) {
    this.foco = raiz;
    this.acima = [];
  }

  desce(lado, doisFilhos = false) {
    this.acima.push({ pai: this.foco, lado, doisFilhos });
    this.foco = this.foco[lado];
  }

  /* Returns the side the walk came up from, and whether that level is the
   * node of a two-children removal. */
  sobe() {
    const { pai, lado, doisFilhos } = this.acima.pop();
    this.foco = comFilho(pai, lado, this.foco);
    return { lado, doisFilhos };
  }

  raiz() {
    let n = this.foco;
    for (let i = this.acima.length - 1; i >= 0; i--) n = comFilho(this.acima[i].pai, this.acima[i].lado, n);
    return n;
  }

  pai() {
    return this.acima.length === 0 ? null : this.acima[this.acima.length - 1];
  }
}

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

  /* ---- Rotations: the module's lines, checked against the level ---------- */

  /* Turns the node in focus: LL lifts its left child (a right turn), RR its
   * right child (a left turn). The old top gets its height from its new
   * children, then the new top from its own, as the module's rotations do. */
  gira(caso) {
    const c = this.caminho;
    const a = c.foco;
    const [sobe, desce] = caso === 'LL' ? ['esq', 'dir'] : ['dir', 'esq'];
    const b = a[sobe];
    if (b === null) throw new Divergencia('divergencia.semFilho', { caso, chave: a.chave });
    let aNovo = comFilho(a, sobe, b[desce]);
    aNovo = comAltura(aNovo, alturaCerta(aNovo));
    let bNovo = comFilho(b, desce, aNovo);
    bNovo = comAltura(bNovo, alturaCerta(bNovo));
    c.foco = bNovo;
  }

  /* The module's lines for the unbalanced node in focus, heavy on ladoAlto:
   * one line on the node (single), or one on its heavy child then one on
   * the node (double). */
  leRotacao(giros, ladoAlto) {
    const n = this.caminho.foco;
    const simples = ladoAlto === 'esq' ? 'LL' : 'RR';
    const inverso = ladoAlto === 'esq' ? 'RR' : 'LL';
    const primeiro = giros[0];
    if (primeiro === undefined) throw new Divergencia('divergencia.semRotacao', { chave: n.chave });
    if (primeiro.caso === simples && primeiro.chave === n.chave) return [giros.shift()];
    // The heavy side of a level out of balance always has a child.
    const filho = n[ladoAlto];
    const segundo = giros[1];
    if (
      primeiro.caso === inverso &&
      primeiro.chave === filho.chave &&
      segundo !== undefined &&
      segundo.caso === simples &&
      segundo.chave === n.chave
    ) {
      return [giros.shift(), giros.shift()];
    }
    throw new Divergencia('divergencia.rotacaoInesperada', { linha: primeiro.linha, chave: n.chave });
  }

  /* Shows the unbalanced node, then turns it as the module's lines say.
   * acao is 'insere' or 'remove'; lugarDoTeste is the place of the source
   * that found the factor at 2. */
  rebalanceia(giros, ladoAlto, acao, chave, lugarDoTeste) {
    const n = this.caminho.foco;
    const linhas = this.leRotacao(giros, ladoAlto);
    const dupla = linhas.length === 2;
    const filho = n[ladoAlto];
    const [e, d] = [h(n.esq), h(n.dir)];
    const caso = ladoAlto === 'esq' ? (dupla ? 'LR' : 'LL') : dupla ? 'RL' : 'RR';
    const lado = ladoAlto === 'esq' ? 'esquerda' : 'direita';
    // Why this case: where the key went, for an insertion; the heavy child's
    // two subtrees, for a removal, where equal heights take a single turn.
    const alturasDoFilho = { interna: h(filho[outro(ladoAlto)]), externa: h(filho[ladoAlto]) };
    const iguais = acao === 'remove' && alturasDoFilho.interna === alturasDoFilho.externa;
    const motivo =
      acao === 'insere'
        ? T(`caso.porque.insere.${dupla ? 'dupla' : 'simples'}`, { chave, filho: filho.chave, lado, caso })
        : T(`caso.porque.remove.${iguais ? 'iguais' : dupla ? 'dupla' : 'simples'}`, {
            filho: filho.chave,
            lado,
            caso,
            ...alturasDoFilho,
          });
    // The lines that call the rotation while it runs: for an insertion, its
    // level's test of the case; for a removal, the level's call of the
    // rebalancing helper and that helper's choice of a single or double one.
    const tipo = dupla ? 'dupla' : 'simples';
    const chamada =
      acao === 'remove' ? [lugarDoTeste, `balanceia.${ladoAlto}.${tipo}`] : [`insere.gira.${ladoAlto}.${tipo}`];
    if (this.fatos.desbalanceado === null) this.fatos.desbalanceado = n.chave;
    this.quadro(
      T('passo.desbalanceado', { chave: n.chave, fb: Math.abs(e - d), lado: e > d ? 'esquerda' : 'direita' }),
      T('passo.desbalanceado.explica', { chave: n.chave, e, d }),
      { desbalanceado: n.id },
      [lugarDoTeste],
    );
    this.mostrou('desbalanceado');
    const passo = this.quadros.length - 1;
    this.marca('rotacoes');
    // The first rotation's step says why this case; the removal's choice
    // between a single and a double rotation is made right before it.
    const comMotivo = (texto) => T('texto.dois', { a: motivo, b: texto });
    const reparo = {
      caso,
      iguais,
      linhas: linhas.map((l) => l.linha),
      no: n.chave,
      passo,
      quadro: this.quadros.length,
      ate: null,
    };
    this.fatos.reparos.push(reparo);
    // The calls in progress while it turns: a removal's rebalancing helper,
    // then the rotation (a double one, and the single one it is running).
    const auxiliar = acao === 'remove' ? [ladoAlto === 'esq' ? 'balanceiaEsquerda' : 'balanceiaDireita'] : [];
    for (const funcao of auxiliar) this.entra(funcao, n.chave);
    this.entra(`Rotacao${caso}`, n.chave);
    if (dupla) {
      const c = this.caminho;
      const primeiraChave = linhas[0].chave;
      c.desce(ladoAlto);
      const girado = c.foco.id;
      this.gira(linhas[0].caso);
      c.sobe();
      this.impresso++;
      this.entra(`Rotacao${linhas[0].caso}`, primeiraChave);
      this.quadro(L(linhas[0].linha), comMotivo(T(`giro.${caso}.1`, { chave: primeiraChave })), { girando: girado }, [
        ...chamada,
        `Rotacao${caso}.1`,
        `Rotacao${linhas[0].caso}`,
      ]);
      this.sai();
      const topo = c.foco.id;
      this.gira(linhas[1].caso);
      this.impresso++;
      this.entra(`Rotacao${linhas[1].caso}`, linhas[1].chave);
      this.quadro(L(linhas[1].linha), T(`giro.${caso}.2`, { chave: linhas[1].chave }), { girando: topo }, [
        ...chamada,
        `Rotacao${caso}.2`,
        `Rotacao${linhas[1].caso}`,
      ]);
      this.sai();
    } else {
      const girado = this.caminho.foco.id;
      this.gira(caso);
      this.impresso++;
      const giro = iguais
        ? T(`giro.${caso}.iguais`, { chave: n.chave, filho: filho.chave })
        : T(`giro.${caso}`, { chave: n.chave });
      this.quadro(L(linhas[0].linha), comMotivo(giro), { girando: girado }, [...chamada, `Rotacao${caso}`]);
    }
    reparo.ate = this.quadros.length - 1;
    this.sai();
    for (let i = 0; i < auxiliar.length; i++) this.sai();
    this.noQuadroDoNivel();
  }

  /* The frame of this level works on its slot: after a rotation or the
   * successor's key moving up, it names the key the slot now holds. */
  noQuadroDoNivel() {
    const topo = this.pilha[this.pilha.length - 1];
    this.pilha[this.pilha.length - 1] = { funcao: topo.funcao, chave: this.caminho.foco.chave };
  }

  /* ---- Insertion ---------------------------------------------------------------- */

  insere(chave, resultado, saida) {
    const giros = leGiros(saida);
    const c = this.caminho;
    this.entra('insere_ArvAVL', chave);
    this.quadro(T('passo.inserir', { chave }), T(c.foco === null ? 'passo.inserir.vazia' : 'passo.inserir.busca'), {}, [
      'insere_ArvAVL',
    ]);
    this.marca('onde');
    const caminho = [];
    while (c.foco !== null) {
      const n = c.foco;
      this.entra('insere_NO', n.chave);
      caminho.push(n.id);
      if (chave === n.chave) {
        if (resultado !== 0) throw new Divergencia('divergencia.inseriuRepetida', { chave });
        this.fatos.onde = 'duplicado';
        this.impresso++;
        this.quadro(L(mensagem(saida, DUPLICADO)), T('passo.duplicado'), { caminho: caminho.slice(), atual: n.id }, [
          'insere.duplicado',
        ]);
        this.mostrou('onde');
        return this.fim(giros, T('passo.duplicado.fim', { chave }), T('passo.nadaMuda'), 'insere_ArvAVL');
      }
      const lado = chave < n.chave ? 'esq' : 'dir';
      this.compara(chave, n, lado, caminho, `insere.${lado}`);
      c.desce(lado);
    }
    this.entra('insere_NO', null);
    if (resultado === 0) {
      this.quadro(T('passo.semMemoria', { chave }), T('passo.semMemoria.explica'), {}, ['insere.folha']);
      this.mostrou('onde');
      return this.fim(giros, T('passo.semMemoria', { chave }), T('passo.nadaMuda'), 'insere_ArvAVL');
    }
    c.foco = no(chave, 0);
    const pai = c.pai();
    this.fatos.onde = pai === null ? 'raiz' : `${pai.pai.chave} ${pai.lado === 'esq' ? 'esquerda' : 'direita'}`;
    this.quadro(
      T('passo.novoNo', { chave }),
      pai === null ? T('passo.pendurado.raiz') : T(`passo.pendurado.${pai.lado}`, { pai: pai.pai.chave }),
      { caminho, novo: String(chave) },
      ['insere.folha'],
    );
    this.mostrou('onde');
    this.sai();
    this.marca('desbalanceado');
    this.sobeDaInsercao(chave, giros);
    return this.fim(giros, T('passo.inserido', { chave }), resumo(this.fatos.reparos), 'insere_ArvAVL');
  }

  /* The way back up after a new leaf: a level whose factor reached 2 turns
   * and ends the repair (a rotation gives the subtree back its old
   * height); otherwise the level refreshes its height and the repair ends
   * where the height did not change. */
  sobeDaInsercao(chave, giros) {
    const c = this.caminho;
    while (c.acima.length > 0) {
      const { lado } = c.sobe();
      const n = c.foco;
      if (fatorDe(n) >= 2) {
        this.rebalanceia(giros, lado, 'insere', chave, `insere.fb.${lado}`);
        this.quadro(
          T('passo.para.rotacao', { chave: c.foco.chave }),
          T('passo.para.rotacao.explica', { altura: c.foco.altura }),
          { atual: c.foco.id },
          [`insere.caso.${lado}`],
        );
        this.parou();
        this.sai();
        return;
      }
      if (this.refresca(`insere.fb.${lado}`, 'insere.altura', `insere.para`)) return;
    }
  }

  /* Refreshes the height of the node in focus, after its level's balance
   * check. Shows the level, its check lit even where the repair stops;
   * when the height did not change, shows that the repair stops here and
   * returns true. */
  refresca(lugarDoTeste, lugarDaAltura, lugarDaParada, antes = this.caminho.foco.altura, girou = false) {
    const c = this.caminho;
    c.foco = comAltura(c.foco, alturaCerta(c.foco));
    const n = c.foco;
    const fb = fatorDe(n);
    if (n.altura === antes) {
      const acima = c.pai() === null ? [] : [`${lugarDaParada}.${c.pai().lado}`];
      this.quadro(
        T('passo.para', { chave: n.chave }),
        T('passo.para.explica', { chave: n.chave, altura: n.altura, fb }),
        { atual: n.id },
        [lugarDoTeste, lugarDaAltura, ...acima],
        { subida: true },
      );
      this.parou();
      this.sai();
      return true;
    }
    const explicacao =
      c.pai() === null ? 'passo.subida.raiz' : girou ? 'passo.subida.girada.explica' : 'passo.subida.explica';
    this.quadro(
      T(girou ? 'passo.subida.girada' : 'passo.subida', { chave: n.chave, antes, depois: n.altura }),
      T(explicacao, { chave: n.chave, fb }),
      { atual: n.id },
      [lugarDoTeste, lugarDaAltura],
      { subida: true },
    );
    this.sai();
    return false;
  }

  /* ---- Removal ------------------------------------------------------------------ */

  /* Walks down towards chave, one comparison a level, as remove_NO's
   * recursion does. Returns true when the node in focus holds chave, false
   * when the walk fell off the tree. */
  desceParaRemover(chave, caminho, sucessor) {
    const c = this.caminho;
    for (;;) {
      const n = c.foco;
      this.entra('remove_NO', n === null ? null : n.chave);
      if (n === null) return false;
      caminho.push(n.id);
      if (chave === n.chave) {
        this.comparacao(
          `${chave} = ${n.chave}`,
          { caminho: caminho.slice(), atual: n.id },
          T(sucessor ? 'passo.achouAntigo' : 'passo.achou', { chave }),
          'remove.achou',
          n.chave,
          'igual',
        );
        if (!sucessor) this.mostrou('existe');
        return true;
      }
      const lado = chave < n.chave ? 'esq' : 'dir';
      this.compara(chave, n, lado, caminho, `remove.${lado}`);
      c.desce(lado);
    }
  }

  remove(chave, resultado, saida) {
    const giros = leGiros(saida);
    const c = this.caminho;
    this.entra('remove_ArvAVL', chave);
    this.quadro(T('passo.remover', { chave }), T('passo.remover.busca'), {}, ['remove_ArvAVL']);
    this.marca('existe');
    const caminho = [];
    if (!this.desceParaRemover(chave, caminho, false)) {
      if (resultado !== 0) throw new Divergencia('divergencia.removeuAusente', { chave });
      this.impresso++;
      this.quadro(L(mensagem(saida, NAO_EXISTE)), T('passo.naoExiste'), { caminho }, ['remove.falta']);
      this.mostrou('existe');
      return this.fim(giros, T('passo.naoExiste.fim', { chave }), T('passo.nadaMuda'), 'remove_ArvAVL');
    }
    if (resultado === 0) throw new Divergencia('divergencia.naoRemoveu', { chave });
    if (c.foco.esq !== null && c.foco.dir !== null) {
      this.removeComDoisFilhos(chave);
    } else {
      this.desliga(T(c.foco.esq === null && c.foco.dir === null ? 'passo.folhaSai' : 'passo.noSai', { chave }));
    }
    this.marca('desbalanceado');
    this.sobeDaRemocao(giros);
    return this.fim(giros, T('passo.removido', { chave }), resumo(this.fatos.reparos), 'remove_ArvAVL');
  }

  /* Unlinks the node in focus, which has at most one child: the child (or
   * nothing) takes its slot. */
  desliga(titulo) {
    const c = this.caminho;
    const filho = c.foco.esq !== null ? c.foco.esq : c.foco.dir;
    c.foco = filho;
    this.quadro(
      titulo,
      filho === null ? T('passo.desliga.vazio') : T('passo.desliga.filho', { filho: filho.chave }),
      { subiu: filho === null ? undefined : filho.id },
      ['remove.umFilho'],
    );
    this.sai();
  }

  /* The in-order successor's key moves up into the node, which keeps its
   * place; then, as the module does, a removal of that key from the node's
   * right subtree walks down to the successor's own node (a husk now, with
   * no left child) and unlinks it. */
  removeComDoisFilhos(chave) {
    const c = this.caminho;
    const n = c.foco;
    const caminho = [];
    for (let s = n.dir; s !== null; s = s.esq) caminho.push(s.id);
    const sucessor = caminho[caminho.length - 1];
    const chaveDoSucessor = Number(sucessor);
    this.fatos.sobe = chaveDoSucessor;
    this.marca('sobe');
    this.quadro(
      T('passo.sucessor', { chave, sucessor: chaveDoSucessor }),
      T('passo.sucessor.explica', { chave }),
      { atual: n.id, caminho, sucessor },
      ['remove.sucessor', 'procuraMenor'],
    );
    this.mostrou('sucessor');
    // The key moves up; the successor's old node stays, as a husk, until the
    // walk below reaches it.
    const comFantasma = (s) =>
      s.esq === null
        ? no(s.chave, s.altura, null, s.dir, idDoFantasma(s.chave))
        : comFilho(s, 'esq', comFantasma(s.esq));
    c.foco = no(chaveDoSucessor, n.altura, n.esq, comFantasma(n.dir));
    this.noQuadroDoNivel();
    this.quadro(
      T('passo.sobe', { chave, sucessor: chaveDoSucessor }),
      T('passo.sobe.explica', { chave, sucessor: chaveDoSucessor }),
      { subiu: sucessor, fantasma: idDoFantasma(chaveDoSucessor) },
      ['remove.sobe'],
    );
    this.mostrou('sobe');
    c.desce('dir', true);
    // The walk finds the husk: it is the leftmost node of this subtree.
    this.desceParaRemover(chaveDoSucessor, [], true);
    this.desliga(T('passo.antigoSai', { sucessor: chaveDoSucessor }));
  }

  /* The way back up after a removal: every level whose side shrank checks
   * its factor and, at 2, turns as the module's lines say (possibly at
   * several levels); then it refreshes the height of the node now in its
   * slot, and the repair ends at the first level whose height did not
   * change. The node of a two-children removal refreshes its height even
   * when its right side kept its own, as the module does. */
  sobeDaRemocao(giros) {
    const c = this.caminho;
    let mudou = true;
    while (c.acima.length > 0) {
      const { lado, doisFilhos } = c.sobe();
      if (!mudou && !doisFilhos) {
        this.sai(); // the module returns from this level at once
        continue;
      }
      const antes = c.foco.altura;
      const teste = doisFilhos ? 'remove.doisFilhos' : `remove.fb.${lado}`;
      const girou = mudou && fatorDe(c.foco) >= 2;
      if (girou) this.rebalanceia(giros, outro(lado), 'remove', 0, teste);
      mudou = !this.refresca(teste, 'remove.altura', 'remove.para', antes, girou);
    }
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

/* The closing caption: each level that turned, a single rotation or a
 * double one named as such, with the module's lines. */
function resumo(reparos) {
  if (reparos.length === 0) return T('resumo.nenhuma');
  return T('resumo.reparos', { reparos: reparos.map(({ caso, linhas }) => ({ caso, linhas })) });
}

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
