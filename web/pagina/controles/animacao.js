/*
 * controles/animacao.js: a run of the free session exported as an
 * animation, for slides: the action on screen, the steps from a mark to
 * the step on screen, or the whole session; as a GIF (#exporta-gif) or a
 * video (#exporta-video: MP4 or WebM, as the browser encodes); at the size,
 * hold and frame rate chosen (animacao/roteiro.js times it). Each frame is
 * the page's picture of the step with its caption (animacao/pintor.js).
 *
 * The steps are taken from the session when the export starts, so that
 * what the learner does meanwhile changes nothing of it. It shows its
 * progress and can be stopped: a stopped or failed export leaves nothing
 * behind, no file and no drawing. The mark and the choices are this
 * piece's own.
 */

import { Textos } from '../textos.js';
import { Pintor } from '../animacao/pintor.js';
import { paletaDe, criaGif } from '../animacao/gif.js';
import { formatoDoVideo, criaVideo } from '../animacao/video.js';
import { imagensDoPasso, nomeDoArquivo } from '../animacao/roteiro.js';
import { antes } from '../reproducao.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;

export const MAXIMO_PASSOS = 2000; // a longer run is exported by parts
const AMOSTRAS = 12; // the pictures the GIF's palette is made from

class Parada extends Error {}

export function ligaAnimacao(painel) {
  const { sessao, reproducao, estado } = painel;
  const { vista } = reproducao;
  let marca = null; // { acao, quadro }, the range's other end
  let trabalho = null; // the export under way: { parado }

  const opcoes = () => ({ segura: Number($('animacao-segura').value), fps: Number($('animacao-fps').value) });
  const tamanho = () => $('animacao-tamanho').value.split('x').map(Number);

  /* The ends of the run chosen, { de, ate } ({ acao, quadro }, quadro -1
   * for the action's last), in order. */
  function extremos() {
    const aqui = { acao: vista.acao, quadro: vista.quadro };
    switch ($('animacao-alcance').value) {
      case 'sessao':
        return { de: { acao: 0, quadro: 0 }, ate: { acao: sessao.total - 1, quadro: -1 } };
      case 'faixa': {
        const outro = marca === null || marca.acao >= sessao.total ? { acao: 0, quadro: 0 } : marca;
        return antes(aqui, outro) ? { de: aqui, ate: outro } : { de: outro, ate: aqui };
      }
      default:
        return { de: { acao: vista.acao, quadro: 0 }, ate: { acao: vista.acao, quadro: -1 } };
    }
  }

  /* The steps of the run chosen, [{ quadro, acao, texto }], or null when
   * there are more than MAXIMO_PASSOS. The start before any action is a
   * step of its own. */
  function passos() {
    const { de, ate } = extremos();
    const notas = new Map(estado.le().paradas.map((p) => [`${p.acao},${p.quadro}`, p.nota]));
    const lista = [];
    const poe = (quadro, acao, q) =>
      lista.push({
        quadro,
        acao,
        texto: {
          titulo: Textos.valor(quadro.titulo),
          explicacao: Textos.valor(quadro.explicacao),
          nota: notas.get(`${acao},${q}`) || '',
        },
      });
    if (de.acao < 0) {
      poe(reproducao.quadroAtual(), -1, 0);
      return lista;
    }
    let formaAntes;
    for (let a = de.acao; a <= ate.acao; a++) {
      const { quadros } = sessao.repeticao(a, formaAntes);
      formaAntes = quadros[quadros.length - 1].forma;
      const ultimo = a === ate.acao && ate.quadro >= 0 ? ate.quadro : quadros.length - 1;
      for (let q = a === de.acao ? de.quadro : 0; q <= ultimo; q++) {
        poe(quadros[q], a, q);
        if (lista.length > MAXIMO_PASSOS) return null;
      }
    }
    if (lista.length === 0) poe(reproducao.quadroAtual(), -1, 0);
    return lista;
  }

  /* The run's file name, after the actions it shows. */
  function nome(lista, extensao) {
    const acoes = [...new Set(lista.map((p) => p.acao))].filter((a) => a >= 0).map((a) => sessao.acao(a));
    return nomeDoArquivo(acoes, extensao, (k) => t(`arquivo.${k}`));
  }

  /* Draws every picture of lista on pintor, in order, and hands each to
   * para(quadros), the frames it is shown for. */
  async function desenha(pintor, lista, para) {
    const escolhas = opcoes();
    for (let k = 0; k < lista.length; k++) {
      const desliza = pintor.mostra(lista[k].quadro, k > 0);
      for (const { t: parte, quadros } of imagensDoPasso(desliza, escolhas)) {
        if (trabalho.parado) throw new Parada();
        await pintor.pinta(parte, lista[k].texto);
        await para(quadros);
      }
      mostraProgresso(k + 1, lista.length);
    }
  }

  /* The GIF of lista: its palette from a sample of its steps' pictures. */
  async function gif(pintor, lista) {
    const amostras = [];
    const cada = Math.max(1, Math.ceil(lista.length / AMOSTRAS));
    for (let k = 0; k < lista.length; k += cada) {
      pintor.mostra(lista[k].quadro, false);
      await pintor.pinta(1, lista[k].texto);
      amostras.push(pintor.pixels().slice());
    }
    const arquivo = criaGif(pintor.canvas.width, pintor.canvas.height, paletaDe(amostras));
    const ms = 1000 / opcoes().fps;
    await desenha(pintor, lista, (quadros) => arquivo.quadro(pintor.pixels(), quadros * ms));
    return { bytes: arquivo.fim(), tipo: 'image/gif', extensao: 'gif' };
  }

  async function video(pintor, lista, formato) {
    const arquivo = await criaVideo(pintor.canvas, opcoes().fps, formato);
    try {
      await desenha(pintor, lista, (quadros) => arquivo.quadro(quadros));
      return { bytes: await arquivo.fim(), tipo: formato.tipo, extensao: formato.extensao };
    } catch (e) {
      await arquivo.cancela();
      throw e;
    }
  }

  function mostraProgresso(feitos, total) {
    $('animacao-progresso').max = total;
    $('animacao-progresso').value = feitos;
    $('animacao-texto').textContent = t('animacao.progresso', { feitos, total });
  }

  /* Exports the run chosen with faz (gif or video). */
  async function exporta(faz, ...argumentos) {
    // A set's steps are not the learner's to walk ahead of its questions.
    if (trabalho !== null || reproducao.ocupada || !painel.aberto().permite.licao) return;
    const lista = passos();
    if (lista === null) {
      painel.diz(t('animacao.longa', { maximo: MAXIMO_PASSOS }));
      return;
    }
    const [largura, altura] = tamanho();
    trabalho = { parado: false };
    atualiza();
    mostraProgresso(0, lista.length);
    $('animacao-trabalho').hidden = false;
    const inicio = performance.now();
    const comNotas = estado.le().paradas.some((p) => p.nota !== '');
    const pintor = new Pintor($('arvore'), largura, altura, comNotas);
    try {
      const { bytes, tipo, extensao } = await faz(pintor, lista, ...argumentos);
      const arquivo = nome(lista, extensao);
      painel.baixa(bytes, arquivo, tipo);
      const segundos = ((performance.now() - inicio) / 1000).toFixed(1);
      painel.diz(t('animacao.feito', { nome: arquivo, segundos }));
    } catch (e) {
      painel.diz(e instanceof Parada ? t('animacao.parado') : t('animacao.falhou', { erro: String(e.message || e) }));
    } finally {
      pintor.libera();
      trabalho = null;
      $('animacao-trabalho').hidden = true;
      atualiza();
    }
  }

  /* What the piece shows: the mark, the video's format (undefined until
   * the browser is asked, null when it encodes none), its buttons. */
  let formato;
  async function atualizaFormato() {
    const [largura, altura] = tamanho();
    formato = await formatoDoVideo(largura, altura);
    atualiza();
  }

  function atualiza() {
    $('marca-texto').textContent =
      marca === null
        ? t('animacao.semMarca')
        : t('animacao.marcado', { acao: marca.acao + 1, quadro: marca.quadro + 1 });
    $('animacao-formato').textContent =
      formato === undefined
        ? ''
        : formato === null
          ? t('animacao.semVideo')
          : t('animacao.formato', { nome: formato.nome });
    $('exporta-gif').disabled = trabalho !== null;
    $('exporta-video').disabled = trabalho !== null || !formato;
  }

  $('marca-inicio').addEventListener('click', () => {
    marca = vista.acao < 0 ? { acao: 0, quadro: 0 } : { acao: vista.acao, quadro: vista.quadro };
    $('animacao-alcance').value = 'faixa';
    atualiza();
  });
  $('exporta-gif').addEventListener('click', () => exporta(gif));
  $('exporta-video').addEventListener('click', () => exporta(video, formato));
  $('animacao-para').addEventListener('click', () => {
    if (trabalho !== null) trabalho.parado = true;
  });
  $('animacao-tamanho').addEventListener('change', atualizaFormato);
  estado.observa((_, mudou) => {
    if (mudou.has('idioma')) atualiza();
  });
  // The browser is asked which video it encodes when the choices are
  // first opened: asking starts its encoders, work a page that never
  // exports need not do.
  $('animacao').addEventListener('toggle', function primeira() {
    $('animacao').removeEventListener('toggle', primeira);
    atualizaFormato();
  });
  atualiza();
  return {};
}
