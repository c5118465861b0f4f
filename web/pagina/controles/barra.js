/*
 * controles/barra.js: the playback bar: to the start, a step back, play,
 * a step on, to the end, the speed, the timeline's slider and where it
 * stands, undo and redo; and the progress of a long change, with its stop.
 * Each button is enabled by what the timeline can do now and what the
 * open mode allows (undo and redo are the learner's own operations).
 */

import { Textos } from '../textos.js';
import { foca } from '../foco.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
const OPERACOES = ['insere', 'remove', 'consulta', 'demonstracao', 'limpa', 'aleatorio'];

/* A button that just became disabled would drop the focus to the page:
 * hand it to the nearest control of its group that can still act. */
function mantemFoco(ativo) {
  if (!ativo || !ativo.disabled) return;
  const grupo = [...ativo.closest('.botoes, form, section').querySelectorAll('button, input, select')];
  const perto = grupo
    .filter((e) => !e.disabled && e.offsetParent !== null)
    .sort(
      (a, b) => Math.abs(grupo.indexOf(a) - grupo.indexOf(ativo)) - Math.abs(grupo.indexOf(b) - grupo.indexOf(ativo)),
    );
  foca(perto[0] || $('chaves'));
}

export function ligaBarra(painel) {
  const { sessao, reproducao } = painel;
  const { vista } = reproducao;
  const proprias = () => painel.aberto().permite.operacoes;

  /* "▶ tocar" or "❚❚ pausar": the sign, then the word, which a phone hides;
   * named by what a press does now, the word inside the name; the body's
   * data-tocando says so too, while it plays. */
  function rotulaToca() {
    if (reproducao.tocando) document.body.dataset.tocando = 'sim';
    else delete document.body.dataset.tocando;
    const faz = reproducao.tocando ? 'reproducao.pausar' : 'reproducao.tocar';
    const [sinal, ...palavras] = t(faz).split(' ');
    const texto = document.createElement('span');
    texto.className = 'texto-botao';
    texto.textContent = ` ${palavras.join(' ')}`;
    $('toca').replaceChildren(sinal, texto);
    $('toca').setAttribute('aria-label', t(`${faz}.dica`));
  }

  /* Where the timeline stands, and what each control can do from there. */
  function atualizaPosicao() {
    const ativo = document.activeElement;
    const total = sessao.total;
    const ocupado = reproducao.ocupada;
    const tempo = $('tempo');
    tempo.max = total;
    tempo.value = reproducao.acoesFeitas();
    tempo.disabled = ocupado;
    const teto = reproducao.teto();
    // While a question or a move waits on this action, its number of steps
    // is not said: how many are left would tell how far the climb goes.
    const espera = teto !== null && teto.acao === vista.acao;
    const posicao =
      vista.acao < 0 || vista.repeticao === null
        ? t('posicao.inicio', { total })
        : t(espera ? 'posicao.passoAte' : 'posicao.passo', {
            acao: vista.acao + 1,
            total,
            quadro: vista.quadro + 1,
            quadros: vista.repeticao.quadros.length,
          });
    $('posicao').textContent = posicao;
    $('contador').textContent = posicao;
    // The slider says where the timeline is, not a bare count of actions.
    tempo.setAttribute('aria-valuetext', posicao);
    const noFim = reproducao.noFim();
    $('anterior').disabled = ocupado || vista.acao < 0;
    $('inicio').disabled = ocupado || vista.acao < 0;
    $('seguinte').disabled = ocupado || noFim || total === 0;
    $('fim').disabled = ocupado || noFim || total === 0;
    $('toca').disabled = ocupado || (noFim && teto !== null);
    rotulaToca();
    // A set is its own session: its operations come from its seed.
    const fechadas = !proprias();
    for (const id of OPERACOES) $(id).disabled = fechadas;
    $('desfaz').disabled = fechadas || sessao.operacoes.length === 0;
    $('refaz').disabled = fechadas || sessao.desfeitas.length === 0;
    mantemFoco(ativo);
  }

  /* Playing started or stopped; the texts waited while it played, and the
   * caption was quiet. */
  function tocou(tocando) {
    rotulaToca();
    if (tocando) return;
    painel.atualizaTextos();
    painel.parouDeTocar();
  }

  /* A change of the session started (controle) or ended (null). */
  function trabalha(controle) {
    if (controle !== null) {
      document.body.dataset.trabalhando = 'sim';
      atualizaPosicao();
    } else {
      delete document.body.dataset.trabalhando;
      $('trabalho').hidden = true;
    }
  }

  function mostraProgresso(feitas, total) {
    $('trabalho').hidden = false;
    $('progresso').max = total;
    $('progresso').value = feitas;
    $('progresso-texto').textContent = t('trabalho.progresso', { feitas, total });
  }

  /* One step by hand stops the playing. */
  function passoSeguinte() {
    reproducao.toca(false);
    reproducao.seguinte();
  }

  function passoAnterior() {
    reproducao.toca(false);
    reproducao.anterior();
  }

  async function desfaz() {
    if (!proprias()) return;
    const desfeito = await painel.muda(async () => sessao.desfaz());
    if (desfeito) painel.depoisDeMudar(sessao.total);
  }

  async function refaz() {
    if (!proprias() || sessao.desfeitas.length === 0) return;
    const primeira = sessao.total;
    const resultado = await painel.muda((controle) => sessao.refaz(controle));
    if (resultado === null) painel.depoisDeMudar(primeira);
    else if (resultado === 'parado') reproducao.mostraFim();
    else painel.mostraErro('erro-chaves', Textos.valor(resultado), 'chaves');
  }

  $('velocidade').value = String(reproducao.velocidade);
  $('inicio').addEventListener('click', () => reproducao.vaiAoEstado(0));
  $('anterior').addEventListener('click', passoAnterior);
  $('seguinte').addEventListener('click', passoSeguinte);
  $('fim').addEventListener('click', () => reproducao.mostraFim());
  $('toca').addEventListener('click', () => reproducao.alternaToca());
  $('tempo').addEventListener('input', (ev) => reproducao.vaiAoEstado(Number(ev.target.value)));
  $('desfaz').addEventListener('click', desfaz);
  $('refaz').addEventListener('click', refaz);
  $('velocidade').addEventListener('change', (ev) => reproducao.defineVelocidade(Number(ev.target.value)));
  $('para').addEventListener('click', () => reproducao.para());
  return { atualizaPosicao, tocou, trabalha, mostraProgresso, passoSeguinte, passoAnterior };
}
