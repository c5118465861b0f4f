/*
 * estado.js: what the page is showing, held in one object, and the one gate
 * through which it changes. The object's fields:
 *
 *   sessao, reproducao  the session (sessao.js) and the timeline
 *                       (reproducao.js), which own what is inside them:
 *                       the operations, and the step on screen
 *   modo                the name of the open mode, set only when a mode
 *                       opens (the page then tells the body what it allows)
 *   idioma              the page's language
 *   paineis             the panels the learner opened: { fonte, menu,
 *                       alternativa }
 *   nome                the learner's name, as typed or as a link gave it
 *   identificador       the learner's identifier at a school (a student
 *                       number or an e-mail), as typed or as a link gave
 *                       it, "" for none
 *   espera              the set that waits for the learner's name (a link
 *                       read), or null
 *   minhas              which switch turns the learner's own next actions
 *                       into questions or tasks (its name), or null
 *   tocaSozinho         whether the learner's new operations play by
 *                       themselves, or wait at their first step
 *   apresentando        whether the page is presenting: the picture and its
 *                       caption alone, large, for a room
 *   apagada             whether the presentation's screen is blanked
 *   paradas             the lesson's stops on the free session, in the
 *                       order of the steps: [{ acao, quadro, nota }]
 *                       (counted from 0; nota a plain text, "" for none)
 *
 * muda(mudanca) is the gate: it applies the fields mudanca names (those of
 * paineis merged into the panels), and then tells every view registered
 * with observa, once, with the new state and the set of the fields that
 * changed (a panel as 'paineis' and as 'paineis.fonte', say); a change asked for while the views are being told is applied
 * after they all heard of the one before, and told in its turn. A change
 * that changes nothing tells no one. What le() returns is frozen: nothing
 * else writes the state.
 */

/* The fields that may change: a panel's change is merged into paineis,
 * and a lesson's stops are frozen, each of them too, as they come in. */
const CAMPOS = new Set([
  'modo',
  'idioma',
  'paineis',
  'nome',
  'identificador',
  'espera',
  'minhas',
  'tocaSozinho',
  'apresentando',
  'apagada',
  'paradas',
]);
const aplica = (campo, antes, valor) => {
  if (campo === 'paineis') return Object.freeze({ ...antes, ...valor });
  if (campo === 'paradas') return Object.freeze(valor.map((p) => Object.freeze({ ...p })));
  return valor;
};

/* Whether a field's new value is another: the panels compared one by one. */
const difere = (campo, antes, depois) =>
  campo === 'paineis' ? Object.keys(depois).some((k) => antes[k] !== depois[k]) : antes !== depois;

/* A new state from its first fields: the session and the timeline, and
 * the rest as in the table above. */
export function criaEstado({ sessao, reproducao, idioma, paineis = {}, tocaSozinho = true }) {
  let atual = Object.freeze({
    sessao,
    reproducao,
    modo: null,
    idioma,
    paineis: Object.freeze({ fonte: false, menu: false, alternativa: false, ...paineis }),
    nome: '',
    identificador: '',
    espera: null,
    minhas: null,
    tocaSozinho,
    apresentando: false,
    apagada: false,
    paradas: Object.freeze([]),
  });
  const vistas = [];
  const fila = [];
  let avisando = false;

  function aplicaTudo(mudanca) {
    const mudou = new Set();
    const novo = { ...atual };
    for (const [campo, valor] of Object.entries(mudanca)) {
      if (!CAMPOS.has(campo)) throw new Error(`the page's state has no field ${campo}`);
      const depois = aplica(campo, atual[campo], valor);
      if (difere(campo, atual[campo], depois)) {
        novo[campo] = depois;
        mudou.add(campo);
        if (campo === 'paineis') {
          for (const k of Object.keys(depois)) if (depois[k] !== atual.paineis[k]) mudou.add(`paineis.${k}`);
        }
      }
    }
    if (mudou.size === 0) return;
    atual = Object.freeze(novo);
    for (const vista of vistas) vista(atual, mudou);
  }

  return {
    le: () => atual,
    /* Applies mudanca, then tells every view; see above. */
    muda(mudanca) {
      fila.push(mudanca);
      if (avisando) return;
      avisando = true;
      try {
        while (fila.length > 0) aplicaTudo(fila.shift());
      } finally {
        avisando = false;
        fila.length = 0;
      }
    },
    /* Registers a view: vista(estado, mudou) is called after each change. */
    observa(vista) {
      vistas.push(vista);
    },
  };
}
