/*
 * desenho/svg.js: SVG elements, made in SVG's namespace.
 */

export const SVG = 'http://www.w3.org/2000/svg';

export function elemento(nome, atributos = {}) {
  const e = document.createElementNS(SVG, nome);
  for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
  return e;
}
