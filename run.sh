#!/usr/bin/env bash
# Builds the program and starts it, passing on its arguments (bash run.sh --help). Only the
# program and its help file are built: no tests, benchmarks or fuzzers, and no test-only
# packages are installed. Station files (Default.zrd) and the window placement (VIZE.ini) are
# read from and written to the current directory.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$source_dir/tools/dependencies.sh"
install_missing_packages "${zonerad_packages[@]}"

build_dir="$source_dir/build"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "${zonerad_program_cmake_options[@]}" >/dev/null
cmake --build "$build_dir" --target zonerad -j"$(nproc)"
exec "$build_dir/src/app/zonerad" "$@"
