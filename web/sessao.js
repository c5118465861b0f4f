/*
 * sessao.js: the learner's session, the one piece of state of the page.
 *
 * The state is the list of operations the learner made (operacoes) and the
 * ones undone since (desfeitas). Everything else is derived from it: the
 * single-key actions each operation expands into, what the module answered
 * for each (its result and printed text), the replayed shapes and the link.
 *
 * Operations, and how they are written in the link's fragment, joined by ";":
 *   { tipo: 'insere', chaves }                    i:10,20,30
 *   { tipo: 'remove', chaves }                    r:6
 *   { tipo: 'consulta', chaves }                  c:5
 *   { tipo: 'aleatorio', quantidade, semente }    a:N,SEMENTE
 *   { tipo: 'limpa' }                             l
 *   { tipo: 'demonstracao' }                      d   (what avl_demo does)
 * Besides the operations a link may name the step to open on (passo:A,Q,
 * action and step counted from 1), the language (idioma:en) and a practice
 * set (pratica:SEMENTE,NIVEL, then respostas:...) or its answer key
 * (gabarito:SEMENTE,NIVEL), which stands instead of operations. Keys, counts and seeds in a link are checked by the same code
 * as typed ones; a link that breaks any rule is refused whole.
 *
 * Every action is checked against the module's own tree as it is run: the
 * replay's shape must equal the module's pre-order copy. The actions are
 * kept compactly (typed arrays and the module's printed text), with the
 * replayed shape every MARCO actions, so that any state is a short replay
 * away. Long work runs in slices, so the page stays responsive, reports its
 * progress and can be stopped.
 */
'use strict';
/* exported Sessao */

