#!/usr/bin/env bash
# Builds the example program and runs it with the given arguments; without any, converts a bundled assembly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release

{
    "$root/scripts/install-packages.sh"
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset release -DORVEK_TESTS=OFF -DORVEK_BINDINGS=OFF
    cmake --build "$build" --target step_convert
} >&2

(($#)) && exec "$build/bin/step_convert" "$@"

"$build/bin/step_convert" --tree --measure "$root/examples/assembly.stp" "$build/assembly-out.stp"
echo "The converted file is $build/assembly-out.stp"
