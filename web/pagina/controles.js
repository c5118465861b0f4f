/*
 * controles.js: wires the page's controls to what owns each piece of state:
 * the operations to the session (sessao.js), the playback buttons, the
 * timeline and the keyboard to the timeline (reproducao.js), the address to
 * the link's codec (link.js), the language to the texts (textos.js), the
 * picture's buttons to the drawing (desenho.js); the modes (modos.js: the
 * free session, practice, tasks to do oneself, the class view, the
 * worksheet) own their own state and controls, and it opens one at a time,
 * the one a link names, asking each through the same interface. It keeps
 * only which panels the learner opened, and shows every step the timeline
 * asks it to: every picture and text shown is computed from the session
 * and the module's answers, and every text from outside (typed keys, the
 * link) reaches the page through textContent only, never as markup.
 *
 * Every change of the session goes through the timeline's muda: it stops the
 * playback and any work still running, then acts, then shows the new state,
 * so no control can act on steps that belong to a session that is gone.
 */

import { Textos } from './textos.js';
import { Repeticao } from './repeticao.js';
import { ModuloAVL } from './modulo.js';
import { Desenho } from './desenho.js';
import { itensDaLegenda, poeLegenda } from './desenho/destaques.js';
import { arvoreEmPalavras, descricao, desenhoDeitado } from './desenho/texto.js';
import { Sessao } from './sessao.js';
import { Fonte } from './fonte.js';
import { MODOS } from './modos.js';
import { Livre } from './livre.js';
import { escreveLink, idiomaDoLink, leLink } from './link.js';
import { MAXIMO_ACOES } from './operacoes.js';
import { Reproducao } from './reproducao.js';

const $ = (id) => document.getElementById(id);
const { t } = Textos;
const TOCA_ATE = 50; // longer operations jump to their end; play them from the timeline
const TRANSCRICAO_ATE = 300; // the transcript shows this many actions at most; the copy has all
const DESENHO_TEXTO_ATE = 200; // larger trees get their sideways drawing when it is opened

let sessao = null;
let reproducao = null; // the timeline: the step on screen, playing, work running
let vista = null; // reproducao's step on screen, read here to show it
let arvore = null; // the drawing
let atrasado = 0;
let transcritoAte = ''; // what the transcript shows now
/* The panels the learner opened or closed: the source beside the picture,
 * the phone's menu of other operations, the text alternative. The page
 * shows what this says; nothing is read back from it. */
const abertos = { fonte: false, menu: false, alternativa: false };
const OPERACOES = ['insere', 'remove', 'consulta', 'demonstracao', 'limpa', 'aleatorio'];

/* Starts the page on the module that criaModulo (its loader) makes. */
async function inicia(criaModulo) {
  await ModuloAVL.carrega(criaModulo);
  Textos.define(idiomaInicial());
  $('idioma').value = Textos.atual();
  poeLegenda(document.querySelector('#cores .legenda-cores'));
  Textos.poeNaPagina();
  sessao = new Sessao();
  reproducao = new Reproducao(sessao, { mostra: mostraQuadro, tocou, trabalha, progresso: mostraProgresso });
  vista = reproducao.vista;
  $('velocidade').value = String(reproducao.velocidade);
  arvore = new Desenho.Arvore($('arvore'), $('dica-no'));
  Fonte.monta($('fonte-codigo'));
  for (const modo of MODOS) modo.inicia(painel);
  ligaOperacoes();
  ligaReproducao();
  ligaQuadro();
  ligaTextos();
  ligaTeclado();
  ligaFocoVisivel();
  window.addEventListener('hashchange', () => {
    if (fragmento() !== enderecoDaSessao()) abreLink();
  });
  await abreLink();
  document.body.dataset.pronta = 'sim';
}

/* ---- Changes ------------------------------------------------------------- */

/* Every change of the session goes through the timeline's muda. */
const muda = (acao) => reproducao.muda(acao);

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

function mostraErro(campo, mensagem, ...entradas) {
  $(campo).textContent = mensagem;
  for (const id of entradas) $(id).setAttribute('aria-invalid', mensagem ? 'true' : 'false');
}

/* Adds operations and shows them: played step by step when short, at
 * their end when long. Resolves to the refusal, as a text, if any. */
