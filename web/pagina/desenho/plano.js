/*
 * desenho/plano.js: where each node of a picture stands, from the shape
 * alone. A node's x comes from its key's place in key order and its y from
 * its depth, so a rotation moves nodes only up and down, and a new key only
 * pushes the greater ones one column right. Sizes are in the picture's own
 * units, before any zoom.
 */

export const COLUNA = 42; // x distance between neighbours in key order
export const NIVEL = 110; // y distance between levels
const MARGEM = 16;
export const RAIO = 21;
export const FONTE = 20; // the labels' size, in the picture's units
export const LINHA_1 = RAIO + 21; // baselines of the two label lines, below the centre
export const LINHA_2 = LINHA_1 + 21;
export const BAIXO_DO_ROTULO = LINHA_2 + 8; // where a node's edges to its children start
export const GRANDE = 4095; // larger trees draw their deep subtrees as triangles
const NIVEIS_ABERTOS = 3; // levels drawn from the root, or from an opened triangle's
export const TRIANGULO = 2; // the columns a triangle takes
const POUCOS = 3; // a subtree this small is drawn whole, not as a triangle

export const tamanhoDe = (n) => (n === null ? 0 : n.tamanho);
export const xDe = (ordem) => MARGEM + RAIO + ordem * COLUNA;
export const yDe = (nivel) => MARGEM + RAIO + nivel * NIVEL;

/* The y of an edge's ends, from parent p to child f: from below the
 * parent's label to the top of the child's circle; centre to centre when
 * the nodes have no labels. */
export const alturasDaAresta = (p, f, comRotulos) => (comRotulos ? [p.y + BAIXO_DO_ROTULO, f.y - RAIO] : [p.y, f.y]);

/* The size of the whole picture of a shape. */
export function medidas(forma) {
  const nos = tamanhoDe(forma);
  const niveis = forma === null ? 0 : forma.profundidade + 1;
  return {
    largura: 2 * (MARGEM + RAIO) + Math.max(nos - 1, 0) * COLUNA,
    altura: 2 * MARGEM + RAIO + Math.max(niveis - 1, 0) * NIVEL + BAIXO_DO_ROTULO,
  };
}

/* Where a triangle of a large tree stands: its apex's column centre and
 * its level's y, as a node's would. */
export const centroDoTriangulo = (t) => [xDe(t.inicio + (TRIANGULO - 1) / 2), yDe(t.nivel)];

/* What a large tree shows: its nodes drawn ({ n, ordem, nivel, pai }, the
 * column in ordem) and its triangles ({ n, inicio, nivel, pai }, n the
 * subtree's root, from column inicio), walked in key order. A node is
 * drawn within NIVEIS_ABERTOS levels of the root or of an opened node, or
 * when it must be (mostrar: the step's nodes and the path to them). */
export function planoResumido(forma, abertos, mostrar) {
  const nos = [];
  const triangulos = [];
  let coluna = 0;
  let fundo = 0; // the deepest level drawn
  const visita = (n, nivel, niveis, pai) => {
    if (n === null) return;
    fundo = Math.max(fundo, nivel);
    const aberto = abertos.has(n.id);
    if (niveis <= 0 && !aberto && !mostrar.has(n.id) && n.tamanho > POUCOS) {
      triangulos.push({ n, inicio: coluna, nivel, pai });
      coluna += TRIANGULO;
      return;
    }
    const abaixo = aberto ? NIVEIS_ABERTOS - 1 : n.tamanho <= POUCOS ? Infinity : Math.max(niveis, 1) - 1;
    visita(n.esq, nivel + 1, abaixo, n.id);
    nos.push({ n, ordem: coluna, nivel, pai });
    coluna++;
    visita(n.dir, nivel + 1, abaixo, n.id);
  };
  visita(forma, 0, NIVEIS_ABERTOS, null);
  return {
    nos,
    triangulos,
    medidas: {
      largura: 2 * (MARGEM + RAIO) + Math.max(coluna - 1, 0) * COLUNA,
      altura: 2 * MARGEM + RAIO + fundo * NIVEL + BAIXO_DO_ROTULO,
    },
  };
}

/* The path from the root of forma to the node with id: its nodes, root
 * first, or null. Keys are unique but for the husk of a two-children
 * removal, which shares its key with the node it moved up into and lies in
 * that node's right subtree. */
export function caminhoAte(forma, id) {
  const chave = Number(id.replace(/^fantasma /, ''));
  const caminho = [];
  for (let n = forma; n !== null;) {
    caminho.push(n);
    if (n.id === id) return caminho;
    n = chave < n.chave || (chave === n.chave && n.fantasma) ? n.esq : n.dir;
  }
  return null;
}
