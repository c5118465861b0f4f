/*
 * controles.js: the page's controls, playback and keyboard, and the link.
 *
 * The session (sessao.js) holds the state; this file only keeps which step is
 * on screen (vista) and whether it is playing. Every picture and text shown
 * is computed from the session and the module's answers; nothing here edits
 * the drawing, and every text from outside (typed keys, the link) reaches the
 * page through textContent only, never as markup.
 */
'use strict';

const Controles = (() => {
  const $ = (id) => document.getElementById(id);
  const PASSO_MS = 1100;        // one step at speed 1
  const TOCA_ATE = 50;          // longer operations jump to their end; play them from the timeline

  let sessao = null;
  let arvore = null;            // the drawing
  /* The step on screen: action vista.acao (-1: before the first) and its
   * step vista.quadro; quadros and formaAntes belong to that action. */
  const vista = { acao: -1, quadro: 0, quadros: [], formaAntes: null };
  let tocando = false;
  let relogio = 0;
  let atrasado = 0;

  async function inicia() {
    await ModuloAVL.carrega();
    sessao = new Sessao.Sessao();
    arvore = new Desenho.Arvore($('arvore'));
    ligaOperacoes();
    ligaReproducao();
    ligaTextos();
    ligaTeclado();
    window.addEventListener('hashchange', () => {
      if (fragmento() !== sessao.link()) abreLink();
    });
    abreLink();
    document.body.dataset.pronta = 'sim';
  }

  /* ---- Operations ------------------------------------------------------- */

  function mostraErro(campo, mensagem, ...entradas) {
    $(campo).textContent = mensagem;
    for (const id of entradas) $(id).setAttribute('aria-invalid', mensagem ? 'true' : 'false');
  }

  /* Adds an operation and shows it: played step by step when short, at its
   * end when long. Returns the refusal, if any. */
  function aplica(op) {
    const recusa = sessao.aplica(op);
    if (recusa) return recusa;
    const primeira = sessao.inicios[sessao.inicios.length - 1];
    depoisDeMudar(primeira);
    return null;
  }

  /* The steps on screen belong to the session as it was: forget them. */
  function esqueceVista() {
    toca(false);
    vista.acao = -1;
    vista.quadros = [];
    vista.formaAntes = null;
  }

  /* After the session changed: save the link, then show from action
   * primeira on (playing) or the end. */
  function depoisDeMudar(primeira) {
    esqueceVista();
    guardaLink();
    const novas = sessao.acoes.length - primeira;
    if (primeira < sessao.acoes.length && novas <= TOCA_ATE) {
      irPara(primeira, 0, 0);
      toca(true);
    } else {
      vaiAoFim();
    }
  }

  function comChaves(tipo) {
    const lidas = ModuloAVL.leChaves($('chaves').value);
    if (lidas.erro) {
      mostraErro('erro-chaves', lidas.erro, 'chaves');
      return;
    }
    const recusa = aplica({ tipo, chaves: lidas.chaves });
    mostraErro('erro-chaves', recusa || '', 'chaves');
  }

  function aleatorio() {
    let semente = $('semente').value.trim();
    if (semente === '') semente = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    const lidas = ModuloAVL.leAleatorio($('quantidade').value.trim(), semente);
    if (lidas.erro) {
      mostraErro('erro-aleatorio', lidas.erro, 'quantidade', 'semente');
      return;
    }
    const recusa = aplica({ tipo: 'aleatorio', quantidade: lidas.chaves.length, semente: Number(semente) });
    mostraErro('erro-aleatorio', recusa || '', 'quantidade', 'semente');
  }

  function ligaOperacoes() {
    $('form-chaves').addEventListener('submit', (ev) => { ev.preventDefault(); comChaves('insere'); });
    $('remove').addEventListener('click', () => comChaves('remove'));
    $('consulta').addEventListener('click', () => comChaves('consulta'));
    $('form-aleatorio').addEventListener('submit', (ev) => { ev.preventDefault(); aleatorio(); });
    $('demonstracao').addEventListener('click', () => aplica({ tipo: 'demonstracao' }));
    $('limpa').addEventListener('click', () => aplica({ tipo: 'limpa' }));
    $('chaves').addEventListener('input', () => mostraErro('erro-chaves', '', 'chaves'));
  }

  /* ---- Playback ---------------------------------------------------------- */

  function duracaoDoPasso() {
    return PASSO_MS / Number($('velocidade').value);
  }

  /* Shows step quadro of action acao (quadro -1: its last), gliding for
   * duracao milliseconds. */
  function irPara(acao, quadro, duracao) {
    if (acao !== vista.acao || vista.quadros.length === 0) {
      // Walking forward needs only the last shape; anything else replays
      // the session from its start (the module's answers are kept).
      vista.formaAntes = acao === vista.acao + 1 && vista.quadros.length > 0
        ? vista.quadros[vista.quadros.length - 1].forma
        : (acao < 0 ? null : sessao.formaAntes(acao));
      vista.acao = acao;
      vista.quadros = acao < 0 ? [quadroInicial()] : sessao.quadros(acao, vista.formaAntes);
    }
    vista.quadro = quadro < 0 ? vista.quadros.length - 1 : Math.min(quadro, vista.quadros.length - 1);
    const q = vista.quadros[vista.quadro];
    arvore.mostra(q, duracao);
    $('titulo-passo').textContent = q.titulo;
    $('explicacao-passo').textContent = q.explicacao;
    $('legenda').classList.toggle('aviso', acao >= 0 && Boolean(sessao.registros[acao].erro));
    atualizaPosicao();
    clearTimeout(atrasado);
    atrasado = setTimeout(atualizaTextos, tocando ? 250 : 0);
  }

  function quadroInicial() {
    return { forma: null, titulo: 'Árvore vazia',
             explicacao: 'Digite chaves e escolha uma operação, ou veja a demonstração.', destaque: {} };
  }

  /* The number of actions whose result is on screen. */
  function acoesFeitas() {
    if (vista.acao < 0) return 0;
    return vista.quadro === vista.quadros.length - 1 ? vista.acao + 1 : vista.acao;
  }

  function atualizaPosicao() {
    const total = sessao.acoes.length;
    const tempo = $('tempo');
    tempo.max = total;
    tempo.value = acoesFeitas();
    $('posicao').textContent = vista.acao < 0
      ? `início · ${total} ${total === 1 ? 'ação' : 'ações'}`
      : `ação ${vista.acao + 1} de ${total} · passo ${vista.quadro + 1} de ${vista.quadros.length}`;
    const fim = vista.acao === total - 1 && vista.quadro === vista.quadros.length - 1;
    $('anterior').disabled = vista.acao < 0;
    $('inicio').disabled = vista.acao < 0;
    $('seguinte').disabled = fim || total === 0;
    $('fim').disabled = fim || total === 0;
    $('desfaz').disabled = sessao.operacoes.length === 0;
    $('refaz').disabled = sessao.desfeitas.length === 0;
  }

  function seguinte(duracao = duracaoDoPasso() * 0.7) {
    if (vista.acao >= 0 && vista.quadro < vista.quadros.length - 1) {
      irPara(vista.acao, vista.quadro + 1, duracao);
      return true;
    }
    if (vista.acao + 1 < sessao.acoes.length) {
      irPara(vista.acao + 1, 0, duracao);
      return true;
    }
    return false;
  }

  function anterior() {
    const duracao = duracaoDoPasso() * 0.5;
    if (vista.acao >= 0 && vista.quadro > 0) irPara(vista.acao, vista.quadro - 1, duracao);
    else if (vista.acao > 0) irPara(vista.acao - 1, -1, duracao);
    else if (vista.acao === 0) irPara(-1, 0, duracao);
  }

  function vaiAoFim() {
    toca(false);
    irPara(sessao.acoes.length - 1, -1, 0);
  }

  /* Goes to the state after n actions (0: the empty start). */
  function vaiAoEstado(n) {
    toca(false);
    irPara(n - 1, -1, 0);
  }

  function toca(ligado) {
    const parou = tocando && !ligado;
    tocando = ligado;
    clearTimeout(relogio);
    $('toca').textContent = ligado ? '❚❚ pausar' : '▶ tocar';
    if (!ligado) {
      if (parou) atualizaTextos(); // they waited while it played
      return;
    }
    const tique = () => {
      if (!tocando) return;
      if (seguinte()) relogio = setTimeout(tique, duracaoDoPasso());
      else toca(false);
    };
    relogio = setTimeout(tique, duracaoDoPasso());
  }

  function ligaReproducao() {
    $('inicio').addEventListener('click', () => vaiAoEstado(0));
    $('anterior').addEventListener('click', () => { toca(false); anterior(); });
    $('seguinte').addEventListener('click', () => { toca(false); seguinte(); });
    $('fim').addEventListener('click', vaiAoFim);
    $('toca').addEventListener('click', alternaToca);
    $('tempo').addEventListener('input', () => vaiAoEstado(Number($('tempo').value)));
    $('desfaz').addEventListener('click', () => {
      if (sessao.desfaz()) depoisDeMudar(sessao.acoes.length);
    });
    $('refaz').addEventListener('click', () => {
      if (sessao.refaz()) depoisDeMudar(sessao.inicios[sessao.inicios.length - 1]);
    });
    $('mais').addEventListener('click', () => arvore.zoom(1.5));
    $('menos').addEventListener('click', () => arvore.zoom(1 / 1.5));
    $('ajusta').addEventListener('click', () => arvore.ajusta());
    $('exporta').addEventListener('click', exporta);
  }

  function alternaToca() {
    if (!tocando && !seguinte(duracaoDoPasso() * 0.7)) return;
    toca(!tocando);
  }

  /* ---- Texts ----------------------------------------------------------------- */

  /* The transcript up to the action on screen (that one marked), and the
   * module's sideways drawing of the state shown, as the picture's text. */
  function atualizaTextos() {
    const pre = $('transcricao');
    const feitas = Math.max(vista.acao, 0);
    const atual = vista.acao >= 0 ? sessao.registros[vista.acao].texto : '';
    const marca = document.createElement('mark');
    marca.textContent = atual;
    pre.replaceChildren(document.createTextNode(sessao.transcricao(feitas)), marca);
    pre.scrollTop = pre.scrollHeight;
    $('desenho-texto').textContent = perguntaAoModulo((a) => a.desenha());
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

  function responde(pergunta) {
    const texto = perguntaAoModulo(pergunta);
    $('resposta').textContent = texto === '' ? '(arvore vazia)\n' : texto;
  }

  function estado(texto) {
    $('estado').textContent = texto;
  }

  async function copia(texto, feito) {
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
        estado('Não foi possível copiar; selecione o texto e copie à mão.');
        return;
      }
    }
    estado(feito);
  }

  function exporta() {
    const url = URL.createObjectURL(new Blob([arvore.exporta()], { type: 'image/svg+xml' }));
    const a = document.createElement('a');
    a.download = 'arvore-avl.svg';
    a.href = url;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
    estado('Desenho exportado como arvore-avl.svg.');
  }

  function ligaTextos() {
    $('pre').addEventListener('click', () => responde((a) => a.preOrdem()));
    $('em').addEventListener('click', () => responde((a) => a.emOrdem()));
    $('pos').addEventListener('click', () => responde((a) => a.posOrdem()));
    $('info').addEventListener('click', () => responde((a) =>
      `vazia: ${a.estaVazia() ? 'sim' : 'nao'}, nos: ${a.totalNO()}, niveis: ${a.altura()}\n`));
    $('copia-transcricao').addEventListener('click', () => copia(sessao.transcricao(), 'Transcrição copiada.'));
    $('copia-link').addEventListener('click', () => copia(location.href, 'Link copiado.'));
  }

  /* ---- The link ------------------------------------------------------------------ */

  function fragmento() {
    return location.hash.replace(/^#/, '');
  }

  function guardaLink() {
    const link = sessao.link();
    const endereco = location.href.replace(/#.*$/, '') + (link ? `#${link}` : '');
    history.replaceState(null, '', endereco);
  }

  /* Rebuilds the session from the link; a bad link leaves an empty tree. */
  function abreLink() {
    const lido = Sessao.leLink(fragmento());
    sessao.substitui(lido.erro ? [] : lido.operacoes);
    mostraErro('erro-chaves', lido.erro ? `Link recusado: ${lido.erro}.` : '', 'chaves');
    esqueceVista();
    vaiAoFim();
  }

  /* ---- Keyboard -------------------------------------------------------------------- */

  function ligaTeclado() {
    $('arvore').addEventListener('keydown', (ev) => {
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
      const botao = alvo.closest && alvo.closest('button');
      const acoes = {
        ArrowRight: () => { toca(false); seguinte(); },
        ArrowLeft: () => { toca(false); anterior(); },
        Home: () => vaiAoEstado(0),
        End: vaiAoFim,
        '+': () => arvore.zoom(1.5),
        '=': () => arvore.zoom(1.5),
        '-': () => arvore.zoom(1 / 1.5),
        '0': () => arvore.ajusta(),
      };
      if (!botao) acoes[' '] = alternaToca; // on a button, space presses it
      const acao = acoes[ev.key];
      if (acao) {
        ev.preventDefault();
        acao();
      }
    });
  }

  return { inicia };
})();

Controles.inicia().catch((e) => {
  document.getElementById('titulo-passo').textContent = 'O módulo não pôde ser carregado';
  document.getElementById('explicacao-passo').textContent = String(e && e.message ? e.message : e);
  document.body.dataset.pronta = 'erro';
});
