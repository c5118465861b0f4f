/*
 * repeticao.js: turns one operation of the module into the steps a learner
 * can follow, from the shape of the tree before it and what the module
 * printed.
 *
 * The module decides everything: whether a key went in or out (its result
 * and messages) and every rotation, in order (its trace lines "RotacaoLL: k"
 * and "RotacaoRR: k"; a double rotation is two such lines). The replay only
 * follows: it walks the comparisons from the root, hangs or unlinks the node,
 * then turns the node named by each trace line. When it is done, its shape
 * must equal the tree rebuilt from the module's pre-order printout, keys and
 * stored heights alike (confere); where it does not, the page drops the
 * steps and shows the module's own tree with a plain warning.
 *
 * A shape is null (empty) or a node { chave, id, esq, dir }; id names the
 * node for the drawing, so that it can follow a node from step to step. A
 * node's id is its key, except for the husk a two-children removal leaves
 * behind for a moment, whose key has moved up (fantasma).
 *
 * Each step (quadro) holds a copy of the shape, the nodes to highlight and
 * the caption: a title (for a rotation, its trace line word for word) and a
 * one-line explanation.
 */
'use strict';

const Repeticao = (() => {
  /* ---- Shapes ------------------------------------------------------------- */

  function novoNo(chave) {
    return { chave, id: String(chave), esq: null, dir: null };
  }

  function copia(no) {
    if (no === null) return null;
    return { chave: no.chave, id: no.id, fantasma: no.fantasma,
             esq: copia(no.esq), dir: copia(no.dir) };
  }

  /* Heights count edges: a leaf has 0, an empty subtree -1. */
  function altura(no) {
    return no === null ? -1 : 1 + Math.max(altura(no.esq), altura(no.dir));
  }

  /* The shape of the module's tree, from its pre-order printout ("No k: h" a
   * line). Each node also keeps the height the module stored (alturaModulo).
   * Throws when a line is not such a line or the keys are out of order. */
  function daPreOrdem(texto) {
    const linhas = texto.split('\n').filter((linha) => linha !== '');
    let raiz = null;
    // Pre-order: a key greater than the top of the stack belongs to the
    // right of the last node it passes; a smaller one to the left of the top.
    // Once a key has gone right of a node, no later key may be smaller.
    const pilha = [];
    let minimo = -Infinity;
    for (const linha of linhas) {
      const m = /^No (-?\d+): (-?\d+)$/.exec(linha);
      if (!m) throw new Error(`linha inesperada na pré-ordem: ${linha}`);
      const no = novoNo(Number(m[1]));
      no.alturaModulo = Number(m[2]);
      if (no.chave <= minimo) throw new Error(`pré-ordem fora de ordem em ${linha}`);
      if (raiz === null) {
        raiz = no;
      } else {
        let pai = null;
        while (pilha.length > 0 && pilha[pilha.length - 1].chave < no.chave) pai = pilha.pop();
        if (pai !== null) {
          if (pai.dir !== null) throw new Error(`pré-ordem fora de ordem em ${linha}`);
          pai.dir = no;
          minimo = pai.chave;
        } else {
          const topo = pilha[pilha.length - 1];
          if (topo.chave === no.chave || topo.esq !== null) {
            throw new Error(`pré-ordem fora de ordem em ${linha}`);
          }
          topo.esq = no;
        }
      }
      pilha.push(no);
    }
    return raiz;
  }

  /* Returns null when the replayed shape is the module's tree (same keys in
   * the same places, every true height equal to the stored one), otherwise
   * a sentence that names the first difference. */
  function diferenca(replay, modulo) {
    // Returns the true height of the replayed subtree; throws the difference.
    const compara = (r, m, onde) => {
      if (r === null && m === null) return -1;
      if (r === null) throw new Error(`o módulo tem o nó ${m.chave} ${onde}, a reprodução não`);
      if (m === null) throw new Error(`a reprodução tem o nó ${r.chave} ${onde}, o módulo não`);
      if (r.chave !== m.chave) throw new Error(`${onde}, o módulo tem ${m.chave} e a reprodução ${r.chave}`);
      const h = 1 + Math.max(compara(r.esq, m.esq, `à esquerda de ${m.chave}`),
                             compara(r.dir, m.dir, `à direita de ${m.chave}`));
      if (h !== m.alturaModulo) {
        throw new Error(`o módulo guarda altura ${m.alturaModulo} no nó ${m.chave}, mas a altura é ${h}`);
      }
      return h;
    };
    try {
      compara(replay, modulo, 'na raiz');
      return null;
    } catch (e) {
      return e.message;
    }
  }

  /* ---- One operation ------------------------------------------------------- */

  /* A tree being replayed: the slot of its root is arvore.raiz, and a slot is
   * addressed as [object, field] so that a step can put another node there.
   * With steps to record, it works on a copy of forma, each step copying
   * again; without, it changes forma itself, which is then the caller's to
   * give up. */
  class Replay {
    constructor(forma, comQuadros) {
      this.arvore = { raiz: comQuadros ? copia(forma) : forma };
      this.comQuadros = comQuadros;
      this.quadros = [];
    }

    /* Records a step showing the shape as it is now. */
    quadro(titulo, explicacao, destaque = {}) {
      if (this.comQuadros) {
        this.quadros.push({ forma: copia(this.arvore.raiz), titulo, explicacao, destaque });
      }
    }

    /* Walks from the root towards chave, one step per comparison. Returns the
     * slot where the walk stopped: holding the node with chave, or empty. */
    desce(chave) {
      let [objeto, campo] = [this.arvore, 'raiz'];
      const caminho = [];
      while (objeto[campo] !== null) {
        const no = objeto[campo];
        caminho.push(no.id);
        if (chave === no.chave) {
          this.quadro(`${chave} = ${no.chave}`, 'Encontrou a chave.', { caminho: [...caminho], atual: no.id });
          return { objeto, campo, caminho };
        }
        const esquerda = chave < no.chave;
        this.quadro(`${chave} ${esquerda ? '<' : '>'} ${no.chave}`,
                    `Segue pela ${esquerda ? 'esquerda' : 'direita'} de ${no.chave}.`,
                    { caminho: [...caminho], atual: no.id });
        [objeto, campo] = [no, esquerda ? 'esq' : 'dir'];
      }
      return { objeto, campo, caminho };
    }

    /* Finds the node with chave; throws when the replayed tree has none. */
    slotDe(chave) {
      let [objeto, campo] = [this.arvore, 'raiz'];
      while (objeto[campo] !== null && objeto[campo].chave !== chave) {
        const no = objeto[campo];
        [objeto, campo] = [no, chave < no.chave ? 'esq' : 'dir'];
      }
      if (objeto[campo] === null) throw new Error(`o módulo girou ${chave}, que não está na árvore`);
      return [objeto, campo];
    }

    /* Turns the node in a slot: LL lifts its left child (a right turn), RR
     * its right child (a left turn). */
    gira(caso, [objeto, campo]) {
      const a = objeto[campo];
      const [sobe, desce] = caso === 'LL' ? ['esq', 'dir'] : ['dir', 'esq'];
      const b = a[sobe];
      if (b === null) throw new Error(`Rotacao${caso} em ${a.chave}, que não tem o filho que subiria`);
      a[sobe] = b[desce];
      b[desce] = a;
      objeto[campo] = b;
    }

    /* Replays the module's rotations in their order, each rebalancing shown
     * as: the unbalanced node marked, then each single rotation turned. Two
     * lines make one double rotation when the first turns a child of the
     * node the second turns, towards it: RR on the left child then LL is the
     * left-right case, LL on the right child then RR the right-left case. */
    rotaciona(saida) {
      const giros = [];
      for (const linha of saida.split('\n')) {
        const m = /^Rotacao(LL|RR): (-?\d+)$/.exec(linha);
        if (m) giros.push({ linha, caso: m[1], chave: Number(m[2]) });
      }
      for (let i = 0; i < giros.length; i++) {
        const primeiro = giros[i];
        const segundo = giros[i + 1];
        let dupla = null;
        if (segundo && primeiro.caso !== segundo.caso) {
          const [objeto, campo] = this.slotDe(segundo.chave);
          const filho = segundo.caso === 'LL' ? objeto[campo].esq : objeto[campo].dir;
          if (filho !== null && filho.chave === primeiro.chave) dupla = segundo.caso === 'LL' ? 'LR' : 'RL';
        }
        const desbalanceado = dupla ? segundo : primeiro;
        this.marcaDesbalanceado(desbalanceado.chave);
        if (dupla) {
          this.giroExplicado(primeiro, EXPLICACOES[dupla][0]);
          this.giroExplicado(segundo, EXPLICACOES[dupla][1]);
          i++;
        } else {
          this.giroExplicado(primeiro, EXPLICACOES[primeiro.caso]);
        }
      }
      return giros.length;
    }

    marcaDesbalanceado(chave) {
      const [objeto, campo] = this.slotDe(chave);
      const no = objeto[campo];
      const [e, d] = [altura(no.esq), altura(no.dir)];
      const [alto, baixo] = e > d ? ['esquerda', 'direita'] : ['direita', 'esquerda'];
      const menor = Math.min(e, d);
      this.quadro(`Nó ${chave} desbalanceado: fb(${Math.abs(e - d)})`,
                  `A subárvore ${alto} de ${chave} tem altura ${Math.max(e, d)}; a ${baixo}, ` +
                  `${menor}${menor === -1 ? ' (vazia)' : ''}. A diferença passa de 1.`,
                  { desbalanceado: no.id });
    }

    giroExplicado(giro, explicacao) {
      const slot = this.slotDe(giro.chave);
      const id = slot[0][slot[1]].id;
      this.gira(giro.caso, slot);
      this.quadro(giro.linha, explicacao.replaceAll('K', String(giro.chave)), { girando: id });
    }

    insere(chave, resultado, saida) {
      this.quadro(`Inserir ${chave}`, this.arvore.raiz === null
        ? 'A árvore está vazia: o novo nó será a raiz.'
        : 'A busca pelo lugar da chave começa na raiz.');
      const { objeto, campo, caminho } = this.desce(chave);
      if (objeto[campo] !== null) {
        if (resultado !== 0) throw new Error(`o módulo inseriu ${chave}, que já estava na árvore`);
        this.quadro(mensagem(saida, /^Valor duplicado!!$/), 'O módulo recusa a chave repetida; a árvore não muda.',
                    { caminho, atual: objeto[campo].id });
        return;
      }
      if (resultado === 0) {
        this.quadro(`${chave} não inserido`, 'O módulo não conseguiu memória para o nó; a árvore não muda.');
        return;
      }
      objeto[campo] = novoNo(chave);
      this.quadro(`Novo nó ${chave}`, objeto === this.arvore
        ? 'Pendurado no lugar vazio da raiz.'
        : `Pendurado à ${campo === 'esq' ? 'esquerda' : 'direita'} de ${objeto.chave}, como folha.`,
                  { caminho, novo: String(chave) });
      const giros = this.rotaciona(saida);
      this.quadro(`${chave} inserido`, resumo(giros), {});
    }

    remove(chave, resultado, saida) {
      this.quadro(`Remover ${chave}`, 'A busca pela chave começa na raiz.');
      const { objeto, campo, caminho } = this.desce(chave);
      const no = objeto[campo];
      if (no === null) {
        if (resultado !== 0) throw new Error(`o módulo removeu ${chave}, que não estava na árvore`);
        this.quadro(mensagem(saida, /^valor n.o existe!!$/), 'A busca chegou a um lugar vazio: a chave não está na árvore.',
                    { caminho });
        return;
      }
      if (resultado === 0) throw new Error(`o módulo não removeu ${chave}, que estava na árvore`);
      if (no.esq === null || no.dir === null) {
        const filho = no.esq !== null ? no.esq : no.dir;
        objeto[campo] = filho;
        this.quadro(filho === null ? `Folha ${chave} removida` : `Nó ${chave} removido`,
                    filho === null ? 'O lugar dela fica vazio.'
                                   : `Seu único filho, ${filho.chave}, sobe para o lugar dele.`,
                    { subiu: filho && filho.id });
      } else {
        this.removeComDoisFilhos(no);
      }
      const giros = this.rotaciona(saida);
      this.quadro(`${chave} removido`, resumo(giros), {});
    }

    /* The in-order successor's key moves up into the node, which keeps its
     * place; then the successor's own node, which has no left child, goes. */
    removeComDoisFilhos(no) {
      const caminho = [];
      let [pai, campo] = [no, 'dir'];
      while (pai[campo].esq !== null) {
        caminho.push(pai[campo].id);
        [pai, campo] = [pai[campo], 'esq'];
      }
      const sucessor = pai[campo];
      caminho.push(sucessor.id);
      const chave = no.chave;
      this.quadro(`Sucessor de ${chave}: ${sucessor.chave}`,
                  `${chave} tem dois filhos: o sucessor é a menor chave à sua direita ` +
                  '(um passo à direita, depois sempre à esquerda).',
                  { atual: no.id, caminho, sucessor: sucessor.id });
      no.chave = sucessor.chave;
      no.id = sucessor.id;
      sucessor.id = `fantasma ${sucessor.chave}`;
      sucessor.fantasma = true;
      this.quadro(`A chave ${sucessor.chave} sobe`,
                  `${sucessor.chave} toma o lugar de ${chave}; o nó que a guardava sai em seguida.`,
                  { subiu: no.id, fantasma: sucessor.id });
      pai[campo] = sucessor.dir;
      this.quadro(`O nó antigo de ${sucessor.chave} sai`, sucessor.dir === null
        ? 'Era uma folha: o lugar dele fica vazio.'
        : `Seu filho direito, ${sucessor.dir.chave}, sobe para o lugar dele.`,
                  { subiu: sucessor.dir && sucessor.dir.id });
    }

    consulta(chave, resultado) {
      this.quadro(`Consultar ${chave}`, 'A busca começa na raiz.');
      const { objeto, campo, caminho } = this.desce(chave);
      const achou = objeto[campo] !== null;
      if (achou !== (resultado === 1)) {
        throw new Error(`o módulo diz que ${chave} ${resultado === 1 ? 'está' : 'não está'} na árvore`);
      }
      this.quadro(achou ? `${chave} está na árvore` : `${chave} não está na árvore`,
                  achou ? `Encontrada depois de ${caminho.length} comparações.`
                        : `A busca chegou a um lugar vazio depois de ${caminho.length} comparações.`,
                  { caminho, encontrado: achou ? objeto[campo].id : undefined });
    }

    limpa() {
      this.quadro('Limpar', 'A árvore inteira vai ser liberada.');
      this.arvore.raiz = null;
      this.quadro('Árvore vazia', 'Uma nova árvore, sem nenhum nó.');
    }
  }

  /* The module's own line for a refused change, as it printed it. */
  function mensagem(saida, padrao) {
    const linha = saida.split('\n').find((l) => padrao.test(l));
    if (linha === undefined) throw new Error('o módulo recusou a mudança sem dar sua mensagem');
    return linha;
  }

  function resumo(giros) {
    if (giros === 0) return 'Nenhum nó ficou desbalanceado: nada girou.';
    return giros === 1 ? 'Uma rotação simples.' : `${giros} rotações simples, na ordem em que o módulo as fez.`;
  }

  /* One line per case; K stands for the key of the node being turned. */
  const EXPLICACOES = {
    LL: 'Caso LL: a subárvore esquerda do filho esquerdo de K ficou alta demais; ' +
        'gira à direita: o filho esquerdo sobe e K desce à direita.',
    RR: 'Caso RR: a subárvore direita do filho direito de K ficou alta demais; ' +
        'gira à esquerda: o filho direito sobe e K desce à esquerda.',
    LR: ['Caso LR (RR e depois LL), 1ª rotação: gira à esquerda o filho esquerdo K; ' +
         'o neto sobe e o caso vira LL.',
         'Caso LR (RR e depois LL), 2ª rotação: gira K à direita; o neto sobe ao topo.'],
    RL: ['Caso RL (LL e depois RR), 1ª rotação: gira à direita o filho direito K; ' +
         'o neto sobe e o caso vira RR.',
         'Caso RL (LL e depois RR), 2ª rotação: gira K à esquerda; o neto sobe ao topo.'],
  };

  /* Replays one action on forma. acao is { tipo, chave } with tipo one of
   * insere, remove, consulta, limpa; registro is what the module answered,
   * { resultado, saida }. Returns { forma, quadros, erro }: the shape after
   * the action, the steps (only when comQuadros) and null, or why the
   * module's answer could not be followed. Without comQuadros, forma itself
   * becomes the shape after. */
  function repete(forma, acao, registro, comQuadros) {
    const replay = new Replay(forma, comQuadros);
    let erro = null;
    try {
      switch (acao.tipo) {
        case 'insere': replay.insere(acao.chave, registro.resultado, registro.saida); break;
        case 'remove': replay.remove(acao.chave, registro.resultado, registro.saida); break;
        case 'consulta': replay.consulta(acao.chave, registro.resultado); break;
        case 'limpa': replay.limpa(); break;
        default: throw new Error(`ação desconhecida ${acao.tipo}`);
      }
    } catch (e) {
      erro = e.message;
    }
    return { forma: replay.arvore.raiz, quadros: replay.quadros, erro };
  }

  /* Compares a replayed shape with the module's pre-order printout. Returns
   * null when they agree, otherwise the difference in words. */
  function confere(forma, preOrdem) {
    try {
      return diferenca(forma, daPreOrdem(preOrdem));
    } catch (e) {
      return e.message;
    }
  }

  /* The one step shown in place of a replay that went wrong: the module's
   * own tree, and the reason. */
  function quadroDeAviso(formaDoModulo, erro) {
    return { forma: formaDoModulo, titulo: 'A reprodução não confere com o módulo',
             explicacao: `${erro[0].toUpperCase()}${erro.slice(1)}. O desenho mostra a árvore que o módulo produziu.`,
             destaque: {} };
  }

  return { repete, confere, quadroDeAviso, daPreOrdem, copia };
})();
