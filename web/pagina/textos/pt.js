/*
 * textos/pt.js: every text of the page in Portuguese, one a key; textos.js
 * says how a text takes its values.
 */

import { palavra } from './palavra.js';

const n = new Intl.NumberFormat('pt-BR').format;
const pl = (k, um, varios) => `${n(k)} ${k === 1 ? um : varios}`;
const lado = (l) => (l === 'esquerda' ? 'esquerda' : 'direita');
const altura = (a) => (a === -1 ? '-1 (vazia)' : String(a));
const ladoM = (l) => (l === 'esquerda' ? 'esquerdo' : 'direito');

export const pt = {
  'pagina.titulo': 'Árvore AVL passo a passo',
  'pagina.subtitulo':
    'Cada passo é o que o módulo em C++ do projeto fez, compilado para WebAssembly: as rotações vêm das linhas ' +
    'que ele imprime, e cada ação é conferida com a árvore dele.',
  'idioma.rotulo': 'Idioma',

  'operacoes.rotulo': 'Operações',
  'operacoes.chaves': 'Chaves',
  'operacoes.chaves.exemplo': 'ex.: 10 20 30 ou 10, 20, 30',
  'operacoes.inserir': 'Inserir',
  'operacoes.remover': 'Remover',
  'operacoes.menu': 'Mais operações',
  'operacoes.consultar': 'Consultar',
  'operacoes.demonstracao': 'Demonstração',
  'operacoes.limpar': 'Limpar',
  'operacoes.semente': 'semente',
  'operacoes.semente.exemplo': 'ao acaso',
  'operacoes.aleatorias': 'Inserir N aleatórias',
  'procura.rotulo': 'Achar a chave',
  'procura.botao': 'Achar',
  'procura.achou': ({ chave }) => `${chave} está na árvore: centrada no desenho.`,
  'procura.ausente': ({ chave }) => `${chave} não está na árvore (o módulo consultou: 0).`,
  'procura.foraDoPasso': ({ chave }) =>
    `${chave} está na árvore, mas não no desenho deste passo; vá ao fim da ação para vê-la.`,
  'procura.umaChave': 'Digite uma chave só.',
  'trabalho.parar': 'Parar',
  'trabalho.progresso': ({ feitas, total }) => `Trabalhando: ${n(feitas)} de ${n(total)} ações…`,
  'trabalho.parado': 'Parado: nada foi aplicado.',

  'reproducao.rotulo': 'Reprodução',
  'reproducao.inicio': 'início',
  'reproducao.inicio.dica': 'Início (Home)',
  'reproducao.passo': 'passo',
  'reproducao.anterior.dica': 'Passo anterior (←)',
  'reproducao.tocar.dica': 'Tocar (espaço)',
  'reproducao.pausar.dica': 'Pausar (espaço)',
  'reproducao.seguinte.dica': 'Passo seguinte (→)',
  'reproducao.fim': 'fim',
  'reproducao.fim.dica': 'Fim (End)',
  'reproducao.tocar': '▶ tocar',
  'reproducao.pausar': '❚❚ pausar',
  'reproducao.velocidade': 'velocidade',
  'reproducao.sozinho': 'tocar sozinho',
  'reproducao.meio': '0,5×',
  'reproducao.desfazer': 'Desfazer',
  'reproducao.refazer': 'Refazer',
  'reproducao.linhaDoTempo': 'linha do tempo',
  'posicao.inicio': ({ total }) => `início · ${pl(total, 'ação', 'ações')}`,
  'posicao.passoAte': ({ acao, total, quadro }) => `ação ${n(acao)} de ${n(total)} · passo ${n(quadro)}`,
  'posicao.passo': ({ acao, total, quadro, quadros }) =>
    `ação ${n(acao)} de ${n(total)} · passo ${n(quadro)} de ${n(quadros)}`,

  'quadro.rotulo': 'A árvore',
  'pilha.rotulo': 'Chamadas em curso no módulo:',
  'pilha.publica': ({ funcao, chave }) => `${funcao}(${chave})`,
  'pilha.no': ({ funcao, chave }) => `${funcao} no nó ${chave}`,
  'pilha.vazio': ({ funcao }) => `${funcao} num lugar vazio`,
  'arvore.titulo': ({ passo }) => `A árvore AVL — ${passo}`,
  'zoom.mais.dica': 'Aproximar (+)',
  'zoom.menos.dica': 'Afastar (−)',
  'zoom.ajustar': 'ajustar',
  'zoom.ajustar.dica': 'Ajustar ao quadro (0)',
  'cores.rotulo': 'Legenda das cores',
  'legenda.rotulo': 'O passo na tela',
  'cores.titulo': 'Legenda',
  'cores.caminho': 'caminho das comparações',
  'cores.atual': 'nó do passo (a chamada deste nível)',
  'cores.novo': 'nó novo ou encontrado',
  'cores.desbalanceado': 'nó desbalanceado',
  'cores.girando': 'nó que acabou de girar',
  'cores.sucessor': 'sucessor e a chave que sobe',
  'cores.fantasma': 'nó antigo do sucessor, que sai',
  'cores.lado': 'lado mais alto (o fb não tem sinal)',
  'cores.velha': 'altura antiga: a subida ainda não a refez',
  'quadro.exportar': 'Exportar SVG',
  'quadro.copiaPasso': 'Copiar o link deste passo',
  'quadro.dica':
    'Arraste para mover; a roda do mouse aproxima no ponteiro, os botões no nó do passo. Com a árvore em foco, ' +
    'as setas a movem; Tab entra nos nós, e as setas vão de nó em nó: ← → na ordem das chaves, ↑ ao pai, ↓ a um filho, ' +
    'Shift+← e Shift+→ ao filho esquerdo e ao direito.',
  'quadro.textoAlternativo': 'Descrição em texto: a árvore em lista, e o desenho deitado como o módulo desenha',
  'quadro.lista': 'A árvore em lista: cada nó, e dentro dele seus filhos',
  'quadro.deitado': 'O desenho deitado do módulo',
  'quadro.inicial.titulo': 'Árvore vazia',
  'quadro.inicial.explica': 'Digite chaves e escolha uma operação, ou veja a demonstração.',
  'descricao.passo': ({ titulo, explicacao }) => `${titulo}. ${explicacao}`,
  'descricao.marcados': ({ lista }) => `Destacados: ${lista}.`,
  'descricao.nenhum': 'Nenhum nó destacado.',
  'descricao.caminho': ({ chaves }) => `caminho ${chaves}`,
  'descricao.atual': ({ chave }) => `nó do passo ${chave}`,
  'descricao.novo': ({ chave }) => `novo ${chave}`,
  'descricao.encontrado': ({ chave }) => `encontrado ${chave}`,
  'descricao.desbalanceado': ({ chave }) => `desbalanceado ${chave}`,
  'descricao.girando': ({ chave }) => `girou ${chave}`,
  'descricao.sucessor': ({ chave }) => `sucessor ${chave}`,
  'descricao.subiu': ({ chave }) => `subiu ${chave}`,
  'descricao.fantasma': ({ chave }) => `nó antigo de ${chave}, que sai`,
  'desenho.sai': 'sai',
  'no.nome': ({ chave, partes }) => `${chave}: ${partes}`,
  'no.altura': ({ altura }) => `altura ${altura}`,
  'no.alturaVelha': ({ altura }) => `altura ${altura}, antiga, ainda não refeita`,
  'no.fator': ({ fb, lado }) =>
    lado === null ? `fb ${fb}` : `fb ${fb}, mais alto à ${lado === 'esq' ? 'esquerda' : 'direita'}`,
  'no.raiz': 'raiz',
  'no.filho': ({ lado, pai }) => `filho ${lado === 'esq' ? 'esquerdo' : 'direito'} de ${pai}`,
  'no.folha': 'folha',
  'no.caminho': 'no caminho das comparações',
  'no.atual': 'nó do passo',
  'no.novo': 'novo',
  'no.encontrado': 'encontrado',
  'no.desbalanceado': 'desbalanceado',
  'no.girando': 'acabou de girar',
  'no.sucessor': 'sucessor',
  'no.subiu': 'subiu',
  'lista.fechada': ({ chave, nos, altura }) =>
    `subárvore de ${chave}: ${pl(nos, 'nó', 'nós')}, H(${altura}), fechada como no desenho`,
  'lista.abre': ({ chave }) => `Abrir a subárvore de ${chave}`,
  'deitado.fechada': ({ nos }) => `[subárvore fechada: ${pl(nos, 'nó', 'nós')}]`,
  'desenho.velha': '(altura antiga, ainda não refeita)',
  'desenho.triangulo.nos': ({ nos }) => pl(nos, 'nó', 'nós'),
  'desenho.triangulo': ({ chave, nos, altura }) =>
    `Subárvore de ${chave}: ${pl(nos, 'nó', 'nós')}, H(${altura}). Enter a abre.`,
  'fonte.rotulo': 'O código do módulo',
  'fonte.codigo': 'src/biblioteca/ArvoreAVL.cpp, como foi compilado nesta página',
  'fonte.mostrar': 'Mostrar o código',
  'fonte.esconder': 'Esconder o código',
  'fonte.lugar': ({ linhas }) => `${linhas}: `,
  'fonte.linha': ({ linha }) => `Linha ${linha}`,
  'fonte.linhas': ({ faixas }) => `Linhas ${faixas}`,

  'textos.rotulo': 'Textos do módulo',
  'textos.saida': 'Saída do módulo',
  'textos.copiaTranscricao': 'Copiar a transcrição',
  'textos.copiaLink': 'Copiar o link desta sessão',
  'textos.transcricao': 'Transcrição: o que o módulo imprimiu',
  'textos.perguntas': 'Perguntas ao módulo',
  'textos.pre': 'Pré-ordem',
  'textos.em': 'Em ordem',
  'textos.pos': 'Pós-ordem',
  'textos.info': 'Info',
  'textos.resposta': 'Resposta do módulo',
  'estado.transcricao': 'Transcrição copiada.',
  'estado.link': 'Link copiado.',
  'estado.linkPasso': 'Link deste passo copiado.',
  'estado.exportado': ({ nome }) => `Desenho exportado como ${nome}.`,
  'estado.naoCopiou': 'Não foi possível copiar; selecione o texto e copie à mão.',
  'estado.resumo': 'Resumo copiado.',
  'exporta.nome': ({ acao, quadro }) => `arvore-avl-acao-${acao}-passo-${quadro}.svg`,
  'exporta.inicio': 'arvore-avl-inicio.svg',

  'ajuda.rotulo': 'Ajuda',
  'ajuda.comoLer': 'Como ler',
  'ajuda.comoLer.texto':
    'Cada nó mostra a chave e, como o módulo imprime, H(altura) fb(fator): a altura conta arestas (uma folha tem ' +
    '0) e o fator é a diferença, sem sinal, entre as alturas dos dois filhos; a setinha ao lado do fator aponta ' +
    'o lado mais alto. As alturas são as que o módulo guarda naquele momento: na volta, cada nível atualiza a ' +
    'sua, de baixo para cima. Na horizontal, os nós seguem a ordem das chaves; na vertical, a profundidade.',
  'ajuda.atalhos': 'Atalhos',
  'ajuda.atalhos.texto':
    'Fora dos campos de texto: → passo seguinte, ← passo anterior, espaço tocar ou pausar, Home início, End ' +
    'fim, + e − zoom, 0 ajustar. Enter no campo de chaves insere. O endereço da página guarda a sessão: ' +
    'recarregar ou enviar o link refaz a mesma árvore.',

  // The steps. K, k: keys.
  'passo.inserir': ({ chave }) => `Inserir ${chave}`,
  'passo.inserir.vazia': 'A árvore está vazia: o novo nó será a raiz.',
  'passo.inserir.busca': 'A busca pelo lugar da chave começa na raiz.',
  'passo.segue.esq': ({ chave }) => `Segue pela esquerda de ${chave}.`,
  'passo.segue.dir': ({ chave }) => `Segue pela direita de ${chave}.`,
  'passo.duplicado': 'O módulo recusa a chave repetida; a árvore não muda.',
  'passo.duplicado.fim': ({ chave }) => `${chave} já estava na árvore`,
  'passo.nadaMuda': 'A recusa volta por todos os níveis sem mexer em nada.',
  'passo.semMemoria': ({ chave }) => `${chave} não inserido`,
  'passo.semMemoria.explica': 'O módulo não conseguiu memória para o nó; a árvore não muda.',
  'passo.novoNo': ({ chave }) => `Novo nó ${chave}`,
  'passo.pendurado.raiz': 'Pendurado no lugar vazio da raiz.',
  'passo.pendurado.esq': ({ pai }) => `Pendurado à esquerda de ${pai}, como folha.`,
  'passo.pendurado.dir': ({ pai }) => `Pendurado à direita de ${pai}, como folha.`,
  'passo.inserido': ({ chave }) => `${chave} inserido`,
  'passo.subida': ({ chave, antes, depois }) => `${chave}: altura ${antes} → ${depois}`,
  'passo.subida.explica': ({ chave, fb }) =>
    `De volta a ${chave}: fb(${fb}), não passa de 1. A altura mudou, então o nível de cima confere o seu fator.`,
  'passo.subida.raiz': ({ chave, fb }) =>
    `De volta à raiz ${chave}: fb(${fb}), não passa de 1. A altura mudou; acima da raiz não há mais nada.`,
  'passo.subida.girada': ({ chave, antes, depois }) => `Subárvore de ${chave}: altura ${antes} → ${depois}`,
  'passo.subida.girada.explica': ({ chave, fb }) =>
    `Depois da rotação, ${chave} está no topo, com fb(${fb}), e a subárvore ficou mais baixa: o nível de cima ` +
    'confere o seu fator.',
  'passo.para': ({ chave }) => `altura de ${chave} não mudou: nada acima pode ter mudado`,
  'passo.para.explica': ({ chave, altura: a, fb }) =>
    `${chave}: fb(${fb}), altura continua ${a}. O fator e a altura de um nó dependem só das alturas dos filhos, ` +
    'então a volta para aqui: os níveis de cima retornam sem fazer nada.',
  'passo.para.rotacao': ({ chave }) => `A rotação põe ${chave} no topo: a subida para`,
  'passo.para.rotacao.explica': ({ altura: a }) =>
    `Na inserção, a rotação devolve à subárvore a altura que ela tinha antes (${a}): nada acima pode ter mudado.`,
  'passo.desbalanceado': ({ chave, fb, lado: l }) => `Nó ${chave} desbalanceado: fb(${fb}), mais alto à ${lado(l)}`,
  'passo.desbalanceado.explica': ({ chave, e, d }) => {
    const [alto, baixo] = e > d ? ['esquerda', 'direita'] : ['direita', 'esquerda'];
    return (
      `A subárvore ${alto} de ${chave} tem altura ${altura(Math.max(e, d))}; a ${baixo}, ` +
      `${altura(Math.min(e, d))}. A diferença passa de 1: o nó vai girar. O fb do módulo é essa diferença sem ` +
      'sinal; quem conta altura(esquerda) − altura(direita) diria ' +
      `${e > d ? '' : '−'}${Math.abs(e - d)}.`
    );
  },
  'texto.dois': ({ a, b }) => `${a} ${b}`,
  'caso.porque.insere.simples': ({ chave, filho, lado: l, caso }) =>
    `A chave ${chave} entrou do lado de fora do filho ${filho} (à ${lado(l)} dele): caso ${caso}, uma rotação simples.`,
  'caso.porque.insere.dupla': ({ chave, filho, lado: l, caso }) =>
    `A chave ${chave} entrou do lado de dentro do filho ${filho}, o da ${lado(l)}: caso ${caso}, uma rotação dupla.`,
  'caso.porque.remove.simples': ({ filho, caso, interna, externa }) =>
    `No filho ${filho}, do lado mais alto, a subárvore de fora (${altura(externa)}) é mais alta que a de dentro ` +
    `(${altura(interna)}): caso ${caso}, uma rotação simples.`,
  'caso.porque.remove.dupla': ({ filho, caso, interna, externa }) =>
    `No filho ${filho}, do lado mais alto, a subárvore de dentro (${altura(interna)}) é mais alta que a de fora ` +
    `(${altura(externa)}): caso ${caso}, uma rotação dupla.`,
  'caso.porque.remove.iguais': ({ filho, caso, externa }) =>
    `As duas subárvores de ${filho}, o filho do lado mais alto, têm a mesma altura (${altura(externa)}), caso que ` +
    `só uma remoção produz: a rotação simples já equilibra, e o módulo a escolhe (caso ${caso}).`,
  'giro.LL': ({ chave }) => `Gira ${chave} à direita: o filho esquerdo sobe e ${chave} desce à direita.`,
  'giro.RR': ({ chave }) => `Gira ${chave} à esquerda: o filho direito sobe e ${chave} desce à esquerda.`,
  'giro.LL.iguais': ({ chave, filho }) =>
    `Gira ${chave} à direita: ${filho} sobe e ${chave} desce à direita, levando a subárvore direita de ${filho}.`,
  'giro.RR.iguais': ({ chave, filho }) =>
    `Gira ${chave} à esquerda: ${filho} sobe e ${chave} desce à esquerda, levando a subárvore esquerda de ${filho}.`,
  'giro.LR.1': ({ chave }) =>
    `1ª rotação do caso LR (RR e depois LL): gira à esquerda o filho esquerdo ${chave}; o neto sobe e o caso vira ` +
    'LL. O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoRR gira um nó à esquerda, ' +
    `RotacaoLL à direita; por isso o caso LR imprime RotacaoRR: ${chave} e depois RotacaoLL no nó desbalanceado.`,
  'giro.LR.2': ({ chave }) => `2ª rotação do caso LR (RR e depois LL): gira ${chave} à direita; o neto sobe ao topo.`,
  'giro.RL.1': ({ chave }) =>
    `1ª rotação do caso RL (LL e depois RR): gira à direita o filho direito ${chave}; o neto sobe e o caso vira ` +
    'RR. O módulo chama cada rotação simples pelo caso que ela conserta: RotacaoLL gira um nó à direita, ' +
    `RotacaoRR à esquerda; por isso o caso RL imprime RotacaoLL: ${chave} e depois RotacaoRR no nó desbalanceado.`,
  'giro.RL.2': ({ chave }) => `2ª rotação do caso RL (LL e depois RR): gira ${chave} à esquerda; o neto sobe ao topo.`,
  'passo.remover': ({ chave }) => `Remover ${chave}`,
  'passo.remover.busca': 'A busca pela chave começa na raiz.',
  'passo.achou': 'Encontrou a chave.',
  'passo.achouAntigo': ({ chave }) => `Encontrou o nó antigo de ${chave}, que não tem filho esquerdo.`,
  'passo.naoExiste': 'A busca chegou a um lugar vazio: a chave não está na árvore.',
  'passo.naoExiste.fim': ({ chave }) => `${chave} não estava na árvore`,
  'passo.folhaSai': ({ chave }) => `Folha ${chave} removida`,
  'passo.noSai': ({ chave }) => `Nó ${chave} removido`,
  'passo.desliga.vazio': 'O lugar dele fica vazio.',
  'passo.desliga.filho': ({ filho }) => `Seu único filho, ${filho}, sobe para o lugar dele.`,
  'passo.removido': ({ chave }) => `${chave} removido`,
  'passo.sucessor': ({ chave, sucessor }) => `Sucessor de ${chave}: ${sucessor}`,
  'passo.sucessor.explica': ({ chave }) =>
    `${chave} tem dois filhos: o sucessor é a menor chave à sua direita (um passo à direita, depois sempre à ` +
    'esquerda).',
  'passo.sobe': ({ sucessor }) => `A chave ${sucessor} sobe`,
  'passo.sobe.explica': ({ chave, sucessor }) =>
    `${sucessor} toma o lugar de ${chave} no mesmo nó; depois o módulo remove ${sucessor} da subárvore direita, ` +
    'onde ficou o nó antigo dela.',
  'passo.antigoSai': ({ sucessor }) => `O nó antigo de ${sucessor} sai`,
  'passo.consultar': ({ chave }) => `Consultar ${chave}`,
  'passo.consultar.busca': 'A busca começa na raiz.',
  'passo.esta': ({ chave }) => `${chave} está na árvore`,
  'passo.naoEsta': ({ chave }) => `${chave} não está na árvore`,
  'passo.esta.explica': ({ comparacoes }) => `Encontrada depois de ${pl(comparacoes, 'comparação', 'comparações')}.`,
  'passo.naoEsta.explica': ({ comparacoes }) =>
    comparacoes === 0
      ? 'A árvore está vazia: nenhuma comparação.'
      : `A busca chegou a um lugar vazio depois de ${pl(comparacoes, 'comparação', 'comparações')}.`,
  'passo.limpar': 'Limpar',
  'passo.limpar.explica': 'A árvore inteira vai ser liberada.',
  'passo.vazia': 'Árvore vazia',
  'passo.vazia.explica': 'Uma nova árvore, sem nenhum nó.',
  'resumo.nenhuma': 'Nenhum nó ficou desbalanceado: nada girou.',
  'resumo.reparos': ({ reparos }) => {
    const um = ({ caso, linhas }) =>
      linhas.length === 1
        ? `rotação simples ${caso}: ${linhas[0]}`
        : `rotação dupla ${caso}: ${linhas[0]}, depois ${linhas[1]}`;
    if (reparos.length === 1) return `Uma ${um(reparos[0])}.`;
    return `${n(reparos.length)} níveis giraram, na ordem do módulo: ${reparos.map(um).join('; ')}.`;
  },

  // A replay that does not follow the module.
  'aviso.titulo': 'A reprodução não confere com o módulo',
  'aviso.explica': ({ erro }) =>
    `${erro[0].toUpperCase()}${erro.slice(1)}. O desenho mostra a árvore que o módulo produziu.`,
  'onde.raiz': 'na raiz',
  'onde.esquerda': ({ chave }) => `à esquerda de ${chave}`,
  'onde.direita': ({ chave }) => `à direita de ${chave}`,
  'divergencia.semMensagem': 'o módulo recusou a mudança sem dar sua mensagem',
  'divergencia.semFilho': ({ caso, chave }) => `Rotacao${caso} em ${chave}, que não tem o filho que subiria`,
  'divergencia.semRotacao': ({ chave }) => `o nó ${chave} ficou com fb(2), mas o módulo não girou nada ali`,
  'divergencia.rotacaoInesperada': ({ linha, chave }) =>
    `o módulo imprimiu "${linha}" quando a volta estava no nó desbalanceado ${chave}`,
  'divergencia.inseriuRepetida': ({ chave }) => `o módulo inseriu ${chave}, que já estava na árvore`,
  'divergencia.removeuAusente': ({ chave }) => `o módulo removeu ${chave}, que não estava na árvore`,
  'divergencia.naoRemoveu': ({ chave }) => `o módulo não removeu ${chave}, que estava na árvore`,
  'divergencia.consultaSim': ({ chave }) => `o módulo diz que ${chave} está na árvore`,
  'divergencia.consultaNao': ({ chave }) => `o módulo diz que ${chave} não está na árvore`,
  'divergencia.girosSobrando': ({ linha }) => `o módulo imprimiu "${linha}", que a volta não alcançou`,
  'divergencia.preOrdemFora': ({ chave }) => `a pré-ordem do módulo sai de ordem na chave ${chave}`,
  'divergencia.soNoModulo': ({ chave, onde }) => `o módulo tem o nó ${chave} ${onde}, a reprodução não`,
  'divergencia.soNaRepeticao': ({ chave, onde }) => `a reprodução tem o nó ${chave} ${onde}, o módulo não`,
  'divergencia.outraChave': ({ modulo, replay, onde }) => `${onde}, o módulo tem ${modulo} e a reprodução ${replay}`,
  'divergencia.altura': ({ chave, guardada, altura: a }) =>
    `o módulo guarda altura ${guardada} no nó ${chave}, mas a altura é ${a}`,
  'divergencia.alturaRepetida': ({ chave, modulo, replay }) =>
    `o módulo guarda altura ${modulo} no nó ${chave}, e a reprodução ${replay}`,
  'divergencia.fator': ({ chave, fb }) => `o nó ${chave} do módulo ficou com fb(${fb})`,
  'divergencia.desconhecida': 'a árvore do módulo difere da reprodução',

  // Input and links.
  'entrada.nao-inteiro': ({ palavra: p }) => `chave inválida ${palavra(p)}: não é um inteiro decimal`,
  'entrada.fora-do-int': ({ palavra: p }) =>
    `chave fora do intervalo de int ${palavra(p)}: vai de -2147483648 a 2147483647`,
  'entrada.quantidade': ({ palavra: p, limite }) => `N inválido ${palavra(p)}: deve ir de 1 a ${n(limite)}`,
  'entrada.semente': ({ palavra: p }) => `semente inválida ${palavra(p)}: deve ir de 0 a ${n(4294967295)}`,
  'entrada.falta-altura': ({ palavra: p }) => `${palavra(p)} não tem altura`,
  'entrada.falta-chave': 'falta a chave: digite uma ou mais, separadas por espaço ou vírgula',
  'entrada.faixa': ({ palavra: p }) => `faixa inválida ${palavra(p)}: deve ser A..B, com A e B inteiros`,
  'entrada.demais': ({ palavra: p, limite }) => `chaves demais em ${palavra(p)}: no máximo ${n(limite)} de uma vez`,
  'entrada.longa': ({ bytes, maximo }) =>
    `entrada longa demais: ${n(bytes)} bytes, e o máximo é ${n(maximo)}; nada foi aplicado`,
  'sessao.cheia': ({ maximo }) => `a sessão passaria de ${n(maximo)} ações; use limpar ou desfazer`,
  'apresentacao.abrir': 'Apresentar',
  'apresentacao.sair': 'Sair da apresentação',
  'licao.poe': 'Pôr uma parada aqui',
  'licao.nota': 'Nota desta parada',
  'licao.tira': 'Tirar esta parada',
  'licao.imprime': 'Imprimir a lição como folheto',
  'licao.titulo': 'Lição',
  'licao.dica':
    'O link leva as paradas e as notas. Ao apresentar, Page Down vai à parada seguinte tocando os passos do caminho; com Shift, salta direto.',
  'licao.parada': ({ acao, quadro, nota }) => `ação ${n(acao)} · passo ${n(quadro)}${nota === '' ? '' : `: ${nota}`}`,
  'animacao.titulo': 'Exportar como animação (GIF ou vídeo)',
  'animacao.alcance': 'O quê',
  'animacao.acao': 'a ação na tela',
  'animacao.faixa': 'da marca ao passo na tela',
  'animacao.sessao': 'a sessão inteira',
  'animacao.marca': 'Marcar este passo',
  'animacao.marcado': ({ acao, quadro }) => `marca: ação ${n(acao)} · passo ${n(quadro)}`,
  'animacao.semMarca': 'sem marca: desde o início',
  'animacao.tamanho': 'Tamanho',
  'animacao.slide': '1280×720 (slide)',
  'animacao.quadrado': '1080×1080 (quadrado)',
  'animacao.segura': 'Cada passo',
  'animacao.fps': 'Quadros por segundo',
  'animacao.gif': 'Exportar GIF',
  'animacao.video': 'Exportar vídeo',
  'animacao.formato': ({ nome }) => `Neste navegador, o vídeo sai em ${nome}.`,
  'animacao.semVideo': 'Este navegador não codifica vídeo (WebCodecs); o GIF funciona em todos.',
  'animacao.progresso': ({ feitos, total }) => `Exportando: passo ${n(feitos)} de ${n(total)}…`,
  'animacao.feito': ({ nome, segundos }) => `Exportado: ${nome} (em ${segundos} s).`,
  'animacao.parado': 'Exportação parada: nenhum arquivo foi feito.',
  'animacao.longa': ({ maximo }) => `Passos demais para uma animação (mais de ${n(maximo)}): escolha uma faixa.`,
  'animacao.falhou': ({ erro }) => `A exportação falhou, e nenhum arquivo foi feito: ${erro}`,
  'arquivo.insere': 'insere',
  'arquivo.remove': 'remove',
  'arquivo.consulta': 'busca',
  'arquivo.limpa': 'limpa',
  'arquivo.a': 'a',
  'arquivo.menos': 'menos',
  'arquivo.chaves': 'chaves',
  'arquivo.etc': 'etc',
  'arquivo.inicio': 'inicio',
  'link.recusado': ({ erro }) => `Link recusado: ${erro}.`,
  'link.longo': ({ maximo }) => `link longo demais (mais de ${n(maximo)} caracteres)`,
  'link.escape': ({ item }) => `link mal formado em ${palavra(item)} (escape % inválido)`,
  'link.recusa': ({ item, recusa }) => `em ${palavra(item)}, ${recusa}`,
  'link.aleatorio': ({ item }) => `aleatório precisa de N e da semente: ${palavra(item)}`,
  'link.passo': ({ item }) => `passo inválido ${palavra(item)}: deve ser passo:AÇÃO,PASSO, contados de 1`,
  'link.paradasDemais': ({ maximo }) => `uma lição tem no máximo ${n(maximo)} paradas`,
  'link.parada': ({ item }) =>
    `parada inválida ${palavra(item)}: deve ser AÇÃO,PASSO ou AÇÃO,PASSO,NOTA, contados de 1`,
  'link.nota': ({ item, maximo }) =>
    `nota inválida em ${palavra(item)}: até ${n(maximo)} caracteres de texto, sem caracteres de controle`,
  'link.paradasEmOrdem': ({ item }) =>
    `parada fora de ordem ${palavra(item)}: as paradas vêm na ordem dos passos, uma por passo`,
  'link.licaoSemSessao': 'paradas e apresenta vão só com as operações de uma sessão',
  'link.semParada': ({ item }) => `a parada ${palavra(item)} aponta para um passo que a sessão não tem`,
  'link.semPasso': ({ item }) => `${palavra(item)} aponta para um passo que a sessão não tem`,
  'link.idioma': ({ item }) => `idioma desconhecido ${palavra(item)}: use pt ou en`,
  'link.pratica': ({ item }) =>
    `prática inválida ${palavra(item)}: deve ser pratica:SEMENTE,NÍVEL, com nível 1, 2 ou 3`,
  'link.desconhecido': ({ item }) => `operação desconhecida ${palavra(item)}`,
  'link.passos': ({ maximo }) => `o link passa de ${n(maximo)} ações`,
  'link.praticaComOperacoes': 'um link de prática não leva operações',
  'link.respostasSemPratica': 'respostas sem a prática a que pertencem',
  'link.construir': ({ item }) =>
    `tarefas inválidas ${palavra(item)}: deve ser construir:SEMENTE,NIVEL, o nível 1, 2 ou 3`,
  'link.feitas': ({ item }) => `progresso inválido ${palavra(item)}: deve ser feitas:ERROS|ERROS|...`,
  'link.construirComOutros': 'um link de tarefas não leva operações nem prática',
  'link.feitasSemConstruir': 'progresso sem as tarefas a que pertence',
  'link.feitasDemais': 'mais tarefas feitas do que a série tem',
  'link.nome': ({ erro }) => `nome inválido: ${erro}`,
  'link.id': ({ erro }) => `identificador inválido: ${erro}`,
  'pratica.id': 'Identificador (opcional)',
  'pratica.id.explica': 'A matrícula ou o e-mail, como a escola os usa: ajuda o professor a lançar a nota.',
  'link.turmaSemPratica':
    'cada, prova, nota e nome pertencem a um link de prática (cada e prova, também ao de uma turma:SEMENTE,NÍVEL)',
  'link.turmaSo': 'o link da turma ou da folha não leva operações nem séries',
  'turma.nomeLongo': ({ maximo }) => `nome longo demais (mais de ${n(maximo)} caracteres)`,
  'turma.codigoLongo': 'código longo demais',
  'turma.codigoMalFormado': 'não é um código de resultado',
  'turma.codigoConferencia': 'o código não confere: foi cortado ou alterado',
  'turma.idLongo': ({ maximo }) => `identificador longo demais (mais de ${n(maximo)} caracteres)`,
  'turma.provaSemTempos':
    'código de prova sem horários nem tentativa: as provas sempre os trazem; este foi feito à mão ou alterado',
  'turma.pedeNome':
    'Esta série é feita para cada um: escreva o seu nome no campo «Seu nome» e tecle Enter para começar a sua.',
  'turma.semNome': 'Escreva o seu nome para começar a sua série.',
  'turma.registrada': ({ resposta }) => `Resposta registrada: ${resposta}. A correção vem no fim da prova.`,
  'turma.entregue': ({ total }) => `Prova entregue: ${pl(total, 'resposta', 'respostas')} registradas`,
  'prova.pedeNome':
    'Esta é uma prova: escreva o seu nome no campo "Seu nome" e tecle Enter para começar. Cada resposta é final; no fim, a prova dá o código para entregar.',
  'pratica.nome.obrigatorio': 'Seu nome (obrigatório)',
  'prova.aviso.semArmazem':
    'Este navegador não deixa a página guardar a prova: recarregar a página começa a prova de novo.',
  'prova.aviso.naoGuardou':
    'O navegador não guardou a última resposta (armazenamento cheio ou bloqueado): recarregar a página perde o que não foi guardado.',
  'prova.aviso.recusada': ({ erro }) =>
    `A prova guardada neste navegador foi recusada (${erro}): esta é uma nova tentativa.`,
  'prova.guardada.ilegivel': 'não é um registro legível',
  'prova.guardada.ruim': 'registro mal formado',
  'prova.guardada.naoCabem': 'as respostas guardadas não cabem nesta prova',
  'prova.resumo.serie': ({ semente, nivel }) => `Prova da série ${semente}, nível ${nivel}`,
  'prova.tempos': ({ inicio, entregue, tentativa }) =>
    `começada ${inicio}, entregue ${entregue}, tentativa ${n(tentativa)} neste navegador`,
  'pratica.valeAPrimeira': ({ resposta }) => `Vale a primeira resposta: ${resposta}.`,
  'pratica.resumo.depois': ({ resposta }) => `(depois, ao tentar de novo: ${resposta})`,
  'pratica.resumo.vale': 'Vale a primeira resposta de cada pergunta; a de uma nova tentativa vem ao lado dela.',
  'link.respostasNaProva': 'uma prova guarda as respostas no navegador, não no link',
  'link.turma': ({ item }) =>
    `turma inválida ${palavra(item)}: deve ser turma ou turma:SEMENTE,NÍVEL, com o nível 1, 2 ou 3`,
  'turma.outraSerie': ({ deles, turma }) => `o código é da ${deles}, e a turma é da ${turma}`,
  'turma.serieDe': ({ semente, nivel, modo }) => `série ${semente}, nível ${nivel}, ${modo}`,
  'turma.modo.p': 'prática',
  'turma.modo.pc': 'prática, série de cada um',
  'turma.modo.x': 'prova',
  'turma.modo.xc': 'prova, série de cada um',
  'turma.serie': 'Série',
  'turma.nivel': 'Nível',
  'turma.modo': 'Modo',
  'turma.inicio': 'Início (UTC)',
  'turma.entrega': 'Entrega (UTC)',
  'turma.tentativa': 'Tentativa',
  'turma.todas': 'Turma: códigos de qualquer série',
  'turma.daSerie': ({ serie }) => `Turma da ${serie}`,
  'turma.qualquer': 'Esta página corrige códigos de qualquer série, agrupados por série.',
  'turma.soDaSerie': ({ serie }) => `Esta turma é da ${serie}: códigos de outra série ou modo são recusados.`,
  'turma.exportarPv': 'Exportar CSV com ponto e vírgula',
  'turma.codigo': 'Código do resultado, para entregar:',
  'turma.copiarCodigo': 'Copiar o código',
  'turma.baixarCodigo': 'Baixar o código',
  'estado.codigo': 'Código copiado.',
  'turma.titulo': 'Turma: corrigir os códigos de resultado',
  'turma.explica':
    'Cole os códigos que os alunos entregaram, um por linha, ou abra os arquivos baixados. Cada código é corrigido de novo pelo módulo, na série do aluno: a nota vem sempre das respostas.',
  'turma.codigos': 'Códigos',
  'turma.corrigir': 'Corrigir',
  'turma.arquivos': 'ou abra arquivos:',
  'turma.exportar': 'Exportar CSV',
  'turma.imprimir': 'Imprimir a tabela',
  'turma.naoCabem': 'as respostas não cabem na série do código',
  'turma.textoLongo': ({ maximo }) => `texto longo demais (mais de ${n(maximo)} caracteres): nada foi lido`,
  'turma.linha': ({ numero, erro }) => `Linha ${n(numero)} recusada: ${erro}.`,
  'turma.corrigidos': ({ corrigidos, recusados }) =>
    `${pl(corrigidos, 'código corrigido', 'códigos corrigidos')}${recusados > 0 ? `, ${pl(recusados, 'recusado', 'recusados')}` : ''}.`,
  'turma.demais': ({ maximo, resto }) =>
    `Só os primeiros ${n(maximo)} códigos foram lidos; ${pl(resto, 'código ficou', 'códigos ficaram')} de fora.`,
  'turma.nome': 'Nome',
  'turma.acertos': 'Acertos',
  'turma.total': 'Total',
  'turma.semNomeNaLinha': '(sem nome)',
  'turma.repetido': 'nome repetido',
  'turma.id': 'Identificador',
  'turma.alertas': 'Alertas',
  'turma.alerta.futuro': 'entregue no futuro',
  'turma.alerta.antesDoInicio': 'entregue antes de começar',
  'turma.alerta.cedo': 'começada antes de as provas terem horário',
  'turma.alerta.rapida': ({ segundos }) => `rápida demais (menos de ${n(segundos)} s por resposta)`,
  'turma.alerta.tentativa': 'tentativa que nenhum navegador alcança',
  'turma.alerta.nomeRepetido': 'nome repetido',
  'turma.alerta.idRepetido': 'identificador também de outro nome',
  'turma.alerta.copia': 'mesmas respostas e horários de outro nome',
  'turma.comAlertas': ({ n: quantos }) => pl(quantos, 'código com alerta', 'códigos com alerta'),
  'turma.confianca':
    'Um código é feito no navegador do aluno e o seu formato é público: quem quiser pode escrever um à mão, e sem um servidor a página não tem como provar o contrário. Os alertas apontam o que nenhuma tentativa honesta produz; nenhum muda uma nota.',
  'turma.lista': 'Lista da turma (opcional)',
  'turma.lista.explica':
    'Um nome por linha (ou o nome, uma tabulação e o identificador), ou o CSV de participantes da plataforma, com os nomes das colunas na primeira linha.',
  'turma.lista.arquivo': 'ou abra a lista:',
  'turma.lista.usar': 'Usar a lista',
  'turma.lista.lida': ({ n: quantos }) => `Lista da turma: ${pl(quantos, 'aluno', 'alunos')}.`,
  'turma.lista.longa': ({ maximo }) => `lista longa demais (mais de ${n(maximo)} alunos): nada foi lido`,
  'turma.lista.nomeLongo': ({ linha }) => `linha ${n(linha)} da lista: nome ou identificador longo demais`,
  'turma.lista.malFormada': ({ linha }) => `linha ${n(linha)} da lista: aspas sem fechar`,
  'turma.lista.recusada': ({ erro }) => `Lista recusada: ${erro}.`,
  'turma.naLista': 'Na lista',
  'turma.foraDaLista': 'fora da lista',
  'turma.foraDaListaConta': ({ n: quantos }) => pl(quantos, 'código fora da lista', 'códigos fora da lista'),
  'turma.faltam': ({ n: quantos }) => `Não entregaram (${n(quantos)}):`,
  'turma.faltamConta': ({ n: quantos }) => `${pl(quantos, 'aluno não entregou', 'alunos não entregaram')}`,
  'turma.exportarNotas': 'Exportar notas para a plataforma (CSV)',
  'turma.notas.id': 'Identificador',
  'turma.notas.nome': 'Nome',
  'turma.notas.nota': ({ total }) => `Nota (de ${n(total)})`,
  'turma.notas.semId': ({ n: quantos }) =>
    `${pl(quantos, 'código sem identificador ficou', 'códigos sem identificador ficaram')} fora do arquivo de notas.`,
  'turma.porTipo': 'Acertos por tipo de pergunta:',
  'turma.taxa': ({ tipo, taxa }) => `${tipo} ${taxa}%`,
  'turma.tipo.onde': 'onde entra',
  'turma.tipo.existe': 'se está',
  'turma.tipo.sobe': 'qual sobe',
  'turma.tipo.desbalanceado': 'primeiro desbalanceado',
  'turma.tipo.rotacoes': 'rotações',
  'turma.tipo.preordem': 'pré-ordem',
  'turma.maisErradas': 'As perguntas mais erradas',
  'turma.pergunta': ({ numero, vezes }) => `Pergunta ${n(numero)} da série: ${pl(vezes, 'erro', 'erros')}.`,
  'turma.pergunta.varias': ({ numero, vezes, arvores }) =>
    `Pergunta ${n(numero)} da série: ${pl(vezes, 'erro', 'erros')}, em ${n(arvores)} árvores diferentes ` +
    '(a série de cada um tem outra árvore nesse lugar):',
  'turma.abrir': 'abrir o exercício no passo',
  'turma.abrirDe': ({ nomes }) => `abrir o exercício de ${nomes}`,
  'folha.titulo': ({ semente, nivel }) => `Série ${semente}, nível ${nivel}: exercícios`,
  'folha.nome': 'Nome: ______________________________   Data: ____________',
  'folha.gabarito': ({ semente, nivel }) => `Gabarito da série ${semente}, nível ${nivel}`,
  'link.respostaRuim': ({ item }) => `resposta inválida ${palavra(item)}`,
  'link.respostasDemais': 'mais respostas do que perguntas',

  // Practice.
  'pratica.rotulo': 'Praticar',
  'pratica.titulo': 'Praticar: preveja o passo, o módulo corrige',
  'pratica.minhas': 'Perguntar antes de cada passo decisivo das minhas inserções e remoções',
  'pratica.serie': 'Série de exercícios:',
  'pratica.nivel': 'nível',
  'pratica.nivel.1': '1 · rotações simples na inserção',
  'pratica.nivel.2': '2 · rotações duplas',
  'pratica.nivel.3': '3 · remoções',
  'pratica.comecar': 'Começar',
  'pratica.gabarito': 'Gabarito',
  'pratica.sair': 'Sair da prática',
  'pratica.exercicio': ({ indice, total }) => `Exercício ${n(indice)} de ${n(total)}`,
  'pratica.acao.insere': ({ chave }) => `inserir ${chave}`,
  'pratica.acao.remove': ({ chave }) => `remover ${chave}`,
  'pratica.pergunta.onde': ({ chave }) => `Onde entra ${chave}? Abaixo de que nó, e de que lado?`,
  'pratica.pergunta.existe': ({ chave }) => `${chave} está na árvore?`,
  'pratica.pergunta.desbalanceado':
    'Na volta, qual é o primeiro nó a ficar desbalanceado (fb 2, mais alto de qualquer lado: o fb não tem sinal)?',
  'pratica.pergunta.rotacoes': 'Que linhas de rotação o módulo vai imprimir, na ordem?',
  'pratica.pergunta.sobe': ({ chave }) => `${chave} tem dois filhos. Que chave sobe para o lugar dela?`,
  'pratica.pergunta.preordem': 'Como fica a árvore depois, em pré-ordem com as alturas?',
  'pratica.preordem.vazia': 'A resposta está vazia: escreva cada chave com a sua altura.',
  'pratica.preordem.ajuda': 'Uma linha "No k: h" por nó, ou só chaves e alturas: "20 1 10 0 30 0". Enter responde.',
  'pratica.responder': 'Responder',
  'pratica.opcao.raiz': 'a raiz (árvore vazia)',
  'pratica.opcao.duplicado': 'já está na árvore (Valor duplicado!!)',
  'pratica.opcao.lado': ({ chave, lado: l }) => `abaixo de ${chave}, à ${lado(l)}`,
  'pratica.opcao.sim': 'sim',
  'pratica.opcao.nao': 'não (valor não existe!!)',
  'pratica.opcao.nenhum': 'nenhum',
  'pratica.opcao.nenhuma': 'nenhuma',
  'pratica.certo': 'Certo!',
  'pratica.marca.certa': '✓ a certa',
  'pratica.marca.sua': 'a sua resposta',
  'pratica.errado': 'Não.',
  'pratica.certa': ({ resposta }) => `A resposta certa: ${resposta}.`,
  'pratica.sua': ({ resposta }) => `Você respondeu: ${resposta}.`,
  'pratica.tentar': 'Tentar de novo',
  'pratica.proxima': 'Próxima',
  'pratica.fimDaSerie': 'Ver o resumo',
  'pratica.naoCorrige': ({ erro }) =>
    `Esta pergunta não pode ser corrigida: a reprodução não confere com o módulo (${erro}). Nada foi contado.`,
  'pratica.explica.busca': ({ comparacoes }) => `Comparações: ${comparacoes}.`,
  'pratica.explica.rotacoes': ({ resposta }) => `O módulo imprimiu: ${resposta}.`,
  'pratica.explica.preordem': ({ resposta }) => `A pré-ordem do módulo: ${resposta}.`,
  'pratica.arvoreVazia': 'a árvore vazia',
  'pratica.resposta.rotacoes': ({ linhas }) => linhas.replace(/; /g, ', depois '),
  'pratica.resposta.raiz': 'na raiz',
  'pratica.resposta.duplicado': 'em lugar nenhum: a chave já estava lá (Valor duplicado!!)',
  'pratica.resposta.lado': ({ chave, lado: l }) => `abaixo de ${chave}, à ${lado(l)}`,
  'pratica.resposta.sim': 'sim, está',
  'pratica.resposta.nao': 'não está (valor não existe!!)',
  'pratica.resposta.nenhum': 'nenhum',
  'pratica.resposta.nenhuma': 'nenhuma rotação',
  'pratica.resumo.titulo': ({ acertos, total }) =>
    `Resumo: ${n(acertos)} de ${pl(total, 'pergunta certa', 'perguntas certas')}`,
  'pratica.resumo.titulo.gabarito': ({ semente, nivel }) => `Gabarito da série ${semente}, nível ${nivel}`,
  'pratica.resumo.serie': ({ semente, nivel }) => `Série ${semente}, nível ${nivel}`,
  'pratica.confirmaRecomeco':
    'Começar outra série joga fora as respostas desta, que não terminou. Começar mesmo assim?',
  'pratica.nome': 'Seu nome (opcional)',
  'pratica.resumo.pergunta': 'Pergunta',
  'pratica.resumo.sua': 'Sua resposta',
  'pratica.resumo.certa': 'Resposta certa',
  'pratica.resumo.passo': 'Passo',
  'pratica.resumo.ir': 'ver o passo',
  'pratica.resumo.copiar': 'Copiar o resumo',
  'pratica.resumo.imprimir': 'Imprimir',
  'pratica.resumo.nada': '—',
  'pratica.resumo.certo': 'certa',
  'pratica.resumo.errado': 'errada',
  'pratica.semNos':
    'Nesta árvore há nós demais para oferecer botões; a prática nas suas operações pergunta até {nos} nós.',
  'construir.titulo': 'Faça você mesmo',
  'construir.minhas': 'Fazer eu mesmo as minhas inserções e remoções',
  'construir.serie': 'Série de tarefas:',
  'construir.nivel.1': '1: inserções com rotação simples',
  'construir.nivel.2': '2: rotações duplas, e remoções de folha ou de nó com um filho',
  'construir.nivel.3': '3: remoções com dois filhos, alturas iguais e várias rotações',
  'construir.comecar': 'Começar as tarefas',
  'construir.sair': 'Sair das tarefas',
  'construir.tarefa.insere': ({ chave }) => `Insira ${chave}`,
  'construir.tarefa.remove': ({ chave }) => `Remova ${chave}`,
  'construir.tarefa.numero': ({ numero, total }) => `Tarefa ${n(numero)} de ${n(total)}`,
  'construir.tarefa.minha': 'A sua operação, feita por você',
  'construir.pede.onde': ({ chave }) =>
    `Onde entra a chave ${chave}? Escolha o lugar vazio onde a folha nova fica, ou diga que a chave já está na árvore.`,
  'construir.pede.sai': ({ chave }) =>
    `Qual nó sai? Escolha o nó da chave ${chave}, ou diga que ela não está na árvore.`,
  'construir.pede.sucessor': ({ chave }) => `${chave} tem dois filhos: escolha o nó cuja chave sobe para o lugar dela.`,
  'construir.pede.desbalanceado':
    'Na volta para a raiz: escolha o primeiro nó desbalanceado (fb 2, mais alto de qualquer lado: o fb não tem ' +
    'sinal), ou diga que nenhum está.',
  'construir.pede.giro': ({ chave }) => `Escolha a rotação que reequilibra ${chave}.`,
  'construir.lance.duplicado': 'A chave já está na árvore',
  'construir.lance.inexistente': 'A chave não está na árvore',
  'construir.lance.equilibrada': 'Nenhum nó desbalanceado',
  'construir.lances': 'Lances',
  'construir.giros': 'Rotação:',
  'construir.mostrar': 'Mostrar o lance',
  'construir.proxima': 'Próxima tarefa',
  'construir.fim': 'Ver o resumo',
  'construir.certo': 'Certo.',
  'construir.errado': ({ motivo }) => `Não. ${motivo}`,
  'construir.mostrado.qual': ({ lance }) => `O lance do módulo: ${lance}. Conta como erro.`,
  'construir.feito.raiz': ({ chave }) => `${chave} entra como a raiz da árvore vazia`,
  'construir.feito.vaga': ({ chave, pai, lado: l }) => `${chave} entra à ${lado(l)} de ${pai}`,
  'construir.feito.giro': ({ caso }) => `Rotação ${caso}`,
  'construir.feito.sai': ({ chave }) => `${chave} sai`,
  'construir.feito.sucessor': ({ chave, de }) => `${chave} sobe para o lugar de ${de}`,
  'construir.feito.desbalanceado': ({ chave }) => `${chave} é o primeiro nó desbalanceado`,
  'construir.feita': ({ erros }) =>
    erros === 0 ? 'Tarefa feita, sem erros.' : `Tarefa feita, com ${pl(erros, 'erro', 'erros')}.`,
  'construir.naoConfere': ({ erro }) => `Esta tarefa não pode ser conferida: ${erro}.`,
  'construir.erros': ({ erros }) => `Erros: ${n(erros)}`,
  'construir.vaga': ({ chave, lado: l }) => `lugar vazio à ${lado(l)} de ${chave}`,
  'construir.vaga.raiz': 'a raiz da árvore vazia',
  'construir.escolheu': ({ alvo }) => `Você escolheu: ${alvo}.`,
  'construir.motivo.agora': ({ porque, pede }) => `${porque} ${pede}`,
  'construir.agora.onde': ({ chave }) =>
    `Ainda não é hora desse lance: primeiro ${chave} desce até um lugar vazio; só depois a volta confere os fatores.`,
  'construir.agora.sai': ({ chave }) =>
    `Ainda não é hora desse lance: primeiro a busca acha o nó de ${chave}; só depois a volta confere os fatores.`,
  'construir.agora.sucessor': ({ chave }) =>
    `Ainda não é hora desse lance: ${chave} tem dois filhos, e antes de a volta começar o sucessor toma o lugar dele.`,
  'construir.agora.balanco': () =>
    'A chave já entrou (ou saiu): agora a volta procura o primeiro nó desbalanceado, antes de qualquer rotação.',
  'construir.agora.giro': () => 'O nó desbalanceado já foi achado: o lance que falta é a rotação que o conserta.',
  'construir.motivo.desce': ({ comparacao, lado: l, no }) => `${comparacao}: a chave desce à ${lado(l)} de ${no}.`,
  'construir.motivo.achou': ({ chave, escolhida }) =>
    `${chave} = ${chave}: a busca acha a chave ${chave} antes de chegar a ${escolhida}.`,
  'construir.motivo.jaEsta': ({ chave }) => `A chave ${chave} está na árvore.`,
  'construir.motivo.naoEsta': ({ chave }) => `A chave ${chave} não está na árvore: a busca termina num lugar vazio.`,
  'construir.motivo.semNo': ({ chave }) => `Não há nó ${chave} na árvore agora.`,
  'construir.motivo.equilibrio': ({ chave, e, d }) =>
    `${chave} está em equilíbrio: alturas ${altura(e)} e ${altura(d)}.`,
  'construir.motivo.antes': ({ chave }) =>
    `${chave} está desbalanceado, mas a subida encontra antes um nó desbalanceado mais abaixo.`,
  'construir.motivo.aindaHa': 'Ainda há um nó desbalanceado no caminho de volta.',
  'construir.motivo.ladoAlto': ({ chave, lado: l, e, d }) =>
    `O lado mais alto de ${chave} é o ${ladoM(l)}: alturas ${altura(e)} e ${altura(d)}.`,
  'construir.motivo.pende': ({ lado: l, filho, pende, caso }) =>
    `O filho ${ladoM(l)} (${filho}) pende à ${lado(pende)}: é o caso ${caso}.`,
  'construir.motivo.iguais': ({ lado: l, filho, altura: a, caso }) =>
    `O filho ${ladoM(l)} (${filho}) tem as duas subárvores com altura ${altura(a)}: basta uma rotação simples, o caso ${caso}.`,
  'construir.motivo.sucessorDireita': ({ chave }) =>
    `O sucessor de ${chave} fica à direita dele: é a menor chave da subárvore direita.`,
  'construir.motivo.sucessorMenor': ({ chave, escolhida }) =>
    `${escolhida} não é a menor chave à direita de ${chave}: há uma menor, mais à esquerda.`,
  'construir.resumo.titulo': ({ acertos, total }) =>
    `Resumo: ${n(acertos)} de ${pl(total, 'tarefa feita', 'tarefas feitas')} sem erro`,
  'construir.resumo.serie': ({ semente, nivel }) => `Tarefas da série ${semente}, nível ${nivel}`,
  'construir.resumo.tarefa': 'Tarefa',
  'construir.resumo.lances': 'Lances',
  'construir.resumo.erros': 'Erros',
  'construir.resumo.rever': 'rever',
  'construir.resumo.totais': ({ lances, erros }) => `${pl(lances, 'lance', 'lances')}, ${pl(erros, 'erro', 'erros')}`,
};
