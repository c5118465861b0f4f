/*
 * repeticao/insercao.js: an insertion's steps (methods of the replay, in
 * repeticao.js): the walk down one comparison a level, the duplicate
 * refused with the module's message or the leaf hung, then the way back
 * up to the first rotation, or to the first level whose height did not
 * change.
 */

import { T, L } from '../textos.js';
import { Divergencia, no, fatorDe } from '../forma.js';
import { DUPLICADO, leGiros, mensagem } from './impresso.js';
import { resumo } from './subida.js';

export const Insercao = {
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
  },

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
  },
};
