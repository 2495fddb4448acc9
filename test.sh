#!/usr/bin/env bash
# Builds Zonerad and runs every test twice: once in an optimised build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors here (not in a user's
# own build). CMakePresets.json has the same builds as presets.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$source_dir/tools/dependencies.sh"
install_missing_packages "${zonerad_packages[@]}" "${zonerad_test_packages[@]}"

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== Optimised build"
cmake -S "$source_dir" -B "$source_dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON -DZONERAD_BUILD_BENCHMARKS=ON -DZONERAD_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$source_dir/build" -j"$jobs"
ctest --test-dir "$source_dir/build" --output-on-failure -j"$jobs"

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S "$source_dir" -B "$source_dir/build-sanitizers" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DENABLE_SANITIZERS=ON -DBUILD_TESTING=ON -DZONERAD_BUILD_BENCHMARKS=OFF \
    -DZONERAD_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$source_dir/build-sanitizers" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$source_dir/build-sanitizers" --output-on-failure -j"$jobs"
