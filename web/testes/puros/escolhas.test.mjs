/*
 * The choices of a set's questions give nothing away by their form: a
 * learner who guesses by a rule on how the choices look, over many sets
 * made by the page's own question builder, does no better than chance.
 *
 * A rule reads the choices' texts, and of the tree only whether two keys
 * are parent and child; it picks the choices it prefers, and guesses among
 * them (so a rule that prefers the right one among k scores 1/k on that
 * question); a rule that prefers none, or all, guesses among all. Its rate
 * over the questions of a kind may pass chance's (each question's 1/n, n
 * its choices) by at most MARGEM. Rules on heights, depths and the keys'
 * values are left out: reading those is knowing the subject. A set's
 * actions always turn, so the choices that say nothing happens ("none",
 * "it is there already") are never right in a set: the guesser is taken
 * to know it, and they are left out of the choices and of chance.
 */

import { describe, it, before } from 'node:test';
import assert from 'node:assert/strict';
import { modulo } from './apoio.mjs';
import { geraSerie, sessaoDaSerie, valida } from '../../pagina/pratica/modelo.js';
import { emOrdem } from '../../pagina/forma.js';

const MARGEM = 0.05;
const SEMENTES = 40; // sets of each level, practice and exam
const LONGE = 3; // edges, at most, from the right node to a node whose turn is offered

const NUNCA_NUMA_SERIE = new Set(['onde duplicado', 'desbalanceado nenhum', 'rotacoes nenhuma']);

const linhas = (o) => o.resposta.split('; ');
const chaves = (o) => (o.resposta.match(/-?\d+/g) || []).map(Number);
const maiores = (f) => (opcoes) => {
  const m = Math.max(...opcoes.map(f));
  return opcoes.filter((o) => f(o) === m);
};
const menores = (f) => maiores((o) => -f(o));

/* Each rule: (choices, question, tree's parents) → the choices it prefers. */
const REGRAS = {
  'the longest': maiores((o) => o.resposta.length),
  'the shortest': menores((o) => o.resposta.length),
  'the most lines': maiores((o) => linhas(o).length),
  'the fewest lines': menores((o) => linhas(o).length),
  'a number of lines no other has': (opcoes) =>
    opcoes.filter((o) => opcoes.filter((x) => linhas(x).length === linhas(o).length).length === 1),
  'the keys named most often': maiores((o) => o.vezes),
  'the keys named least often': menores((o) => o.vezes),
  'the lines most shared': maiores((o) => o.partilhadas),
  'the first': (opcoes) => opcoes.slice(0, 1),
  'the last': (opcoes) => opcoes.slice(-1),
  'the middle one': (opcoes) => opcoes.slice((opcoes.length - 1) >> 1, (opcoes.length >> 1) + 1),
  'a double whose keys are parent and child': (opcoes, p, pais) =>
    opcoes.filter((o) => linhas(o).length === 2 && ehPar(chaves(o), pais)),
  'lines whose keys are not parent and child': (opcoes, p, pais) =>
    opcoes.filter((o) => linhas(o).length >= 2 && !ehPar(chaves(o).slice(0, 2), pais)),
  'the key asked about': (opcoes, p) => opcoes.filter((o) => chaves(o).includes(p.chave)),
  'not the key asked about': (opcoes, p) => opcoes.filter((o) => !chaves(o).includes(p.chave)),
  'LL first': (opcoes) => opcoes.filter((o) => o.resposta.startsWith('RotacaoLL')),
  'RR first': (opcoes) => opcoes.filter((o) => o.resposta.startsWith('RotacaoRR')),
  'a key named twice': (opcoes) => opcoes.filter((o) => new Set(chaves(o)).size < chaves(o).length),
  'left, not right': (opcoes) => opcoes.filter((o) => o.resposta.endsWith('esquerda')),
};

const ehPar = ([a, b], pais) => pais.get(a) === b || pais.get(b) === a;

/* The parent of each key of a tree. */
function paisDe(forma) {
  const pais = new Map();
  for (const n of emOrdem(forma)) {
    for (const f of [n.esq, n.dir]) if (f !== null) pais.set(f.chave, n.chave);
  }
  return pais;
}

