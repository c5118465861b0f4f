/*
 * modulo.js: loads the tree module, compiled to WebAssembly and embedded in
 * the page, and offers it as plain functions.
 *
 * The module prints its trace lines and messages on standard output in
 * Windows-1252, where the "ã" of "valor não existe!!" is the single byte
 * 0xE3. Standard output reaches this file as raw bytes; every call below
 * collects them and decodes them as Windows-1252, so the text is the
 * module's own, byte for byte.
 *
 * Text for the input checks goes to the module as UTF-8 on its heap, with its
 * length, so a long line costs no stack and a NUL inside it stays a byte of
 * the word. A refusal comes back as the rule's name and the bad word, cut
 * from the text as the learner typed it.
 */

const decodificador = new TextDecoder('windows-1252');
const utf8 = new TextEncoder();
const deUtf8 = new TextDecoder('utf-8');
let wasm = null;
let bytes = [];

/* Starts the module that criaModulo, its Emscripten loader, makes (the one
 * embedded in the page, or a build of it for Node); resolves when it can
 * be called. */
async function carrega(criaModulo) {
  wasm = await criaModulo({
    stdout: (byte) => bytes.push(byte & 0xff),
    stderr: () => {}, // the module never writes there
  });
}

/* Short ASCII text is read as itself: Windows-1252 is ASCII below 0x80. */
const CURTA = 4096;
const ascii = (lidos) => lidos.length <= CURTA && lidos.every((b) => b < 0x80);

/* Runs chamada and returns what it printed, decoded. Most calls print a
 * line or two of ASCII, which costs less read as itself than through the
 * decoder. */
function saidaDe(chamada) {
  bytes = [];
  chamada();
  const lidos = bytes;
  bytes = [];
  if (lidos.length === 0) return '';
  return ascii(lidos) ? String.fromCharCode(...lidos) : decodificador.decode(Uint8Array.from(lidos));
}

/* total ints of the module's memory from ponteiro on: a view, good until
 * the module's next call. */
function inteiros(ponteiro, total) {
  const inicio = ponteiro >> 2;
  return wasm.HEAP32.subarray(inicio, inicio + total);
}

/* The first total nodes of the module's last copy: { total, chaves,
 * alturas }, views of its memory, good until its next call. */
function copiados(total) {
  return {
    total,
    chaves: inteiros(wasm._ponte_chavesCopiadas(), total),
    alturas: inteiros(wasm._ponte_alturasCopiadas(), total),
  };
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
    const saida = saidaDe(() => {
      resultado = wasm._ponte_insere(this.raiz, chave);
    });
    return { resultado, saida };
  }

  remove(chave) {
    let resultado = 0;
    const saida = saidaDe(() => {
      resultado = wasm._ponte_remove(this.raiz, chave);
    });
    return { resultado, saida };
  }

  /* avl_demo's text around an insertion or the removal. */
  demonstraInsercao(chave) {
    return saidaDe(() => wasm._ponte_demonstraInsercao(this.raiz, chave));
  }

  demonstraRemocao(chave) {
    return saidaDe(() => wasm._ponte_demonstraRemocao(this.raiz, chave));
  }

  consulta(chave) {
    return wasm._ponte_consulta(this.raiz, chave);
  }

  /* avl_shell's look-ups of the whole tree, as it prints them: a walk
   * ('pre', 'em' or 'pos'; "(arvore vazia)" for an empty tree) and the
   * info line. */
  percurso(qual) {
    const n = ['pre', 'em', 'pos'].indexOf(qual);
    if (n < 0) throw new Error(`unknown walk ${qual}`);
    return saidaDe(() => wasm._ponte_percurso(this.raiz, n));
  }

  info() {
    return saidaDe(() => wasm._ponte_info(this.raiz));
  }

  desenha() {
    return saidaDe(() => wasm._ponte_desenha(this.raiz));
  }

  /* The module's pre-order as integers: { total, chaves, alturas }, the
   * arrays being views of the module's memory, good until its next call. */
  copiaPreOrdem() {
    return copiados(wasm._ponte_copiaPreOrdem(this.raiz));
  }

  /* The module's nodes that guia reaches: guia holds, for each node in
   * the pre-order of the walk, which of its children to reach (1 left, 2
   * right, added); gives { total, chaves, alturas, filhos } for the nodes
   * reached, filhos telling which children each has, the arrays being
   * views of the module's memory, good until its next call. */
  copiaParte(guia) {
    wasm.HEAP32.set(guia, wasm._ponte_guia(guia.length) >> 2);
    const total = wasm._ponte_copiaParte(this.raiz);
    return { ...copiados(total), filhos: inteiros(wasm._ponte_filhosCopiados(), total) };
  }
}

