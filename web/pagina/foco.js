/*
 * foco.js: every focus move the page makes. The control is focused without
 * the browser's own scroll (which may centre it, or leave it below a box
 * that scrolls), then brought into view, as little as it takes, in each
 * box that scrolls around it and in the window; one taller than the box
 * it scrolls in shows its start, where it is read from.
 */

/* The height of the nearest box that scrolls around e, or the window's. */
function alturaDaCaixa(e) {
  for (let c = e.parentElement; c !== null; c = c.parentElement) {
    if (/(auto|scroll)/.test(getComputedStyle(c).overflowY) && c.scrollHeight > c.clientHeight) return c.clientHeight;
  }
  return innerHeight;
}

/* Scrolls the window, as little as it takes, until e is in view, clear of
 * the room the page keeps for its fixed bars (its scroll padding). */
function rolaJanelaAte(e) {
  const r = e.getBoundingClientRect();
  const estilo = getComputedStyle(document.documentElement);
  const topo = parseFloat(estilo.scrollPaddingTop) || 0;
  const baixo = innerHeight - (parseFloat(estilo.scrollPaddingBottom) || 0);
  if (r.bottom > baixo) scrollBy(0, Math.min(r.bottom - baixo, r.top - topo));
  else if (r.top < topo) scrollBy(0, r.top - topo);
}

/* Gives e the focus and brings it into view; nothing for null. */
export function foca(e) {
  if (e === null || e === undefined) return;
  e.focus({ preventScroll: true });
  mantemEmVista(e);
}

/* Brings e into view (the focused control, moved by a change of the page
 * around it). */
export function mantemEmVista(e) {
  const alta = e.getBoundingClientRect().height > alturaDaCaixa(e);
  e.scrollIntoView({ block: alta ? 'start' : 'nearest', inline: 'nearest' });
  // Firefox scrolls nothing for a part of a picture (a node, a target).
  if (e.ownerSVGElement) rolaJanelaAte(e);
}
