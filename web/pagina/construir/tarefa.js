/*
 * construir/tarefa.js: the task being done on the page, one at a time, a
 * set's or one of the learner's own actions. The learner performs an
 * insertion or a removal by moves (construir/modelo.js): picking an empty
 * place or a node in the picture, or pressing a move's button in the
 * task's toolbar; each move is judged at once against the module's run of
 * that action. A right move is applied: the timeline goes to the step of
 * the module's run that shows it, with its caption and lit lines. A wrong
 * one is not; the panel says why, and the learner tries again, or asks for
 * the module's move (a miss). While it waits the timeline is held at the
 * step it shows, and the picture gives none of its moves away.
 *
 * The surface for tests: the task's element carries data-tarefa (its
 * number from 1, empty for an own action), data-acao (insere or remove),
 * data-chave, data-antes (the module's tree before the action, as k:h
 * pre-order words) and data-erros; once done, data-feita="sim". Empty
 * places are the picture's [data-vaga] elements; a node is picked by
 * clicking its circle; the moves' buttons carry data-lance (duplicado,
 * inexistente, equilibrada) or data-giro (LL, RR, LR, RL); #mostra-lance
 * makes the module's move; #proxima goes on.
 */

import { Textos } from '../textos.js';
import { anuncia, botao, poeNaArea } from '../area.js';
import { barraDeFerramentas } from '../ferramentas.js';
import { chavesSemFator, julga, lanceEmPalavras, oQueSePede, vagasDe } from './modelo.js';
import { foca } from '../foco.js';

const { t } = Textos;
const GIROS = ['LL', 'RR', 'LR', 'RL'];

/* What a move's outcome says, in the panel and once to a screen reader:
 * right, the module's move made for the learner (lance, in words), or
 * wrong and why (motivo). */
function ditoDoRetorno(retorno) {
  if (retorno.certo) return t('construir.certo');
  if (retorno.mostrado) return t('construir.mostrado.qual', { lance: Textos.valor(retorno.lance) });
  return t('construir.errado', { motivo: Textos.valor(retorno.motivo) });
}

