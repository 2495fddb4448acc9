#!/usr/bin/env bash
# Checks what a user installs: builds the Debian package from BUILD_DIR, has lintian look at
# it, checks its name and contents, validates the menu entry and the metainfo in it, unpacks it
# into a temporary root and runs the program from there with no display.
#
#   tools/check-package.sh BUILD_DIR [OUTPUT_DIR]
#
# The package is left in OUTPUT_DIR when one is given.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:?usage: $0 BUILD_DIR [OUTPUT_DIR]}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
output="${2:-$work/out}"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"
app_id="$(sed -n 's/^ *set(ZONERAD_APP_ID \([^ )]*\)).*/\1/p' "$source_dir/CMakeLists.txt")"
deb="$output/zonerad_${version}_amd64.deb"

echo "== cpack -G DEB"
(cd "$build_dir" && cpack -G DEB -B "$output" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    exit 1
}
rm -rf "$output/_CPack_Packages"
[ -f "$deb" ] || {
    echo "no package named $(basename "$deb"); cpack made: $(ls "$output")"
    exit 1
}
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Section Depends

echo "== lintian"
# Root is how CI runs; lintian only warns about it.
status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
if [ "$status" -ne 0 ]; then
    echo "lintian reports errors"
    exit 1
fi
echo "no errors"

echo "== contents"
root="$work/root"
dpkg -x "$deb" "$root"
for path in usr/bin/zonerad usr/share/zonerad/ZONERAD.html \
    "usr/share/applications/$app_id.desktop" usr/share/icons/hicolor/scalable/apps/zonerad.svg \
    "usr/share/metainfo/$app_id.metainfo.xml" usr/share/man/man1/zonerad.1.gz \
    usr/share/doc/zonerad/copyright usr/share/doc/zonerad/changelog.gz; do
    [ -f "$root/$path" ] || {
        echo "missing from the package: /$path"
        exit 1
    }
done
if [ -e "$root/usr/bin/zonerad-scenario" ]; then
    echo "the scenario runner is in the package"
    exit 1
fi
dpkg-deb --field "$deb" Section | grep -qx hamradio
dpkg-deb --field "$deb" Depends | grep -q 'fonts-liberation'
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6'
echo "all files in place"

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
grep -q '^Categories=.*HamRadio;' "$root/usr/share/applications/$app_id.desktop"
echo "passed"

echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

echo "== zonerad --version from the unpacked package, no display"
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/zonerad" --version)"
echo "$answer"
[ "$answer" = "zonerad $version" ]
