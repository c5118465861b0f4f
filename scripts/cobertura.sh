#!/usr/bin/env bash
# Line and branch coverage of the tree module by the whole test suite.
# Builds afresh into build-cov/ (preset cobertura: gcov instrumentation,
# g++), runs the tests and prints gcovr's summaries (leaving out the branches
# that only an exception could take: the module throws none); an HTML report
# with the annotated source is left in build-cov/cobertura/index.html.
# Needs gcovr (apt-get install gcovr).
set -euo pipefail
cd "$(dirname "$0")/.."

rm -rf build-cov
cmake --preset cobertura
cmake --build --preset cobertura -j "$(nproc)"
ctest --preset cobertura -j "$(nproc)"

filtro=(--root . --filter 'src/biblioteca/ArvoreAVL\.cpp' --object-directory build-cov --exclude-throw-branches)
echo "== lines"
gcovr "${filtro[@]}" --txt
echo "== branches"
gcovr "${filtro[@]}" --txt --branches
mkdir -p build-cov/cobertura
gcovr "${filtro[@]}" --html-details build-cov/cobertura/index.html
echo "HTML report: build-cov/cobertura/index.html"
