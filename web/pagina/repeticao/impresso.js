/*
 * repeticao/impresso.js: what the module prints during a change, read as
 * the replay needs it: its rotation trace lines, in order, and its own
 * message for a refused insertion or removal.
 */

import { Divergencia } from '../forma.js';

/* The lines the module prints during a change: a rotation's trace line,
 * and its messages for a refused insertion or removal. */
const GIRO = /^Rotacao(LL|RR): (-?\d+)$/;
export const DUPLICADO = /^Valor duplicado!!$/;
export const NAO_EXISTE = /^valor n.o existe!!$/;
export const ehLinhaDoModulo = (linha) => GIRO.test(linha) || DUPLICADO.test(linha) || NAO_EXISTE.test(linha);

/* The module's rotation lines, in order. */
export function leGiros(saida) {
  const giros = [];
  for (const linha of saida.split('\n')) {
    const m = GIRO.exec(linha);
    if (m) giros.push({ linha, caso: m[1], chave: Number(m[2]) });
  }
  return giros;
}

/* The module's own line for a refused change, as it printed it. */
export function mensagem(saida, padrao) {
  const linha = saida.split('\n').find((l) => padrao.test(l));
  if (linha === undefined) throw new Divergencia('divergencia.semMensagem');
  return linha;
}