async function aplica(ops) {
  const primeira = sessao.total;
  const resultado = await muda((controle) => sessao.aplica(ops, controle));
  if (resultado === 'parado') {
    estado(t('trabalho.parado'));
    mostraFim();
    return null;
  }
  if (resultado) return Textos.valor(resultado);
  depoisDeMudar(primeira);
  return null;
}

const esqueceVista = () => reproducao.esquece();

/* After the session changed: save the link, then show from action
 * primeira on (playing) or the end. */
function depoisDeMudar(primeira) {
  for (const modo of MODOS) modo.depoisDeMudar(primeira);
  esqueceVista();
  guardaLink();
  const novas = sessao.total - primeira;
  if (primeira < sessao.total && novas <= TOCA_ATE) {
    irPara(primeira, 0, 0);
    toca(true);
  } else {
    mostraFim();
  }
}

/* Reads the keys field; on a refusal, says why beside it. */
function chavesDigitadas() {
  const lidas = ModuloAVL.leChaves($('chaves').value);
  if (lidas.recusa) {
    mostraErro('erro-chaves', Textos.recusa(lidas.recusa), 'chaves');
    return null;
  }
  return lidas.chaves;
}

async function comChaves(tipo) {
  const chaves = chavesDigitadas();
  if (chaves === null) return;
  const recusa = await aplica([{ tipo, chaves }]);
  mostraErro('erro-chaves', recusa || '', 'chaves');
}

async function aleatorio() {
  // A batch may fill the session, whose limit then says why no more.
  const quantidade = ModuloAVL.leQuantidade($('quantidade').value.trim(), MAXIMO_ACOES);
  let semente = $('semente').value.trim();
  if (semente === '') semente = String(crypto.getRandomValues(new Uint32Array(1))[0]);
  const lida = quantidade.recusa ? null : ModuloAVL.leSemente(semente);
  const recusa = quantidade.recusa || (lida && lida.recusa);
  if (recusa) {
    mostraErro('erro-aleatorio', Textos.recusa(recusa), 'quantidade', 'semente');
    return;
  }
  const erro = await aplica([{ tipo: 'aleatorio', quantidade: quantidade.quantidade, semente: lida.semente }]);
  mostraErro('erro-aleatorio', erro || '', 'quantidade', 'semente');
}

function ligaOperacoes() {
  $('form-chaves').addEventListener('submit', (ev) => {
    ev.preventDefault();
    comChaves('insere');
  });
  $('remove').addEventListener('click', () => comChaves('remove'));
  $('consulta').addEventListener('click', () => comChaves('consulta'));
  $('form-aleatorio').addEventListener('submit', (ev) => {
    ev.preventDefault();
    aleatorio();
  });
  $('demonstracao').addEventListener('click', () => aplica([{ tipo: 'demonstracao' }]));
  $('limpa').addEventListener('click', () => aplica([{ tipo: 'limpa' }]));
  $('chaves').addEventListener('input', () => mostraErro('erro-chaves', '', 'chaves'));
  $('form-procura').addEventListener('submit', (ev) => {
    ev.preventDefault();
    procura();
  });
  $('para').addEventListener('click', () => reproducao.para());
  $('mais-operacoes').addEventListener('click', () => {
    abertos.menu = !abertos.menu;
    $('mais-operacoes').setAttribute('aria-expanded', String(abertos.menu));
    document.body.classList.toggle('menu-aberto', abertos.menu);
  });
}

/* Find key: the module's look-up on the state on screen, then the node
 * centred in the picture. */
function procura() {
  const lidas = ModuloAVL.leChaves($('procura').value);
  let resposta;
  if (lidas.recusa) {
    resposta = Textos.recusa(lidas.recusa);
  } else if (lidas.chaves.length !== 1) {
    resposta = t('procura.umaChave');
  } else {
    const chave = lidas.chaves[0];
    if (!perguntaAoModulo((a) => a.consulta(chave))) resposta = t('procura.ausente', { chave });
    else if (!arvore.mostraNo(String(chave))) resposta = t('procura.foraDoPasso', { chave });
    else resposta = t('procura.achou', { chave });
  }
  $('procura').setAttribute(
    'aria-invalid',
    lidas.recusa || (lidas.chaves && lidas.chaves.length !== 1) ? 'true' : 'false',
  );
  $('resposta-procura').textContent = resposta;
}

