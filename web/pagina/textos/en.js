/*
 * textos/en.js: every text of the page in English, one a key; textos.js
 * says how a text takes its values.
 */

import { palavra } from './palavra.js';

const n = new Intl.NumberFormat('en').format;
const pl = (k, um, varios) => `${n(k)} ${k === 1 ? um : varios}`;
const lado = (l) => (l === 'esquerda' ? 'left' : 'right');
const altura = (a) => (a === -1 ? '-1 (empty)' : String(a));

export const en = {
  'pagina.titulo': 'AVL tree step by step',
  'pagina.subtitulo':
    "Every step is what the project's C++ module did, compiled to WebAssembly: the rotations come from the " +
    'lines it prints, and every action is checked against its own tree.',
  'idioma.rotulo': 'Language',

  'operacoes.rotulo': 'Operations',
  'operacoes.chaves': 'Keys',
  'operacoes.chaves.exemplo': 'e.g. 10 20 30 or 10, 20, 30',
  'operacoes.inserir': 'Insert',
  'operacoes.remover': 'Remove',
  'operacoes.menu': 'More operations',
  'operacoes.consultar': 'Look up',
  'operacoes.demonstracao': 'Demonstration',
  'operacoes.limpar': 'Clear',
  'operacoes.semente': 'seed',
  'operacoes.semente.exemplo': 'at random',
  'operacoes.aleatorias': 'Insert N random keys',
  'procura.rotulo': 'Find key',
  'procura.botao': 'Find',
  'procura.achou': ({ chave }) => `${chave} is in the tree: centred in the picture.`,
  'procura.ausente': ({ chave }) => `${chave} is not in the tree (the module's look-up says 0).`,
  'procura.foraDoPasso': ({ chave }) =>
    `${chave} is in the tree, but not in this step's picture; go to the end of the action to see it.`,
  'procura.umaChave': 'Type just one key.',
  'trabalho.parar': 'Stop',
  'trabalho.progresso': ({ feitas, total }) => `Working: ${n(feitas)} of ${n(total)} actions…`,
  'trabalho.parado': 'Stopped: nothing was applied.',

  'reproducao.rotulo': 'Playback',
  'reproducao.inicio': 'start',
  'reproducao.inicio.dica': 'Start (Home)',
  'reproducao.passo': 'step',
  'reproducao.anterior.dica': 'Previous step (←)',
  'reproducao.tocar.dica': 'Play (space)',
  'reproducao.pausar.dica': 'Pause (space)',
  'reproducao.seguinte.dica': 'Next step (→)',
  'reproducao.fim': 'end',
  'reproducao.fim.dica': 'End (End)',
  'reproducao.tocar': '▶ play',
  'reproducao.pausar': '❚❚ pause',
  'reproducao.velocidade': 'speed',
  'reproducao.sozinho': 'autoplay',
  'reproducao.meio': '0.5×',
  'reproducao.desfazer': 'Undo',
  'reproducao.refazer': 'Redo',
  'reproducao.linhaDoTempo': 'timeline',
  'posicao.inicio': ({ total }) => `start · ${pl(total, 'action', 'actions')}`,
  'posicao.passoAte': ({ acao, total, quadro }) => `action ${n(acao)} of ${n(total)} · step ${n(quadro)}`,
  'posicao.passo': ({ acao, total, quadro, quadros }) =>
    `action ${n(acao)} of ${n(total)} · step ${n(quadro)} of ${n(quadros)}`,

  'quadro.rotulo': 'The tree',
  'pilha.rotulo': 'Calls in progress in the module:',
  'pilha.publica': ({ funcao, chave }) => `${funcao}(${chave})`,
  'pilha.no': ({ funcao, chave }) => `${funcao} at node ${chave}`,
  'pilha.vazio': ({ funcao }) => `${funcao} at an empty slot`,
  'arvore.titulo': ({ passo }) => `The AVL tree — ${passo}`,
  'zoom.mais.dica': 'Zoom in (+)',
  'zoom.menos.dica': 'Zoom out (−)',
  'zoom.ajustar': 'fit',
  'zoom.ajustar.dica': 'Fit to the frame (0)',
  'cores.rotulo': 'Colour legend',
  'legenda.rotulo': 'The step on screen',
  'cores.titulo': 'Legend',
  'cores.caminho': 'path of the comparisons',
  'cores.atual': "the step's node (this level's call)",
  'cores.novo': 'new or found node',
  'cores.desbalanceado': 'unbalanced node',
  'cores.girando': 'node just turned',
  'cores.sucessor': 'successor and the key moving up',
  'cores.fantasma': "the successor's old node, leaving",
  'cores.lado': 'taller side (fb has no sign)',
  'cores.velha': 'old height: the climb has not refreshed it yet',
  'quadro.exportar': 'Export SVG',
  'quadro.copiaPasso': 'Copy the link to this step',
  'quadro.dica':
    "Drag to move; the mouse wheel zooms at the pointer, the buttons at the step's node. With the tree focused, " +
    'the arrows move it; Tab enters the nodes, and the arrows go from node to node: ← → in key order, ↑ to the parent, ' +
    '↓ to a child, Shift+← and Shift+→ to the left and the right child.',
  'quadro.textoAlternativo': 'Text description: the tree as a list, and the sideways drawing as the module draws it',
  'quadro.lista': 'The tree as a list: each node, with its children inside it',
  'quadro.deitado': "The module's sideways drawing",
  'quadro.inicial.titulo': 'Empty tree',
  'quadro.inicial.explica': 'Type keys and choose an operation, or watch the demonstration.',
  'descricao.passo': ({ titulo, explicacao }) => `${titulo}. ${explicacao}`,
  'descricao.marcados': ({ lista }) => `Highlighted: ${lista}.`,
  'descricao.nenhum': 'No node highlighted.',
  'descricao.caminho': ({ chaves }) => `path ${chaves}`,
  'descricao.atual': ({ chave }) => `step's node ${chave}`,
  'descricao.novo': ({ chave }) => `new ${chave}`,
  'descricao.encontrado': ({ chave }) => `found ${chave}`,
  'descricao.desbalanceado': ({ chave }) => `unbalanced ${chave}`,
  'descricao.girando': ({ chave }) => `turned ${chave}`,
  'descricao.sucessor': ({ chave }) => `successor ${chave}`,
  'descricao.subiu': ({ chave }) => `moved up ${chave}`,
  'descricao.fantasma': ({ chave }) => `old node of ${chave}, leaving`,
  'desenho.sai': 'leaving',
  'no.nome': ({ chave, partes }) => `${chave}: ${partes}`,
  'no.altura': ({ altura }) => `height ${altura}`,
  'no.alturaVelha': ({ altura }) => `height ${altura}, old, not refreshed yet`,
  'no.fator': ({ fb, lado }) =>
    lado === null ? `balance ${fb}` : `balance ${fb}, taller on the ${lado === 'esq' ? 'left' : 'right'}`,
  'no.raiz': 'root',
  'no.filho': ({ lado, pai }) => `${lado === 'esq' ? 'left' : 'right'} child of ${pai}`,
  'no.folha': 'leaf',
  'no.caminho': 'on the path of comparisons',
  'no.atual': "the step's node",
  'no.novo': 'new',
  'no.encontrado': 'found',
  'no.desbalanceado': 'unbalanced',
  'no.girando': 'just turned',
  'no.sucessor': 'successor',
  'no.subiu': 'moved up',
  'lista.fechada': ({ chave, nos, altura }) =>
    `subtree of ${chave}: ${pl(nos, 'node', 'nodes')}, H(${altura}), closed as in the picture`,
  'lista.abre': ({ chave }) => `Open the subtree of ${chave}`,
  'deitado.fechada': ({ nos }) => `[closed subtree: ${pl(nos, 'node', 'nodes')}]`,
  'desenho.velha': '(old height, not refreshed yet)',
  'desenho.triangulo.nos': ({ nos }) => pl(nos, 'node', 'nodes'),
  'desenho.triangulo': ({ chave, nos, altura }) =>
    `Subtree of ${chave}: ${pl(nos, 'node', 'nodes')}, H(${altura}). Enter opens it.`,
  'fonte.rotulo': "The module's code",
  'fonte.codigo': 'src/biblioteca/ArvoreAVL.cpp, as compiled into this page',
  'fonte.mostrar': 'Show the code',
  'fonte.esconder': 'Hide the code',
  'fonte.lugar': ({ linhas }) => `${linhas}: `,
  'fonte.linha': ({ linha }) => `Line ${linha}`,
  'fonte.linhas': ({ faixas }) => `Lines ${faixas}`,

  'textos.rotulo': "The module's texts",
  'textos.saida': "The module's output",
  'textos.copiaTranscricao': 'Copy the transcript',
  'textos.copiaLink': 'Copy the link to this session',
  'textos.transcricao': 'Transcript: what the module printed',
  'textos.perguntas': 'Ask the module',
  'textos.pre': 'Pre-order',
  'textos.em': 'In order',
  'textos.pos': 'Post-order',
  'textos.info': 'Info',
  'textos.resposta': "The module's answer",
  'estado.transcricao': 'Transcript copied.',
  'estado.link': 'Link copied.',
  'estado.linkPasso': 'Link to this step copied.',
  'estado.exportado': ({ nome }) => `Picture exported as ${nome}.`,
  'estado.naoCopiou': 'Could not copy; select the text and copy it by hand.',
  'estado.resumo': 'Summary copied.',
  'exporta.nome': ({ acao, quadro }) => `avl-tree-action-${acao}-step-${quadro}.svg`,
  'exporta.inicio': 'avl-tree-start.svg',

  'ajuda.rotulo': 'Help',
  'ajuda.comoLer': 'How to read it',
  'ajuda.comoLer.texto':
    'Each node shows its key and, as the module prints them, H(height) fb(factor): the height counts edges (a ' +
    'leaf has 0) and the factor is the unsigned difference between the heights of the two children; the small ' +
    'arrow beside the factor points to the taller side. The heights are those the module stores at that ' +
    'moment: on the way back up, each level refreshes its own, bottom up. Across, the nodes follow key order; ' +
    'down, their depth. The module\'s own lines are in Portuguese, quoted as it prints them: "Inserindo: 14" ' +
    '(inserting 14), "Removendo: 14" (removing 14), "No 14: 1" (node 14, height 1), "(arvore vazia)" (the ' +
    'tree is empty), "Valor duplicado!!" (the key is already there), "valor não existe!!" (the key is not there).',
  'ajuda.atalhos': 'Shortcuts',
  'ajuda.atalhos.texto':
    'Outside the text fields: → next step, ← previous step, space play or pause, Home start, End end, + and − ' +
    "zoom, 0 fit. Enter in the keys field inserts. The page's address keeps the session: reloading or sending " +
    'the link rebuilds the same tree.',

  'passo.inserir': ({ chave }) => `Insert ${chave}`,
  'passo.inserir.vazia': 'The tree is empty: the new node will be the root.',
  'passo.inserir.busca': "The search for the key's place starts at the root.",
  'passo.segue.esq': ({ chave }) => `Goes on to the left of ${chave}.`,
  'passo.segue.dir': ({ chave }) => `Goes on to the right of ${chave}.`,
  'passo.duplicado':
    'The module refuses the repeated key ("Valor duplicado!!": duplicate value); the tree does not change.',
  'passo.duplicado.fim': ({ chave }) => `${chave} was in the tree already`,
  'passo.nadaMuda': 'The refusal goes back through every level without touching anything.',
  'passo.semMemoria': ({ chave }) => `${chave} not inserted`,
  'passo.semMemoria.explica': 'The module could not get memory for the node; the tree does not change.',
  'passo.novoNo': ({ chave }) => `New node ${chave}`,
  'passo.pendurado.raiz': "Hung in the root's empty slot.",
  'passo.pendurado.esq': ({ pai }) => `Hangs below ${pai}, on its left, as a new leaf.`,
  'passo.pendurado.dir': ({ pai }) => `Hangs below ${pai}, on its right, as a new leaf.`,
  'passo.inserido': ({ chave }) => `${chave} inserted`,
  'passo.subida': ({ chave, antes, depois }) => `${chave}: height ${antes} → ${depois}`,
  'passo.subida.explica': ({ chave, fb }) =>
    `Back at ${chave}: fb(${fb}), not above 1. The height changed, so the level above checks its factor.`,
  'passo.subida.raiz': ({ chave, fb }) =>
    `Back at the root ${chave}: fb(${fb}), not above 1. The height changed; there is nothing above the root.`,
  'passo.subida.girada': ({ chave, antes, depois }) => `Subtree of ${chave}: height ${antes} → ${depois}`,
  'passo.subida.girada.explica': ({ chave, fb }) =>
    `After the rotation ${chave} is on top, with fb(${fb}), and the subtree got shorter: the level above checks ` +
    'its factor.',
  'passo.para': ({ chave }) => `height of ${chave} did not change: nothing above can have changed`,
  'passo.para.explica': ({ chave, altura: a, fb }) =>
    `${chave}: fb(${fb}), height still ${a}. A node's factor and height depend only on its children's heights, ` +
    'so the way back up stops here: the levels above return without doing anything.',
  'passo.para.rotacao': ({ chave }) => `The rotation puts ${chave} on top: the climb stops`,
  'passo.para.rotacao.explica': ({ altura: a }) =>
    `On insertion, the rotation gives the subtree back the height it had before (${a}): nothing above can have changed.`,
  'passo.desbalanceado': ({ chave, fb, lado: l }) => `Node ${chave} unbalanced: fb(${fb}), taller on the ${lado(l)}`,
  'passo.desbalanceado.explica': ({ chave, e, d }) => {
    const [alto, baixo] = e > d ? ['left', 'right'] : ['right', 'left'];
    return (
      `The ${alto} subtree of ${chave} has height ${altura(Math.max(e, d))}; the ${baixo} one, ` +
      `${altura(Math.min(e, d))}. The difference is above 1: the node will be rotated. The module's fb is ` +
      'that difference without a sign; counting height(left) − height(right) it would be ' +
      `${e > d ? '' : '−'}${Math.abs(e - d)}.`
    );
  },
  'texto.dois': ({ a, b }) => `${a} ${b}`,
  'caso.porque.insere.simples': ({ chave, filho, lado: l, caso }) =>
    `The key ${chave} went in on the outer side of the child ${filho} (to its ${lado(l)}): ${caso} case, a single rotation.`,
  'caso.porque.insere.dupla': ({ chave, filho, lado: l, caso }) =>
    `The key ${chave} went in on the inner side of the ${lado(l)} child ${filho}: ${caso} case, a double rotation.`,
  'caso.porque.remove.simples': ({ filho, caso, interna, externa }) =>
    `In the child ${filho}, on the taller side, the outer subtree (${altura(externa)}) is taller than the inner ` +
    `one (${altura(interna)}): ${caso} case, a single rotation.`,
  'caso.porque.remove.dupla': ({ filho, caso, interna, externa }) =>
    `In the child ${filho}, on the taller side, the inner subtree (${altura(interna)}) is taller than the outer ` +
    `one (${altura(externa)}): ${caso} case, a double rotation.`,
  'caso.porque.remove.iguais': ({ filho, caso, externa }) =>
    `The two subtrees of ${filho}, the child on the taller side, are equally tall (${altura(externa)}), which only ` +
    `a removal can leave: the single rotation balances them already, and the module takes it (${caso} case).`,
  'giro.LL': ({ chave }) =>
    `Rotation LL at ${chave}: turn ${chave} right; the left child rises and ${chave} goes down to the right.`,
  'giro.RR': ({ chave }) =>
    `Rotation RR at ${chave}: turn ${chave} left; the right child rises and ${chave} goes down to the left.`,
  'giro.LL.iguais': ({ chave, filho }) =>
    `Rotation LL at ${chave}: turn ${chave} right; ${filho} rises and ${chave} goes down to the right, taking ` +
    `${filho}'s right subtree.`,
  'giro.RR.iguais': ({ chave, filho }) =>
    `Rotation RR at ${chave}: turn ${chave} left; ${filho} rises and ${chave} goes down to the left, taking ` +
    `${filho}'s left subtree.`,
  'giro.LR.1': ({ chave }) =>
    `Rotation RR at ${chave}, the 1st of the LR case (RR then LL): turn the left child ${chave} left; the ` +
    'grandchild rises and the case becomes LL. The module names each single rotation by the case it repairs: ' +
    `RotacaoRR turns a node left, RotacaoLL right; so the LR case prints RotacaoRR: ${chave}, then RotacaoLL at ` +
    'the unbalanced node.',
  'giro.LR.2': ({ chave }) =>
    `Rotation LL at ${chave}, the 2nd of the LR case (RR then LL): turn ${chave} right; the grandchild rises to the top.`,
  'giro.RL.1': ({ chave }) =>
    `Rotation LL at ${chave}, the 1st of the RL case (LL then RR): turn the right child ${chave} right; the ` +
    'grandchild rises and the case becomes RR. The module names each single rotation by the case it repairs: ' +
    `RotacaoLL turns a node right, RotacaoRR left; so the RL case prints RotacaoLL: ${chave}, then RotacaoRR at ` +
    'the unbalanced node.',
  'giro.RL.2': ({ chave }) =>
    `Rotation RR at ${chave}, the 2nd of the RL case (LL then RR): turn ${chave} left; the grandchild rises to the top.`,
  'passo.remover': ({ chave }) => `Remove ${chave}`,
  'passo.remover.busca': 'The search for the key starts at the root.',
  'passo.achou': 'Found the key.',
  'passo.achouAntigo': ({ chave }) => `Found the old node of ${chave}, which has no left child.`,
  'passo.naoExiste':
    'The search reached an empty slot: the key is not in the tree ("valor não existe!!": value does not exist).',
  'passo.naoExiste.fim': ({ chave }) => `${chave} was not in the tree`,
  'passo.folhaSai': ({ chave }) => `Leaf ${chave} removed`,
  'passo.noSai': ({ chave }) => `Node ${chave} removed`,
  'passo.desliga.vazio': 'Its slot becomes empty.',
  'passo.desliga.filho': ({ filho }) => `Its only child, ${filho}, moves up into its slot.`,
  'passo.removido': ({ chave }) => `${chave} removed`,
  'passo.sucessor': ({ chave, sucessor }) => `Successor of ${chave}: ${sucessor}`,
  'passo.sucessor.explica': ({ chave }) =>
    `${chave} has two children: the successor is the smallest key to its right (one step right, then always left).`,
  'passo.sobe': ({ sucessor }) => `The key ${sucessor} moves up`,
  'passo.sobe.explica': ({ chave, sucessor }) =>
    `${sucessor} takes the place of ${chave} in the same node; then the module removes ${sucessor} from the right ` +
    'subtree, where its old node stayed.',
  'passo.antigoSai': ({ sucessor }) => `The old node of ${sucessor} goes`,
  'passo.consultar': ({ chave }) => `Look up ${chave}`,
  'passo.consultar.busca': 'The search starts at the root.',
  'passo.esta': ({ chave }) => `${chave} is in the tree`,
  'passo.naoEsta': ({ chave }) => `${chave} is not in the tree`,
  'passo.esta.explica': ({ comparacoes }) => `Found after ${pl(comparacoes, 'comparison', 'comparisons')}.`,
  'passo.naoEsta.explica': ({ comparacoes }) =>
    comparacoes === 0
      ? 'The tree is empty: no comparison.'
      : `The search reached an empty slot after ${pl(comparacoes, 'comparison', 'comparisons')}.`,
  'passo.limpar': 'Clear',
  'passo.limpar.explica': 'The whole tree is about to be freed.',
  'passo.vazia': 'Empty tree',
  'passo.vazia.explica': 'A new tree, without any node.',
  'resumo.nenhuma': 'No node became unbalanced: no rotation.',
  'resumo.reparos': ({ reparos }) => {
    const um = ({ caso, linhas }) =>
      linhas.length === 1
        ? `single rotation ${caso}: ${linhas[0]}`
        : `double rotation ${caso}: ${linhas[0]}, then ${linhas[1]}`;
    if (reparos.length === 1) return `One ${um(reparos[0])}.`;
    return `${n(reparos.length)} levels turned, in the module's order: ${reparos.map(um).join('; ')}.`;
  },

  'aviso.titulo': 'The replay does not match the module',
  'aviso.explica': ({ erro }) =>
    `${erro[0].toUpperCase()}${erro.slice(1)}. The picture shows the tree the module produced.`,
  'onde.raiz': 'at the root',
  'onde.esquerda': ({ chave }) => `to the left of ${chave}`,
  'onde.direita': ({ chave }) => `to the right of ${chave}`,
  'divergencia.semMensagem': 'the module refused the change without its message',
  'divergencia.semFilho': ({ caso, chave }) => `Rotacao${caso} at ${chave}, which lacks the child that would rise`,
  'divergencia.semRotacao': ({ chave }) => `node ${chave} reached fb(2), but the module turned nothing there`,
  'divergencia.rotacaoInesperada': ({ linha, chave }) =>
    `the module printed "${linha}" while the climb was at the unbalanced node ${chave}`,
  'divergencia.inseriuRepetida': ({ chave }) => `the module inserted ${chave}, which was in the tree already`,
  'divergencia.removeuAusente': ({ chave }) => `the module removed ${chave}, which was not in the tree`,
  'divergencia.naoRemoveu': ({ chave }) => `the module did not remove ${chave}, which was in the tree`,
  'divergencia.consultaSim': ({ chave }) => `the module says ${chave} is in the tree`,
  'divergencia.consultaNao': ({ chave }) => `the module says ${chave} is not in the tree`,
  'divergencia.girosSobrando': ({ linha }) => `the module printed "${linha}", which the climb did not reach`,
  'divergencia.preOrdemFora': ({ chave }) => `the module's pre-order goes out of order at key ${chave}`,
  'divergencia.soNoModulo': ({ chave, onde }) => `the module has node ${chave} ${onde}, the replay does not`,
  'divergencia.soNaRepeticao': ({ chave, onde }) => `the replay has node ${chave} ${onde}, the module does not`,
  'divergencia.outraChave': ({ modulo, replay, onde }) => `${onde}, the module has ${modulo} and the replay ${replay}`,
  'divergencia.altura': ({ chave, guardada, altura: a }) =>
    `the module stores height ${guardada} in node ${chave}, but its height is ${a}`,
  'divergencia.alturaRepetida': ({ chave, modulo, replay }) =>
    `the module stores height ${modulo} in node ${chave}, and the replay ${replay}`,
  'divergencia.fator': ({ chave, fb }) => `the module's node ${chave} is left with fb(${fb})`,
  'divergencia.desconhecida': "the module's tree differs from the replay",

  'entrada.nao-inteiro': ({ palavra: p }) => `invalid key ${palavra(p)}: not a decimal integer`,
  'entrada.fora-do-int': ({ palavra: p }) =>
    `key outside the range of int ${palavra(p)}: it runs from -2147483648 to 2147483647`,
  'entrada.quantidade': ({ palavra: p, limite }) => `invalid N ${palavra(p)}: must be from 1 to ${n(limite)}`,
  'entrada.semente': ({ palavra: p }) => `invalid seed ${palavra(p)}: must be from 0 to ${n(4294967295)}`,
  'entrada.falta-altura': ({ palavra: p }) => `${palavra(p)} has no height`,
  'entrada.falta-chave': 'no key: type one or more, separated by spaces or commas',
  'entrada.faixa': ({ palavra: p }) => `invalid range ${palavra(p)}: must be A..B, A and B integers`,
  'entrada.demais': ({ palavra: p, limite }) => `too many keys at ${palavra(p)}: at most ${n(limite)} at once`,
  'entrada.longa': ({ bytes, maximo }) =>
    `input too long: ${n(bytes)} bytes, and the most is ${n(maximo)}; nothing was applied`,
  'sessao.cheia': ({ maximo }) => `the session would pass ${n(maximo)} actions; use clear or undo`,
  'apresentacao.abrir': 'Present',
  'apresentacao.sair': 'Leave presenting',
  'licao.poe': 'Add a stop here',
  'licao.nota': 'This stop’s note',
  'licao.tira': 'Remove this stop',
  'licao.imprime': 'Print the lesson as a handout',
  'licao.titulo': 'Lesson',
  'licao.dica':
    'The link holds the stops and their notes. While presenting, Page Down goes to the next stop, playing the steps on the way; with Shift, it skips straight there.',
  'licao.parada': ({ acao, quadro, nota }) => `action ${n(acao)} · step ${n(quadro)}${nota === '' ? '' : `: ${nota}`}`,
  'animacao.titulo': 'Export as an animation (GIF or video)',
  'animacao.alcance': 'What',
  'animacao.acao': 'the action on screen',
  'animacao.faixa': 'from the mark to the step on screen',
  'animacao.sessao': 'the whole session',
  'animacao.marca': 'Mark this step',
  'animacao.marcado': ({ acao, quadro }) => `mark: action ${n(acao)} · step ${n(quadro)}`,
  'animacao.semMarca': 'no mark: from the start',
  'animacao.tamanho': 'Size',
  'animacao.slide': '1280×720 (slide)',
  'animacao.quadrado': '1080×1080 (square)',
  'animacao.segura': 'Each step',
  'animacao.fps': 'Frames per second',
  'animacao.gif': 'Export GIF',
  'animacao.video': 'Export video',
  'animacao.formato': ({ nome }) => `In this browser, the video comes out as ${nome}.`,
  'animacao.semVideo': 'This browser encodes no video (WebCodecs); the GIF works in every one.',
  'animacao.progresso': ({ feitos, total }) => `Exporting: step ${n(feitos)} of ${n(total)}…`,
  'animacao.feito': ({ nome, segundos }) => `Exported: ${nome} (in ${segundos} s).`,
  'animacao.parado': 'Export stopped: no file was made.',
  'animacao.longa': ({ maximo }) => `Too many steps for one animation (over ${n(maximo)}): choose a range.`,
  'animacao.falhou': ({ erro }) => `The export failed, and no file was made: ${erro}`,
  'arquivo.insere': 'insert',
  'arquivo.remove': 'remove',
  'arquivo.consulta': 'find',
  'arquivo.limpa': 'clear',
  'arquivo.a': 'to',
  'arquivo.menos': 'minus',
  'arquivo.chaves': 'keys',
  'arquivo.etc': 'etc',
  'arquivo.inicio': 'start',
  'link.recusado': ({ erro }) => `Link refused: ${erro}.`,
  'link.longo': ({ maximo }) => `link too long (more than ${n(maximo)} characters)`,
  'link.escape': ({ item }) => `malformed link at ${palavra(item)} (bad % escape)`,
  'link.recusa': ({ item, recusa }) => `at ${palavra(item)}, ${recusa}`,
  'link.aleatorio': ({ item }) => `random needs N and the seed: ${palavra(item)}`,
  'link.passo': ({ item }) => `invalid step ${palavra(item)}: must be passo:ACTION,STEP, counted from 1`,
  'link.paradasDemais': ({ maximo }) => `a lesson has at most ${n(maximo)} stops`,
  'link.parada': ({ item }) => `invalid stop ${palavra(item)}: must be ACTION,STEP or ACTION,STEP,NOTE, counted from 1`,
  'link.nota': ({ item, maximo }) =>
    `invalid note in ${palavra(item)}: at most ${n(maximo)} characters of text, no control characters`,
  'link.paradasEmOrdem': ({ item }) =>
    `stop out of order ${palavra(item)}: stops come in the order of the steps, one a step`,
  'link.licaoSemSessao': 'stops and apresenta go only with a session’s operations',
  'link.semParada': ({ item }) => `the stop ${palavra(item)} points to a step the session does not have`,
  'link.semPasso': ({ item }) => `${palavra(item)} points to a step the session does not have`,
  'link.idioma': ({ item }) => `unknown language ${palavra(item)}: use pt or en`,
  'link.pratica': ({ item }) => `invalid practice ${palavra(item)}: must be pratica:SEED,LEVEL, level 1, 2 or 3`,
  'link.desconhecido': ({ item }) => `unknown operation ${palavra(item)}`,
  'link.passos': ({ maximo }) => `the link passes ${n(maximo)} actions`,
  'link.praticaComOperacoes': 'a practice link carries no operations',
  'link.respostasSemPratica': 'answers without the practice they belong to',
  'link.construir': ({ item }) =>
    `bad set of tasks ${palavra(item)}: it must be construir:SEED,LEVEL, the level 1, 2 or 3`,
  'link.feitas': ({ item }) => `bad progress ${palavra(item)}: it must be feitas:MISSES|MISSES|...`,
  'link.construirComOutros': 'a link to tasks carries no operations nor practice',
  'link.feitasSemConstruir': 'progress without the tasks it belongs to',
  'link.feitasDemais': 'more tasks done than the set has',
  'link.nome': ({ erro }) => `bad name: ${erro}`,
  'link.id': ({ erro }) => `bad identifier: ${erro}`,
  'pratica.id': 'Identifier (optional)',
  'pratica.id.explica':
    'Your student number or e-mail, as your school uses them: it helps your teacher record the grade.',
  'link.turmaSemPratica':
    'cada, prova, nota and nome belong to a practice link (cada and prova, also to a turma:SEED,LEVEL one)',
  'link.turmaSo': 'the class or worksheet link carries no operations nor sets',
  'turma.nomeLongo': ({ maximo }) => `name too long (more than ${n(maximo)} characters)`,
  'turma.codigoLongo': 'code too long',
  'turma.codigoMalFormado': 'not a result code',
  'turma.codigoConferencia': 'the code does not check: it was cut short or changed',
  'turma.idLongo': ({ maximo }) => `identifier too long (more than ${n(maximo)} characters)`,
  'turma.provaSemTempos':
    'an exam code without times or attempt: exams always carry them; this one was made by hand or changed',
  'turma.pedeNome':
    'This set is made for each learner: type your name in the "Your name" field and press Enter to start yours.',
  'turma.semNome': 'Type your name to start your set.',
  'turma.registrada': ({ resposta }) => `Answer recorded: ${resposta}. It is graded at the end of the exam.`,
  'turma.entregue': ({ total }) => `Exam handed in: ${pl(total, 'answer', 'answers')} recorded`,
  'prova.pedeNome':
    'This is an exam: type your name in the "Your name" field and press Enter to start. Every answer is final; at the end, the exam gives you the code to hand in.',
  'pratica.nome.obrigatorio': 'Your name (required)',
  'prova.aviso.semArmazem':
    'This browser does not let the page keep the exam: reloading the page starts the exam again.',
  'prova.aviso.naoGuardou':
    'The browser did not keep the last answer (storage full or blocked): reloading the page loses what was not kept.',
  'prova.aviso.recusada': ({ erro }) => `The exam kept in this browser was refused (${erro}): this is a new attempt.`,
  'prova.guardada.ilegivel': 'not a readable record',
  'prova.guardada.ruim': 'a badly formed record',
  'prova.guardada.naoCabem': 'the answers kept do not fit this exam',
  'prova.resumo.serie': ({ semente, nivel }) => `Exam of set ${semente}, level ${nivel}`,
  'prova.tempos': ({ inicio, entregue, tentativa }) =>
    `started ${inicio}, handed in ${entregue}, attempt ${n(tentativa)} in this browser`,
  'pratica.valeAPrimeira': ({ resposta }) => `The first answer is the one that counts: ${resposta}.`,
  'pratica.resumo.depois': ({ resposta }) => `(then, trying again: ${resposta})`,
  'pratica.resumo.vale':
    "Each question's first answer is the one that counts; an answer given on trying again stands beside it.",
  'link.respostasNaProva': 'an exam keeps its answers in the browser, not in the link',
  'link.turma': ({ item }) => `bad class ${palavra(item)}: it must be turma or turma:SEED,LEVEL, the level 1, 2 or 3`,
  'turma.outraSerie': ({ deles, turma }) => `the code is of ${deles}, and the class is of ${turma}`,
  'turma.serieDe': ({ semente, nivel, modo }) => `set ${semente}, level ${nivel}, ${modo}`,
  'turma.modo.p': 'practice',
  'turma.modo.pc': "practice, each learner's own set",
  'turma.modo.x': 'exam',
  'turma.modo.xc': "exam, each learner's own set",
  'turma.serie': 'Set',
  'turma.nivel': 'Level',
  'turma.modo': 'Mode',
  'turma.inicio': 'Start (UTC)',
  'turma.entrega': 'Handed in (UTC)',
  'turma.tentativa': 'Attempt',
  'turma.todas': 'Class: codes of any set',
  'turma.daSerie': ({ serie }) => `Class of ${serie}`,
  'turma.qualquer': 'This page grades codes of any set, grouped by set.',
  'turma.soDaSerie': ({ serie }) => `This class is of ${serie}: codes of another set or mode are refused.`,
  'turma.exportarPv': 'Export CSV with semicolons',
  'turma.codigo': 'Result code, to hand in:',
  'turma.copiarCodigo': 'Copy the code',
  'turma.baixarCodigo': 'Download the code',
  'estado.codigo': 'Code copied.',
  'turma.titulo': 'Class: grading the result codes',
  'turma.explica':
    "Paste the codes the learners handed in, one per line, or open the downloaded files. Each code is graded again by the module, on the learner's own set: the score always comes from the answers.",
  'turma.codigos': 'Codes',
  'turma.corrigir': 'Grade',
  'turma.arquivos': 'or open files:',
  'turma.exportar': 'Export CSV',
  'turma.imprimir': 'Print the table',
  'turma.naoCabem': "the answers do not fit the code's set",
  'turma.textoLongo': ({ maximo }) => `text too long (more than ${n(maximo)} characters): nothing was read`,
  'turma.linha': ({ numero, erro }) => `Line ${n(numero)} refused: ${erro}.`,
  'turma.corrigidos': ({ corrigidos, recusados }) =>
    `${pl(corrigidos, 'code graded', 'codes graded')}${recusados > 0 ? `, ${pl(recusados, 'refused', 'refused')}` : ''}.`,
  'turma.demais': ({ maximo, resto }) =>
    `Only the first ${n(maximo)} codes were read; ${pl(resto, 'code was', 'codes were')} left out.`,
  'turma.nome': 'Name',
  'turma.acertos': 'Right',
  'turma.total': 'Total',
  'turma.semNomeNaLinha': '(no name)',
  'turma.repetido': 'name given twice',
  'turma.id': 'Identifier',
  'turma.alertas': 'Flags',
  'turma.alerta.futuro': 'handed in in the future',
  'turma.alerta.antesDoInicio': 'handed in before it began',
  'turma.alerta.cedo': 'begun before exams carried their times',
  'turma.alerta.rapida': ({ segundos }) => `too fast (under ${n(segundos)} s an answer)`,
  'turma.alerta.tentativa': 'an attempt no browser reaches',
  'turma.alerta.nomeRepetido': 'name given twice',
  'turma.alerta.idRepetido': 'identifier another name has too',
  'turma.alerta.copia': "another name's answers and times",
  'turma.comAlertas': ({ n: quantos }) => pl(quantos, 'code flagged', 'codes flagged'),
  'turma.confianca':
    "A code is made in the learner's browser and its format is public: anyone can write one by hand, and without a server the page cannot prove otherwise. The flags point at what no honest attempt produces; none of them changes a score.",
  'turma.lista': 'Class list (optional)',
  'turma.lista.explica':
    "One name a line (or the name, a tab and the identifier), or the platform's CSV of participants, its columns named on the first line.",
  'turma.lista.arquivo': 'or open the list:',
  'turma.lista.usar': 'Use the list',
  'turma.lista.lida': ({ n: quantos }) => `Class list: ${pl(quantos, 'learner', 'learners')}.`,
  'turma.lista.longa': ({ maximo }) => `list too long (more than ${n(maximo)} learners): nothing was read`,
  'turma.lista.nomeLongo': ({ linha }) => `line ${n(linha)} of the list: name or identifier too long`,
  'turma.lista.malFormada': ({ linha }) => `line ${n(linha)} of the list: a quote left open`,
  'turma.lista.recusada': ({ erro }) => `List refused: ${erro}.`,
  'turma.naLista': 'On the list',
  'turma.foraDaLista': 'not on the list',
  'turma.foraDaListaConta': ({ n: quantos }) => pl(quantos, 'code not on the list', 'codes not on the list'),
  'turma.faltam': ({ n: quantos }) => `Not handed in (${n(quantos)}):`,
  'turma.faltamConta': ({ n: quantos }) => `${pl(quantos, 'learner has', 'learners have')} not handed in`,
  'turma.exportarNotas': 'Export grades for the platform (CSV)',
  'turma.notas.id': 'Identifier',
  'turma.notas.nome': 'Name',
  'turma.notas.nota': ({ total }) => `Grade (out of ${n(total)})`,
  'turma.notas.semId': ({ n: quantos }) =>
    `${pl(quantos, 'code without an identifier was', 'codes without an identifier were')} left out of the grade file.`,
  'turma.porTipo': 'Right answers by kind of question:',
  'turma.taxa': ({ tipo, taxa }) => `${tipo} ${taxa}%`,
  'turma.tipo.onde': 'where it goes',
  'turma.tipo.existe': 'whether it is there',
  'turma.tipo.sobe': 'which moves up',
  'turma.tipo.desbalanceado': 'first unbalanced',
  'turma.tipo.rotacoes': 'rotations',
  'turma.tipo.preordem': 'pre-order',
  'turma.maisErradas': 'The questions missed most',
  'turma.pergunta': ({ numero, vezes }) => `Question ${n(numero)} of the set: ${pl(vezes, 'miss', 'misses')}.`,
  'turma.pergunta.varias': ({ numero, vezes, arvores }) =>
    `Question ${n(numero)} of the set: ${pl(vezes, 'miss', 'misses')}, on ${n(arvores)} different trees ` +
    "(each learner's set has another tree at that place):",
  'turma.abrir': 'open the exercise at its step',
  'turma.abrirDe': ({ nomes }) => `open the exercise of ${nomes}`,
  'folha.titulo': ({ semente, nivel }) => `Set ${semente}, level ${nivel}: exercises`,
  'folha.nome': 'Name: ______________________________   Date: ____________',
  'folha.gabarito': ({ semente, nivel }) => `Answer key of set ${semente}, level ${nivel}`,
  'link.respostaRuim': ({ item }) => `invalid answer ${palavra(item)}`,
  'link.respostasDemais': 'more answers than questions',

  'pratica.rotulo': 'Practice',
  'pratica.titulo': 'Practice: predict the step, the module grades it',
  'pratica.minhas': 'Ask before each decisive step of my insertions and removals',
  'pratica.serie': 'Exercise set:',
  'pratica.nivel': 'level',
  'pratica.nivel.1': '1 · single rotations on insertion',
  'pratica.nivel.2': '2 · double rotations',
  'pratica.nivel.3': '3 · removals',
  'pratica.comecar': 'Start',
  'pratica.gabarito': 'Answer key',
  'pratica.sair': 'Leave the practice',
  'pratica.exercicio': ({ indice, total }) => `Exercise ${n(indice)} of ${n(total)}`,
  'pratica.acao.insere': ({ chave }) => `insert ${chave}`,
  'pratica.acao.remove': ({ chave }) => `remove ${chave}`,
  'pratica.pergunta.onde': ({ chave }) => `Where does ${chave} go? Under which node, and on which side?`,
  'pratica.pergunta.existe': ({ chave }) => `Is ${chave} in the tree?`,
  'pratica.pergunta.desbalanceado':
    'On the way back up, which node is the first to go out of balance (fb 2, taller on either side: fb has no sign)?',
  'pratica.pergunta.rotacoes': 'Which rotation lines will the module print, in order?',
  'pratica.pergunta.sobe': ({ chave }) => `${chave} has two children. Which key moves up into its place?`,
  'pratica.pergunta.preordem': 'What is the tree afterwards, in pre-order with heights?',
  'pratica.preordem.vazia': 'The answer is empty: write each key with its height.',
  'pratica.preordem.ajuda': 'One "No k: h" line per node, or just keys and heights: "20 1 10 0 30 0". Enter answers.',
  'pratica.responder': 'Answer',
  'pratica.opcao.raiz': 'the root (empty tree)',
  'pratica.opcao.duplicado': 'it is in the tree already (Valor duplicado!!)',
  'pratica.opcao.lado': ({ chave, lado: l }) => `under ${chave}, to the ${lado(l)}`,
  'pratica.opcao.sim': 'yes',
  'pratica.opcao.nao': 'no (valor não existe!!)',
  'pratica.opcao.nenhum': 'none',
  'pratica.opcao.nenhuma': 'none',
  'pratica.certo': 'Right!',
  'pratica.marca.certa': '✓ the right one',
  'pratica.marca.sua': 'your answer',
  'pratica.errado': 'No.',
  'pratica.certa': ({ resposta }) => `The right answer: ${resposta}.`,
  'pratica.sua': ({ resposta }) => `You answered: ${resposta}.`,
  'pratica.tentar': 'Try again',
  'pratica.proxima': 'Next',
  'pratica.fimDaSerie': 'See the summary',
  'pratica.naoCorrige': ({ erro }) =>
    `This question cannot be graded: the replay does not match the module (${erro}). Nothing was counted.`,
  'pratica.explica.busca': ({ comparacoes }) => `Comparisons: ${comparacoes}.`,
  'pratica.explica.rotacoes': ({ resposta }) => `The module printed: ${resposta}.`,
  'pratica.explica.preordem': ({ resposta }) => `The module's pre-order: ${resposta}.`,
  'pratica.arvoreVazia': 'the empty tree',
  'pratica.resposta.rotacoes': ({ linhas }) => linhas.replace(/; /g, ', then '),
  'pratica.resposta.raiz': 'at the root',
  'pratica.resposta.duplicado': 'nowhere: the key was there already (Valor duplicado!!)',
  'pratica.resposta.lado': ({ chave, lado: l }) => `under ${chave}, to the ${lado(l)}`,
  'pratica.resposta.sim': 'yes, it is',
  'pratica.resposta.nao': 'it is not (valor não existe!!)',
  'pratica.resposta.nenhum': 'none',
  'pratica.resposta.nenhuma': 'no rotation',
  'pratica.resumo.titulo': ({ acertos, total }) =>
    `Summary: ${n(acertos)} of ${pl(total, 'question right', 'questions right')}`,
  'pratica.resumo.titulo.gabarito': ({ semente, nivel }) => `Answer key of set ${semente}, level ${nivel}`,
  'pratica.resumo.serie': ({ semente, nivel }) => `Set ${semente}, level ${nivel}`,
  'pratica.confirmaRecomeco':
    'Starting another set throws away the answers of this one, which is not finished. Start anyway?',
  'pratica.nome': 'Your name (optional)',
  'pratica.resumo.pergunta': 'Question',
  'pratica.resumo.sua': 'Your answer',
  'pratica.resumo.certa': 'Right answer',
  'pratica.resumo.passo': 'Step',
  'pratica.resumo.ir': 'see the step',
  'pratica.resumo.copiar': 'Copy the summary',
  'pratica.resumo.imprimir': 'Print',
  'pratica.resumo.nada': '—',
  'pratica.resumo.certo': 'right',
  'pratica.resumo.errado': 'wrong',
  'pratica.semNos':
    'This tree has too many nodes to offer buttons; practice on your operations asks up to {nos} nodes.',
  'construir.titulo': 'Do it yourself',
  'construir.minhas': 'Do my own insertions and removals myself',
  'construir.serie': 'Set of tasks:',
  'construir.nivel.1': '1: insertions with a single rotation',
  'construir.nivel.2': '2: double rotations, and removals of a leaf or of a node with one child',
  'construir.nivel.3': '3: removals with two children, equal heights and several rotations',
  'construir.comecar': 'Start the tasks',
  'construir.sair': 'Leave the tasks',
  'construir.tarefa.insere': ({ chave }) => `Insert ${chave}`,
  'construir.tarefa.remove': ({ chave }) => `Remove ${chave}`,
  'construir.tarefa.numero': ({ numero, total }) => `Task ${n(numero)} of ${n(total)}`,
  'construir.tarefa.minha': 'Your own operation, done by you',
  'construir.pede.onde': ({ chave }) =>
    `Where does key ${chave} go? Choose the empty place where the new leaf hangs, or say that the key is in the tree already.`,
  'construir.pede.sai': ({ chave }) =>
    `Which node goes? Choose the node of key ${chave}, or say that it is not in the tree.`,
  'construir.pede.sucessor': ({ chave }) =>
    `${chave} has two children: choose the node whose key moves up into its place.`,
  'construir.pede.desbalanceado':
    'On the way back to the root: choose the first node out of balance (fb 2, taller on either side: fb has no ' +
    'sign), or say that none is.',
  'construir.pede.giro': ({ chave }) => `Choose the rotation that rebalances ${chave}.`,
  'construir.lance.duplicado': 'The key is in the tree already',
  'construir.lance.inexistente': 'The key is not in the tree',
  'construir.lance.equilibrada': 'No node out of balance',
  'construir.lances': 'Moves',
  'construir.giros': 'Rotation:',
  'construir.mostrar': 'Show the move',
  'construir.proxima': 'Next task',
  'construir.fim': 'See the summary',
  'construir.certo': 'Right.',
  'construir.errado': ({ motivo }) => `No. ${motivo}`,
  'construir.mostrado.qual': ({ lance }) => `The module's move: ${lance}. It counts as a miss.`,
  'construir.feito.raiz': ({ chave }) => `${chave} goes in as the root of the empty tree`,
  'construir.feito.vaga': ({ chave, pai, lado: l }) => `${chave} goes in to the ${lado(l)} of ${pai}`,
  'construir.feito.giro': ({ caso }) => `Rotation ${caso}`,
  'construir.feito.sai': ({ chave }) => `${chave} leaves`,
  'construir.feito.sucessor': ({ chave, de }) => `${chave} moves up to the place of ${de}`,
  'construir.feito.desbalanceado': ({ chave }) => `${chave} is the first node out of balance`,
  'construir.feita': ({ erros }) =>
    erros === 0 ? 'Task done, without a miss.' : `Task done, with ${pl(erros, 'miss', 'misses')}.`,
  'construir.naoConfere': ({ erro }) => `This task cannot be checked: ${erro}.`,
  'construir.erros': ({ erros }) => `Misses: ${n(erros)}`,
  'construir.vaga': ({ chave, lado: l }) => `empty place to the ${lado(l)} of ${chave}`,
  'construir.vaga.raiz': 'the root of the empty tree',
  'construir.escolheu': ({ alvo }) => `You chose: ${alvo}.`,
  'construir.motivo.agora': ({ porque, pede }) => `${porque} ${pede}`,
  'construir.agora.onde': ({ chave }) =>
    `Not that move yet: first ${chave} goes down to an empty place; only then does the way back check the factors.`,
  'construir.agora.sai': ({ chave }) =>
    `Not that move yet: first the search finds the node of ${chave}; only then does the way back check the factors.`,
  'construir.agora.sucessor': ({ chave }) =>
    `Not that move yet: ${chave} has two children, and before the way back starts its successor takes its place.`,
  'construir.agora.balanco': () =>
    'The key is already in (or out): now the way back looks for the first node out of balance, before any rotation.',
  'construir.agora.giro': () => 'The unbalanced node has been found: the move left is the rotation that repairs it.',
  'construir.motivo.desce': ({ comparacao, lado: l, no }) =>
    `${comparacao}: the key goes down to the ${lado(l)} of ${no}.`,
  'construir.motivo.achou': ({ chave, escolhida }) =>
    `${chave} = ${chave}: the search finds key ${chave} before it reaches ${escolhida}.`,
  'construir.motivo.jaEsta': ({ chave }) => `Key ${chave} is in the tree.`,
  'construir.motivo.naoEsta': ({ chave }) => `Key ${chave} is not in the tree: the search ends at an empty place.`,
  'construir.motivo.semNo': ({ chave }) => `There is no node ${chave} in the tree now.`,
  'construir.motivo.equilibrio': ({ chave, e, d }) => `${chave} is in balance: heights ${altura(e)} and ${altura(d)}.`,
  'construir.motivo.antes': ({ chave }) =>
    `${chave} is out of balance, but the climb meets an unbalanced node lower down first.`,
  'construir.motivo.aindaHa': 'A node on the way back up is still out of balance.',
  'construir.motivo.ladoAlto': ({ chave, lado: l, e, d }) =>
    `The taller side of ${chave} is its ${lado(l)}: heights ${altura(e)} and ${altura(d)}.`,
  'construir.motivo.pende': ({ lado: l, filho, pende, caso }) =>
    `The ${lado(l)} child (${filho}) leans to the ${lado(pende)}: this is the ${caso} case.`,
  'construir.motivo.iguais': ({ lado: l, filho, altura: a, caso }) =>
    `The ${lado(l)} child (${filho}) has both subtrees of height ${altura(a)}: a single rotation does, the ${caso} case.`,
  'construir.motivo.sucessorDireita': ({ chave }) =>
    `The successor of ${chave} lies to its right: it is the least key of the right subtree.`,
  'construir.motivo.sucessorMenor': ({ chave, escolhida }) =>
    `${escolhida} is not the least key to the right of ${chave}: there is a smaller one, further left.`,
  'construir.resumo.titulo': ({ acertos, total }) =>
    `Summary: ${n(acertos)} of ${pl(total, 'task', 'tasks')} done without a miss`,
  'construir.resumo.serie': ({ semente, nivel }) => `Tasks of set ${semente}, level ${nivel}`,
  'construir.resumo.tarefa': 'Task',
  'construir.resumo.lances': 'Moves',
  'construir.resumo.erros': 'Misses',
  'construir.resumo.rever': 'see again',
  'construir.resumo.totais': ({ lances, erros }) => `${pl(lances, 'move', 'moves')}, ${pl(erros, 'miss', 'misses')}`,
};
