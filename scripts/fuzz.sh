#!/usr/bin/env bash
# Fuzzes reading and writing on all cores: scripts/fuzz.sh [SECONDS [FOLDER OF SEED FILES...]].
# Inputs that crash, hang or exhaust memory are kept in build/fuzz/findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
seconds=${1:-1200}

"$root/scripts/install-packages.sh" fuzz
cmake -S "$root" --preset fuzz
cmake --build "$build" --target step_fuzz

mkdir -p "$build/corpus" "$build/findings"
cp "$root"/examples/*.stp "$build/corpus"
"$build/bin/step_fuzz" -fork="$(nproc)" -max_total_time="$seconds" -max_len=100000 -timeout=30 \
    -ignore_crashes=1 -artifact_prefix="$build/findings/" "$build/corpus" "${@:2}" || true
ls "$build/findings"
[[ -z $(ls "$build/findings") ]]
