#!/usr/bin/env bash
# Proves the README's two commands on a fresh machine: builds a minimal Debian 12 root with
# mmdebstrap from this machine's apt sources, copies a clean clone of the committed tree into
# it and runs, inside it as root with no display,
#     bash run.sh --version     (installs the program's packages, builds it, starts it)
#     bash test.sh              (installs the test packages, builds everything, runs every test)
# failing when either fails. Uncommitted changes are not part of the check.
#
#   tools/fresh-machine-check.sh [ROOT_DIR]
#
# Run as root (mmdebstrap's root mode and chroot need it); installs mmdebstrap when missing.
# The root is built in ROOT_DIR (default: a temporary folder) and removed afterwards unless
# ROOT_DIR was given. It takes long: every package is downloaded and test.sh builds twice.
# ZONERAD_APT_SOURCES names another sources file; ZONERAD_MMDEBSTRAP_MODE another mode
# (root, unshare, ...) where the default does not work.
# The whole script is one block, read before it runs: an edit to this file (a checkout, a
# rebase) while a check of an hour or more is running cannot change what it does half way.
{
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "run as root: mmdebstrap's root mode and chroot need it" >&2
    exit 1
fi
source "$source_dir/tools/dependencies.sh"
install_missing_packages mmdebstrap git

work="$(mktemp -d /var/tmp/zonerad-fresh.XXXXXX)"
# apt downloads into the root as its own unprivileged user, which must reach it.
chmod 755 "$work"
root="${1:-$work/root}"
cleanup() {
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$(git -C "$source_dir" status --porcelain)" ]; then
    echo "note: uncommitted changes in $source_dir are not checked"
fi
commit="$(git -C "$source_dir" rev-parse HEAD)"
git clone --quiet --no-local "$source_dir" "$work/zonerad"
git -C "$work/zonerad" checkout --quiet --detach "$commit"
rm -rf "$work/zonerad/.git"

sources=()
if [ -n "${ZONERAD_APT_SOURCES:-}" ]; then
    sources=("$ZONERAD_APT_SOURCES")
else
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources; do
        if [ -f "$file" ] && grep -qE '^[[:space:]]*(deb|Types:)' "$file"; then
            sources+=("$file")
        fi
    done
fi
if [ ${#sources[@]} -eq 0 ]; then
    echo "no apt sources found on this machine; name a file in ZONERAD_APT_SOURCES" >&2
    exit 1
fi

# Inside the root: no display, nothing from this machine's environment.
inside='cd /root/zonerad
start=$(date +%s)
echo "== bash run.sh --version"
bash run.sh --version
middle=$(date +%s)
echo "run.sh took $((middle - start)) s"
echo "== bash test.sh"
bash test.sh
echo "test.sh took $(($(date +%s) - middle)) s"'

echo "Checking commit $commit in a fresh Debian 12 root at $root"
started="$(date +%s)"
mmdebstrap --variant=minbase --mode="${ZONERAD_MMDEBSTRAP_MODE:-auto}" \
    --include=ca-certificates \
    --customize-hook="copy-in $work/zonerad /root" \
    --customize-hook="chroot \"\$1\" env -i HOME=/root TERM=dumb \
PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -euo pipefail -c '$inside'" \
    bookworm "$root" "${sources[@]}"
echo "Fresh-machine check passed in $(($(date +%s) - started)) s"
exit
}
