/*
 * Takes the README's screenshots from the built page in headless Chromium:
 *   docs/pagina.png          a left-right case at its first rotation, with the
 *                            module's source beside it
 *   docs/pratica-pergunta.png  a practice question waiting for its answer,
 *                            beside its tree on a 1280 × 720 screen
 *   docs/pratica-resumo.png    the summary at the end of a set
 *   docs/construir.png       a task to do oneself, its empty places drawn
 *                            as targets and a wrong move refused
 *   docs/turma.png           the class view, three learners' codes graded
 *   docs/celular.png         the first screen on a phone, 390 × 844
 *   docs/grande.png          a tree of 10,000 keys: its top levels and the
 *                            triangles below, one of them opened
 * Run it from web/ after building the page:  node medidas/captura.js
 */
'use strict';

const path = require('node:path');
const { abreNavegador, abre, vaiAoPasso, RAIZ } = require('../testes/pagina.js');

const espera = (ms) => new Promise((r) => setTimeout(r, ms));
const saida = (nome) => path.join(RAIZ, 'docs', nome);

async function principal() {
  const navegador = await abreNavegador();
  const arvore = 'i:50,30,70,20,40,60,80,10,25;i:27';

  const pagina = await abre(navegador, arvore, 1440, 900);
  await vaiAoPasso(pagina, 'RotacaoRR: 20');
  await espera(1500); // let the nodes glide to their places
  await pagina.screenshot({ path: saida('pagina.png'), clip: { x: 0, y: 0, width: 1440, height: 900 } });
  await pagina.close();

  const pergunta = await abre(navegador, 'pratica:42,2', 1280, 720);
  await espera(500);
  await pergunta.screenshot({ path: saida('pratica-pergunta.png') });
  await pergunta.close();

  // A set answered through: every other question with its first choice, the
  // others right, as a class would leave it.
  const resumo = await abre(navegador, 'pratica:42,1', 1100, 900);
  for (let i = 0; i < 10; i++) {
    await resumo.waitForSelector('.pergunta');
    const campo = await resumo.$('.pergunta textarea');
    if (campo) {
      await campo.type('62 3 47 2 1 1 8 0 51 0 72 1 65 0 92 0');
      await resumo.keyboard.press('Enter');
    } else {
      await resumo.click('.pergunta [data-resposta]');
    }
    await resumo.click('#proxima');
  }
  await resumo.waitForSelector('#resumo');
  await resumo.evaluate(() => document.getElementById('resumo').scrollIntoView());
  await espera(300);
  const caixa = await resumo.$eval('#resumo', (r) => {
    const b = r.getBoundingClientRect();
    return { x: 0, y: b.top + window.scrollY - 8, width: 1100, height: Math.min(b.height + 16, 900) };
  });
  await resumo.screenshot({ path: saida('pratica-resumo.png'), clip: caixa });
  await resumo.close();

  const tarefa = await abre(navegador, 'construir:42,1', 1280, 720);
  await tarefa.click('[data-vaga="27 esquerda"]');
  await espera(300);
  await tarefa.screenshot({ path: saida('construir.png') });
  await tarefa.close();

  // Three learners, each their own set of one link, answering as they go.
  const codigos = [];
  for (const [nome, escolha] of [
    ['Ana', 0],
    ['Bruno', 1],
    ['Carla', 0],
  ]) {
    const aluno = await abre(navegador, 'pratica:42,1;cada', 1280, 900);
    await aluno.type('#nome', nome);
    await aluno.keyboard.press('Enter');
    for (let i = 0; i < 10; i++) {
      await aluno.waitForSelector('.pergunta');
      const campo = await aluno.$('.pergunta textarea');
      if (campo) {
        await campo.type('1:0');
        await aluno.keyboard.press('Enter');
      } else {
        const opcoes = await aluno.$$('.pergunta [data-resposta]');
        await opcoes[Math.min(escolha + (i % 2), opcoes.length - 1)].click();
      }
      await aluno.click('#proxima');
    }
    codigos.push(await aluno.$eval('#resumo', (r) => r.dataset.codigo));
    await aluno.close();
  }
  const classe = await abre(navegador, 'turma', 1280, 720);
  await classe.$eval('#codigos', (e, texto) => (e.value = texto), codigos.join('\n'));
  await classe.click('#corrige');
  await classe.waitForSelector('#tabela-turma');
  await classe.screenshot({ path: saida('turma.png') });
  await classe.close();

  const celular = await abre(navegador, arvore, 390, 844);
  await vaiAoPasso(celular, 'RotacaoRR: 20');
  await espera(1500);
  await celular.screenshot({ path: saida('celular.png') });
  await celular.close();

  const chaves = `i:${Array.from({ length: 10000 }, (_, i) => i + 1).join(',')}`;
  const grande = await abre(navegador, chaves, 1440, 900);
  await grande.click('#mostra-fonte');
  await grande.click('#arvore .triangulo[data-chave="9216"] polygon');
  await espera(300);
  const quadro = await grande.$eval('#quadro', (q) => {
    const b = q.getBoundingClientRect();
    return { x: 0, y: b.top + window.scrollY, width: 1440, height: Math.min(b.height, 900) };
  });
  await grande.screenshot({ path: saida('grande.png'), clip: quadro });
  await grande.close();

  await navegador.close();
  console.log(
    'wrote docs/pagina.png, docs/pratica-pergunta.png, docs/pratica-resumo.png, docs/construir.png, docs/turma.png, ' +
      'docs/celular.png, docs/grande.png',
  );
}

principal().catch((e) => {
  console.error(e);
  process.exit(1);
});