/* What a rule scores on one question: 1/k when it prefers k choices, the
 * right one among them; a rule preferring none or all guesses among all. */
function nota(regra, p, pais) {
  const contagem = new Map();
  for (const o of p.opcoes) for (const k of new Set(chaves(o))) contagem.set(k, (contagem.get(k) || 0) + 1);
  const opcoes = p.opcoes.map((o) => ({
    ...o,
    vezes: chaves(o).reduce((s, k) => s + contagem.get(k), 0) / Math.max(1, chaves(o).length),
    partilhadas: linhas(o).reduce((s, l) => s + p.opcoes.filter((x) => x !== o && linhas(x).includes(l)).length, 0),
  }));
  const escolhidas = regra(opcoes, p, pais);

  const entre = escolhidas.length === 0 ? opcoes : escolhidas;
  return entre.some((o) => o.resposta === p.certa) ? 1 / entre.length : 0;
}

describe("a set's choices", () => {
  const porTipo = new Map();
  before(async () => {
    await modulo();
    for (let semente = 0; semente < SEMENTES; semente++) {
      for (const nivel of [1, 2, 3]) {
        for (const prova of [false, true]) {
          const { sessao, perguntas } = await sessaoDaSerie(geraSerie(1000 + semente, nivel, prova));
          for (const p of perguntas) {
            if (p.opcoes.length === 0) continue;
            const opcoes = p.opcoes.filter((o) => !NUNCA_NUMA_SERIE.has(`${p.tipo} ${o.resposta}`));
            assert.ok(!NUNCA_NUMA_SERIE.has(`${p.tipo} ${p.certa}`), `${p.tipo} ${p.certa}`);
            // The right answer is always one of the choices.
            assert.ok(
              opcoes.some((o) => o.resposta === p.certa),
              `${p.tipo} ${p.certa}`,
            );
            const { quadros, fatos } = sessao.repeticao(p.acao);
            const pais = paisDe(quadros[p.ponto - 1].forma);
            if (!porTipo.has(p.tipo)) porTipo.set(p.tipo, []);
            porTipo.get(p.tipo).push({ p: { ...p, opcoes }, pais, reparos: fatos.reparos, todas: p.opcoes });
          }
        }
      }
    }
  });

  it('are never beaten by a rule on their form by more than the margin', () => {
    const falhas = [];
    assert.deepEqual([...porTipo.keys()].sort(), ['desbalanceado', 'existe', 'onde', 'rotacoes', 'sobe']);
    for (const [tipo, perguntas] of porTipo) {
      const acaso = perguntas.reduce((s, { p }) => s + 1 / p.opcoes.length, 0) / perguntas.length;
      for (const [nome, regra] of Object.entries(REGRAS)) {
        const taxa = perguntas.reduce((s, { p, pais }) => s + nota(regra, p, pais), 0) / perguntas.length;
        if (taxa > acaso + MARGEM)
          falhas.push(`${tipo}: "${nome}" ${taxa.toFixed(3)} against chance ${acaso.toFixed(3)}`);
      }
    }
    assert.deepEqual(falhas, []);
  });

  it("are each of the right answer's shape, a mistake a learner makes", () => {
    for (const { p, pais } of porTipo.get('rotacoes')) {
      const forma = linhas({ resposta: p.certa }).length;
      for (const o of p.opcoes) assert.equal(linhas(o).length, forma, `${p.certa} / ${o.resposta}`);
      const nomes = p.opcoes.map((o) => o.resposta);
      if (forma === 1) {
        // A single turn comes with its mirror, at each node named.
        for (const o of nomes) assert.ok(nomes.includes(o.replace(/LL|RR/, (c) => (c === 'LL' ? 'RR' : 'LL'))), o);
      }
      if (forma === 2 && ehPar(chaves({ resposta: p.certa }), pais)) {
        // A double turn: each choice names a node and one of its children.
        for (const o of p.opcoes) assert.ok(ehPar(chaves(o), pais), o.resposta);
      }
    }
  });

  it('offer, for one level that turned, its turns at three nodes near it, its rank among them drawn', () => {
    const ranks = [0, 0, 0];
    for (const { p, pais, reparos } of porTipo.get('rotacoes')) {
      if (reparos.length !== 1) continue;
      const duplo = reparos[0].linhas.length === 2;
      // The node each choice turns: a single's key, a double's second.
      const nos = [...new Set(p.opcoes.map((o) => chaves(o)[duplo ? 1 : 0]))];
      const comFilho = new Set(pais.values());
      assert.ok(nos.length <= 3 && nos.every((k) => comFilho.has(k)), `${p.certa}: ${nos}`);
      if (!duplo) {
        assert.equal(p.opcoes.length, 2 * nos.length);
        assert.equal(nos.length, Math.min(3, comFilho.size));
      }
      // Near: the nearest nodes that have a child, a few edges away.
      const distancia = (a, b) => {
        const acima = (k) => [k, ...(pais.has(k) ? acima(pais.get(k)) : [])];
        const [da, db] = [acima(a), acima(b)];
        const comum = da.find((k) => db.includes(k));
        return da.indexOf(comum) + db.indexOf(comum);
      };
      assert.ok(
        nos.every((k) => distancia(k, reparos[0].no) <= LONGE),
        `${p.certa}: ${nos}`,
      );
      if (nos.length === 3) ranks[[...nos].sort((a, b) => a - b).indexOf(reparos[0].no)]++;
    }
    const todas = ranks.reduce((a, b) => a + b, 0);
    assert.ok(
      ranks.every((r) => r > todas / 5),
      `the right node's rank among three: ${ranks}`,
    );
  });

  it("offer, for several levels that turned, each level's right turn in as many choices as a wrong one as deep", () => {
    let vistas = 0;
    for (const { p, pais, reparos } of porTipo.get('rotacoes')) {
      if (reparos.length < 2) continue;
      vistas++;
      const profundidade = (k) => (pais.has(k) ? 1 + profundidade(pais.get(k)) : 0);
      const niveis = (o) => {
        const ls = o.resposta.split('; ');
        let i = 0;
        return reparos.map((r) => {
          const parte = ls.slice(i, i + r.linhas.length);
          i += r.linhas.length;
          return parte.join('; ');
        });
      };
      reparos.forEach((r, k) => {
        const certa = r.linhas.join('; ');
        const aqui = p.opcoes.map((o) => niveis(o)[k]);
        const comACerta = aqui.filter((l) => l === certa).length;
        assert.ok(comACerta === aqui.length || 2 * comACerta === aqui.length, `${p.certa}, level ${k}: ${aqui}`);
        const no = (l) => Number(l.match(/-?\d+/g).pop());
        for (const l of aqui) assert.equal(profundidade(no(l)), profundidade(r.no), `${p.certa}: ${l}`);
      });
    }
    assert.ok(vistas >= 20, `${vistas} questions turned at several levels`);
  });

  it('offer the nodes and keys of a question near the answer, the removed key never', () => {
    for (const tipo of ['desbalanceado', 'sobe']) {
      for (const { p, todas } of porTipo.get(tipo)) {
        const chavesOferecidas = p.opcoes.map((o) => o.resposta);
        assert.ok(chavesOferecidas.length <= 5 && chavesOferecidas.includes(p.certa), `${tipo}: ${chavesOferecidas}`);
        assert.equal(new Set(chavesOferecidas).size, chavesOferecidas.length);
        if (tipo === 'sobe') {
          assert.ok(!chavesOferecidas.includes(String(p.chave)));
          assert.equal(valida(p, String(p.chave)), false);
          // Any other key of the tree fits, offered or not (older pages
          // offered them all).
          const daArvore = p.antes.split(' ').map((kh) => kh.split(':')[0]);
          for (const k of daArvore.filter((x) => x !== String(p.chave))) assert.ok(valida(p, k), k);
        } else {
          assert.equal(todas[todas.length - 1].resposta, 'nenhum');
          assert.ok(valida({ ...p, opcoes: todas }, 'nenhum'));
        }
      }
    }
    // A set's places are below its leaves.
    for (const { p, pais } of porTipo.get('onde')) {
      const comFilho = new Set(pais.values());
      for (const o of p.opcoes) assert.ok(!comFilho.has(chaves(o)[0]), o.resposta);
    }
  });
});
