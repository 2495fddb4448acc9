#!/usr/bin/env bash
# Builds Zonerad and starts it. Station files (Default.zrd) and the window
# placement (VIZE.ini) are read from and written to the current directory.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$source_dir/tools/dependencies.sh"
install_missing_packages

build_dir="$source_dir/build"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

program="$build_dir/src/app/zonerad"
if [ ! -x "$program" ]; then
    echo "Built the calculation engine; the window is not part of this build yet."
    exit 0
fi
exec "$program" "$@"