const Sessao = (() => {
  const { T } = Repeticao;

  /* The keys avl_demo inserts, and the one it removes. */
  const DEMONSTRACAO = { insere: [1, 2, 3, 4, 5, 6, 7, 8, 9], remove: 6 };
  /* Beyond these a session (or a link) is refused: every action stays on the
   * timeline, and a link must stay a link. */
  const MAXIMO_ACOES = 100000;
  const MAXIMO_LINK = 1000000;
  /* A replayed shape is kept after every MARCO-th action. */
  const MARCO = 256;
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

  /* How many actions an operation expands into, without expanding it. */
  function tamanho(op) {
    if (op.tipo === 'aleatorio') return op.quantidade;
    if (op.tipo === 'limpa') return 1;
    if (op.tipo === 'demonstracao') return DEMONSTRACAO.insere.length + 2;
    return op.chaves.length;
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
      canal.port1.onmessage = () => resolve();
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

  class Sessao {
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
      this.erros = new Map(); // action -> { erro, formaDoModulo }
      this.marcos = []; // marcos[k]: the shape after action (k + 1) * MARCO - 1
      this.inicios = []; // the index of each operation's first action
      this.forma = null; // the shape after the last action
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

    /* Runs one action on the module and checks the replay against it. */
    executaUma(acao) {
      const i = this.total;
      const registro = executa(this.arvore, acao);
      const replay = Repeticao.repete(this.forma, acao, registro, false);
      let erro = replay.erro;
      let forma = replay.forma;
      // A look-up changes nothing: its answer was checked by the replay.
      if (acao.tipo !== 'consulta' || erro) {
        const copia = this.arvore.copiaPreOrdem();
        erro = erro || Repeticao.confere(forma, copia);
        if (erro) {
          let formaDoModulo = null;
          try {
            formaDoModulo = Repeticao.daCopia(copia);
          } catch (e) {
            // the module's own pre-order is no tree: draw nothing
          }
          this.erros.set(i, { erro, formaDoModulo });
          forma = formaDoModulo;
        }
      }
      this.tipos.poe(TIPOS.indexOf(acao.tipo) | (acao.demonstracao ? DEMO : 0));
      this.chaves.poe(acao.chave);
      this.resultados.poe(registro.resultado);
      this.saidas.push(registro.saida);
      this.forma = forma;
      if ((i + 1) % MARCO === 0) this.marcos.push(forma);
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
          feitas++;
          if ((feitas & 63) === 0 && performance.now() - fatia > FATIA_MS) {
            if (controle.progresso) controle.progresso(feitas, total);
            await proximaVez();
            if (controle.parado) throw new Parado();
            fatia = performance.now();
          }
        }
      }
    }

    /* Forgets every action from the n-th on, and puts the module's tree back
     * as it was after the first n (the module is asked to redo them). */
    corta(n, operacoes) {
      this.operacoes.length = operacoes;
      this.inicios.length = operacoes;
      for (const lista of [this.tipos, this.chaves, this.resultados]) lista.corta(n);
      this.saidas.length = n;
      for (const i of [...this.erros.keys()]) if (i >= n) this.erros.delete(i);
      this.marcos.length = Math.floor(n / MARCO);
      this.forma = n === 0 ? null : this.formaDepois(n - 1, this.formaAntes(n - 1));
      this.arvore.libera();
      this.arvore = this.moduloApos(n);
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

    /* The replay of action i with its steps, from the shape before it:
     * { quadros, fatos, pontos, erro }. */
    repeticao(i, formaAntes) {
      const erro = this.erro(i);
      if (erro) {
        return {
          quadros: [Repeticao.quadroDeAviso(erro.formaDoModulo, erro.erro)],
          fatos: {},
          pontos: {},
          erro: erro.erro,
        };
      }
      return Repeticao.repete(formaAntes, this.acao(i), this.registro(i), true);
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
      const saida = this.saidas[i];
      if (acao.demonstracao) return saida;
      switch (acao.tipo) {
        case 'insere': {
          const op = this.operacoes[this.operacaoDe(i)];
          const semente =
            op.tipo === 'aleatorio' && this.inicios[this.operacaoDe(i)] === i ? `semente: ${op.semente}\n` : '';
          return `${semente}Inserindo: ${acao.chave}\n${saida}`;
        }
        case 'remove':
          return `Removendo: ${acao.chave}\n${saida}`;
        case 'consulta':
          return `${acao.chave}: ${this.resultados.dados[i] ? 'esta na arvore' : 'nao esta na arvore'}\n`;
        default:
          return saida;
      }
    }

    /* The transcript of actions de to ate - 1. */
    transcricao(ate = this.total, de = 0) {
      const partes = [];
      for (let i = de; i < ate; i++) partes.push(this.texto(i));
      return partes.join('');
    }

    link() {
      return this.operacoes.map(codifica).join(';');
    }
  }

  /* The letter of each operation on keys, in a link. */
  const LETRAS = { insere: 'i', remove: 'r', consulta: 'c' };
  const TIPO_DA_LETRA = new Map(Object.entries(LETRAS).map(([tipo, letra]) => [letra, tipo]));

  function codifica(op) {
    switch (op.tipo) {
      case 'insere':
      case 'remove':
      case 'consulta':
        return `${LETRAS[op.tipo]}:${op.chaves.join(',')}`;
      case 'aleatorio':
        return `a:${op.quantidade},${op.semente}`;
      case 'limpa':
        return 'l';
      default:
        return 'd';
    }
  }

  /* Reads a whole number from 1 up for a link's item. */
  const natural = (texto) => (/^[1-9]\d{0,8}$/.test(texto) ? Number(texto) : null);

  /* Reads a link's fragment (without "#"). Returns { operacoes, passo,
   * idioma, pratica, respostas } or { erro }, erro naming what is wrong.
   * Nothing of it is run before all of it passed. */
  function leLink(fragmento) {
    if (fragmento.length > MAXIMO_LINK) return { erro: T('link.longo', { maximo: MAXIMO_LINK }) };
    const lido = { operacoes: [], passo: null, idioma: null, pratica: null, respostas: [] };
    let total = 0;
    for (const cru of fragmento.split(';')) {
      let item;
      try {
        item = decodeURIComponent(cru);
      } catch (e) {
        return { erro: T('link.escape', { item: cru }) };
      }
      if (item === '') continue;
      const m = /^([a-z]+):(.*)$/s.exec(item);
      const [nome, valor] = m ? [m[1], m[2]] : [item, null];
      let op = null;
      if (item === 'l') {
        op = { tipo: 'limpa' };
      } else if (item === 'd') {
        op = { tipo: 'demonstracao' };
      } else if (valor !== null && TIPO_DA_LETRA.has(nome)) {
        const lidas = ModuloAVL.leChaves(valor);
        if (lidas.recusa) return { erro: T('link.recusa', { item, recusa: lidas.recusa }) };
        op = { tipo: TIPO_DA_LETRA.get(nome), chaves: lidas.chaves };
      } else if (valor !== null && nome === 'a') {
        const partes = valor.split(',');
        if (partes.length !== 2) return { erro: T('link.aleatorio', { item }) };
        const quantidade = ModuloAVL.leQuantidade(partes[0], MAXIMO_ACOES);
        if (quantidade.recusa) return { erro: T('link.recusa', { item, recusa: quantidade.recusa }) };
        const semente = ModuloAVL.leSemente(partes[1]);
        if (semente.recusa) return { erro: T('link.recusa', { item, recusa: semente.recusa }) };
        op = { tipo: 'aleatorio', quantidade: quantidade.quantidade, semente: semente.semente };
      } else if (nome === 'passo' && valor !== null) {
        const [acao, quadro, resto] = valor.split(',');
        if (resto !== undefined || natural(acao) === null || natural(quadro || '') === null) {
          return { erro: T('link.passo', { item }) };
        }
        lido.passo = { acao: natural(acao), quadro: natural(quadro) };
      } else if (nome === 'idioma' && valor !== null) {
        if (!Textos.IDIOMAS.includes(valor)) return { erro: T('link.idioma', { item }) };
        lido.idioma = valor;
      } else if ((nome === 'pratica' || nome === 'gabarito') && valor !== null) {
        const partes = valor.split(',');
        const semente = partes.length === 2 ? ModuloAVL.leSemente(partes[0]) : null;
        if (semente === null || semente.recusa || !/^[123]$/.test(partes[1])) {
          return { erro: T('link.pratica', { item }) };
        }
        lido.pratica = { semente: semente.semente, nivel: Number(partes[1]) };
        lido.gabarito = nome === 'gabarito';
      } else if (nome === 'respostas' && valor !== null) {
        lido.respostas = valor.split('|');
      } else {
        return { erro: T('link.desconhecido', { item }) };
      }
      if (op) {
        total += tamanho(op);
        if (total > MAXIMO_ACOES) return { erro: T('link.passos', { maximo: MAXIMO_ACOES }) };
        lido.operacoes.push(op);
      }
    }
    if (lido.pratica && lido.operacoes.length > 0) return { erro: T('link.praticaComOperacoes') };
    if ((!lido.pratica || lido.gabarito) && lido.respostas.length > 0) return { erro: T('link.respostasSemPratica') };
    return lido;
  }

  return { Sessao, leLink, expande, MAXIMO_ACOES, MAXIMO_LINK };
})();
