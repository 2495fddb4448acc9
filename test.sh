#!/usr/bin/env bash
# Builds Zonerad and runs every test twice: once in an optimised build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. The builds are the presets "release" and
# "sanitizers" of CMakePresets.json; warnings are errors in them (not in a user's own build).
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

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j"$jobs"
ctest --preset sanitizers -j"$jobs"
