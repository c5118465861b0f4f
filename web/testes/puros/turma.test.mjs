/*
 * A class's grading without a page: the flags a code gets for what no
 * honest attempt produces, a class list read from what a teacher pastes or
 * a platform exports and matched to the codes, and the grade file.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import Papa from 'papaparse';
import { alertas, PROVAS_DESDE } from '../../pagina/turma/alertas.js';
import { confere, leLista } from '../../pagina/turma/lista.js';
import { arquivoDeNotas } from '../../pagina/turma/notas.js';
import { csv } from '../../pagina/codigo.js';

const AGORA = PROVAS_DESDE + 86400;
const PROVA = {
  semente: 42,
  nivel: 1,
  prova: true,
  cada: false,
  nome: 'Ana',
  respostas: Array(10).fill('sim'),
  inicio: AGORA - 900,
  entregue: AGORA - 300,
  tentativa: 1,
  id: '',
};

describe("a class's codes flagged", () => {
  it('for what no honest attempt produces, and only for that', () => {
    const casos = [
      [{}, []],
      // A practice code: no start, no attempt; its hand-in alone is checked.
      [{ prova: false, inicio: null, tentativa: null }, []],
      [{ prova: false, inicio: null, tentativa: null, entregue: AGORA + 3600 }, ['futuro']],
      // A clock a few minutes ahead is no fault.
      [{ entregue: AGORA + 240 }, []],
      [{ entregue: AGORA + 400 }, ['futuro']],
      [{ inicio: AGORA - 100, entregue: AGORA - 200 }, ['antesDoInicio']],
      [{ inicio: PROVAS_DESDE - 60, entregue: PROVAS_DESDE + 600 }, ['cedo']],
      // Ten answers in 49 seconds; in 50; two answers in 9.
      [{ inicio: AGORA - 349, entregue: AGORA - 300 }, ['rapida']],
      [{ inicio: AGORA - 350, entregue: AGORA - 300 }, []],
      [{ inicio: AGORA - 309, entregue: AGORA - 300, respostas: ['sim', undefined, 'nao'] }, ['rapida']],
      [{ tentativa: 100 }, []],
      [{ tentativa: 101 }, ['tentativa']],
      [{ entregue: AGORA + 3600, tentativa: 5000 }, ['futuro', 'tentativa']],
    ];
    for (const [mudado, esperado] of casos) {
      assert.deepEqual(alertas([{ ...PROVA, ...mudado }], AGORA), [esperado], JSON.stringify(mudado));
    }
  });

  it('for a name, an identifier or a whole code another code has too', () => {
    const nfd = { ...PROVA, nome: 'Silva, Joa\u0303o', entregue: AGORA - 200 };
    const turma = [
      { ...PROVA, nome: 'Silva, Jo\u00e3o', id: 'joao@escola.example' },
      nfd,
      { ...PROVA, nome: 'Bia', id: 'JOAO@escola.example ', entregue: AGORA - 100 },
      // Ana's code under Caio's name: the same answers and times.
      { ...PROVA, nome: 'Caio', inicio: AGORA - 800, entregue: AGORA - 60, respostas: ['nao'] },
      { ...PROVA, nome: 'Ana', inicio: AGORA - 800, entregue: AGORA - 60, respostas: ['nao'] },
      // Codes that name no one are never a name given twice.
      { ...PROVA, nome: '', entregue: AGORA - 50 },
      { ...PROVA, nome: ' ', entregue: AGORA - 40 },
    ];
    assert.deepEqual(alertas(turma, AGORA), [
      ['nomeRepetido', 'idRepetido'],
      ['nomeRepetido'],
      ['idRepetido'],
      ['copia'],
      ['copia'],
      [],
      [],
    ]);
    // Practice codes carry no start: two can agree by chance.
    const pratica = { ...PROVA, prova: false, inicio: null, tentativa: null };
    assert.deepEqual(alertas([pratica, { ...pratica, nome: 'Bia' }], AGORA), [[], []]);
  });
});

describe('a class list', () => {
  it('is read one learner a line, a name with its commas, or a tab before an identifier', () => {
    const { pessoas } = leLista('\uFEFFSilva, João\r\n\r\n  Bia  \nCaio Souza\t2024-017\n');
    assert.deepEqual(
      pessoas.map((p) => [p.nome, p.nomes, p.idsEscritos]),
      [
        ['Silva, João', ['silva, joão'], []],
        ['Bia', ['bia'], []],
        ['Caio Souza', ['caio souza'], ['2024-017']],
      ],
    );
    assert.deepEqual(leLista('  \n'), { pessoas: [] });
  });

  it("is read from a platform's export, by the names of its columns, in either language", () => {
    const casos = [
      [
        'First name,Last name,ID number,Email address\nJoão,Silva,17,JOAO@escola.example\n"Maria ""Mia""",Souza,,mia@x.example\n',
        [
          ['João Silva', ['joão silva', 'silva, joão', 'silva joão'], ['17', 'JOAO@escola.example']],
          ['Maria "Mia" Souza', ['maria "mia" souza', 'souza, maria "mia"', 'souza maria "mia"'], ['mia@x.example']],
        ],
      ],
      [
        'Nome;Sobrenome;Endereço de email\nAna;Lima;ana@x.example\n',
        [['Ana Lima', ['ana lima', 'lima, ana', 'lima ana'], ['ana@x.example']]],
      ],
      ['Nome completo\tMatrícula\nBia Reis\tA-9\n', [['Bia Reis', ['bia reis'], ['A-9']]]],
    ];
    for (const [texto, esperado] of casos) {
      const { pessoas, erro } = leLista(texto);
      assert.equal(erro, undefined, texto);
      assert.deepEqual(
        pessoas.map((p) => [p.nome, p.nomes, p.idsEscritos]),
        esperado,
      );
    }
  });

  it('refuses a list it cannot read whole, saying where', () => {
    assert.deepEqual(leLista('Name,Email\n"Ana,ana@x\n').erro, { k: 'turma.lista.malFormada', p: { linha: 2 } });
    assert.equal(leLista(Array(2001).fill('Ana').join('\n')).erro.k, 'turma.lista.longa');
    assert.deepEqual(leLista(`Ana\n${'x'.repeat(81)}\n`).erro, { k: 'turma.lista.nomeLongo', p: { linha: 2 } });
  });

  it('matches each code to its learner by identifier, or else by name, and tells who is missing', () => {
    const { pessoas } = leLista('First name,Last name,Email address\nJoão,Silva,joao@x\nAna,Lima,ana@x\nBia,Reis,\n');
    const codigos = [
      { nome: 'silva, JOÃO', id: '' },
      { nome: 'Outro Nome', id: 'ANA@x' },
      { nome: 'Caio', id: '' },
      { nome: 'Caio', id: 'caio@x' },
    ];
    assert.deepEqual(confere(pessoas, codigos), { deQuem: [0, 1, -1, -1], faltam: [2] });
    assert.deepEqual(confere([], codigos), { deQuem: [-1, -1, -1, -1], faltam: [] });
  });
});

describe('the grade file', () => {
  it("has a learner's identifier and score a line, read back as a gradebook reads it", () => {
    const { pessoas } = leLista('Name,ID number,Email address\n"Silva, João",17,joao@x\nAna Lima,,ana@x\n');
    const linhas = [
      { nome: 'Silva, João', id: '', acertos: 7 },
      { nome: 'Ana', id: 'a-2024', acertos: 10 },
      { nome: '=Caio', id: '', acertos: 3 },
    ];
    const { deQuem } = confere(pessoas, linhas);
    const { tabela, semId } = arquivoDeNotas(linhas, pessoas, deQuem, ['Identificador', 'Nome', 'Nota (de 10)']);
    assert.equal(semId, 1);
    const lido = Papa.parse(csv(tabela).replace(/^\uFEFF/, ''), { skipEmptyLines: true }).data;
    assert.deepEqual(lido, [
      ['Identificador', 'Nome', 'Nota (de 10)'],
      ['17', 'Silva, João', '7'],
      ['a-2024', 'Ana', '10'],
    ]);
  });
});