/* The task's place on the page, over painel's timeline and picture. */
export function criaTarefa(painel) {
  const { reproducao, arvore } = painel;
  /* The task being done: { tarefa, k (its next move), erros, retorno, feita,
   * como }, como = { numero (null: an own action), total, ultima (the set's
   * last), aoTerminar(erros), aoSeguir() }; or null. */
  let ativa = null;
  let noBotao = null; // the move button the toolbar's Tab stop is on (its name)
  let desenhada = { botaoDe: () => null, botoes: [], proxima: null }; // the panel as last drawn

  /* The step the task shows: before its first move, or after its last move
   * made. */
  function passoMostrado() {
    const { tarefa: tf, k } = ativa;
    return k === 0 ? tf.inicio : tf.lances[k - 1].ate;
  }

  /* The move the task waits for, or null once done (or not checked). */
  const esperada = () => (ativa.feita || ativa.tarefa.erro ? null : ativa.tarefa.lances[ativa.k]);

  const aEspera = () => ativa !== null && esperada() !== null;

  /* The tree's empty places, as the picture's targets with their names,
   * while an insertion's first move (where the key goes) is asked. */
  function vagasPedidas() {
    if (esperada() === null || ativa.k !== 0 || ativa.tarefa.acaoTipo !== 'insere') return [];
    return vagasDe(ativa.tarefa.formaAntes).map((vaga) => {
      const [chave, lado] = vaga.split(' ');
      const rotulo = vaga === 'raiz' ? t('construir.vaga.raiz') : t('construir.vaga', { chave, lado });
      return { vaga, rotulo };
    });
  }

  /* The move buttons of a task: the ones its action can need, and the
   * module's move, in one toolbar. */
  function barraDosLances(tf) {
    const lances = document.createElement('div');
    lances.className = 'opcoes lances';
    const itens = [];
    const lance = (tipo, texto) => {
      const b = botao(t(texto), () => faz({ tipo, valor: null }));
      b.dataset.lance = tipo;
      itens.push([tipo, b]);
      return b;
    };
    lances.append(
      tf.acaoTipo === 'insere'
        ? lance('duplicado', 'construir.lance.duplicado')
        : lance('inexistente', 'construir.lance.inexistente'),
      lance('equilibrada', 'construir.lance.equilibrada'),
    );
    const giros = document.createElement('span');
    giros.className = 'giros';
    giros.textContent = t('construir.giros');
    for (const caso of GIROS) {
      const b = botao(caso, () => faz({ tipo: 'giro', valor: caso }));
      b.dataset.giro = caso;
      itens.push([caso, b]);
      giros.append(' ', b);
    }
    const mostra = botao(t('construir.mostrar'), mostraLance);
    mostra.id = 'mostra-lance';
    itens.push(['mostra-lance', mostra]);
    lances.append(giros, mostra);
    const botaoDe = barraDeFerramentas(lances, t('construir.lances'), itens, noBotao, (nome) => {
      noBotao = nome;
    });
    return { lances, botaoDe, botoes: itens.map(([, b]) => b) };
  }

  /* Draws the task in the panel. */
  function desenha() {
    const { tarefa: tf, como, erros, retorno, feita } = ativa;
    const e = document.createElement('div');
    e.className = 'pergunta tarefa';
    e.dataset.tarefa = como.numero === null ? '' : String(como.numero);
    e.dataset.acao = tf.acaoTipo;
    e.dataset.chave = tf.chave;
    e.dataset.antes = tf.antes;
    e.dataset.erros = String(erros);
    if (feita) e.dataset.feita = 'sim';
    const h = document.createElement('h2');
    const acao = t(`construir.tarefa.${tf.acaoTipo}`, { chave: tf.chave });
    const onde =
      como.numero === null
        ? t('construir.tarefa.minha')
        : t('construir.tarefa.numero', { numero: como.numero, total: como.total });
    h.textContent = `${onde} · ${acao}`;
    e.append(h);
    const enunciado = document.createElement('p');
    enunciado.className = 'enunciado';
    // What a move asks: the description of every place it is made.
    enunciado.id = 'enunciado';
    const esperado = esperada();
    if (tf.erro) enunciado.textContent = t('construir.naoConfere', { erro: Textos.valor(tf.erro) });
    else if (feita) enunciado.textContent = t('construir.feita', { erros });
    else enunciado.textContent = Textos.valor(oQueSePede(esperado, tf));
    e.append(enunciado);
    desenhada = { botaoDe: () => null, botoes: [], proxima: null };
    if (esperado !== null) {
      const { lances, botaoDe, botoes } = barraDosLances(tf);
      lances.setAttribute('aria-describedby', 'enunciado');
      e.append(lances);
      desenhada = { botaoDe, botoes, proxima: null };
    }
    const r = document.createElement('p');
    r.className = 'retorno';
    if (retorno !== null) {
      r.textContent = ditoDoRetorno(retorno);
      r.classList.add(retorno.certo ? 'certo' : 'errado');
    }
    e.append(r);
    const contagem = document.createElement('p');
    contagem.className = 'contagem';
    contagem.textContent = t('construir.erros', { erros });
    e.append(contagem);
    if (feita || tf.erro) {
      const proxima = botao(t(como.ultima ? 'construir.fim' : 'construir.proxima'), () => como.aoSeguir());
      proxima.id = 'proxima';
      e.append(proxima);
      desenhada.proxima = proxima;
    }
    poeNaArea(e);
  }

  /* Shows the task in the panel, and its step in the picture. */
  function mostra(duracao = 0) {
    reproducao.irPara(ativa.tarefa.acao, ativa.feita ? -1 : passoMostrado(), duracao);
    desenha();
    // What is asked first: the targets are drawn described by it.
    arvore.escolhe(
      esperada() === null
        ? null
        : { no: (id) => escolheNo(id), vaga: (valor) => faz({ tipo: 'vaga', valor }), descricao: 'enunciado' },
    );
    arvore.mostraVagas(vagasPedidas());
  }

  /* A node of the picture picked: the node of that key (a husk is not one). */
  function escolheNo(id) {
    const chave = Number(id);
    if (!Number.isInteger(chave) || String(chave) !== id) return;
    faz({ tipo: 'no', valor: chave });
  }

  /* Where the next move is made, by what the task asks (which its words
   * say too, so that this gives nothing away): the targets, for where a
   * key goes; the rotations, for which one; the picture's node that Tab
   * reaches (the step's), for a node; once done, the button that goes on. */
  function ondeSeJoga() {
    if (ativa === null) return null;
    const esperado = esperada();
    if (esperado === null) return desenhada.proxima;
    if (vagasPedidas().length > 0) return arvore.alvoFocavel();
    if (esperado.tipo === 'giro') return desenhada.botaoDe(GIROS[0]);
    // After a rotation, the question (an unbalanced node, or none) is
    // asked again where the learner is: in the toolbar.
    const depoisDoGiro = ativa.k > 0 && ativa.tarefa.lances[ativa.k - 1].tipo === 'giro';
    return (depoisDoGiro && desenhada.botaoDe(noBotao)) || arvore.noFocavel() || desenhada.botaoDe(noBotao);
  }

  /* After a right move the focus goes where the next move is made. After a
   * wrong one it stays, or, if its control went with the panel (drawn
   * anew), goes to the same button of the toolbar. */
  function devolveFoco(antes, naBarra, certo) {
    if (!certo && antes !== null && antes.isConnected && antes !== document.body) return;
    const alvo = (!certo && naBarra ? desenhada.botaoDe(noBotao) : null) || ondeSeJoga();
    foca(alvo);
  }

  /* Applies the move waiting: the timeline goes to its step. */
  function aplica(retorno) {
    // After a rotation the task asks again for an unbalanced node, or that
    // none is left: the picture's node and, in the toolbar, "balanced".
    if (ativa.tarefa.lances[ativa.k].tipo === 'giro') noBotao = 'equilibrada';
    ativa.k++;
    ativa.retorno = retorno;
    if (ativa.k === ativa.tarefa.lances.length) {
      ativa.feita = true;
      ativa.como.aoTerminar(ativa.erros);
    }
    mostra(reproducao.duracaoDoPasso() * 0.7);
    // The step's caption says the rest, in its own announcement.
    anuncia(ditoDoRetorno(retorno));
  }

  /* Judges a move; a right one is applied, a wrong one counted and told. */
  function faz(lance) {
    if (!aEspera()) return;
    const antes = document.activeElement;
    const naBarra = desenhada.botoes.includes(antes);
    const juizo = julga(ativa.tarefa, ativa.k, lance);
    if (juizo.certo) {
      aplica({ certo: true });
    } else {
      ativa.erros++;
      ativa.retorno = { motivo: juizo.motivo };
      anuncia(ditoDoRetorno(ativa.retorno));
      desenha();
    }
    devolveFoco(antes, naBarra, juizo.certo);
  }

  /* The module's move, made for the learner: a miss. */
  function mostraLance() {
    if (!aEspera()) return;
    const antes = document.activeElement;
    ativa.erros++;
    aplica({ mostrado: true, lance: lanceEmPalavras(esperada(), ativa.tarefa) });
    devolveFoco(antes, false, true);
  }

  /* Opens task tf (see como above), its whole tree fitted to the frame (a
   * zoom left from the task before would show another tree's place); the
   * focus goes where its first move is made. */
  function comeca(tf, como, erros = 0) {
    ativa = { tarefa: tf, como, k: 0, erros, retorno: null, feita: false };
    noBotao = null;
    arvore.ajusta();
    mostra(0);
    foca(ondeSeJoga());
  }

  /* Leaves the task: the panel and the picture's choices empty. */
  function larga() {
    ativa = null;
    poeNaArea();
    arvore.mostraVagas([]);
    arvore.escolhe(null);
  }

  // While a move is asked, the picture gives none of it away: no factor
  // of a node that the way back up has not reached.
  arvore.semFatores = () => {
    const { vista } = reproducao;
    if (!aEspera() || vista.acao !== ativa.tarefa.acao) return null;
    return chavesSemFator(vista.repeticao.quadros, vista.quadro);
  };

  return {
    comeca,
    mostra,
    larga,
    /* The task being done, or null. */
    ativa: () => (ativa === null ? null : { tarefa: ativa.tarefa, feita: ativa.feita }),
    /* The last step the timeline may show while a move waits, or null. */
    teto: () => (aEspera() ? { acao: ativa.tarefa.acao, quadro: passoMostrado() } : null),
    passoMostrado,
    /* Draws the task again, in the language now chosen. */
    redesenha() {
      if (ativa === null) return;
      desenha();
      arvore.mostraVagas(vagasPedidas());
    },
  };
}
