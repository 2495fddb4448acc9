#!/usr/bin/env bash
# Builds Zonerad and runs every test twice: once in an optimised build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then builds the layers
# below the window alone, without Qt, and runs their tests.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$source_dir/tools/dependencies.sh"
install_missing_packages "${zonerad_packages[@]}" "${zonerad_test_packages[@]}"

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== Optimised build"
cmake -S "$source_dir" -B "$source_dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON -DZONERAD_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$source_dir/build" -j"$jobs"
ctest --test-dir "$source_dir/build" --output-on-failure -j"$jobs"

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S "$source_dir" -B "$source_dir/build-sanitizers" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DENABLE_SANITIZERS=ON -DBUILD_TESTING=ON -DZONERAD_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$source_dir/build-sanitizers" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$source_dir/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$source_dir/build-sanitizers" --output-on-failure -j"$jobs"

echo "== Without the window (ZONERAD_BUILD_UI=OFF, Qt not looked for)"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
cmake -S "$source_dir" -B "$source_dir/build-no-ui" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZONERAD_BUILD_UI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE --no-warn-unused-cli \
    -DBUILD_TESTING=ON -DZONERAD_BUILD_BENCHMARKS=ON >/dev/null
if grep -E '^Qt[0-9]*[A-Za-z]*_DIR:PATH=/' "$source_dir/build-no-ui/CMakeCache.txt"; then
    echo "the build without the window found Qt" >&2
    exit 1
fi
cmake --build "$source_dir/build-no-ui" -j"$jobs"
ctest --test-dir "$source_dir/build-no-ui" --output-on-failure -j"$jobs"
