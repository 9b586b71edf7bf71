#!/usr/bin/env bash
# Installs whichever Debian packages are missing: those of the build, and those of the named groups (tests, fuzz).
set -euo pipefail

packages=(g++ cmake ninja-build lld libtbb-dev libboost1.81-dev libboost-serialization1.81-dev
          libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev)
for group in "$@"; do
    case $group in
        tests) packages+=(libgtest-dev libbenchmark-dev clang-format-14 git python3 swig mono-mcs openjdk-17-jdk-headless) ;;
        fuzz) packages+=(clang-14 libclang-rt-14-dev llvm-14) ;;
        *) echo "usage: $0 [tests] [fuzz]" >&2; exit 2 ;;
    esac
done

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian; the build expects the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
