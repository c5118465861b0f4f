/*
 * sessao.js: the learner's session, the one piece of state of the page.
 *
 * The state is the list of operations the learner made (operacoes) and the
 * ones undone since (desfeitas). Everything else is derived from it: the
 * single-key actions each operation expands into, what the module answered
 * for each (its result and printed text), the replayed shapes and the link.
 *
 * Operations, and how they are written in the link's fragment, joined by ";":
 *   { tipo: 'insere', chaves }            i:10,20,30
 *   { tipo: 'remove', chaves }            r:6
 *   { tipo: 'consulta', chaves }          c:5
 *   { tipo: 'aleatorio', quantidade, semente }   a:N,SEMENTE
 *   { tipo: 'limpa' }                     l
 *   { tipo: 'demonstracao' }              d   (what avl_demo does)
 * Keys, counts and seeds in a link are checked by the same code as typed
 * ones; a link that breaks any rule is refused whole.
 */
'use strict';

const Sessao = (() => {
  /* The keys avl_demo inserts, and the one it removes. */
  const DEMONSTRACAO = { insere: [1, 2, 3, 4, 5, 6, 7, 8, 9], remove: 6 };
  /* Beyond these a session (or a link) is refused: the page keeps every
   * step's answer, and a link must stay a link. */
  const MAXIMO_ACOES = 20000;
  const MAXIMO_LINK = 200000;

  /* The single-key actions of one operation. Each says what to ask the
   * module and what the transcript shows before the module's own text. */
  function expande(op) {
    const simples = (tipo, rotulo) => op.chaves.map((chave) => ({ tipo, chave, cabecalho: rotulo(chave) }));
    switch (op.tipo) {
      case 'insere': return simples('insere', (k) => `Inserindo: ${k}\n`);
      case 'remove': return simples('remove', (k) => `Removendo: ${k}\n`);
      case 'consulta': return simples('consulta', () => '');
      case 'limpa': return [{ tipo: 'limpa', cabecalho: '' }];
      case 'aleatorio': {
        const { chaves } = ModuloAVL.leAleatorio(String(op.quantidade), String(op.semente));
        return chaves.map((chave, i) => ({ tipo: 'insere', chave,
                                           cabecalho: (i === 0 ? `semente: ${op.semente}\n` : '') + `Inserindo: ${chave}\n` }));
      }
      case 'demonstracao': // on a new tree, as avl_demo starts with one
        return [{ tipo: 'limpa', demonstracao: true, cabecalho: '' },
                ...DEMONSTRACAO.insere.map((chave) => ({ tipo: 'insere', chave, demonstracao: true, cabecalho: '' })),
                { tipo: 'remove', chave: DEMONSTRACAO.remove, demonstracao: true, cabecalho: '' }];
      default: throw new Error(`operação desconhecida ${op.tipo}`);
    }
  }

  /* Asks the module to do one action on arvore (a clear gives it a new,
   * empty tree). Returns { resultado, saida, texto }: the module's result,
   * its printed text and the transcript. */
  function executa(arvore, acao) {
    let resultado = 0;
    let saida = '';
    if (acao.tipo === 'limpa') {
      arvore.limpa();
      // The new, empty tree's drawing, as avl_shell's limpa shows; avl_demo
      // prints nothing for the new tree it starts with.
      saida = acao.demonstracao ? '' : arvore.desenha();
    } else if (acao.demonstracao) {
      // avl_demo's blocks do not return the module's result; whether the key
      // went in or out tells it.
      const antes = arvore.consulta(acao.chave);
      saida = acao.tipo === 'insere' ? arvore.demonstraInsercao(acao.chave) : arvore.demonstraRemocao(acao.chave);
      resultado = antes !== arvore.consulta(acao.chave) ? 1 : 0;
    } else if (acao.tipo === 'insere' || acao.tipo === 'remove') {
      ({ resultado, saida } = arvore[acao.tipo](acao.chave));
    } else {
      resultado = arvore.consulta(acao.chave);
      saida = `${acao.chave}: ${resultado ? 'esta na arvore' : 'nao esta na arvore'}\n`;
    }
    return { resultado, saida, texto: acao.cabecalho + saida };
  }

  class Sessao {
    constructor() {
      this.operacoes = [];
      this.desfeitas = [];
      this.recomeca();
    }

    /* Runs every operation again on a new tree of the module. */
    recomeca() {
      if (this.arvore) this.arvore.libera();
      this.arvore = new ModuloAVL.Arvore();
      this.forma = null;
      this.acoes = [];
      this.registros = [];
      this.inicios = []; // the index of each operation's first action
      for (const op of this.operacoes) this.executaOperacao(op);
    }

    /* Runs op, whose actions are acoes, on the session's tree. */
    executaOperacao(op, acoes = expande(op)) {
      this.inicios.push(this.acoes.length);
      for (const acao of acoes) {
        const registro = executa(this.arvore, acao);
        // Every action is replayed and checked against the module's own
        // tree at once, so a difference is known before anything is drawn.
        const replay = Repeticao.repete(this.forma, acao, registro, false);
        const preOrdem = this.arvore.preOrdem();
        const erro = replay.erro || Repeticao.confere(replay.forma, preOrdem);
        if (erro) {
          registro.erro = erro;
          registro.formaDoModulo = Repeticao.daPreOrdem(preOrdem);
        }
        this.forma = erro ? Repeticao.copia(registro.formaDoModulo) : replay.forma;
        this.acoes.push(acao);
        this.registros.push(registro);
      }
    }

    /* Adds an operation. Returns null, or why it was refused. */
    aplica(op) {
      const acoes = expande(op);
      if (this.acoes.length + acoes.length > MAXIMO_ACOES) {
        return `a sessao passaria de ${MAXIMO_ACOES} passos; use limpar ou desfazer`;
      }
      this.operacoes.push(op);
      this.desfeitas = [];
      this.executaOperacao(op, acoes);
      return null;
    }

    desfaz() {
      if (this.operacoes.length === 0) return false;
      this.desfeitas.push(this.operacoes.pop());
      this.recomeca();
      return true;
    }

    refaz() {
      if (this.desfeitas.length === 0) return false;
      const op = this.desfeitas.pop();
      this.operacoes.push(op);
      this.executaOperacao(op);
      return true;
    }

    /* Replaces the whole session, as a link does. */
    substitui(operacoes) {
      this.operacoes = operacoes;
      this.desfeitas = [];
      this.recomeca();
    }

    /* The replayed shape before action i (null: empty). */
    formaAntes(i) {
      let forma = null;
      for (let j = 0; j < i; j++) forma = this.formaDepois(j, forma);
      return forma;
    }

    /* The shape after action j, made from formaAntes, which it uses up. */
    formaDepois(j, formaAntes) {
      const registro = this.registros[j];
      if (registro.erro) return Repeticao.copia(registro.formaDoModulo);
      return Repeticao.repete(formaAntes, this.acoes[j], registro, false).forma;
    }

    /* The steps of action i, from the shape before it. */
    quadros(i, formaAntes) {
      const registro = this.registros[i];
      if (registro.erro) return [Repeticao.quadroDeAviso(registro.formaDoModulo, registro.erro)];
      return Repeticao.repete(formaAntes, this.acoes[i], registro, true).quadros;
    }

    /* A tree of the module holding the state after the first n actions, for
     * its printers and counts. The caller frees it. */
    moduloApos(n) {
      const arvore = new ModuloAVL.Arvore();
      for (let j = 0; j < n; j++) executa(arvore, this.acoes[j]);
      return arvore;
    }

    /* The transcript of the first n actions. */
    transcricao(n = this.registros.length) {
      return this.registros.slice(0, n).map((r) => r.texto).join('');
    }

    link() {
      return this.operacoes.map(codifica).join(';');
    }
  }

  function codifica(op) {
    switch (op.tipo) {
      case 'insere': return `i:${op.chaves.join(',')}`;
      case 'remove': return `r:${op.chaves.join(',')}`;
      case 'consulta': return `c:${op.chaves.join(',')}`;
      case 'aleatorio': return `a:${op.quantidade},${op.semente}`;
      case 'limpa': return 'l';
      default: return 'd';
    }
  }

  /* Reads a link's fragment (without "#"). Returns { operacoes } or { erro },
   * erro naming what is wrong. Nothing of it is run before all of it passed. */
  function leLink(fragmento) {
    if (fragmento.length > MAXIMO_LINK) return { erro: `link longo demais (mais de ${MAXIMO_LINK} caracteres)` };
    let texto;
    try {
      texto = decodeURIComponent(fragmento);
    } catch (e) {
      return { erro: 'link mal formado (escape % invalido)' };
    }
    const operacoes = [];
    let total = 0;
    for (const item of texto.split(';')) {
      if (item === '') continue;
      const m = /^([a-z]):(.*)$/s.exec(item);
      let op;
      if (item === 'l') {
        op = { tipo: 'limpa' };
      } else if (item === 'd') {
        op = { tipo: 'demonstracao' };
      } else if (m && 'irc'.includes(m[1])) {
        const lidas = ModuloAVL.leChaves(m[2]);
        if (lidas.erro) return { erro: lidas.erro };
        op = { tipo: { i: 'insere', r: 'remove', c: 'consulta' }[m[1]], chaves: lidas.chaves };
      } else if (m && m[1] === 'a') {
        const partes = m[2].split(',');
        if (partes.length !== 2) return { erro: `aleatorio precisa de N e da semente: ${ModuloAVL.mostra(item)}` };
        const lidas = ModuloAVL.leAleatorio(partes[0], partes[1]);
        if (lidas.erro) return { erro: lidas.erro };
        op = { tipo: 'aleatorio', quantidade: lidas.chaves.length, semente: Number(partes[1]) };
      } else {
        return { erro: `operacao desconhecida ${ModuloAVL.mostra(item)}` };
      }
      total += expande(op).length;
      if (total > MAXIMO_ACOES) return { erro: `o link passa de ${MAXIMO_ACOES} passos` };
      operacoes.push(op);
    }
    return { operacoes };
  }

  return { Sessao, leLink, MAXIMO_ACOES };
})();
