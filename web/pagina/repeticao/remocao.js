/*
 * repeticao/remocao.js: a removal's steps (methods of the replay, in
 * repeticao.js): the walk down to the key, the missing key refused with
 * the module's message, the node unlinked, or, with two children, its
 * successor's key moved up and the successor's old node unlinked below;
 * then the way back up, turning at every level the module's lines name.
 */

import { T, L } from '../textos.js';
import { Divergencia, no, fatorDe, comFilho, outro, idDoFantasma } from '../forma.js';
import { NAO_EXISTE, leGiros, mensagem } from './impresso.js';
import { resumo } from './subida.js';

export const Remocao = {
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
  },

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
  },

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
  },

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
  },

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
  },
};