/* ---- Playback ------------------------------------------------------------------ */

const quadroAtual = () => reproducao.quadroAtual();
const irPara = (acao, quadro, duracao) => reproducao.irPara(acao, quadro, duracao);
const mostraFim = () => reproducao.mostraFim();
const toca = (ligado) => reproducao.toca(ligado);

function mostraQuadro(duracao) {
  const q = quadroAtual();
  arvore.mostra(q, duracao);
  $('titulo-passo').textContent = Textos.valor(q.titulo);
  $('explicacao-passo').textContent = Textos.valor(q.explicacao);
  $('legenda').classList.toggle('aviso', Boolean(q.aviso));
  mostraPilha(q.pilha);
  poeLugarNaFonte(q);
  $('titulo-arvore').textContent = t('arvore.titulo', { passo: Textos.valor(q.titulo) });
  atualizaPosicao();
  for (const modo of MODOS) modo.aoMostrar(vista);
  clearTimeout(atrasado);
  if (reproducao.tocando) atrasado = setTimeout(atualizaTextos, 250);
  else atualizaTextos();
}

/* The module's calls in progress at this step: the public function with
 * its key, then each frame of its helper at the node it works on (or at
 * the empty slot the walk reached), and the rotations while they run. */
function mostraPilha(pilha) {
  const itens = pilha.map(({ funcao, chave }, i) => {
    const li = document.createElement('li');
    li.dataset.funcao = funcao;
    li.dataset.chave = chave === null ? '' : chave;
    const tipo = i === 0 ? 'pilha.publica' : chave === null ? 'pilha.vazio' : 'pilha.no';
    li.textContent = t(tipo, { funcao, chave });
    return li;
  });
  $('pilha').replaceChildren(...itens);
  $('pilha-area').hidden = itens.length === 0;
}

const acoesFeitas = () => reproducao.acoesFeitas();

function atualizaPosicao() {
  const ativo = document.activeElement;
  const total = sessao.total;
  const ocupado = reproducao.ocupada;
  const tempo = $('tempo');
  tempo.max = total;
  tempo.value = acoesFeitas();
  tempo.disabled = ocupado;
  $('posicao').textContent =
    vista.acao < 0 || vista.repeticao === null
      ? t('posicao.inicio', { total })
      : t('posicao.passo', {
          acao: vista.acao + 1,
          total,
          quadro: vista.quadro + 1,
          quadros: vista.repeticao.quadros.length,
        });
  const teto = reproducao.teto();
  const noFim = reproducao.noFim();
  $('anterior').disabled = ocupado || vista.acao < 0;
  $('inicio').disabled = ocupado || vista.acao < 0;
  $('seguinte').disabled = ocupado || noFim || total === 0;
  $('fim').disabled = ocupado || noFim || total === 0;
  $('toca').disabled = ocupado || (noFim && teto !== null);
  rotulaToca();
  // A set is its own session: its operations come from its seed.
  const emSerie = aberto().guardaSessao;
  for (const id of OPERACOES) $(id).disabled = emSerie;
  $('desfaz').disabled = emSerie || sessao.operacoes.length === 0;
  $('refaz').disabled = emSerie || sessao.desfeitas.length === 0;
  mantemFoco(ativo);
}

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
  (perto[0] || $('chaves')).focus();
}

/* Playing started or stopped; the texts waited while it played. */
function tocou(tocando) {
  rotulaToca();
  if (!tocando) atualizaTextos();
}

/* "▶ tocar" or "❚❚ pausar": the sign, then the word, which a phone hides. */
function rotulaToca() {
  const [sinal, ...palavras] = t(reproducao.tocando ? 'reproducao.pausar' : 'reproducao.tocar').split(' ');
  const texto = document.createElement('span');
  texto.className = 'texto-botao';
  texto.textContent = ` ${palavras.join(' ')}`;
  $('toca').replaceChildren(sinal, texto);
  $('toca').setAttribute('aria-label', t('reproducao.toca.dica'));
}

/* One step by hand stops the playing. */
function passoSeguinte() {
  toca(false);
  reproducao.seguinte();
}

function passoAnterior() {
  toca(false);
  reproducao.anterior();
}

