/*
 * turma/notas.js: the grade file of a class, with no page around it: one
 * line a graded code, its learner's identifier and the score, for a
 * learning platform's gradebook to import as it is (Moodle's CSV grade
 * import maps the identifier column to the users' e-mail or ID number, and
 * the score column to a grade item whose maximum is the set's total).
 */

/* The grade file's lines, cabecalho first: [identifier, name, score] for
 * each graded code (linhas: { nome, id, acertos }) that has an identifier:
 * the one the learner typed, or else the first one the class list gives
 * its learner (pessoas and deQuem as turma/lista.js read and matched them;
 * pessoas may be empty). Returns { tabela, semId }: semId, how many codes
 * had no identifier and were left out. */
export function arquivoDeNotas(linhas, pessoas, deQuem, cabecalho) {
  const tabela = [cabecalho];
  let semId = 0;
  linhas.forEach((l, i) => {
    const proprio = l.id.trim();
    const daLista = deQuem[i] >= 0 ? pessoas[deQuem[i]].idsEscritos : [];
    const id = proprio !== '' ? proprio : daLista.length > 0 ? daLista[0] : '';
    if (id === '') semId++;
    else tabela.push([id, l.nome, l.acertos]);
  });
  return { tabela, semId };
}
