/*
 * The link codec: every item read and written both ways, and every rule
 * that refuses a link whole, with the module's own checks of keys, counts
 * and seeds.
 */

import { before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { escreveLink, idiomaDoLink, leLink, MAXIMO_LINK, MAXIMO_NOTA, MAXIMO_PARADAS } from '../../pagina/link.js';
import { Textos } from '../../pagina/textos.js';
import { modulo } from './apoio.mjs';

let verifica;
before(async () => {
  verifica = await modulo();
});

const VAZIO = {
  operacoes: [],
  passo: null,
  idioma: null,
  pratica: null,
  gabarito: false,
  respostas: [],
  construir: null,
  feitas: [],
  turma: false,
  turmaSerie: null,
  folha: null,
  cada: false,
  prova: false,
  nota: false,
  nome: '',
  id: '',
  paradas: [],
  apresenta: false,
};

describe('the link', () => {
  it('reads every item, and writes it back as it was', () => {
    const casos = [
      ['', {}],
      [
        'i:10,20,-3;r:6;c:5;a:40,7;l;d',
        {
          operacoes: [
            { tipo: 'insere', chaves: [10, 20, -3] },
            { tipo: 'remove', chaves: [6] },
            { tipo: 'consulta', chaves: [5] },
            { tipo: 'aleatorio', quantidade: 40, semente: 7 },
            { tipo: 'limpa' },
            { tipo: 'demonstracao' },
          ],
        },
      ],
      // Ranges of keys, ascending and descending, among keys.
      [
        'i:1..50000;r:20..10,5,1,2,3',
        {
          operacoes: [
            { tipo: 'insere', chaves: Array.from({ length: 50000 }, (_, i) => i + 1) },
            { tipo: 'remove', chaves: [20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 5, 1, 2, 3] },
          ],
        },
      ],
      [
        'i:1;idioma:en;passo:1,3',
        { operacoes: [{ tipo: 'insere', chaves: [1] }], idioma: 'en', passo: { acao: 1, quadro: 3 } },
      ],
      ['pratica:42,2', { pratica: { semente: 42, nivel: 2 } }],
      [
        // An answer keeps its ";", "|" and spaces through its escapes.
        'pratica:4294967295,3;respostas:10%20esquerda|RotacaoRR%3A%2010%3B%20RotacaoLL%3A%2030;idioma:en',
        {
          pratica: { semente: 4294967295, nivel: 3 },
          respostas: ['10 esquerda', 'RotacaoRR: 10; RotacaoLL: 30'],
          idioma: 'en',
        },
      ],
      ['gabarito:9,1', { pratica: { semente: 9, nivel: 1 }, gabarito: true }],
      ['construir:77,3', { construir: { semente: 77, nivel: 3 } }],
      ['turma', { turma: true }],
      ['folha:8,3', { folha: { semente: 8, nivel: 3 } }],
      [
        // A name keeps its ";", spaces and accents through its escapes.
        'pratica:5,2;cada;prova;nota;nome:Jo%C3%A3o%3B%20da%20Silva',
        {
          pratica: { semente: 5, nivel: 2 },
          cada: true,
          prova: true,
          nota: true,
          nome: 'João; da Silva',
        },
      ],
      [
        'pratica:5,2;cada;nome:Ana;respostas:sim',
        { pratica: { semente: 5, nivel: 2 }, cada: true, nome: 'Ana', respostas: ['sim'] },
      ],
      // And the learner's identifier, an e-mail's "@" escaped.
      [
        'pratica:5,2;prova;nome:Ana;id:ana%40escola.example',
        { pratica: { semente: 5, nivel: 2 }, prova: true, nome: 'Ana', id: 'ana@escola.example' },
      ],
      // A class's own set, with the mode its learners used.
      [
        'turma:42,1;prova',
        { turma: true, turmaSerie: { semente: 42, nivel: 1, cada: false, prova: true }, prova: true },
      ],
      [
        'turma:7,3;cada;prova;idioma:en',
        {
          turma: true,
          turmaSerie: { semente: 7, nivel: 3, cada: true, prova: true },
          cada: true,
          prova: true,
          idioma: 'en',
        },
      ],
      [
        'construir:77,2;feitas:0|3|0;idioma:en',
        { construir: { semente: 77, nivel: 2 }, feitas: [0, 3, 0], idioma: 'en' },
      ],
    ];
    for (const [fragmento, esperado] of casos) {
      const lido = leLink(fragmento, verifica);
      assert.deepEqual(lido, { ...VAZIO, ...esperado }, fragmento);
      assert.equal(escreveLink({ ...lido, idioma: lido.idioma || 'pt' }), fragmento);
    }
  });

  it('writes each run of four keys in a row or more as a range, so that a range stays short', () => {
    const casos = [
      [[1, 2, 3, 4], 'i:1..4'],
      [[3, 2, 1], 'i:3,2,1'],
      [[5, 4, 3, 2, 7, 8, 9, 10, 12], 'i:5..2,7..10,12'],
      [[1, 3, 5, 7], 'i:1,3,5,7'],
      [[-2, -1, 0, 1, 1, 2], 'i:-2..1,1,2'],
    ];
    for (const [chaves, link] of casos) {
      assert.equal(escreveLink({ operacoes: [{ tipo: 'insere', chaves }] }), link);
      assert.deepEqual(leLink(link, verifica).operacoes[0].chaves, chaves);
    }
    const cem = escreveLink({ operacoes: [{ tipo: 'insere', chaves: Array.from({ length: 100000 }, (_, i) => i) }] });
    assert.equal(cem, 'i:0..99999');
  });

  it('writes a set without the questions not answered yet, and Portuguese without its item', () => {
    const pratica = { semente: 5, nivel: 1 };
    assert.equal(escreveLink({ pratica, respostas: ['sim', undefined, 'nao'] }), 'pratica:5,1;respostas:sim|nao');
    assert.equal(escreveLink({ pratica, respostas: [] }), 'pratica:5,1');
    // What a caller leaves out is none: no answers, no tasks done, no actions.
    assert.equal(escreveLink({ pratica }), 'pratica:5,1');
    assert.equal(escreveLink({ construir: pratica }), 'construir:5,1');
    assert.equal(escreveLink({}), '');
    assert.throws(() => escreveLink({ operacoes: [{ tipo: 'gira' }] }), /unknown operation gira/);
    assert.equal(escreveLink({ pratica, gabarito: true, respostas: ['sim'] }), 'gabarito:5,1');
    assert.equal(escreveLink({ operacoes: [{ tipo: 'limpa' }], idioma: 'pt' }), 'l');
  });

  it('takes items in any order, escaped or not, and skips empty ones', () => {
    assert.deepEqual(leLink(';passo:2,1;;%69:7;idioma:en;', verifica), {
      ...VAZIO,
      operacoes: [{ tipo: 'insere', chaves: [7] }],
      passo: { acao: 2, quadro: 1 },
      idioma: 'en',
    });
  });

  it('refuses a link whole, saying which rule it broke', () => {
    const casos = [
      ['i:10;i:x', 'link.recusa', 'nao-inteiro'],
      ['r:99999999999', 'link.recusa', 'fora-do-int'],
      ['i:1..x', 'link.recusa', 'faixa'],
      ['c:..3', 'link.recusa', 'faixa'],
      ['i:0..100000', 'link.recusa', 'demais'],
      ['i:-2147483648..2147483647', 'link.recusa', 'demais'],
      ['i:1..60000;r:1..50000', 'link.passos'],
      ['a:0,5', 'link.recusa'],
      ['a:5,-1', 'link.recusa'],
      ['a:5', 'link.aleatorio'],
      ['passo:0,1', 'link.passo'],
      ['passo:1', 'link.passo'],
      ['passo:1,2,3', 'link.passo'],
      ['idioma:fr', 'link.idioma'],
      ['pratica:1,4', 'link.pratica'],
      ['gabarito:x,1', 'link.pratica'],
      ['zz', 'link.desconhecido'],
      ['l:1', 'link.desconhecido'],
      ['i:1;%E0%A4%A', 'link.escape'],
      ['a:100000,1;i:1', 'link.passos'],
      ['pratica:1,1;i:5', 'link.praticaComOperacoes'],
      ['respostas:sim', 'link.respostasSemPratica'],
      ['gabarito:1,1;respostas:sim', 'link.respostasSemPratica'],
      ['construir:1,0', 'link.construir'],
      ['construir:1', 'link.construir'],
      ['construir:1,1;feitas:0|x', 'link.feitas'],
      ['construir:1,1;feitas:', 'link.feitas'],
      ['construir:1,1;i:3', 'link.construirComOutros'],
      ['construir:1,1;pratica:1,1', 'link.construirComOutros'],
      ['feitas:0', 'link.feitasSemConstruir'],
      ['cada', 'link.turmaSemPratica'],
      ['gabarito:1,1;prova', 'link.turmaSemPratica'],
      ['turma:1,1;nota', 'link.turmaSemPratica'],
      ['turma;prova', 'link.turmaSemPratica'],
      ['turma:1,4', 'link.turma'],
      ['turma:1,1;pratica:1,1', 'link.turmaSo'],
      // An exam's answers are the browser's: a link cannot give them.
      ['pratica:1,1;prova;nome:Ana;respostas:sim', 'link.respostasNaProva'],
      ['pratica:1,1;nome:' + 'x'.repeat(81), 'link.nome'],
      ['pratica:1,1;prova;nome:Ana;id:' + 'x'.repeat(81), 'link.id'],
      ['id:ana', 'link.turmaSemPratica'],
      ['turma:1,1;id:ana', 'link.turmaSemPratica'],
      ['turma;i:1', 'link.turmaSo'],
      ['folha:1,1;pratica:1,1', 'link.turmaSo'],
      ['folha:1,4', 'link.pratica'],
      ['i:' + '1,'.repeat(MAXIMO_LINK / 2), 'link.longo'],
      [';'.repeat(MAXIMO_LINK + 1), 'link.longo'],
      // Nothing may stand before or after an item's parts.
      ['Xi:1', 'link.desconhecido'],
      ['passo:1x,2', 'link.passo'],
      ['passo:1,x2', 'link.passo'],
      ['pratica:1,12', 'link.pratica'],
      ['pratica:1,x2', 'link.pratica'],
      ['pratica:1,1,1', 'link.pratica'],
      ['construir:1,1;feitas:0|1234567', 'link.feitas'],
      ['construir:1,1;feitas:x1', 'link.feitas'],
      ['a:1,2,3', 'link.aleatorio'],
      ['a:x,2', 'link.recusa'],
      ['nota', 'link.turmaSemPratica'],
      ['nome:Ana', 'link.turmaSemPratica'],
      ['prova', 'link.turmaSemPratica'],
      ['turma:1,1;nome:Ana', 'link.turmaSemPratica'],
      // A lesson's stops and its presenting go with a session alone.
      ['i:1;paradas:1', 'link.parada'],
      ['i:1;paradas:0,1', 'link.parada'],
      ['i:1;paradas:1,1,nota,mais', 'link.parada'],
      ['i:1;paradas:1,x', 'link.parada'],
      ['i:1;paradas:1,1|', 'link.parada'],
      ['i:1;paradas:1,2|1,2', 'link.paradasEmOrdem'],
      ['i:1;paradas:2,1|1,5', 'link.paradasEmOrdem'],
      ['i:1;paradas:1,1,' + 'x'.repeat(MAXIMO_NOTA + 1), 'link.nota'],
      ['i:1;paradas:1,1,a%0Ab', 'link.nota'],
      ['i:1;paradas:1,1,%E0%A4%A', 'link.escape'],
      [
        'i:1;paradas:' + Array.from({ length: MAXIMO_PARADAS + 1 }, (_, i) => `1,${i + 1}`).join('|'),
        'link.paradasDemais',
      ],
      ['pratica:1,1;apresenta', 'link.licaoSemSessao'],
      ['construir:1,1;paradas:1,1', 'link.licaoSemSessao'],
      // A letter or a name without its colon is no item at all.
      ['i', 'link.desconhecido'],
      ['a', 'link.desconhecido'],
      ['passo', 'link.desconhecido'],
    ];
    for (const [fragmento, chave, regra] of casos) {
      const { erro, ...resto } = leLink(fragmento, verifica);
      assert.deepEqual(resto, {}, fragmento.slice(0, 40));
      assert.equal(erro.k, chave, fragmento.slice(0, 40));
      if (regra) assert.equal(erro.p.recusa.regra, regra, fragmento);
      // Every refusal reads whole, in both languages.
      for (const idioma of ['pt', 'en']) {
        Textos.define(idioma);
        assert.doesNotMatch(Textos.valor(erro), /undefined|NaN|\[object/, fragmento.slice(0, 40));
      }
      Textos.define('pt');
    }
  });

  it('keeps a lesson: its stops, their notes as plain text holding any character, and presenting', () => {
    const nota = 'Rotação <b>dupla</b>; 1|2, "ok" & 100% ✓';
    const paradas = [
      { acao: 0, quadro: 2, nota },
      { acao: 0, quadro: 4, nota: '' },
      { acao: 2, quadro: 0, nota: 'x'.repeat(MAXIMO_NOTA) },
    ];
    const operacoes = [{ tipo: 'demonstracao' }];
    const link = escreveLink({ operacoes, paradas, apresenta: true });
    assert.match(link, /^d;paradas:1,3,[^;|]*\|1,5\|3,1,x+;apresenta$/);
    assert.deepEqual(leLink(link, verifica), { ...VAZIO, operacoes, paradas, apresenta: true });
    // Presenting an empty session is presenting still.
    assert.deepEqual(leLink('apresenta', verifica), { ...VAZIO, apresenta: true });
    const muitas = Array.from({ length: MAXIMO_PARADAS }, (_, i) => ({ acao: i, quadro: 0, nota: '' }));
    assert.equal(leLink(escreveLink({ operacoes, paradas: muitas }), verifica).paradas.length, MAXIMO_PARADAS);
  });

  it('takes a link up to its limits', () => {
    assert.deepEqual(leLink(';'.repeat(MAXIMO_LINK), verifica), VAZIO);
    assert.equal(leLink('a:100000,1', verifica).operacoes.length, 1);
    assert.deepEqual(leLink('construir:1,1;feitas:123456|7', verifica).feitas, [123456, 7]);
    assert.deepEqual(leLink('i:1;passo:123456789,2', verifica).passo, { acao: 123456789, quadro: 2 });
    // A class's set names only the modes it was given.
    assert.equal(
      escreveLink({ turma: true, turmaSerie: { semente: 1, nivel: 2, cada: true, prova: false } }),
      'turma:1,2;cada',
    );
  });

  it('finds the language even of a link it refuses, so that the refusal is said in it', () => {
    assert.equal(idiomaDoLink('i:x;idioma:en'), 'en');
    assert.equal(idiomaDoLink('idioma:fr'), null);
    assert.equal(idiomaDoLink('idioma:en;i:x'), 'en');
    assert.equal(idiomaDoLink('i:1;xidioma:en'), null);
    assert.equal(idiomaDoLink('i:1'), null);
  });
});