function ligaReproducao() {
  $('inicio').addEventListener('click', () => reproducao.vaiAoEstado(0));
  $('anterior').addEventListener('click', passoAnterior);
  $('seguinte').addEventListener('click', passoSeguinte);
  $('fim').addEventListener('click', mostraFim);
  $('toca').addEventListener('click', () => reproducao.alternaToca());
  $('tempo').addEventListener('input', (ev) => reproducao.vaiAoEstado(Number(ev.target.value)));
  $('desfaz').addEventListener('click', async () => {
    if (aberto().guardaSessao) return;
    const desfeito = await muda(async () => sessao.desfaz());
    if (desfeito) depoisDeMudar(sessao.total);
  });
  $('refaz').addEventListener('click', async () => {
    if (aberto().guardaSessao || sessao.desfeitas.length === 0) return;
    const primeira = sessao.total;
    const resultado = await muda((controle) => sessao.refaz(controle));
    if (resultado === null) depoisDeMudar(primeira);
    else if (resultado === 'parado') mostraFim();
    else mostraErro('erro-chaves', Textos.valor(resultado), 'chaves');
  });
  $('velocidade').addEventListener('change', (ev) => reproducao.defineVelocidade(Number(ev.target.value)));
}

/* ---- The picture ------------------------------------------------------------------ */

function ligaQuadro() {
  $('mais').addEventListener('click', () => arvore.zoom(1.5));
  $('menos').addEventListener('click', () => arvore.zoom(1 / 1.5));
  $('ajusta').addEventListener('click', () => arvore.ajusta());
  $('exporta').addEventListener('click', exporta);
  $('copia-passo').addEventListener('click', () => copia(linkDoPasso(), t('estado.linkPasso')));
  $('mostra-fonte').addEventListener('click', () => mostraFonte(!abertos.fonte));
  $('alternativa').addEventListener('toggle', (ev) => {
    abertos.alternativa = ev.target.open;
    atualizaTextos();
  });
  // At phone width the source panel waits until it is asked for.
  mostraFonte(!matchMedia('(max-width: 700px)').matches);
}

function mostraFonte(mostrar) {
  abertos.fonte = mostrar;
  $('fonte').hidden = !mostrar;
  $('mostra-fonte').setAttribute('aria-expanded', String(mostrar));
  $('mostra-fonte').dataset.t = mostrar ? 'fonte.esconder' : 'fonte.mostrar';
  $('mostra-fonte').textContent = t($('mostra-fonte').dataset.t);
  document.body.classList.toggle('com-fonte', mostrar);
  if (vista.repeticao !== null) {
    poeLugarNaFonte(quadroAtual());
    arvore.ajustaSeFor();
  }
}

/* Lights the lines of step q in the source, and names them above it; while
 * the source is shown, the step's one announcement (the caption's region)
 * says them too. */
function poeLugarNaFonte(q) {
  const lugar = Fonte.acende(q.codigo);
  $('fonte-lugar').textContent = lugar;
  $('legenda-fonte').textContent = abertos.fonte ? lugar : '';
}

function exporta() {
  const q = quadroAtual();
  const nome =
    vista.acao < 0 ? t('exporta.inicio') : t('exporta.nome', { acao: vista.acao + 1, quadro: vista.quadro + 1 });
  const itens = itensDaLegenda().map(({ classe, marca, texto }) =>
    marca === null ? [classe, t(texto)] : ['', `${marca} ${t(texto)}`],
  );
  const svg = arvore.exporta({
    titulo: Textos.valor(q.titulo),
    explicacao: Textos.valor(q.explicacao),
    itens,
    descricao: `${descricao(q)}\n${desenhoDeitado(q.forma, arvore.ocultos)}`,
    nome: t('arvore.titulo', { passo: Textos.valor(q.titulo) }),
  });
  baixa(svg, nome, 'image/svg+xml');
  estado(t('estado.exportado', { nome }));
}

