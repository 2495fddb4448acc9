#!/usr/bin/env bash
# Compares the main window, pixel by pixel, with the window of another build: every station in
# tools/windowshots/*.scn at 500 × 500, 815 × 576 and 1000 × 707, drawn by the scenario runner
# on the offscreen platform (the same fonts and no window manager, so the two builds draw alike).
#
# Usage: tools/screenshot-compare.sh [REV] [OUTPUT_DIR]
#   REV         the build to compare with (default: main); built once per commit under
#               ${ZONERAD_REFERENCE_DIR:-/tmp/zonerad-reference}
#   OUTPUT_DIR  where the pictures and the differences go (default: build/windowshots)
# The current build is build/ of this tree. Exits 1 when any picture differs.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rev="${1:-main}"
out="${2:-$source_dir/build/windowshots}"
runner="$source_dir/build/tools/scenario/zonerad-scenario"
command -v compare >/dev/null || { echo "needs the Debian package imagemagick" >&2; exit 1; }
[ -x "$runner" ] || { echo "build the tree first: $runner is missing" >&2; exit 1; }

commit="$(git -C "$source_dir" rev-parse --verify "$rev^{commit}")"
reference_root="${ZONERAD_REFERENCE_DIR:-/tmp/zonerad-reference}"
reference="$reference_root/$commit"
reference_runner="$reference/build/tools/scenario/zonerad-scenario"
if [ ! -x "$reference_runner" ]; then
    mkdir -p "$reference_root"
    [ -d "$reference" ] || git -C "$source_dir" worktree add --detach "$reference" "$commit" >/dev/null
    cmake -S "$reference" -B "$reference/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$reference/build" --target zonerad-scenario -j"${ZONERAD_JOBS:-6}" >/dev/null
fi

# Draws every station at every size with one runner into DIR.
shoot() { # RUNNER DIR
    local work
    work="$(mktemp -d)"
    for station in "$source_dir"/tools/windowshots/*.scn; do
        local name
        name="$(basename "$station" .scn)"
        for size in 500x500 815x576 1000x707; do
            {
                echo start
                grep -v '^#' "$station" || true
                echo "resize ${size%x*} ${size#*x}"
                echo "screenshot $2/$name-$size.png"
            } >"$work/$name-$size.scn"
            (cd "$work" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
                "$1" "$work/$name-$size.scn" >/dev/null 2>&1) ||
                { echo "$name at $size: the runner failed ($1)" >&2; rm -rf "$work"; return 1; }
        done
    done
    rm -rf "$work"
}

rm -rf "$out"
mkdir -p "$out/this" "$out/reference" "$out/differences"
# The runner draws from a folder of its own: the pictures go to an absolute path.
out="$(cd "$out" && pwd)"
shoot "$runner" "$out/this"
shoot "$reference_runner" "$out/reference"

differing=0
for picture in "$out"/reference/*.png; do
    name="$(basename "$picture")"
    pixels="$(compare -metric AE "$picture" "$out/this/$name" "$out/differences/$name" 2>&1 || true)"
    if [ "$pixels" = "0" ]; then
        echo "same       $name"
        rm -f "$out/differences/$name"
    else
        echo "DIFFERENT  $name: $pixels pixels (see $out/differences/$name)"
        differing=$((differing + 1))
    fi
done
echo "compared with ${commit:0:10}: $differing of $(ls "$out"/reference/*.png | wc -l) pictures differ"
[ "$differing" -eq 0 ]
