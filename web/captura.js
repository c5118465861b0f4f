/*
 * Takes the README's screenshot (docs/pagina.png) from the built page in
 * headless Chromium: a left-right case caught at its first rotation. Run it
 * from web/ after building the page:  node captura.js
 */
'use strict';

const path = require('node:path');
const { abreNavegador, abre, RAIZ } = require('./testes/pagina.js');

(async () => {
  const navegador = await abreNavegador();
  const pagina = await abre(navegador, 'i:50,30,70,20,40,60,80,10,25;i:27', 1100, 1000);
  await pagina.evaluate(() => {
    const tempo = document.getElementById('tempo');
    tempo.value = Number(tempo.max) - 1;
    tempo.dispatchEvent(new Event('input'));
    while (document.getElementById('titulo-passo').textContent !== 'RotacaoRR: 20') {
      document.getElementById('seguinte').click();
    }
  });
  await new Promise((r) => setTimeout(r, 1500)); // let the nodes glide to their places
  const saida = path.join(RAIZ, 'docs', 'pagina.png');
  await pagina.screenshot({ path: saida, clip: { x: 0, y: 0, width: 1100, height: 900 } });
  await navegador.close();
  console.log(`wrote ${saida}`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
