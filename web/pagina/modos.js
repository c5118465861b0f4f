/*
 * modos.js: the page's modes, one open at a time: the free session, a
 * practice set (or an exam), a set of tasks to do oneself, the class view
 * and the worksheet. Each is a module that offers the same members, and
 * the page's controls keep this list and ask each; none is told apart by
 * its name.
 *
 *   nome             the body's data-modo while it is open
 *   guardaSessao     while it is open the session is its set's: the
 *                    learner's operations, undo and redo wait
 *   inicia(painel)   wires its controls and puts its holds on the timeline
 *   serve(lido)      whether a link read (link.js) opens it
 *   abre(lido, texto) opens it from the link read (texto, as typed); the
 *                    page closed the others first
 *   fecha()          leaves it; whatever opens next decides the session
 *   aberta()         whether it is open
 *   link()           what the link keeps of it while it is open, else null
 *   depoisDeMudar(primeira)  the session changed from action primeira on
 *   aoMostrar(vista) a step is on screen
 *   aoTrocarIdioma() the language changed: it redraws what it shows
 *   desligaMinhas()  another mode's questions or tasks on the learner's
 *                    own actions were turned on, so its own go off
 *
 * The first mode that serves a link opens it; the free session serves
 * every link, so it comes last.
 */

import { Turma } from './turma.js';
import { Folha } from './folha.js';
import { Construir } from './construir.js';
import { Pratica } from './pratica.js';
import { Livre } from './livre.js';

export const MODOS = [Turma, Folha, Construir, Pratica, Livre];
