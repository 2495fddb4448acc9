#!/usr/bin/env bash
# Starts the real program under Xvfb and saves screenshots of the window at the
# default 500 × 500 placement, at the design size 815 × 576 and larger, at
# 1000 × 707 (Xvfb has no window manager, so these are the client sizes).
# Usage: tools/screenshots.sh [OUTPUT_DIR]   (default: build/screenshots)
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$source_dir/build/src/app/zonerad"
runner="$source_dir/build/tools/scenario/zonerad-scenario"
out="${1:-$source_dir/build/screenshots}"
mkdir -p "$out"
command -v Xvfb >/dev/null && command -v import >/dev/null || {
    echo "needs the Debian packages xvfb and imagemagick" >&2
    exit 1
}

# A station file saved from the start-up screen, so that the window opens on it
# rather than behind the missing-file warning.
station="$(mktemp -d)"
(cd "$station" && printf 'start\nclick BitBtn3\ndialog Default.zrd\nclick Save_Data\n' |
    "$runner" - >/dev/null 2>&1)

display="${ZONERAD_XVFB_DISPLAY:-:91}"
Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$station"' EXIT
sleep 1

shoot() { # NAME WIDTH HEIGHT
    local work
    work="$(mktemp -d)"
    cp "$program" "$work/zonerad"
    cp "$station/Default.zrd" "$work/Default.zrd"
    printf '[Position]\nLeft=10\nTop=10\nWidth=%s\nHeight=%s\n' "$2" "$3" >"$work/VIZE.ini"
    (cd "$work" && DISPLAY=$display QT_QPA_PLATFORM=xcb ./zonerad >/dev/null 2>&1 &
     echo $! >"$work/pid")
    sleep 3
    DISPLAY=$display import -window root -crop "$(($2 + 20))x$(($3 + 20))+0+0" "$out/$1.png"
    kill "$(cat "$work/pid")" 2>/dev/null || true
    rm -rf "$work"
    echo "$out/$1.png"
}

shoot window-500x500 500 500
shoot window-815x576 815 576
shoot window-1000x707 1000 707
