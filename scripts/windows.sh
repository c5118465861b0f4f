#!/usr/bin/env bash
# Cross-builds every program for 32-bit x86 Windows (MinGW-w64) and checks
# them under Wine: the demonstration byte for byte against the transcript in
# CRLF form, then the whole test suite, GoogleTest built from Debian's sources
# with the same toolchain. Installs what is missing with apt-get.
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
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DARVORE_AVL_WERROR=ON
cmake --build build-win -j "$(nproc)"

echo "== avl_demo.exe under Wine, byte for byte"
sed 's/$/\r/' tests/transcricoes/demo_antes_da_pausa.txt >"$scratch/antes"
sed 's/$/\r/' tests/transcricoes/demo_depois_da_pausa.txt >"$scratch/depois"
status=0
wine build-win/avl_demo.exe </dev/null >"$scratch/saida" || status=$?
if [ "$status" -ne 0 ]; then
    echo "avl_demo.exe exited with status $status" >&2
    exit 1
fi
antes=$(stat -c %s "$scratch/antes")
depois=$(stat -c %s "$scratch/depois")
total=$(stat -c %s "$scratch/saida")
head -c "$antes" "$scratch/saida" | cmp - "$scratch/antes"
tail -c "$depois" "$scratch/saida" | cmp - "$scratch/depois"
# Between the halves stands only the command processor's pause prompt; at the
# end of input Wine's reads "Press any key to continue... " with no line end.
head -c "$((total - depois))" "$scratch/saida" | tail -c "+$((antes + 1))" >"$scratch/pausa"
printf 'Press any key to continue... ' | cmp - "$scratch/pausa"
echo "the transcript matches, with CRLF line ends, and the exit status is 0"

echo "== the test suite under Wine"
ctest --test-dir build-win --output-on-failure
