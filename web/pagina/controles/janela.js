/*
 * controles/janela.js: a long transcript seen through its box. Only the
 * lines in view, and a margin around them, are in the page; a blank block
 * of the right height stands for the lines above them and another for those
 * below, so the box scrolls over the whole text as if all of it were there,
 * and a transcript of 100,000 actions costs the page a few hundred lines.
 * Lines never wrap in the box, so each is one line's height. The text is
 * read from the session (what an action printed, and where its lines start),
 * never back from the page.
 */

const MARGEM = 300; // lines drawn above and below those in view
const SEM_MEDIDA = 40; // lines taken to be in view while the box is not laid out

/* The number of lines of texto, every line ending with its line break. */
const linhasDe = (texto) => texto.split('\n').length - 1;

/* A blank block as tall as linhas lines. */
function espaco(linhas, altura) {
  const bloco = document.createElement('span');
  bloco.className = 'espaco';
  bloco.style.height = `${linhas * altura}px`;
  return bloco;
}

export class Janela {
  constructor(caixa) {
    this.caixa = caixa;
    this.fonte = null;
    this.desenhadas = [0, 0]; // the first line drawn, and the one after the last
    caixa.addEventListener('scroll', () => this.aoRolar());
  }

  /* Shows the text of fonte, scrolled to its end: { acoes, linhaDe(i),
   * texto(de, ate), atual }, actions 0 to acoes - 1 (linhaDe(i): the line
   * action i starts on, up to i = acoes; texto: the text of actions de to
   * ate - 1) and then atual, what the action on screen printed so far,
   * marked. */
  mostra(fonte) {
    this.fonte = fonte;
    this.desenha(Math.max(0, this.total() - this.visiveis()));
    requestAnimationFrame(() => {
      this.caixa.scrollTop = this.caixa.scrollHeight;
    });
  }

  total() {
    return this.fonte.linhaDe(this.fonte.acoes) + linhasDe(this.fonte.atual);
  }

  altura() {
    return parseFloat(getComputedStyle(this.caixa).lineHeight) || 16;
  }

  visiveis() {
    const altura = this.caixa.clientHeight;
    return altura > 0 ? Math.ceil(altura / this.altura()) : SEM_MEDIDA;
  }

  /* The action whose text holds line l (acoes for the marked one's). */
  acaoDaLinha(l) {
    const { acoes, linhaDe } = this.fonte;
    let [baixo, alto] = [0, acoes];
    while (baixo < alto) {
      const meio = (baixo + alto + 1) >> 1;
      if (linhaDe(meio) <= l) baixo = meio;
      else alto = meio - 1;
    }
    return baixo;
  }

  /* Draws the whole actions around line primeira, in view from there. */
  desenha(primeira) {
    const { acoes, linhaDe, texto, atual } = this.fonte;
    const altura = this.altura();
    const total = this.total();
    const de = this.acaoDaLinha(Math.max(0, primeira - MARGEM));
    const ate = Math.min(acoes, this.acaoDaLinha(primeira + this.visiveis() + MARGEM) + 1);
    const fim = ate === acoes ? total : linhaDe(ate);
    const partes = [document.createTextNode(texto(de, ate))];
    if (ate === acoes) {
      const marca = document.createElement('mark');
      marca.textContent = atual;
      partes.push(marca);
    }
    if (linhaDe(de) > 0) partes.unshift(espaco(linhaDe(de), altura));
    if (fim < total) partes.push(espaco(total - fim, altura));
    this.caixa.replaceChildren(...partes);
    this.desenhadas = [linhaDe(de), fim];
  }

  /* Scrolled near an edge of what is drawn: draws around the view. */
  aoRolar() {
    if (this.fonte === null) return;
    const primeira = Math.floor(this.caixa.scrollTop / this.altura());
    const [de, fim] = this.desenhadas;
    const perto = MARGEM / 3;
    if ((de > 0 && primeira - de < perto) || (fim < this.total() && fim - (primeira + this.visiveis()) < perto)) {
      this.desenha(primeira);
    }
  }
}
