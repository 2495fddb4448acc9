#!/usr/bin/env bash
# Pictures of the three charts in the states worth looking at: the VHF-SHF
# chart with a safe and with an unsafe tower (metres and feet) and with no
# power, the HF chart with the head allowance, and the circular-aperture page
# with closed zones and with the limit exceeded at the boundary. The real
# window is drawn under Xvfb (or offscreen when Xvfb is missing); each state
# gives the whole window and the chart's own panel.
# Usage: tools/chart-screenshots.sh [BUILD_DIR [OUTPUT_DIR]]
#        (defaults: build, BUILD_DIR/chart-screenshots)
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$source_dir/build}" && pwd)"
out="$(mkdir -p "${2:-$build/chart-screenshots}" && cd "${2:-$build/chart-screenshots}" && pwd)"
program="$build/tools/chartshots/chart-shots"
[[ -x $program ]] || {
    echo "build chart-shots first: cmake --build $build --target chart-shots" >&2
    exit 1
}

work="$(mktemp -d)"
cleanup() {
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if command -v Xvfb >/dev/null; then
    # Xvfb picks a free display and writes its number to the given descriptor.
    Xvfb -displayfd 3 -screen 0 1280x900x24 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi
# An empty working folder: no station file or placement changes the pictures.
mkdir "$work/run"
(cd "$work/run" && "$program" "$out")
