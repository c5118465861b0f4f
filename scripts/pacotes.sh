#!/usr/bin/env bash
# Checks the module as people pick it up. For the static and the shared
# library: installs it into a scratch prefix and builds the examples
# (examples/) against it through the CMake package and through pkg-config,
# comparing each example's output with its expected text; then builds them
# with the source tree as a subdirectory. Makes the .deb and the .tar.gz with
# CPack, checks the .deb's metadata and file list, unpacks it into a scratch
# root and builds and runs an example and avl_demo from there; when the web
# page has been built (scripts/web.sh), it is in the packages, and the
# unpacked one is opened from disk in Chromium. Installs what is missing with
# apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
command -v dpkg-shlibdeps >/dev/null 2>&1 || missing+=(dpkg-dev)
command -v gcc >/dev/null 2>&1 || missing+=(gcc)
if [ "${#missing[@]}" -gt 0 ]; then
    echo "== installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
versao="$(sed -n 's/^project(ArvoreAVL VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
avisos=(-DCMAKE_C_FLAGS="-Wall -Wextra -Wpedantic -Werror" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror")

# Runs a program and compares what it prints with the expected text.
confere() {
    "$1" </dev/null | cmp - "$2"
    echo "ok: $1"
}

# Builds both examples with CMake (extra arguments: how to find the module)
# into $scratch/$1 and checks their output.
exemplos_cmake() {
    local pasta="$scratch/$1"
    shift
    cmake -S examples -B "$pasta" "${avisos[@]}" "$@" >/dev/null
    cmake --build "$pasta" -j "$jobs" >/dev/null
    confere "$pasta/exemplo_c" examples/esperado_c.txt
    confere "$pasta/exemplo_cpp" examples/esperado_cpp.txt
}

# Builds both examples with the compilers alone, flags from pkg-config for
# the installation whose .pc files are in $2, and checks their output.
exemplos_pkg_config() {
    local pasta="$scratch/$1"
    mkdir -p "$pasta"
    export PKG_CONFIG_PATH="$2"
    # shellcheck disable=SC2046 # the flags are words on purpose
    gcc -std=c99 -Wall -Wextra -Wpedantic -Werror examples/exemplo.c \
        $(pkg-config --cflags --libs arvore_avl) -o "$pasta/exemplo_c"
    # shellcheck disable=SC2046
    g++ -std=c++11 -Wall -Wextra -Wpedantic -Werror examples/exemplo.cpp \
        $(pkg-config --cflags --libs arvore_avl) -o "$pasta/exemplo_cpp"
    unset PKG_CONFIG_PATH
    confere "$pasta/exemplo_c" examples/esperado_c.txt
    confere "$pasta/exemplo_cpp" examples/esperado_cpp.txt
}

# avl_demo's whole output, less the pause's prompt line, against the
# transcript.
demo_confere() {
    "$1" </dev/null | sed '/^Pressione qualquer tecla para continuar\. \. \. $/d' \
        | cmp - <(cat tests/transcricoes/demo_antes_da_pausa.txt tests/transcricoes/demo_depois_da_pausa.txt)
    echo "ok: $1"
}

for preset in pacote pacote-compartilhada; do
    echo "== $preset: build, install into a scratch prefix, use it"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" >/dev/null
    prefixo="$scratch/prefixo-$preset"
    cmake --install "build-$preset" --prefix "$prefixo" >/dev/null
    exemplos_cmake "find-package-$preset" -DCMAKE_PREFIX_PATH="$prefixo"
    if [ "$preset" = pacote-compartilhada ]; then
        soname="$(readelf -d "$prefixo/lib/libarvore_avl.so.$versao" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')"
        [ "$soname" = "libarvore_avl.so.${versao%%.*}" ] || { echo "SONAME is '$soname'" >&2; exit 1; }
        echo "ok: SONAME $soname"
        LD_LIBRARY_PATH="$prefixo/lib" exemplos_pkg_config "pkg-config-$preset" "$prefixo/lib/pkgconfig"
    else
        exemplos_pkg_config "pkg-config-$preset" "$prefixo/lib/pkgconfig"
    fi
    demo_confere "$prefixo/bin/avl_demo"
done

echo "== the source tree as a subdirectory"
exemplos_cmake subdiretorio -DARVORE_AVL_FONTES="$PWD"

echo "== packages: .deb and .tar.gz"
(cd build-pacote && cpack >/dev/null)
deb="build-pacote/arvore-avl_${versao}_amd64.deb"
tgz="build-pacote/arvore-avl-${versao}-Linux.tar.gz"
for campo in Package:arvore-avl "Version:$versao" Architecture:amd64 Section:libdevel; do
    [ "$(dpkg-deb -f "$deb" "${campo%%:*}")" = "${campo#*:}" ] || { echo "$deb: ${campo%%:*} is wrong" >&2; exit 1; }
done
for campo in Maintainer Description Depends; do
    [ -n "$(dpkg-deb -f "$deb" "$campo")" ] || { echo "$deb: no $campo" >&2; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libstdc++6' || { echo "$deb: Depends lacks libstdc++6" >&2; exit 1; }
cat >"$scratch/arquivos" <<LISTA
usr/bin/avl_demo
usr/bin/avl_shell
usr/include/ArvoreAVL.h
usr/lib/cmake/ArvoreAVL/ArvoreAVLConfig.cmake
usr/lib/cmake/ArvoreAVL/ArvoreAVLConfigVersion.cmake
usr/lib/cmake/ArvoreAVL/ArvoreAVLTargets-release.cmake
usr/lib/cmake/ArvoreAVL/ArvoreAVLTargets.cmake
usr/lib/libarvore_avl.a
usr/lib/pkgconfig/arvore_avl.pc
LISTA
# The web page, built before (scripts/web.sh), goes into the packages too.
if [ -f build-web/avl.html ]; then
    echo usr/share/arvore-avl/avl.html >>"$scratch/arquivos"
    sort -o "$scratch/arquivos" "$scratch/arquivos"
fi
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort | cmp - "$scratch/arquivos"
echo "ok: $deb holds the expected files"
tar tzf "$tgz" | grep -v '/$' | sed 's|^[^/]*/|usr/|' | sort | cmp - "$scratch/arquivos"
echo "ok: $tgz holds the same files"

raiz="$scratch/raiz"
dpkg -x "$deb" "$raiz"
exemplos_cmake find-package-deb -DCMAKE_PREFIX_PATH="$raiz/usr"
exemplos_pkg_config pkg-config-deb "$raiz/usr/lib/pkgconfig"
demo_confere "$raiz/usr/bin/avl_demo"
if [ -f build-web/avl.html ]; then
    echo "== the packaged page, opened from disk in Chromium"
    cmp build-web/avl.html "$raiz/usr/share/arvore-avl/avl.html"
    (cd web && AVL_PAGINA="$raiz/usr/share/arvore-avl/avl.html" node --test testes/instalada.js)
fi
echo "== the library as users take it: all checks passed"
