/*
 * A class's practice without a page: a learner's own seed, result codes
 * both ways and every code refused, and the class table's CSV.
 */

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  codifica,
  csv,
  decodifica,
  emUTC,
  comparavel,
  leIdentificador,
  leNome,
  modoDe,
  sementeDoNome,
  MAXIMO_CODIGO,
  MAXIMO_ID,
  MAXIMO_NOME,
  MAXIMO_RESPOSTA,
} from '../../pagina/codigo.js';

const RESULTADO = {
  semente: 4294967295,
  nivel: 2,
  prova: true,
  cada: true,
  nome: 'Ana "Zé", <b>Ç</b>',
  respostas: ['10 esquerda', undefined, 'RotacaoRR: 10; RotacaoLL: 30', '59:1 41:0'],
  inicio: 1797811200,
  entregue: 1797812100,
  tentativa: 2,
  id: 'ana.ze@escola.example',
};

describe("a class's practice", () => {
  it('gives each name its own seed, the same one for the same name', () => {
    assert.equal(sementeDoNome(42, 'Ana'), sementeDoNome(42, '  Ana '));
    assert.notEqual(sementeDoNome(42, 'Ana'), sementeDoNome(42, 'Bia'));
    assert.notEqual(sementeDoNome(42, 'Ana'), sementeDoNome(43, 'Ana'));
    assert.equal(sementeDoNome(42, ''), 42);
    assert.deepEqual(leNome(' Zé '), { nome: 'Zé' });
    assert.equal(leNome('x'.repeat(MAXIMO_NOME + 1)).erro.k, 'turma.nomeLongo');
    assert.deepEqual(leIdentificador(' 2024-017 '), { id: '2024-017' });
    assert.equal(leIdentificador('ç'.repeat(MAXIMO_ID)).id.length, MAXIMO_ID);
    assert.equal(leIdentificador('x'.repeat(MAXIMO_ID + 1)).erro.k, 'turma.idLongo');
  });

  it('compares names in one form, whatever the keyboard made of them', () => {
    const nfc = 'Silva, Jo\u00e3o';
    const nfd = 'Silva, Joa\u0303o';
    const iguais = [
      [nfc, nfd],
      [nfc, '  silva,   JOÃO '],
      ['Ǆemal', 'ǆemal'],
      ['Иванова Мария', 'иванова  мария'],
    ];
    for (const [a, b] of iguais) assert.equal(comparavel(a), comparavel(b), `${a} / ${b}`);
    assert.notEqual(comparavel('Silva, João'), comparavel('Silva, Joao'));
    // The set made for a name does not change with the form it was typed in.
    assert.equal(sementeDoNome(42, nfc), sementeDoNome(42, nfd));
  });

  it('reads back the code it writes, any name and answers kept as they were', () => {
    const codigo = codifica(RESULTADO);
    assert.match(codigo, /^AVL1-[A-Za-z0-9_-]+-[0-9a-f]{8}$/);
    assert.deepEqual(decodifica(`  ${codigo}\n`), { resultado: RESULTADO });
    // A practice code need not say when it started, nor which attempt, nor who.
    const pratica = { ...RESULTADO, prova: false, inicio: null, tentativa: null, id: '' };
    assert.deepEqual(decodifica(codifica(pratica)), { resultado: pratica });
  });

  it('takes every code up to its limits, whatever bytes its name and answers make', () => {
    const nomes = ['', 'a', 'ab', 'abc', 'Zé ÿþ', '\u{1F600}?>', 'x'.repeat(MAXIMO_NOME), 'ç'.repeat(MAXIMO_NOME)];
    for (const nome of nomes) {
      for (const [prova, cada] of [
        [false, false],
        [false, true],
        [true, false],
        [true, true],
      ]) {
        const r = {
          ...RESULTADO,
          nome,
          prova,
          cada,
          respostas: ['s'.repeat(MAXIMO_RESPOSTA), ...Array(9).fill('sim')],
        };
        const codigo = codifica(r);
        assert.deepEqual(decodifica(codigo), { resultado: r }, `${nome} ${modoDe(r)}`);
        // Nothing may come before or after a code on its line.
        assert.equal(decodifica(`x${codigo}`).erro.k, 'turma.codigoMalFormado');
        assert.equal(decodifica(`${codigo}0`).erro.k, 'turma.codigoMalFormado');
      }
    }
    assert.deepEqual(
      [
        modoDe({ prova: false, cada: false }),
        modoDe({ prova: false, cada: true }),
        modoDe({ prova: true, cada: false }),
      ],
      ['p', 'pc', 'x'],
    );
    // An identifier up to its limit; none given is none.
    const comId = { ...RESULTADO, id: 'ç'.repeat(MAXIMO_ID) };
    assert.deepEqual(decodifica(codifica(comId)), { resultado: comId });
    const semId = { ...RESULTADO };
    delete semId.id;
    assert.equal(decodifica(codifica(semId)).resultado.id, '');
    // A start and hand-in in the same second.
    const mesmo = { ...RESULTADO, inicio: 5, entregue: 5 };
    assert.deepEqual(decodifica(codifica(mesmo)), { resultado: mesmo });
    assert.equal(leNome('x'.repeat(MAXIMO_NOME)).nome.length, MAXIMO_NOME);
    assert.equal(decodifica(`AVL1-${'A'.repeat(MAXIMO_CODIGO - 14)}-00000000`).erro.k, 'turma.codigoConferencia');
  });

  it('writes a time as its UTC second, the same in every language', () => {
    assert.equal(emUTC(0), '1970-01-01 00:00:00 UTC');
    assert.equal(emUTC(1797811200 + 3600 * 13 + 60 * 7 + 59), '2026-12-21 13:07:59 UTC');
  });

  it('refuses a code cut short, mistyped, tampered with, hostile or huge', () => {
    const codigo = codifica(RESULTADO);
    const [, carga] = codigo.split('-');
    const outra = (dados) => deBytes(Buffer.from(JSON.stringify(dados)));
    // A code of any bytes, its check made anew.
    const deBytes = (bytes) => {
      const c = Buffer.from(bytes).toString('base64url');
      // A tampered code whose check is made anew still has to fit its set.
      let h = 0x811c9dc5;
      for (const b of Buffer.from(c)) h = Math.imul(h ^ b, 0x01000193) >>> 0;
      return `AVL1-${c}-${h.toString(16).padStart(8, '0')}`;
    };
    const casos = [
      [codigo.slice(0, -3), 'turma.codigoMalFormado'],
      [codigo.slice(0, 20) + codigo.slice(21), 'turma.codigoConferencia'],
      [codigo.replace(carga, carga.slice(0, -1) + (carga.endsWith('A') ? 'B' : 'A')), 'turma.codigoConferencia'],
      ['<script>alert(1)</script>', 'turma.codigoMalFormado'],
      ['AVL1-' + 'A'.repeat(5000) + '-00000000', 'turma.codigoLongo'],
      [outra([1, 4, 'p', 'Ana', []]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'p', 'Ana', Array(11).fill('sim')]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'z', 'Ana', []]), 'turma.codigoMalFormado'],
      [outra({ semente: 1 }), 'turma.codigoMalFormado'],
      [outra([-1, 1, 'p', 'Ana', []]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'p', 'A'.repeat(MAXIMO_NOME + 1), []]), 'turma.codigoMalFormado'],
      // Times: whole seconds; the attempt from 1.
      [outra([1, 1, 'x', 'Ana', [], 1.5, null, 1]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'x', 'Ana', [], -1, null, 1]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'x', 'Ana', [], '10', 20, 1]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'x', 'Ana', [], 10, 20, 0]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'x', 'Ana', [], 10, 20]), 'turma.codigoMalFormado'],
      // An identifier: a text, up to its limit; nothing after it.
      [outra([1, 1, 'x', 'Ana', [], 10, 20, 1, 7]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'x', 'Ana', [], 10, 20, 1, 'x'.repeat(MAXIMO_ID + 1)]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'x', 'Ana', [], 10, 20, 1, '', 0]), 'turma.codigoMalFormado'],
      // An exam's code always carried its times.
      [outra([1, 1, 'x', 'Ana', Array(10).fill('sim')]), 'turma.provaSemTempos'],
      [outra([1, 1, 'xc', 'Ana', []]), 'turma.provaSemTempos'],
      [outra([1, 1, 'p', 7, []]), 'turma.codigoMalFormado'],
      [outra([1, 1, ['p'], 'Ana', []]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'cp', 'Ana', []]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'pcc', 'Ana', []]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'p', 'Ana', [7]]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'p', 'Ana', ['x'.repeat(MAXIMO_RESPOSTA + 1)]]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'p', 'Ana', 'sim']), 'turma.codigoMalFormado'],
      // Every answer a text or none: not one good among others, nor a list.
      [outra([1, 1, 'p', 'Ana', ['sim', 7]]), 'turma.codigoMalFormado'],
      [outra([1, 1, 'p', 'Ana', [['sim']]]), 'turma.codigoMalFormado'],
      // Bytes that are no UTF-8, or no JSON, under a good check.
      [
        deBytes(Buffer.concat([Buffer.from('[1,1,"p","A'), Buffer.from([0xff]), Buffer.from('",[]]')])),
        'turma.codigoMalFormado',
      ],
      [deBytes(Buffer.from('[1, 1, "p"')), 'turma.codigoMalFormado'],
      [`AVL1-${Buffer.from([0xff, 0xfe]).toString('base64url')}-00000000`, 'turma.codigoConferencia'],
    ];
    for (const [texto, erro] of casos) assert.equal(decodifica(texto).erro.k, erro, texto.slice(0, 60));
    // An exam begun and not yet handed in reads, its start kept.
    assert.equal(decodifica(outra([1, 1, 'x', 'Ana', ['sim'], 10, null, 1])).resultado.inicio, 10);
    // A code handed out before codes carried their times still reads.
    assert.deepEqual(decodifica(outra([1, 1, 'pc', 'Ana', ['sim', null]])).resultado, {
      semente: 1,
      nivel: 1,
      prova: false,
      cada: true,
      nome: 'Ana',
      respostas: ['sim', undefined],
      inicio: null,
      entregue: null,
      tentativa: null,
      id: '',
    });
    // And one from before the identifier; a hand-in before its start is
    // read, to be flagged where it is graded.
    const antigo = decodifica(outra([1, 1, 'x', 'Ana', [], 20, 10, 1])).resultado;
    assert.deepEqual([antigo.inicio, antigo.entregue, antigo.id], [20, 10, '']);
  });

  it('writes CSV as RFC 4180 says, with nothing a spreadsheet would run', () => {
    const texto = csv([
      ['nome', 'acertos'],
      ['Ana, a "primeira"', 3],
      ['=HYPERLINK("x")', '+1'],
      ['@soma', 'linha\nnova'],
      ['-2 esquerda', ''],
    ]);
    assert.equal(
      texto,
      '\uFEFFnome,acertos\r\n' +
        '"Ana, a ""primeira""",3\r\n' +
        `"'=HYPERLINK(""x"")",'+1\r\n` +
        `'@soma,"linha\nnova"\r\n` +
        "'-2 esquerda,\r\n",
    );
    // Only a formula's first character counts.
    assert.equal(csv([['a=1', 'b+c']]), '\uFEFFa=1,b+c\r\n');
    // For spreadsheets whose decimals take a comma: semicolons between
    // fields, and a field holding one quoted.
    assert.equal(csv([['a;b', 'c,d', '1,5']], ';'), '\uFEFF"a;b";c,d;1,5\r\n');
  });
});
