#!/bin/sh
# Runs a test program as the unprivileged user "nobody" when the suite runs as root, for the
# tests of what happens when a permission is refused: root is refused nothing, so as root they
# would prove nothing. The program (linked with the project's static libraries) and any leak
# suppressions it is given are copied to a folder of their own first, so that the user needs no
# access to the build or source folders. As any other user it runs the program as it is.
set -eu
program="$1"
shift
if [ "$(id -u)" -ne 0 ]; then
    exec "$program" "$@"
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cp "$program" "$folder/"
lsan_options="${LSAN_OPTIONS:-}"
suppressions="$(printf '%s\n' "$lsan_options" | sed -n 's/.*suppressions=\([^:]*\).*/\1/p')"
if [ -n "$suppressions" ] && [ -r "$suppressions" ]; then
    cp "$suppressions" "$folder/lsan.supp"
    lsan_options="$(printf '%s\n' "$lsan_options" | sed "s|suppressions=[^:]*|suppressions=$folder/lsan.supp|")"
fi
chmod -R a+rX "$folder"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$folder" LSAN_OPTIONS="$lsan_options" "$folder/$(basename "$program")" "$@"
