#!/usr/bin/env bash
# Cross-builds every program for 32-bit x86 Windows (MinGW-w64) and checks
# them under Wine: the demonstration byte for byte against the transcript in
# CRLF form, then the whole test suite, GoogleTest built from Debian's sources
# with the same toolchain. Then the module as a DLL: its export table, and
# avl_demo.exe running against it. Last, the .zip package, with the web page
# when it has been built (scripts/web.sh). Installs what is missing with
# apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

export DEBIAN_FRONTEND=noninteractive
if ! command -v i686-w64-mingw32-g++-posix >/dev/null 2>&1 || [ ! -d /usr/src/googletest ]; then
    echo "== installing MinGW-w64 and GoogleTest's sources"
    apt-get update
    apt-get install -y --no-install-recommends g++-mingw-w64-i686 googletest
fi
if ! command -v wine >/dev/null 2>&1 || ! dpkg -s wine32:i386 >/dev/null 2>&1; then
    echo "== installing Wine for 32-bit programs"
    dpkg --add-architecture i386
    apt-get update
    apt-get install -y --no-install-recommends wine wine32:i386
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export WINEDEBUG=-all
export WINEPREFIX="$scratch/wine"

echo "== cross-building for Windows (i686, warnings as errors)"
cmake --preset windows
cmake --build --preset windows -j "$(nproc)"

# Runs an avl_demo.exe under Wine and compares its output byte for byte with
# the transcript in CRLF form.
confere_demo() {
    sed 's/$/\r/' tests/transcricoes/demo_antes_da_pausa.txt >"$scratch/antes"
    sed 's/$/\r/' tests/transcricoes/demo_depois_da_pausa.txt >"$scratch/depois"
    local status=0
    wine "$1" </dev/null >"$scratch/saida" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$1 exited with status $status" >&2
        exit 1
    fi
    local antes depois total
    antes=$(stat -c %s "$scratch/antes")
    depois=$(stat -c %s "$scratch/depois")
    total=$(stat -c %s "$scratch/saida")
    head -c "$antes" "$scratch/saida" | cmp - "$scratch/antes"
    tail -c "$depois" "$scratch/saida" | cmp - "$scratch/depois"
    # Between the halves stands only the command processor's pause prompt; at
    # the end of input Wine's reads "Press any key to continue... " with no
    # line end.
    head -c "$((total - depois))" "$scratch/saida" | tail -c "+$((antes + 1))" >"$scratch/pausa"
    printf 'Press any key to continue... ' | cmp - "$scratch/pausa"
    echo "$1: the transcript matches, with CRLF line ends, and the exit status is 0"
}

echo "== avl_demo.exe under Wine, byte for byte"
confere_demo build-win/avl_demo.exe

echo "== the test suite under Wine"
ctest --preset windows

echo "== the module as a DLL"
cmake --preset windows-dll
cmake --build --preset windows-dll -j "$(nproc)"
i686-w64-mingw32-objdump -p build-win-dll/libarvore_avl.dll \
    | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk '/^\t\[ *[0-9]+\]/ { print $NF }' \
    | sort >"$scratch/exportadas"
sed -n 's/^[a-zA-Z].* \**\([a-zA-Z_]*_ArvAVL\)(.*/\1/p' src/biblioteca/ArvoreAVL.h | sort >"$scratch/declaradas"
cmp "$scratch/exportadas" "$scratch/declaradas"
echo "the DLL exports exactly the header's $(wc -l <"$scratch/declaradas") functions"
confere_demo build-win-dll/avl_demo.exe

echo "== the .zip package"
(cd build-win && cpack >/dev/null)
versao="$(sed -n 's/^project(ArvoreAVL VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
cmake -E tar tf "build-win/arvore-avl-$versao-win32.zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$scratch/zip"
# The web page, when it was built before (scripts/web.sh), is in it too.
pagina=()
[ -f build-web/avl.html ] && pagina=(share/arvore-avl/avl.html)
printf '%s\n' bin/avl_demo.exe bin/avl_shell.exe include/ArvoreAVL.h \
    lib/cmake/ArvoreAVL/ArvoreAVLConfig.cmake lib/cmake/ArvoreAVL/ArvoreAVLConfigVersion.cmake \
    lib/cmake/ArvoreAVL/ArvoreAVLTargets-relwithdebinfo.cmake lib/cmake/ArvoreAVL/ArvoreAVLTargets.cmake \
    lib/libarvore_avl.a lib/pkgconfig/arvore_avl.pc "${pagina[@]}" | sort | cmp - "$scratch/zip"
echo "build-win/arvore-avl-$versao-win32.zip holds the expected files"
