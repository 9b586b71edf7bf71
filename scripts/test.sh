#!/usr/bin/env bash
# Checks the format and the includes, builds everything and runs the tests. The argument names a preset: release, debug, asan or tsan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/install-packages.sh tests
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.hpp' \) -print0 | xargs -0 clang-format-14 --dry-run -Werror
python3 scripts/check_includes.py
python3 scripts/check_includes_test.py --quiet

options=(-DORVEK_TESTS=ON)
[[ $preset == release ]] && options+=(-DORVEK_BINDINGS=ON)
[[ ${CI:-} == true ]] && options+=(-DORVEK_WERROR=ON)
cmake --preset "$preset" "${options[@]}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
