/*
 * textos.js: every text of the page, one table per language.
 *
 * A text is a string, or a function of its values. Values that are texts
 * themselves (a { k, p } key with its values, a { literal } as the module
 * wrote it, or an input refusal { regra, palavra, bytes }) are worded first,
 * so a caption can carry a reason. The module's own output (trace lines,
 * "Valor duplicado!!", "valor não existe!!", the printers) is never here:
 * it stays the module's bytes; the English captions quote it and gloss it.
 *
 * Elements of the page carry the key of their text in data-t (their text),
 * data-t-title, data-t-aria-label or data-t-placeholder; poeNaPagina fills
 * them all for the language chosen.
 */
'use strict';
/* exported Textos */

const Textos = (() => {
  const IDIOMAS = ['pt', 'en'];
  const formatos = { pt: new Intl.NumberFormat('pt-BR'), en: new Intl.NumberFormat('en') };
  const num = (idioma) => (n) => formatos[idioma].format(n);

  /* A word as a message quotes it: as typed, cut short when long. */
  function palavra(p) {
    const caracteres = [...p];
    return caracteres.length > 40 ? `'${caracteres.slice(0, 40).join('')}…'` : `'${p}'`;
  }

  const pt = (() => {
    const n = num('pt');
    const pl = (k, um, varios) => `${n(k)} ${k === 1 ? um : varios}`;
    const lado = (l) => (l === 'esquerda' ? 'esquerda' : 'direita');
    const altura = (a) => (a === -1 ? '-1 (vazia)' : String(a));
    return {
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
      'reproducao.toca.dica': 'Tocar ou pausar (espaço)',
      'reproducao.seguinte.dica': 'Passo seguinte (→)',
      'reproducao.fim': 'fim',
      'reproducao.fim.dica': 'Fim (End)',
      'reproducao.tocar': '▶ tocar',
      'reproducao.pausar': '❚❚ pausar',
      'reproducao.velocidade': 'velocidade',
      'reproducao.meio': '0,5×',
      'reproducao.desfazer': 'Desfazer',
      'reproducao.refazer': 'Refazer',
      'reproducao.linhaDoTempo': 'linha do tempo',
      'posicao.inicio': ({ total }) => `início · ${pl(total, 'ação', 'ações')}`,
      'posicao.passo': ({ acao, total, quadro, quadros }) =>
        `ação ${n(acao)} de ${n(total)} · passo ${n(quadro)} de ${n(quadros)}`,

      'quadro.rotulo': 'A árvore',
      'pilha.rotulo': 'Chamadas em curso no módulo:',
      'pilha.publica': ({ funcao, chave }) => `${funcao}(${chave})`,
      'pilha.no': ({ funcao, chave }) => `${funcao} no nó ${chave}`,
      'pilha.vazio': ({ funcao }) => `${funcao} num lugar vazio`,
      'arvore.titulo': ({ passo }) => `A árvore AVL — ${passo}`,
      'zoom.mais': 'Aproximar',
      'zoom.mais.dica': 'Aproximar (+)',
      'zoom.menos': 'Afastar',
      'zoom.menos.dica': 'Afastar (−)',
      'zoom.ajustar': 'ajustar',
      'zoom.ajustar.dica': 'Ajustar ao quadro (0)',
      'cores.rotulo': 'Legenda das cores',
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
        'as setas a movem; Tab entra nos nós, e as setas vão de nó em nó.',
      'quadro.textoAlternativo': 'Descrição em texto (o desenho deitado, como o módulo desenha)',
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
      'desenho.velha': '(altura antiga, ainda não refeita)',
      'desenho.triangulo.nos': ({ nos }) => pl(nos, 'nó', 'nós'),
      'desenho.triangulo': ({ chave, nos, altura }) =>
        `Subárvore de ${chave}: ${pl(nos, 'nó', 'nós')}, altura ${altura}. Enter a abre.`,
      'fonte.rotulo': 'O código do módulo',
      'fonte.codigo': 'src/ArvoreAVL.cpp, como foi compilado nesta página',
      'fonte.mostrar': 'Mostrar o código',
      'fonte.esconder': 'Esconder o código',
      'fonte.lugar': ({ linhas, texto }) => `${linhas}: ${texto}`,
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
      'transcricao.cortada': ({ acoes }) =>
        `(… ${pl(acoes, 'ação anterior', 'ações anteriores')}: a cópia leva tudo)\n`,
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
      'passo.desbalanceado': ({ chave, fb }) => `Nó ${chave} desbalanceado: fb(${fb})`,
      'passo.desbalanceado.explica': ({ chave, e, d }) => {
        const [alto, baixo] = e > d ? ['esquerda', 'direita'] : ['direita', 'esquerda'];
        return (
          `A subárvore ${alto} de ${chave} tem altura ${altura(Math.max(e, d))}; a ${baixo}, ` +
          `${altura(Math.min(e, d))}. A diferença passa de 1: o nó vai girar.`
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
        `1ª rotação do caso LR (RR e depois LL): gira à esquerda o filho esquerdo ${chave}; o neto sobe e o caso vira LL.`,
      'giro.LR.2': ({ chave }) =>
        `2ª rotação do caso LR (RR e depois LL): gira ${chave} à direita; o neto sobe ao topo.`,
      'giro.RL.1': ({ chave }) =>
        `1ª rotação do caso RL (LL e depois RR): gira à direita o filho direito ${chave}; o neto sobe e o caso vira RR.`,
      'giro.RL.2': ({ chave }) =>
        `2ª rotação do caso RL (LL e depois RR): gira ${chave} à esquerda; o neto sobe ao topo.`,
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
      'passo.esta.explica': ({ comparacoes }) =>
        `Encontrada depois de ${pl(comparacoes, 'comparação', 'comparações')}.`,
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
      'divergencia.semSucessor': ({ chave }) => `o nó antigo de ${chave} não está onde o sucessor estava`,
      'divergencia.consultaSim': ({ chave }) => `o módulo diz que ${chave} está na árvore`,
      'divergencia.consultaNao': ({ chave }) => `o módulo diz que ${chave} não está na árvore`,
      'divergencia.girosSobrando': ({ linha }) => `o módulo imprimiu "${linha}", que a volta não alcançou`,
      'divergencia.preOrdemFora': ({ chave }) => `a pré-ordem do módulo sai de ordem na chave ${chave}`,
      'divergencia.soNoModulo': ({ chave, onde }) => `o módulo tem o nó ${chave} ${onde}, a reprodução não`,
      'divergencia.soNaRepeticao': ({ chave, onde }) => `a reprodução tem o nó ${chave} ${onde}, o módulo não`,
      'divergencia.outraChave': ({ modulo, replay, onde }) =>
        `${onde}, o módulo tem ${modulo} e a reprodução ${replay}`,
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
      'entrada.longa': ({ bytes, maximo }) =>
        `entrada longa demais: ${n(bytes)} bytes, e o máximo é ${n(maximo)}; nada foi aplicado`,
      'sessao.cheia': ({ maximo }) => `a sessão passaria de ${n(maximo)} ações; use limpar ou desfazer`,
      'link.recusado': ({ erro }) => `Link recusado: ${erro}.`,
      'link.longo': ({ maximo }) => `link longo demais (mais de ${n(maximo)} caracteres)`,
      'link.escape': ({ item }) => `link mal formado em ${palavra(item)} (escape % inválido)`,
      'link.recusa': ({ item, recusa }) => `em ${palavra(item)}, ${recusa}`,
      'link.aleatorio': ({ item }) => `aleatório precisa de N e da semente: ${palavra(item)}`,
      'link.passo': ({ item }) => `passo inválido ${palavra(item)}: deve ser passo:AÇÃO,PASSO, contados de 1`,
      'link.semPasso': ({ item }) => `${palavra(item)} aponta para um passo que a sessão não tem`,
      'link.idioma': ({ item }) => `idioma desconhecido ${palavra(item)}: use pt ou en`,
      'link.pratica': ({ item }) =>
        `prática inválida ${palavra(item)}: deve ser pratica:SEMENTE,NÍVEL, com nível 1, 2 ou 3`,
      'link.desconhecido': ({ item }) => `operação desconhecida ${palavra(item)}`,
      'link.passos': ({ maximo }) => `o link passa de ${n(maximo)} ações`,
      'link.praticaComOperacoes': 'um link de prática não leva operações',
      'link.respostasSemPratica': 'respostas sem a prática a que pertencem',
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
      'pratica.pergunta.desbalanceado': 'Na volta, qual é o primeiro nó a ficar desbalanceado (fb 2)?',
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
        'Nesta árvore há nós demais para oferecer botões; a prática nas suas operações pergunta até 63 nós.',
    };
  })();

  const en = (() => {
    const n = num('en');
    const pl = (k, um, varios) => `${n(k)} ${k === 1 ? um : varios}`;
    const lado = (l) => (l === 'esquerda' ? 'left' : 'right');
    const altura = (a) => (a === -1 ? '-1 (empty)' : String(a));
    return {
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
      'reproducao.toca.dica': 'Play or pause (space)',
      'reproducao.seguinte.dica': 'Next step (→)',
      'reproducao.fim': 'end',
      'reproducao.fim.dica': 'End (End)',
      'reproducao.tocar': '▶ play',
      'reproducao.pausar': '❚❚ pause',
      'reproducao.velocidade': 'speed',
      'reproducao.meio': '0.5×',
      'reproducao.desfazer': 'Undo',
      'reproducao.refazer': 'Redo',
      'reproducao.linhaDoTempo': 'timeline',
      'posicao.inicio': ({ total }) => `start · ${pl(total, 'action', 'actions')}`,
      'posicao.passo': ({ acao, total, quadro, quadros }) =>
        `action ${n(acao)} of ${n(total)} · step ${n(quadro)} of ${n(quadros)}`,

      'quadro.rotulo': 'The tree',
      'pilha.rotulo': 'Calls in progress in the module:',
      'pilha.publica': ({ funcao, chave }) => `${funcao}(${chave})`,
      'pilha.no': ({ funcao, chave }) => `${funcao} at node ${chave}`,
      'pilha.vazio': ({ funcao }) => `${funcao} at an empty slot`,
      'arvore.titulo': ({ passo }) => `The AVL tree — ${passo}`,
      'zoom.mais': 'Zoom in',
      'zoom.mais.dica': 'Zoom in (+)',
      'zoom.menos': 'Zoom out',
      'zoom.menos.dica': 'Zoom out (−)',
      'zoom.ajustar': 'fit',
      'zoom.ajustar.dica': 'Fit to the frame (0)',
      'cores.rotulo': 'Colour legend',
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
        'the arrows move it; Tab enters the nodes, and the arrows go from node to node.',
      'quadro.textoAlternativo': 'Text description (the sideways drawing, as the module draws it)',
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
      'desenho.velha': '(old height, not refreshed yet)',
      'desenho.triangulo.nos': ({ nos }) => pl(nos, 'node', 'nodes'),
      'desenho.triangulo': ({ chave, nos, altura }) =>
        `Subtree of ${chave}: ${pl(nos, 'node', 'nodes')}, height ${altura}. Enter opens it.`,
      'fonte.rotulo': "The module's code",
      'fonte.codigo': 'src/ArvoreAVL.cpp, as compiled into this page',
      'fonte.mostrar': 'Show the code',
      'fonte.esconder': 'Hide the code',
      'fonte.lugar': ({ linhas, texto }) => `${linhas}: ${texto}`,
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
      'transcricao.cortada': ({ acoes }) =>
        `(… ${pl(acoes, 'earlier action', 'earlier actions')}: the copy has everything)\n`,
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
        'down, their depth.',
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
      'passo.pendurado.esq': ({ pai }) => `Hung to the left of ${pai}, as a leaf.`,
      'passo.pendurado.dir': ({ pai }) => `Hung to the right of ${pai}, as a leaf.`,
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
      'passo.desbalanceado': ({ chave, fb }) => `Node ${chave} unbalanced: fb(${fb})`,
      'passo.desbalanceado.explica': ({ chave, e, d }) => {
        const [alto, baixo] = e > d ? ['left', 'right'] : ['right', 'left'];
        return (
          `The ${alto} subtree of ${chave} has height ${altura(Math.max(e, d))}; the ${baixo} one, ` +
          `${altura(Math.min(e, d))}. The difference is above 1: the node is about to turn.`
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
        'grandchild rises and the case becomes LL.',
      'giro.LR.2': ({ chave }) =>
        `Rotation LL at ${chave}, the 2nd of the LR case (RR then LL): turn ${chave} right; the grandchild rises to the top.`,
      'giro.RL.1': ({ chave }) =>
        `Rotation LL at ${chave}, the 1st of the RL case (LL then RR): turn the right child ${chave} right; the ` +
        'grandchild rises and the case becomes RR.',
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
      'resumo.nenhuma': 'No node became unbalanced: nothing turned.',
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
      'divergencia.semSucessor': ({ chave }) => `the old node of ${chave} is not where the successor was`,
      'divergencia.consultaSim': ({ chave }) => `the module says ${chave} is in the tree`,
      'divergencia.consultaNao': ({ chave }) => `the module says ${chave} is not in the tree`,
      'divergencia.girosSobrando': ({ linha }) => `the module printed "${linha}", which the climb did not reach`,
      'divergencia.preOrdemFora': ({ chave }) => `the module's pre-order goes out of order at key ${chave}`,
      'divergencia.soNoModulo': ({ chave, onde }) => `the module has node ${chave} ${onde}, the replay does not`,
      'divergencia.soNaRepeticao': ({ chave, onde }) => `the replay has node ${chave} ${onde}, the module does not`,
      'divergencia.outraChave': ({ modulo, replay, onde }) =>
        `${onde}, the module has ${modulo} and the replay ${replay}`,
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
      'entrada.longa': ({ bytes, maximo }) =>
        `input too long: ${n(bytes)} bytes, and the most is ${n(maximo)}; nothing was applied`,
      'sessao.cheia': ({ maximo }) => `the session would pass ${n(maximo)} actions; use clear or undo`,
      'link.recusado': ({ erro }) => `Link refused: ${erro}.`,
      'link.longo': ({ maximo }) => `link too long (more than ${n(maximo)} characters)`,
      'link.escape': ({ item }) => `malformed link at ${palavra(item)} (bad % escape)`,
      'link.recusa': ({ item, recusa }) => `at ${palavra(item)}, ${recusa}`,
      'link.aleatorio': ({ item }) => `random needs N and the seed: ${palavra(item)}`,
      'link.passo': ({ item }) => `invalid step ${palavra(item)}: must be passo:ACTION,STEP, counted from 1`,
      'link.semPasso': ({ item }) => `${palavra(item)} points to a step the session does not have`,
      'link.idioma': ({ item }) => `unknown language ${palavra(item)}: use pt or en`,
      'link.pratica': ({ item }) => `invalid practice ${palavra(item)}: must be pratica:SEED,LEVEL, level 1, 2 or 3`,
      'link.desconhecido': ({ item }) => `unknown operation ${palavra(item)}`,
      'link.passos': ({ maximo }) => `the link passes ${n(maximo)} actions`,
      'link.praticaComOperacoes': 'a practice link carries no operations',
      'link.respostasSemPratica': 'answers without the practice they belong to',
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
      'pratica.pergunta.desbalanceado': 'On the way back up, which node is the first to go out of balance (fb 2)?',
      'pratica.pergunta.rotacoes': 'Which rotation lines will the module print, in order?',
      'pratica.pergunta.sobe': ({ chave }) => `${chave} has two children. Which key moves up into its place?`,
      'pratica.pergunta.preordem': 'What is the tree afterwards, in pre-order with heights?',
      'pratica.preordem.vazia': 'The answer is empty: write each key with its height.',
      'pratica.preordem.ajuda':
        'One "No k: h" line per node, or just keys and heights: "20 1 10 0 30 0". Enter answers.',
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
        'This tree has too many nodes to offer buttons; practice on your operations asks up to 63 nodes.',
    };
  })();

  const TABELAS = { pt, en };
  const LANG = { pt: 'pt-BR', en: 'en' };
  let idioma = 'pt';

  /* A value of a text, worded first when it is a text itself. */
  function valor(v) {
    if (v === null || typeof v !== 'object') return v;
    if ('literal' in v) return v.literal;
    if ('k' in v) return t(v.k, v.p);
    if ('regra' in v) return recusa(v);
    return v;
  }

  /* The text of chave in the current language, with its values. */
  function t(chave, p = {}) {
    const texto = TABELAS[idioma][chave];
    if (texto === undefined) throw new Error(`text missing: ${idioma} ${chave}`);
    if (typeof texto !== 'function') return texto;
    const valores = {};
    for (const [k, v] of Object.entries(p)) valores[k] = valor(v);
    return texto(valores);
  }

  /* An input refusal of the module's checks, worded. */
  function recusa(r) {
    return t(`entrada.${r.regra}`, {
      palavra: r.palavra,
      bytes: r.bytes,
      maximo: ModuloAVL.entradaMaxima(),
      limite: r.limite,
    });
  }

  /* Fills every element that names a text, and the document's language. */
  function poeNaPagina(raiz = document) {
    document.documentElement.lang = LANG[idioma];
    for (const e of raiz.querySelectorAll('[data-t]')) e.textContent = t(e.dataset.t);
    for (const [atributo, nome] of [
      ['data-t-title', 'title'],
      ['data-t-aria-label', 'aria-label'],
      ['data-t-placeholder', 'placeholder'],
    ]) {
      for (const e of raiz.querySelectorAll(`[${atributo}]`)) e.setAttribute(nome, t(e.getAttribute(atributo)));
    }
  }

  function define(novo) {
    if (!IDIOMAS.includes(novo)) throw new Error(`unknown language ${novo}`);
    idioma = novo;
  }

  /* A date as the current language writes it. */
  const data = (d) => new Intl.DateTimeFormat(LANG[idioma], { dateStyle: 'long' }).format(d);

  return { IDIOMAS, TABELAS, t, valor, recusa, data, poeNaPagina, define, atual: () => idioma };
})();