/* Saves texto as the file nome, as the browser saves a download. */
function baixa(texto, nome, tipo) {
  const url = URL.createObjectURL(new Blob([texto], { type: tipo }));
  const a = document.createElement('a');
  a.download = nome;
  a.href = url;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/* ---- Texts ----------------------------------------------------------------------- */

/* The transcript up to the action on screen (that one marked), the step in
 * words (the picture's description), and the tree on screen as a nested
 * list of its nodes' names and drawn sideways as the module draws it. */
function atualizaTextos() {
  if (vista.repeticao === null) return;
  const q = quadroAtual();
  const { feitas, atual } = impressoAteOPasso();
  // The transcript changes only when the action or what it printed so far
  // does; then it is rebuilt, and scrolled at the next frame.
  const chave = `${sessao.total}|${feitas}|${atual}|${Textos.atual()}`;
  if (chave !== transcritoAte) {
    transcritoAte = chave;
    const pre = $('transcricao');
    const de = Math.max(0, feitas - TRANSCRICAO_ATE);
    const marca = document.createElement('mark');
    marca.textContent = atual;
    const corte = de > 0 ? t('transcricao.cortada', { acoes: de }) : '';
    pre.replaceChildren(document.createTextNode(corte + sessao.transcricao(feitas, de)), marca);
    requestAnimationFrame(() => {
      pre.scrollTop = pre.scrollHeight;
    });
  }
  $('descricao-passo').textContent = descricao(q);
  const pequena = (arvore.forma === null ? 0 : arvore.forma.tamanho) <= DESENHO_TEXTO_ATE;
  if (pequena || abertos.alternativa) {
    $('arvore-lista').replaceChildren(...itensDaLista(arvoreEmPalavras(q.forma, q.destaque, arvore.ocultos)));
    $('desenho-texto').textContent = desenhoDeitado(q.forma, arvore.ocultos);
  } else {
    $('arvore-lista').replaceChildren();
    $('desenho-texto').textContent = '';
  }
}

/* The <li> of each node of a nested list (arvoreEmPalavras), its children
 * in a list inside it. */
function itensDaLista(itens) {
  return itens.map(({ texto, filhos }) => {
    const li = document.createElement('li');
    li.textContent = texto;
    if (filhos.length > 0) {
      const ul = document.createElement('ul');
      ul.append(...itensDaLista(filhos));
      li.append(ul);
    }
    return li;
  });
}

/* What the module has printed up to the step on screen: the whole text
 * of the actions before it (feitas of them) and what the one on screen
 * has printed so far (atual). */
function impressoAteOPasso() {
  if (vista.repeticao === null || vista.acao < 0) return { feitas: 0, atual: '' };
  return { feitas: vista.acao, atual: impressoAte(sessao.texto(vista.acao), quadroAtual()) };
}

/* What the transcript shows of the action on screen: all of it at its
 * last step; before, only what the module has printed by that step, cut
 * after its last trace line or message so far. */
function impressoAte(texto, q) {
  if (vista.quadro === vista.repeticao.quadros.length - 1 || q.impresso === undefined) return texto;
  const linhas = texto.split('\n');
  const doModulo = Repeticao.ehLinhaDoModulo;
  let corte = linhas.findIndex(doModulo);
  if (corte < 0) corte = linhas.length - 1;
  for (let vistas = 0, i = 0; i < linhas.length && vistas < q.impresso; i++) {
    if (doModulo(linhas[i])) {
      vistas++;
      corte = i + 1;
    }
  }
  return linhas
    .slice(0, corte)
    .map((l) => `${l}\n`)
    .join('');
}

/* Asks the module about the state on screen. */
function perguntaAoModulo(pergunta) {
  const modulo = sessao.moduloApos(acoesFeitas());
  try {
    return pergunta(modulo);
  } finally {
    modulo.libera();
  }
}

/* Shows what the module printed for a look-up of the state on screen. */
function responde(pergunta) {
  $('resposta').textContent = perguntaAoModulo(pergunta);
}

function estado(texto) {
  $('estado').textContent = texto;
}

async function copia(texto, feito, onde = estado) {
  try {
    await navigator.clipboard.writeText(texto);
  } catch (e) {
    // Without the clipboard API (some browsers, pages opened from disk):
    // select the text in a scratch field and copy that.
    const campo = document.createElement('textarea');
    campo.value = texto;
    document.body.append(campo);
    campo.select();
    const ok = document.execCommand('copy');
    campo.remove();
    if (!ok) {
      onde(t('estado.naoCopiou'));
      return;
    }
  }
  onde(feito);
}

function ligaTextos() {
  for (const qual of ['pre', 'em', 'pos']) $(qual).addEventListener('click', () => responde((a) => a.percurso(qual)));
  $('info').addEventListener('click', () => responde((a) => a.info()));
  $('copia-transcricao').addEventListener('click', () => {
    const { feitas, atual } = impressoAteOPasso();
    copia(sessao.transcricao(feitas) + atual, t('estado.transcricao'));
  });
  $('copia-link').addEventListener('click', () => copia(location.href, t('estado.link')));
  $('idioma').addEventListener('change', (ev) => trocaIdioma(ev.target.value));
}

/* ---- Language ---------------------------------------------------------------------- */

const CHAVE_DO_IDIOMA = 'arvore-avl-idioma';

/* The link's language, else the one kept in the browser, else Portuguese. */
function idiomaInicial() {
  const doLink = idiomaDoLink(fragmento());
  if (doLink !== null) return doLink;
  try {
    const guardado = localStorage.getItem(CHAVE_DO_IDIOMA);
    if (Textos.IDIOMAS.includes(guardado)) return guardado;
  } catch (e) {
    // no storage for this page: keep the default
  }
  return Textos.PADRAO;
}

function trocaIdioma(idioma) {
  Textos.define(idioma);
  try {
    localStorage.setItem(CHAVE_DO_IDIOMA, idioma);
  } catch (e) {
    // the choice then lasts as long as the link
  }
  Textos.poeNaPagina();
  mostraFonte(abertos.fonte);
  guardaLink();
  arvore.redesenha();
  if (vista.repeticao !== null) mostraQuadro(0);
  for (const modo of MODOS) modo.aoTrocarIdioma();
}

/* ---- The link ------------------------------------------------------------------ */

function fragmento() {
  return location.hash.replace(/^#/, '');
}

/* What the link keeps of the page as it is: the open mode's items (the
 * free session's, its operations, when none other is open) and the
 * language. */
const doLink = () => ({
  ...MODOS.map((modo) => modo.link()).find((itens) => itens !== null),
  idioma: Textos.atual(),
});

/* The fragment for the session as it is. */
const enderecoDaSessao = () => escreveLink(doLink());

/* This page's address with the fragment link (none when empty). */
const enderecoCom = (link) => location.href.replace(/#.*$/, '') + (link ? `#${link}` : '');

function guardaLink() {
  history.replaceState(null, '', enderecoCom(enderecoDaSessao()));
}

/* Keeps the address as it is in the history: what comes next is saved
 * in an entry of its own, and Back returns here. */
function novaEntrada() {
  history.pushState(null, '', location.href);
}

/* Brings the picture into view and gives it the focus. */
function mostraArvore() {
  $('quadro').scrollIntoView({ block: 'start' });
  $('arvore').focus({ preventScroll: true });
}

function linkDoPasso() {
  const passo = vista.acao < 0 ? null : { acao: vista.acao + 1, quadro: vista.quadro + 1 };
  return enderecoCom(escreveLink({ ...doLink(), passo }));
}

/* Says above the page why a link was refused (erro, a text), or, for
 * null, hides the notice. */
function avisoDoLink(erro) {
  $('erro-link').hidden = erro === null;
  $('erro-link').textContent = erro === null ? '' : t('link.recusado', { erro: Textos.valor(erro) });
}

/* Opens the mode the link names; a link that breaks a rule is refused
 * whole, said so above the page, and leaves an empty tree. */
async function abreLink() {
  const texto = fragmento();
  const lido = leLink(texto, ModuloAVL);
  avisoDoLink(lido.erro || null);
  if (!lido.erro && lido.idioma && lido.idioma !== Textos.atual()) {
    Textos.define(lido.idioma);
    $('idioma').value = lido.idioma;
    Textos.poeNaPagina();
  }
  await abreModo(lido, texto);
}

/* ---- Modes --------------------------------------------------------------------- */

/* The mode open now: the free session when no other is. */
const aberto = () => MODOS.find((modo) => modo.aberta()) || Livre;

/* Opens the first mode that serves the link read (lido; texto, the link
 * as typed), the others closed, and shows it on the body. */
async function abreModo(lido, texto = '') {
  const modo = MODOS.find((m) => m.serve(lido));
  for (const outro of MODOS) if (outro !== modo) outro.fecha();
  await modo.abre(lido, texto);
  document.body.dataset.modo = aberto().nome;
}

/* A view of its own (the class view, a worksheet), shown by mostra over an
 * empty session; the link then keeps it. */
async function abreSemSessao(mostra) {
  await substitui([]);
  await mostra();
  guardaLink();
  mostraFim();
}

/* Runs operacoes on a new session and forgets the steps on screen;
 * resolves as the session's substitui does. */
async function substitui(operacoes) {
  const resultado = await muda((controle) => sessao.substitui(operacoes, controle));
  esqueceVista();
  return resultado;
}

/* ---- Keyboard -------------------------------------------------------------------- */

/* On a phone the playback bar, and a question's sheet above it, stay fixed
 * over the bottom of the page: what takes the focus under them is scrolled
 * clear (the style's scroll padding asks the same, which not every browser
 * heeds when Tab moves the focus). */
function ligaFocoVisivel() {
  const barras = [$('reproducao'), $('pergunta-area')];
  // The bar's height, as it lays out, for the style: the sheet stands on
  // it, and the scroll padding keeps clear of both.
  new ResizeObserver(([{ target }]) => {
    document.documentElement.style.setProperty('--barra', `${target.offsetHeight}px`);
  }).observe($('reproducao'));
  document.addEventListener('focusin', (ev) => {
    const fixas = barras.filter((b) => getComputedStyle(b).position === 'fixed');
    const sobre = fixas.filter((b) => !b.contains(ev.target));
    if (sobre.length === 0) return;
    const topo = Math.min(...sobre.map((b) => b.getBoundingClientRect().top));
    const r = ev.target.getBoundingClientRect();
    if (r.bottom <= topo) return;
    // A control of the sheet scrolls within it; any other, the page. An
    // element too tall for the room left keeps its top in view.
    const folha = fixas.find((b) => b !== ev.target && b.contains(ev.target));
    const alto = folha ? folha.getBoundingClientRect().top : 0;
    const falta = Math.min(r.bottom - topo + 8, r.top - alto - 8);
    if (falta <= 0) return;
    if (folha) folha.scrollTop += falta;
    else window.scrollBy(0, falta);
  });
}

function ligaTeclado() {
  $('arvore').addEventListener('keydown', (ev) => {
    if (ev.target !== $('arvore')) return;
    const passo = { ArrowLeft: [-0.1, 0], ArrowRight: [0.1, 0], ArrowUp: [0, -0.1], ArrowDown: [0, 0.1] }[ev.key];
    if (passo) {
      arvore.desloca(...passo);
      ev.preventDefault();
      ev.stopPropagation();
    }
  });
  document.addEventListener('keydown', (ev) => {
    if (ev.ctrlKey || ev.metaKey || ev.altKey) return;
    const alvo = ev.target;
    if (alvo.closest && alvo.closest('input, select, textarea')) return;
    if (reproducao.ocupada) return;
    const botao = alvo.closest && alvo.closest('button, summary');
    const acoes = {
      ArrowRight: passoSeguinte,
      ArrowLeft: passoAnterior,
      Home: () => reproducao.vaiAoEstado(0),
      End: mostraFim,
      '+': () => arvore.zoom(1.5),
      '=': () => arvore.zoom(1.5),
      '-': () => arvore.zoom(1 / 1.5),
      0: () => arvore.ajusta(),
    };
    if (!botao) acoes[' '] = () => reproducao.alternaToca(); // on a button, space presses it
    const acao = acoes[ev.key];
    if (acao) {
      ev.preventDefault();
      acao();
    }
  });
}

/* What the modes may use of the page: the session and the timeline, which
 * they move and hold, the picture, and a few of the page's services. */
const painel = {
  get sessao() {
    return sessao;
  },
  get reproducao() {
    return reproducao;
  },
  get arvore() {
    return arvore;
  },
  abre: abreModo,
  abreSemSessao,
  substitui,
  baixa,
  estado,
  // The learner's own actions are asked about, or made tasks, not both.
  soUmModo: (modo) => {
    for (const outro of MODOS) if (outro !== modo) outro.desligaMinhas();
  },
  guardaLink,
  novaEntrada,
  aponta: (chaves) => arvore.aponta(chaves.map(String)),
  mostraArvore,
  copia,
  mostraErroDoLink: avisoDoLink,
};

export const Controles = { inicia };
