/*
 * pratica/palavras.js: a practice answer in the words of the language
 * chosen, as the page, its summaries and the worksheet say it.
 */

import { Textos } from '../textos.js';

const { t } = Textos;

/* The right answer, in words. */
export function emPalavras(tipo, resposta) {
  switch (tipo) {
    case 'onde':
      if (resposta === 'raiz' || resposta === 'duplicado') return t(`pratica.resposta.${resposta}`);
      return t('pratica.resposta.lado', { chave: resposta.split(' ')[0], lado: resposta.split(' ')[1] });
    case 'existe':
      return t(`pratica.resposta.${resposta}`);
    case 'desbalanceado':
      return resposta === 'nenhum' ? t('pratica.resposta.nenhum') : resposta;
    case 'rotacoes':
      return resposta === 'nenhuma' ? t('pratica.resposta.nenhuma') : resposta;
    default:
      return resposta;
  }
}
