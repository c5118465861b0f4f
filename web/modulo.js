/*
 * modulo.js: loads the tree module, compiled to WebAssembly and embedded in
 * the page, and offers it as plain functions.
 *
 * The module prints its trace lines and messages on standard output in
 * Windows-1252, where the "ã" of "valor não existe!!" is the single byte
 * 0xE3. Standard output reaches this file as raw bytes, one call of the
 * output callback each; every call below collects them and decodes them as
 * Windows-1252, so the text is the module's own, byte for byte.
 */
'use strict';

const ModuloAVL = (() => {
  const decodificador = new TextDecoder('windows-1252');
  let wasm = null;
  let bytes = [];

  /* Starts the module; resolves when it can be called. */
  async function carrega() {
    wasm = await criaModuloAVL({
      stdout: (byte) => bytes.push(byte & 0xff),
      stderr: () => {}, // the module never writes there
    });
  }

  /* Runs chamada and returns what it printed, decoded. */
  function saidaDe(chamada) {
    bytes = [];
    chamada();
    const texto = decodificador.decode(Uint8Array.from(bytes));
    bytes = [];
    return texto;
  }

  /* One tree of the module. The caller frees it with libera. */
  class Arvore {
    constructor() {
      this.raiz = Arvore.nova();
    }
    static nova() {
      const raiz = wasm._ponte_cria();
      if (raiz === 0) throw new Error('memória insuficiente para criar a árvore');
      return raiz;
    }
    libera() {
      wasm._ponte_libera(this.raiz);
      this.raiz = 0;
    }
    /* Frees the tree and starts an empty one in its place. */
    limpa() {
      this.libera();
      this.raiz = Arvore.nova();
    }
    /* Each change returns the module's result (1 or 0) and its printed text. */
    insere(chave) {
      let resultado = 0;
      const saida = saidaDe(() => { resultado = wasm._ponte_insere(this.raiz, chave); });
      return { resultado, saida };
    }
    remove(chave) {
      let resultado = 0;
      const saida = saidaDe(() => { resultado = wasm._ponte_remove(this.raiz, chave); });
      return { resultado, saida };
    }
    /* avl_demo's text around an insertion or the removal. */
    demonstraInsercao(chave) {
      return saidaDe(() => wasm._ponte_demonstraInsercao(this.raiz, chave));
    }
    demonstraRemocao(chave) {
      return saidaDe(() => wasm._ponte_demonstraRemocao(this.raiz, chave));
    }
    consulta(chave) { return wasm._ponte_consulta(this.raiz, chave); }
    estaVazia() { return wasm._ponte_estaVazia(this.raiz); }
    totalNO() { return wasm._ponte_totalNO(this.raiz); }
    altura() { return wasm._ponte_altura(this.raiz); }
    preOrdem() { return saidaDe(() => wasm._ponte_preOrdem(this.raiz)); }
    emOrdem() { return saidaDe(() => wasm._ponte_emOrdem(this.raiz)); }
    posOrdem() { return saidaDe(() => wasm._ponte_posOrdem(this.raiz)); }
    desenha() { return saidaDe(() => wasm._ponte_desenha(this.raiz)); }
  }

  /* The checks return { chaves } or { erro }, the message naming the word. */
  function lista(n) {
    if (n < 0) return { erro: wasm.ccall('ponte_erro', 'string', [], []) };
    const chaves = [];
    for (let i = 0; i < n; i++) chaves.push(wasm._ponte_chave(i));
    return { chaves };
  }

  /* Keys separated by blanks or commas, as the learner typed them. */
  function leChaves(texto) {
    return lista(wasm.ccall('ponte_leChaves', 'number', ['string'], [texto]));
  }

  /* The keys of a random batch of N keys with the given seed (both text). */
  function leAleatorio(quantidade, semente) {
    return lista(wasm.ccall('ponte_leAleatorio', 'number', ['string', 'string'],
                            [quantidade, semente]));
  }

  /* A word quoted as the messages quote it. */
  function mostra(palavra) {
    return wasm.ccall('ponte_mostra', 'string', ['string'], [palavra]);
  }

  return { carrega, Arvore, leChaves, leAleatorio, mostra };
})();
