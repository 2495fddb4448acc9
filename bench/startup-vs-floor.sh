#!/usr/bin/env bash
# Start-up of the window beside the floor of a minimal Qt window (48 labels and a chart), in one
# run under Xvfb: the two programs take turns (each first in every other pair), each run from
# main() to its first complete frame, and the medians, the ratio of the medians and the median
# of the pairwise ratios are printed. With --instructions, the instructions of one run of each
# are counted as well (valgrind's callgrind; slow).
# The window starts on a station saved from the start-up screen, so that it opens on it
# rather than behind the missing-file warning, with settings of its own.
# Usage: bench/startup-vs-floor.sh [--instructions] [RUNS]   (default 21 runs of each)
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZONERAD_BUILD_DIR:-$source_dir/build}"
probe="$build/bench/startup_probe"
floor="$build/bench/startup_floor"
runner="$build/tools/scenario/zonerad-scenario"
instructions=false
if [ "${1:-}" = --instructions ]; then
    instructions=true
    shift
fi
runs="${1:-21}"
for program in "$probe" "$floor" "$runner"; do
    [ -x "$program" ] || { echo "build the benchmarks first: $program is missing" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "needs the Debian package xvfb" >&2; exit 1; }

work="$(mktemp -d)"
display="${ZONERAD_XVFB_DISPLAY:-:93}"
Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
# The runtime folder in memory, as a desktop session's is (/run/user/UID): the window takes a
# lock there at start-up, and on a disk its synchronised write would cost the probe milliseconds
# that no session pays.
runtime="$work/runtime"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    runtime="$(mktemp -d /dev/shm/zonerad-runtime.XXXXXX)"
fi
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
mkdir -p "$work/station" "$runtime" "$work/config"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/config"
(cd "$work/station" && printf 'start\nclick BitBtn3\ndialog Default.zrd\nclick Save_Data\n' |
    QT_QPA_PLATFORM=offscreen "$runner" - >/dev/null 2>&1)
sleep 1

# Milliseconds of one run of PROGRAM, from its own line.
run() { # PROGRAM
    (cd "$work/station" && DISPLAY=$display QT_QPA_PLATFORM=xcb "$1" 2>/dev/null) |
        sed -n 's/^start-up to first paint: \([0-9.]*\) ms.*/\1/p'
}

run "$probe" >/dev/null # warm-up: the file cache, the station folder's placement file
run "$floor" >/dev/null
: >"$work/times"
# Which of the two starts first takes turns as well: on a loaded machine the first of a pair
# runs measurably slower or faster than the second.
for k in $(seq "$runs"); do
    if [ $((k % 2)) -eq 1 ]; then
        window_ms="$(run "$probe")"
        floor_ms="$(run "$floor")"
    else
        floor_ms="$(run "$floor")"
        window_ms="$(run "$probe")"
    fi
    echo "$window_ms $floor_ms" >>"$work/times"
done

python3 - "$work/times" <<'PY'
import statistics, sys
pairs = [tuple(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
window = [a for a, _ in pairs]
floor = [b for _, b in pairs]
def row(name, values):
    print(f"{name:<8} median {statistics.median(values):6.1f} ms"
          f"   min {min(values):6.1f}   max {max(values):6.1f}")
print(f"start-up to the first complete frame under Xvfb, {len(pairs)} runs of each, in turn")
row("window", window)
row("floor", floor)
print(f"ratio    {statistics.median(window) / statistics.median(floor):.2f} (medians)"
      f"   {statistics.median(a / b for a, b in pairs):.2f} (median of the pairs)")
PY

if $instructions; then
    command -v valgrind >/dev/null || { echo "--instructions needs the Debian package valgrind" >&2; exit 1; }
    count() { # PROGRAM
        (cd "$work/station" && DISPLAY=$display QT_QPA_PLATFORM=xcb valgrind --tool=callgrind \
            --callgrind-out-file="$work/callgrind.out" "$1" >/dev/null 2>"$work/callgrind.log")
        # The largest count: a process forked on the way (without exec) reports its own.
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.log" | sort -n | tail -n1
    }
    a="$(count "$probe")"
    b="$(count "$floor")"
    python3 -c "a, b = $a, $b; print(f'instructions  window {a / 1e6:.0f} M   floor {b / 1e6:.0f} M   ratio {a / b:.2f}')"
fi
