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
    // Exams carried their times from 21 December 2026 on.
    assert.equal(new Date(PROVAS_DESDE * 1000).toISOString(), '2026-12-21T00:00:00.000Z');
    const casos = [
      [{}, []],
      // A practice code: no start, no attempt; its hand-in alone is checked.
      [{ prova: false, inicio: null, tentativa: null }, []],
      [{ prova: false, inicio: null, tentativa: null, entregue: AGORA + 3600 }, ['futuro']],
      // A clock a few minutes ahead is no fault.
      [{ entregue: AGORA + 300 }, []],
      [{ entregue: AGORA + 301 }, ['futuro']],
      [{ inicio: AGORA - 100, entregue: AGORA - 101 }, ['antesDoInicio']],
      [{ inicio: PROVAS_DESDE - 1, entregue: PROVAS_DESDE + 600 }, ['cedo']],
      [{ inicio: PROVAS_DESDE, entregue: PROVAS_DESDE + 600 }, []],
      // Handed in the second it began: too fast for ten answers, not for none.
      [{ inicio: AGORA - 300, entregue: AGORA - 300 }, ['rapida']],
      [{ inicio: AGORA - 300, entregue: AGORA - 300, respostas: [] }, []],
      // An exam not handed in yet is checked for what it has.
      [{ entregue: null, tentativa: 101 }, ['tentativa']],
      [{ entregue: null, inicio: PROVAS_DESDE - 1 }, ['cedo']],
      // Ten answers in 49 seconds; in 50; two answers in 9.
      [{ inicio: AGORA - 349, entregue: AGORA - 300 }, ['rapida']],
      [{ inicio: AGORA - 350, entregue: AGORA - 300 }, []],
      [{ inicio: AGORA - 309, entregue: AGORA - 300, respostas: ['sim', undefined, 'nao'] }, ['rapida']],
      // Questions left unanswered take no time.
      [{ inicio: AGORA - 312, entregue: AGORA - 300, respostas: ['sim', undefined, 'nao'] }, []],
      // A practice code is no exam: neither its start nor its pace is checked.
      [{ prova: false, inicio: PROVAS_DESDE - 1, entregue: PROVAS_DESDE - 1 }, []],
      [{ tentativa: 100 }, []],
      [{ tentativa: null }, []],
      // An exam's code read with no start is not flagged as begun early.
      [{ inicio: null }, []],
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
    // The same answers and times in another set are no copy.
    const outra = { ...PROVA, nome: 'Bia', semente: 43 };
    assert.deepEqual(alertas([PROVA, outra], AGORA), [[], []]);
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
      // Moodle in Portuguese, Google Classroom, Canvas, and lists by hand.
      [
        'Nome;Sobrenome;Número de identificação;Endereço de email\nAna;Lima;7;ana@x\n',
        [['Ana Lima', ['ana lima', 'lima, ana', 'lima ana'], ['7', 'ana@x']]],
      ],
      [
        'Last Name,First Name,Email Address\nLima,Ana,ana@x\n',
        [['Ana Lima', ['ana lima', 'lima, ana', 'lima ana'], ['ana@x']]],
      ],
      ['Surname,First name\nLima,Ana\n', [['Ana Lima', ['ana lima', 'lima, ana', 'lima ana'], []]]],
      ['Student,ID,Section\n"Lima, Ana",123,A\n', [['Lima, Ana', ['lima, ana'], ['123']]]],
      ['Name,Username,E-mail\nAna,alima,ana@x\n', [['Ana', ['ana'], ['alima', 'ana@x']]]],
      ['Aluno;Nome de usuário;Email\nAna;alima;ana@x\n', [['Ana', ['ana'], ['alima', 'ana@x']]]],
      ['Full name,Student number\nAna Lima,2024-1\n', [['Ana Lima', ['ana lima'], ['2024-1']]]],
      // A first name alone, with no last name column: not a header.
      [
        'First name\nAna\n',
        [
          ['First name', ['first name'], []],
          ['Ana', ['ana'], []],
        ],
      ],
      // Blank lines before the heading; a surname alone is no heading; a
      // surname or an identifier may come first; a row short of fields,
      // or one with neither name nor identifier.
      ['\n   \nName,Email\nAna,a@x\n', [['Ana', ['ana'], ['a@x']]]],
      [
        'Surname\nLima\n',
        [
          ['Surname', ['surname'], []],
          ['Lima', ['lima'], []],
        ],
      ],
      ['Sobrenome;Nome\nLima;Ana\n', [['Ana Lima', ['ana lima', 'lima, ana', 'lima ana'], []]]],
      ['Email,Name\na@x,Ana\n', [['Ana', ['ana'], ['a@x']]]],
      [
        'Name,Email\nAna\nBia,b@x\n',
        [
          ['Ana', ['ana'], []],
          ['Bia', ['bia'], ['b@x']],
        ],
      ],
      ['Name,Section\n,A\nBia,B\n', [['Bia', ['bia'], []]]],
      // An identifier alone is a learner too, matched by it.
      ['Name,Email\n,a@x\n', [['', [], ['a@x']]]],
      // A row with an empty last name keeps what it has.
      [
        'First name,Last name\nAna,\n,Lima\n',
        [
          ['Ana', ['ana'], []],
          ['Lima', ['lima'], []],
        ],
      ],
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

  it('refuses a list it cannot read whole, saying where, and takes one up to its limits', () => {
    const casos = [
      ['Name,Email\n"Ana,ana@x\n', { k: 'turma.lista.malFormada', p: { linha: 2 } }],
      [Array(2001).fill('Ana').join('\n'), { k: 'turma.lista.longa', p: { maximo: 2000 } }],
      [`${'x'.repeat(81)}\nAna`, { k: 'turma.lista.nomeLongo', p: { linha: 1 } }],
      [`Ana\tana@x\nBia\t${'x'.repeat(81)}`, { k: 'turma.lista.nomeLongo', p: { linha: 2 } }],
      [`Name,Email\nAna,${'x'.repeat(81)}`, { k: 'turma.lista.nomeLongo', p: { linha: 2 } }],
    ];
    for (const [texto, erro] of casos) assert.deepEqual(leLista(texto).erro, erro, texto.slice(0, 30));
    assert.equal(leLista(Array(2000).fill('Ana').join('\n')).pessoas.length, 2000);
    const [longa] = leLista(`${'ç'.repeat(80)}\t${'x'.repeat(80)}`).pessoas;
    assert.deepEqual([[...longa.nome].length, longa.idsEscritos[0].length], [80, 80]);
    // Spaces around a field are not the field's; an empty field is no identifier.
    assert.deepEqual(
      leLista('Name , Email,ID number\n  Ana  , , 7 \n').pessoas.map((p) => [p.nome, p.idsEscritos]),
      [['Ana', ['7']]],
    );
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
    // A name or an identifier on the list twice goes to its first learner.
    const { pessoas: dobradas } = leLista('Ana\tana@x\nAna\tana@x\n');
    assert.deepEqual(
      confere(dobradas, [
        { nome: 'Ana', id: '' },
        { nome: 'X', id: 'ana@x' },
      ]),
      {
        deQuem: [0, 0],
        faltam: [1],
      },
    );
    assert.deepEqual(confere([], codigos), { deQuem: [-1, -1, -1, -1], faltam: [] });
  });
});

describe('the grade file', () => {
  it("has a learner's identifier and score a line, read back as a gradebook reads it", () => {
    const { pessoas } = leLista('Name,ID number,Email address\n"Silva, João",17,joao@x\nAna Lima,,ana@x\nBia,,\n');
    // A code's identifier of spaces is none; a learner on the list may have none.
    const linhas = [
      { nome: 'Silva, João', id: '  ', acertos: 7 },
      { nome: 'Ana', id: 'a-2024', acertos: 10 },
      { nome: '=Caio', id: '', acertos: 3 },
      { nome: 'Bia', id: '', acertos: 5 },
    ];
    const { deQuem } = confere(pessoas, linhas);
    const { tabela, semId } = arquivoDeNotas(linhas, pessoas, deQuem, ['Identificador', 'Nome', 'Nota (de 10)']);
    assert.equal(semId, 2);
    const lido = Papa.parse(csv(tabela).replace(/^\uFEFF/, ''), { skipEmptyLines: true }).data;
    assert.deepEqual(lido, [
      ['Identificador', 'Nome', 'Nota (de 10)'],
      ['17', 'Silva, João', '7'],
      ['a-2024', 'Ana', '10'],
    ]);
  });
});
