/*
 * animacao/roteiro.js: the timing of a run exported as an animation, and
 * the file's name; nothing here draws.
 *
 * Every step is shown for the hold chosen (segura, in ms), rounded to whole
 * frames at the frame rate chosen (fps). A step that moves nodes glides
 * into place during its first frames, as the page glides at 1× speed (0.7
 * of a step, of at most PASSO_MS), and then holds; a step that moves
 * nothing, or the first of the run, is one picture for the whole hold. So a
 * run of n steps lasts n times the hold, n × round(segura × fps / 1000)
 * frames of time; the GIF and the video keep each picture once, for as many
 * frames as it shows.
 */

const PASSO_MS = 1100; // the page's step at 1× speed
const DESLIZE = 0.7; // the share of a step that its glide takes

/* The frames each step is shown for. */
export const quadrosPorPasso = ({ segura, fps }) => Math.max(1, Math.round((segura * fps) / 1000));

/* The pictures of one step, in order: [{ t, quadros }], t the share of the
 * glide done (1: the step's own picture), quadros the frames it is shown
 * for. desliza: whether the step moves nodes from the one before. */
export function imagensDoPasso(desliza, opcoes) {
  const total = quadrosPorPasso(opcoes);
  const deslize = Math.min(total - 1, Math.round((DESLIZE * Math.min(opcoes.segura, PASSO_MS) * opcoes.fps) / 1000));
  if (!desliza) return [{ t: 1, quadros: total }];
  const imagens = [];
  for (let i = 1; i <= deslize; i++) imagens.push({ t: i / (deslize + 1), quadros: 1 });
  imagens.push({ t: 1, quadros: total - deslize });
  return imagens;
}

/* A run of at least this many keys, each one more (or less) than the one
 * before, is named by its ends. */
const FAIXA = 3;
const GRUPOS = 3; // the operations named at most; more are "etc"

/* The keys of a group as a file name writes them: a run by its ends ("1-a-9"),
 * else each ("3-7-5"), or, more than four, their count ("40-chaves"); a
 * negative key with its word ("menos-3"). */
function chavesDoNome(chaves, palavra) {
  const chave = (c) => (c < 0 ? `${palavra('menos')}-${-c}` : String(c));
  const passo = chaves[1] - chaves[0];
  const seguida =
    chaves.length >= FAIXA && Math.abs(passo) === 1 && chaves.every((c, i) => i === 0 || c - chaves[i - 1] === passo);
  if (seguida) return `${chave(chaves[0])}-${palavra('a')}-${chave(chaves[chaves.length - 1])}`;
  if (chaves.length > 4) return `${chaves.length}-${palavra('chaves')}`;
  return chaves.map(chave).join('-');
}

/* The file's name for a run over acoes ([{ tipo, chave }], the actions
 * whose steps it shows, in order), with its extension: "avl-insere-1-a-9.gif".
 * palavra(k) gives the words in the page's language: the operations'
 * (insere, remove, consulta, limpa), a, menos, chaves, etc and inicio (a
 * run of no action). */
export function nomeDoArquivo(acoes, extensao, palavra) {
  const grupos = [];
  for (const { tipo, chave } of acoes) {
    const ultimo = grupos[grupos.length - 1];
    if (ultimo && ultimo.tipo === tipo && tipo !== 'limpa') ultimo.chaves.push(chave);
    else grupos.push({ tipo, chaves: [chave] });
  }
  const partes = grupos
    .slice(0, GRUPOS)
    .map(({ tipo, chaves }) =>
      tipo === 'limpa' ? palavra('limpa') : `${palavra(tipo)}-${chavesDoNome(chaves, palavra)}`,
    );
  if (grupos.length > GRUPOS) partes.push(palavra('etc'));
  if (partes.length === 0) partes.push(palavra('inicio'));
  return `avl-${partes.join('-')}.${extensao}`;
}
