/*
 * repeticao/subida.js: the way back up, as the replay's steps (methods of
 * the replay, in repeticao.js): a level's height refreshed from its
 * children's, or, where its factor reached 2, its node turned as the
 * module's trace lines say (each single rotation, or a double one as two
 * singles), checked against the level; and the closing caption that names
 * each level that turned.
 */

import { T, L } from '../textos.js';
import { Divergencia, alturaDe as h, fatorDe, alturaCerta, comFilho, comAltura, outro } from '../forma.js';

/* The closing caption: each level that turned, a single rotation or a
 * double one named as such, with the module's lines. */
export function resumo(reparos) {
  if (reparos.length === 0) return T('resumo.nenhuma');
  return T('resumo.reparos', { reparos: reparos.map(({ caso, linhas }) => ({ caso, linhas })) });
}

export const Subida = {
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
  },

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
  },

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
  },

  /* The frame of this level works on its slot: after a rotation or the
   * successor's key moving up, it names the key the slot now holds. */
  noQuadroDoNivel() {
    const topo = this.pilha[this.pilha.length - 1];
    this.pilha[this.pilha.length - 1] = { funcao: topo.funcao, chave: this.caminho.foco.chave };
  },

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
  },
};
