#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources of the given folders (and the
# headers in them), from a build's compile_commands.json, and lists each finding once.
# Fails when there is any outside the files not yet clean (below).
#
# Usage: tools/tidy-check.sh [-p BUILD_DIR] [-j JOBS] [FOLDER...]
#   BUILD_DIR  a configured build (default: build); every CMake build writes the database
#   FOLDER     relative to the top (default: src and the scenario tool)
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$source_dir/tools/dependencies.sh"
install_missing_packages "${zonerad_check_packages[@]}"
build_dir="$source_dir/build"
jobs="$(nproc)"
while getopts "p:j:" option; do
    case "$option" in
    p) build_dir="$(cd "$OPTARG" && pwd)" ;;
    j) jobs="$OPTARG" ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
    folders=(src tools/scenario)
fi
if [ ! -f "$build_dir/compile_commands.json" ]; then
    echo "no compile_commands.json in $build_dir: configure a build first" >&2
    exit 2
fi

# One alternation of the folders, each ending in a slash, as regular expressions on the path.
alternation="$(printf '%s/|' "${folders[@]}" | sed 's/[.+]/\\&/g; s/|$//')"
pattern="^$source_dir/($alternation)"

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# run-clang-tidy fails when any file has a finding; the count below decides instead.
run-clang-tidy-14 -p "$build_dir" -j "$jobs" -quiet -header-filter="$pattern" "$pattern" \
    >"$log" 2>&1 || true

# A header's findings come once for every file that includes it: each is listed once.
findings="$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/[^ ]+:[0-9]+:[0-9]+: (warning|error): ' \
    | sed "s|^$source_dir/||" | sort -u || true)"
count=0
if [ -n "$findings" ]; then
    printf '%s\n' "$findings"
    count="$(printf '%s\n' "$findings" | wc -l)"
fi
echo "clang-tidy: $count findings in ${folders[*]}"
[ "$count" -eq 0 ]
