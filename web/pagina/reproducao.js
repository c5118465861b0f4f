/*
 * reproducao.js: the timeline, owned here alone: which step is on screen
 * (vista), whether it plays and how fast, the change of the session still
 * running, and who holds the timeline back.
 *
 * Modes and controls ask it to move (irPara, seguinte, anterior, mostraFim,
 * vaiAoEstado, toca); it never goes past the step its holds allow. A hold
 * is what a mode puts on it (the practice, while a question waits; a task
 * being done): teto() is the last step it lets the timeline show (or
 * null), and antesDe(acao, quadro) is asked before playback moves to a
 * step, and returns true when the move must wait there; antesDeMudar() is
 * told before the session changes.
 *
 * Neither a hold nor what is told of a step moves the timeline itself:
 * what it wants done then (show the question it held the move for, start
 * a task at the step just drawn) it hands to agenda(fn), which runs fn
 * once the timeline's own move is over and its step drawn, at once when
 * no move is under way.
 *
 * It knows nothing of the page: what it shows, it tells the page through
 * the callbacks it was made with: mostra(duracao) when the step on screen
 * changed, tocou(tocando) when playing started or stopped, and
 * trabalha(controle | null) when a change of the session starts or ends.
 */

import { T } from './textos.js';

const PASSO_MS = 1100; // one step at speed 1
const PROGRESSO_APOS_MS = 250; // work that lasts longer reports its progress

/* The step before the first action: the empty start. */
function quadroInicial() {
  return {
    forma: null,
    titulo: T('quadro.inicial.titulo'),
    explicacao: T('quadro.inicial.explica'),
    destaque: {},
    codigo: [],
    pilha: [],
  };
}

const ultimo = (repeticao) => repeticao.quadros[repeticao.quadros.length - 1];

/* Whether step a comes before step b ({ acao, quadro } each, both counted
 * from 0). */
export const antes = (a, b) => a.acao < b.acao || (a.acao === b.acao && a.quadro < b.quadro);

/* Whether step (acao, quadro) lies after step teto (quadro -1: the last). */
const alem = (acao, quadro, teto) => acao > teto.acao || (acao === teto.acao && (quadro < 0 || quadro > teto.quadro));

export class Reproducao {
  constructor(sessao, { mostra, tocou, trabalha, progresso }) {
    this.sessao = sessao;
    this.avisos = { mostra, tocou, trabalha, progresso };
    /* The step on screen: action acao (-1: before the first) and its step
     * quadro; repeticao is that action's replay. */
    this.vista = { acao: -1, quadro: 0, repeticao: null };
    this.tocando = false;
    this.velocidade = 1;
    this.relogio = 0;
    this.trabalho = null; // the change in progress: { parado, promessa, progresso }
    this.seguros = [];
    this.movendo = 0; // moves under way (a move can hold, or show, and so ask for another)
    this.agendados = [];
  }

  /* Runs fn after the move under way, if any, is over (see above). */
  agenda(fn) {
    this.agendados.push(fn);
    if (this.movendo === 0) this.esvaziaAgenda();
  }

  esvaziaAgenda() {
    while (this.agendados.length > 0) this.agendados.shift()();
  }

  /* Makes a move of the timeline, then what was asked for during it. */
  move(faz) {
    this.movendo++;
    try {
      return faz();
    } finally {
      this.movendo--;
      if (this.movendo === 0) this.esvaziaAgenda();
    }
  }

  /* Puts a mode's hold on the timeline. */
  segura(seguro) {
    this.seguros.push(seguro);
  }

  /* The last step the holds let the timeline show: the earliest of theirs. */
  teto() {
    let teto = null;
    for (const s of this.seguros) {
      const t = s.teto();
      if (t !== null && (teto === null || alem(teto.acao, teto.quadro, t))) teto = t;
    }
    return teto;
  }

  get ocupada() {
    return this.trabalho !== null;
  }

  duracaoDoPasso() {
    return PASSO_MS / this.velocidade;
  }

  defineVelocidade(velocidade) {
    this.velocidade = velocidade;
    if (this.tocando) this.toca(true);
  }

  quadroAtual() {
    return this.vista.repeticao.quadros[this.vista.quadro];
  }

  /* The number of actions whose result is on screen. */
  acoesFeitas() {
    const { acao, quadro, repeticao } = this.vista;
    if (acao < 0) return 0;
    return quadro === repeticao.quadros.length - 1 ? acao + 1 : acao;
  }

  /* Whether the step on screen is the last the timeline may show now: the
   * session's last, or the one the hold stops at. */
  noFim() {
    const { acao, quadro, repeticao } = this.vista;
    const teto = this.teto();
    return (
      (repeticao !== null && acao === this.sessao.total - 1 && quadro === repeticao.quadros.length - 1) ||
      (teto !== null && !alem(teto.acao, teto.quadro, this.vista))
    );
  }