/* avl_shell's own lines around the module's text, as it prints them: its
 * seed before a random batch, "Inserindo: N" and "Removendo: N" before a
 * change, and its answer to a look-up (esta: the module's 1 or 0). */
const linhaDoShell = {
  semente: (semente) => saidaDe(() => wasm._ponte_anunciaSemente(semente)),
  insere: (chave) => saidaDe(() => wasm._ponte_anunciaInsercao(chave)),
  remove: (chave) => saidaDe(() => wasm._ponte_anunciaRemocao(chave)),
  consulta: (chave, esta) => saidaDe(() => wasm._ponte_respondeConsulta(chave, esta)),
};

/* Runs a check of the module on texto. Returns the count it gave and, when
 * it refused the text, { regra, palavra, bytes, maximo }: the rule's name,
 * the bad word as typed, the text's length in bytes and the most it takes. */
function verifica(funcao, texto, ...outros) {
  const codificado = utf8.encode(texto);
  const lugar = wasm._malloc(codificado.length + 1);
  if (lugar === 0) throw new Error('memória insuficiente para ler a entrada');
  try {
    wasm.HEAPU8.set(codificado, lugar);
    wasm.HEAPU8[lugar + codificado.length] = 0;
    const total = wasm[funcao](lugar, codificado.length, ...outros);
    if (total >= 0) return { total };
    const inicio = wasm._ponte_inicio();
    const palavra = deUtf8.decode(codificado.subarray(inicio, inicio + wasm._ponte_tamanho()));
    const regra = wasm.UTF8ToString(wasm._ponte_regra());
    return { recusa: { regra, palavra, bytes: codificado.length, maximo: wasm._ponte_entradaMaxima() } };
  } finally {
    wasm._free(lugar);
  }
}

/* The first total numbers of a list of the bridge, copied out of the
 * module's memory before its next call replaces them. */
function lista(total, ponteiro = wasm._ponte_chavesDaLista()) {
  return Array.from(inteiros(ponteiro, total));
}

/* Keys and ranges of keys (a..b, ascending or descending) separated by
 * blanks or commas, at most maximo keys in all: { chaves } or { recusa },
 * which names the bound (limite). A range past the bound is refused before
 * it is spelled out. */
function leChaves(texto, maximo) {
  const { total, recusa } = verifica('_ponte_leChaves', texto, maximo);
  return recusa ? { recusa: { ...recusa, limite: maximo } } : { chaves: lista(total) };
}

/* A random batch's size, from 1 to maximo: { quantidade } or { recusa },
 * which names the bound (limite). */
function leQuantidade(texto, maximo) {
  const { recusa } = verifica('_ponte_leQuantidade', texto, maximo);
  return recusa ? { recusa: { ...recusa, limite: maximo } } : { quantidade: lista(1)[0] };
}

/* A seed: { semente } or { recusa }. */
function leSemente(texto) {
  const { recusa } = verifica('_ponte_leSemente', texto);
  return recusa ? { recusa } : { semente: wasm._ponte_semente() >>> 0 };
}

/* A typed pre-order with heights: { chaves, alturas } or { recusa }. */
function lePreOrdem(texto) {
  const { total, recusa } = verifica('_ponte_lePreOrdem', texto);
  return recusa ? { recusa } : { chaves: lista(total), alturas: lista(total, wasm._ponte_alturasDaLista()) };
}

/* The keys of a random batch, as avl_shell's aleatorio draws them. */
function chavesAleatorias(quantidade, semente) {
  return lista(wasm._ponte_chavesAleatorias(quantidade, semente));
}

/* One candidate practice exercise: the tree's keys, then the action's key. */
function exercicio(semente, nivel, indice, tentativa) {
  return lista(wasm._ponte_exercicio(semente, nivel, indice, tentativa));
}

export const ModuloAVL = {
  carrega,
  Arvore,
  linhaDoShell,
  leChaves,
  leQuantidade,
  leSemente,
  lePreOrdem,
  chavesAleatorias,
  exercicio,
};
