/*
 * modos.js: the page's modes, one open at a time. Each is a module of its
 * own that offers the same members, and the page keeps this list and asks
 * each; none is told apart by its name:
 *
 *   nome             what the state's modo holds while it is open
 *   permite          what the page offers while it is open, which the page
 *                    writes on the body (controles/corpo.js):
 *                      operacoes   the learner's own operations, undo and
 *                                  redo (a set's session is its set's)
 *                      reproducao  the playback bar
 *                      minhas      the switches that turn the learner's
 *                                  own actions into questions or tasks
 *                      licao       a lesson's stops, and presenting
 *                      proprio     the id of a section that is the whole
 *                                  page while it is open, or null
 *   inicia(painel)   wires its controls; a mode that holds the timeline
 *                    puts its hold through painel.segura, and one that
 *                    offers a switch registers it with painel.minhas
 *   serve(lido)      whether a link read (link.js) opens it
 *   abre(lido, texto) opens it from the link read (texto, as typed), once
 *                    the page has closed the mode open before; resolves to
 *                    a refusal (a text) when the link's content does not
 *                    fit, and the page then opens the free session
 *   fecha()          leaves it; whatever opens next decides the session
 *   link()           what the link keeps of it while it is open
 *   aoTrocarIdioma() the language changed while it is open: it redraws
 *                    what it shows
 *
 * The first mode that serves a link opens it; the free session serves
 * every link, so it comes last. A new mode is a file and a line here.
 */

import { Turma } from './modos/turma.js';
import { Folha } from './modos/folha.js';
import { Construir } from './modos/construir.js';
import { PedeNome } from './modos/pedenome.js';
import { Prova } from './modos/prova.js';
import { Pratica } from './modos/pratica.js';
import { Livre } from './modos/livre.js';

export const MODOS = [Turma, Folha, Construir, PedeNome, Prova, Pratica, Livre];
