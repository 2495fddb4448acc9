#!/usr/bin/env bash
# Checks what a user installs: builds the Debian package from BUILD_DIR, has lintian look at
# it, checks its name and contents, validates the menu entry and the metainfo in it, unpacks it
# into a temporary root, builds the MIME database there as the package's triggers would and
# looks the file types up in it, and runs the program from there with no display.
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
dpkg-deb --field "$deb" Package Version Section Depends Recommends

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
for path in usr/bin/zonerad usr/share/zonerad/ZONERAD.html usr/share/zonerad/ZONERAD_de.html \
    "usr/share/applications/$app_id.desktop" usr/share/icons/hicolor/scalable/apps/zonerad.svg \
    "usr/share/metainfo/$app_id.metainfo.xml" usr/share/man/man1/zonerad.1.gz \
    usr/share/mime/packages/zonerad.xml usr/share/zonerad/translations/zonerad_de.qm \
    usr/share/icons/hicolor/scalable/mimetypes/application-x-zonerad-station.svg \
    usr/share/icons/hicolor/scalable/mimetypes/application-x-zonerad-site.svg \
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
dpkg-deb --field "$deb" Recommends | grep -q 'qt6-wayland'
dpkg-deb --field "$deb" Recommends | grep -q 'qt6-translations-l10n'
echo "all files in place"

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
grep -q '^Categories=.*HamRadio;' "$root/usr/share/applications/$app_id.desktop"
grep -qx 'MimeType=application/x-zonerad-station;application/x-zonerad-site;' \
    "$root/usr/share/applications/$app_id.desktop"
grep -q '^Exec=zonerad .*%F$' "$root/usr/share/applications/$app_id.desktop"
echo "passed"

echo "== file types in the MIME database of the unpacked package"
# What shared-mime-info's trigger does on installation, here in the unpacked root.
XDG_DATA_DIRS="$root/usr/share" update-mime-database "$root/usr/share/mime"
lookup="$build_dir/tests/packaging/mime-lookup"
if [ -x "$lookup" ]; then
    # Only the package's database and none of the user's own.
    mkdir "$work/data-home"
    answers="$(XDG_DATA_HOME="$work/data-home" XDG_DATA_DIRS="$root/usr/share:/usr/share" \
        "$lookup" station.zrd STATION.ZRD plan.zsite)"
    echo "$answers"
    expected="station.zrd application/x-zonerad-station application-x-zonerad-station
STATION.ZRD application/x-zonerad-station application-x-zonerad-station
plan.zsite application/x-zonerad-site application-x-zonerad-site"
    [ "$answers" = "$expected" ] || {
        echo "the MIME database does not know the file types"
        exit 1
    }
else
    echo "no $lookup (a build without tests): the types are in the database, not looked up"
    grep -q '^application/x-zonerad-station:\*\.zrd$' "$root/usr/share/mime/globs"
    grep -q '^application/x-zonerad-site:\*\.zsite$' "$root/usr/share/mime/globs"
fi

echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
# Release notes for this version, and a content rating.
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q '<description>' <(sed -n '/<releases>/,/<\/releases>/p' \
    "$root/usr/share/metainfo/$app_id.metainfo.xml")
grep -q '<content_rating type="oars-1.1"' "$root/usr/share/metainfo/$app_id.metainfo.xml"

echo "== zonerad --version from the unpacked package, no display"
answer="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/zonerad" --version)"
echo "$answer"
[ "$answer" = "zonerad $version" ]
