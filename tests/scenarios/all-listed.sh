#!/bin/sh
# Fails when a scenario file in the folder is missing from the names given, so that a new
# scenario cannot sit there without running.
# Usage: all-listed.sh FOLDER NAME...
set -eu
folder="$1"
shift
unlisted=""
for file in "$folder"/*.scn; do
    name="$(basename "$file" .scn)"
    listed=no
    for given in "$@"; do
        if [ "$given" = "$name" ]; then
            listed=yes
            break
        fi
    done
    if [ "$listed" = no ]; then
        unlisted="$unlisted $name"
    fi
done
if [ -n "$unlisted" ]; then
    echo "scenario files not in scenario_names of tests/scenarios/CMakeLists.txt:$unlisted"
    exit 1
fi
