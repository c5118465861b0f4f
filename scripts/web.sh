#!/usr/bin/env bash
# Builds the web page with Emscripten, checks its JavaScript with ESLint and
# Prettier, runs its tests in headless Chromium and in headless Firefox ESR
# and its speed script once on small sizes, installing what the machine lacks (Debian packages, and the
# pinned npm packages with npm ci). The seeded-keys test compares with
# avl_shell, which is built natively first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
want() {
    if ! command -v "$1" >/dev/null 2>&1 && [ ! -e "$1" ]; then
        missing+=("$2")
    fi
}
want emcc emscripten
want /usr/share/nodejs/acorn node-acorn
want chromium chromium
want firefox-esr firefox-esr
want npm npm
want /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf fonts-dejavu-core
if [ "${#missing[@]}" -gt 0 ]; then
    echo "== installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

echo "== the web page (Emscripten): preset web"
cmake --preset web
cmake --build --preset web -j "$(nproc)"

echo "== a change to a page module in a subfolder rebuilds the page"
nested=web/pagina/desenho/visao.js
touch "$nested"
cmake --build --preset web -j "$(nproc)"
if [ -z "$(find build-web/avl.html -newer "$nested")" ]; then
    echo "build-web/avl.html was not rebuilt after $nested changed" >&2
    exit 1
fi

if [ ! -x build/avl_shell ]; then
    echo "== avl_shell, for the seeded keys"
    cmake -S . -B build && cmake --build build --target avl_shell -j "$(nproc)"
fi

cd web
npm ci --no-audit --no-fund

echo "== the page's JavaScript: ESLint and Prettier"
npx eslint .
npx prettier --check .

echo "== the page's tests in headless Chromium"
AVL_SHELL="$PWD/../build/avl_shell" node --test testes/

echo "== the page's tests in headless Firefox ESR"
AVL_NAVEGADOR=firefox AVL_SHELL="$PWD/../build/avl_shell" node --test testes/

echo "== the speed script, once, on small sizes (the figures are printed, not checked)"
node medidas/medida.js --pequeno --antes ../build-web/avl.html
