#!/usr/bin/env bash
# Builds Zonerad and runs every test twice: once in an optimised build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then builds the layers
# below the window alone, without Qt, and runs their tests; clang-tidy checks the sources on the
# optimised build's compile database. The builds are the presets "release",
# "sanitizers" and "no-ui" of CMakePresets.json; warnings are errors in them (not in a user's own
# build).
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$source_dir/tools/dependencies.sh"
install_missing_packages "${zonerad_packages[@]}" "${zonerad_test_packages[@]}"

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$source_dir"

echo "== Optimised build"
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"

echo "== clang-format over every C++ file"
tools/format-check.sh

echo "== clang-tidy over src and the scenario tool (the optimised build's compile database)"
tools/tidy-check.sh -p build -j "$jobs"

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j"$jobs"
ctest --preset sanitizers -j"$jobs"

echo "== Without the window (ZONERAD_BUILD_UI=OFF, Qt not looked for)"
cmake --preset no-ui >/dev/null
if grep -E '^Qt[0-9]*[A-Za-z]*_DIR:PATH=/' "$source_dir/build-no-ui/CMakeCache.txt"; then
    echo "the build without the window found Qt" >&2
    exit 1
fi
cmake --build --preset no-ui -j"$jobs"
ctest --preset no-ui -j"$jobs"