  /* Shows step quadro of action acao (quadro -1: its last), gliding for
   * duracao milliseconds; never past the step the hold allows. */
  irPara(acao, quadro, duracao) {
    this.move(() => this.mostra(acao, quadro, duracao));
  }

  mostra(acao, quadro, duracao) {
    const vista = this.vista;
    const teto = this.teto();
    if (teto !== null && alem(acao, quadro, teto)) [acao, quadro] = [teto.acao, teto.quadro];
    if (acao !== vista.acao || vista.repeticao === null) {
      // Walking forward needs only the last shape; anything else replays
      // from the nearest kept shape (the module's answers are kept).
      const seguinte = acao === vista.acao + 1 && vista.repeticao !== null;
      const formaAntes = seguinte ? ultimo(vista.repeticao).forma : undefined;
      vista.repeticao =
        acao < 0 ? { quadros: [quadroInicial()], fatos: {}, pontos: {} } : this.sessao.repeticao(acao, formaAntes);
      vista.acao = acao;
    }
    const quadros = vista.repeticao.quadros;
    vista.quadro = quadro < 0 ? quadros.length - 1 : Math.min(quadro, quadros.length - 1);
    this.avisos.mostra(duracao);
  }

  /* The next step, or the first of the next action; false when there is
   * none or a hold keeps it (a mode's, or its ceiling: playing stops
   * there). While playing faster than 1×, a run of levels on the way back
   * up goes by in one step. */
  seguinte(duracao = this.duracaoDoPasso() * 0.7) {
    return this.move(() => this.avanca(duracao));
  }

  avanca(duracao) {
    const vista = this.vista;
    let [acao, quadro] = [vista.acao, vista.quadro + 1];
    if (vista.acao < 0 || quadro >= vista.repeticao.quadros.length) [acao, quadro] = [vista.acao + 1, 0];
    if (acao >= this.sessao.total) return false;
    if (this.seguros.some((s) => s.antesDe(acao, quadro))) {
      this.toca(false);
      return false;
    }
    const teto = this.teto();
    if (teto !== null && alem(acao, quadro, teto)) return false;
    if (acao === vista.acao && this.tocando && this.velocidade > 1) {
      const quadros = vista.repeticao.quadros;
      while (quadros[quadro].subida && quadros[quadro + 1] && quadros[quadro + 1].subida) quadro++;
    }
    this.mostra(acao, quadro, duracao);
    return true;
  }

  anterior() {
    const { acao, quadro } = this.vista;
    const duracao = this.duracaoDoPasso() * 0.5;
    if (acao >= 0 && quadro > 0) this.irPara(acao, quadro - 1, duracao);
    else if (acao > 0) this.irPara(acao - 1, -1, duracao);
    else if (acao === 0) this.irPara(-1, 0, duracao);
  }

  mostraFim() {
    this.toca(false);
    this.irPara(this.sessao.total - 1, -1, 0);
  }

  /* Goes to the state after n actions (0: the empty start). */
  vaiAoEstado(n) {
    this.toca(false);
    this.irPara(n - 1, -1, 0);
  }

  /* The steps on screen belong to the session as it was: forget them. */
  esquece() {
    this.toca(false);
    this.vista.acao = -1;
    this.vista.quadro = 0;
    this.vista.repeticao = null;
  }

  toca(ligado) {
    const mudou = this.tocando !== ligado;
    this.tocando = ligado;
    clearTimeout(this.relogio);
    if (ligado) {
      const tique = () => {
        if (!this.tocando) return;
        if (this.seguinte()) this.relogio = setTimeout(tique, this.duracaoDoPasso());
        else this.toca(false);
      };
      this.relogio = setTimeout(tique, this.duracaoDoPasso());
    }
    if (mudou || ligado) this.avisos.tocou(this.tocando);
  }

  /* Play or pause; playing starts with a step at once. */
  alternaToca() {
    if (this.ocupada) return;
    if (!this.tocando && !this.seguinte()) return;
    this.toca(!this.tocando);
  }

  /* Runs acao(controle), a change of the session, after stopping the
   * playback and any change still running (which then undoes itself).
   * controle.parado stops it in turn; its progress is told after a moment. */
  async muda(acao) {
    this.toca(false);
    for (const s of this.seguros) s.antesDeMudar();
    if (this.trabalho !== null) {
      this.trabalho.parado = true;
      await this.trabalho.promessa;
    }
    const inicio = performance.now();
    const controle = {
      parado: false,
      progresso: (feitas, total) => {
        if (performance.now() - inicio > PROGRESSO_APOS_MS) this.avisos.progresso(feitas, total);
      },
    };
    this.trabalho = controle;
    this.avisos.trabalha(controle);
    const promessa = acao(controle);
    controle.promessa = promessa.catch(() => {});
    try {
      return await promessa;
    } finally {
      if (this.trabalho === controle) {
        this.trabalho = null;
        this.avisos.trabalha(null);
      }
    }
  }

  /* Stops the change in progress, if any. */
  para() {
    if (this.trabalho !== null) this.trabalho.parado = true;
  }
}
