#!/usr/bin/env bash
# Dependency guard: fails when the build uses a file from a Debian package that the lists in
# tools/dependencies.sh do not install, directly or through the packages' dependencies (as
# apt-get install --no-install-recommends would pull them in on a fresh machine).
#
#   tools/check-dependencies.sh BUILD_DIR
#
# BUILD_DIR is a Ninja build of everything, as test.sh makes it. Two checks:
#   the program, as run.sh builds it, against zonerad_packages: every CMake file that a
#     configure with run.sh's options reads, and every header, library and tool that goes
#     into the program;
#   everything, as test.sh builds it, against zonerad_packages and zonerad_test_packages:
#     every CMake file that BUILD_DIR's configure read, and every header, library and tool
#     of every target.
# Files of the source and build trees (and of the program-only configure) are the project's
# own and are not checked.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)"
source "$source_dir/tools/dependencies.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Every installed package and the packages it depends on; virtual names map to the installed
# packages that provide them. Recommends are not followed.
dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
    awk -F'\t' '$1 == "installed"' >"$work/installed"

# The installed packages that the named packages pull in, one a line.
closure() {
    printf '%s\n' "$@" | awk -F'\t' '
        function bare(name) { sub(/[ (].*/, "", name); sub(/:.*/, "", name); return name }
        FILENAME == "-" { if ($0 != "") queue[++last] = $0; next }
        {
            installed[$2] = 1
            depends[$2] = $4
            n = split($3, provided, ",")
            for (i = 1; i <= n; ++i) {
                name = provided[i]; gsub(/^ +/, "", name); name = bare(name)
                if (name != "") providers[name] = providers[name] " " $2
            }
        }
        END {
            for (head = 1; head <= last; ++head) {
                package = queue[head]
                if (package in seen) continue
                seen[package] = 1
                if (!(package in installed)) { missing[package] = 1; continue }
                print package
                n = split(depends[package], groups, ",")
                for (g = 1; g <= n; ++g) {
                    m = split(groups[g], alternatives, "|")
                    for (a = 1; a <= m; ++a) {
                        name = alternatives[a]; gsub(/^ +/, "", name); name = bare(name)
                        if (name == "") continue
                        if (name in installed) queue[++last] = name
                        k = split(providers[name], by, " ")
                        for (b = 1; b <= k; ++b) queue[++last] = by[b]
                    }
                }
            }
            for (package in missing) print "not installed: " package > "/dev/stderr"
        }' - "$work/installed"
}

# /bin, /lib and /sbin are the same folders as /usr/bin, /usr/lib and /usr/sbin.
merged_usr() {
    sed -E 's#^/(bin|lib|lib32|lib64|libx32|sbin)/#/usr/\1/#'
}

# The files outside the source and build trees, made absolute and without "..", one a line.
outside_files() {
    grep '^/' | grep -v -e "^$source_dir/" -e "^$build_dir/" -e "^$work/" | xargs -r realpath -s -m -- |
        merged_usr | sort -u
}

# The CMake files a configure read: the inputs of the rule that reruns it.
cmake_inputs() { # BUILD_DIR
    awk '/^build build\.ninja:/ { on = 1 } on { print } on && /[^$]$/ { exit }' "$1/build.ninja" |
        tr ' ' '\n' | outside_files
}

# The headers, libraries and tools that go into the given targets of BUILD_DIR.
build_inputs() { # TARGET...
    local inputs
    inputs="$(ninja -C "$build_dir" -t inputs "$@")"
    {
        printf '%s\n' "$inputs"
        printf '%s\n' "$inputs" | grep '\.o$' |
            (cd "$build_dir" && xargs -r ninja -t deps) | awk '/^    / { print $1 }'
    } | outside_files
}

failed=0
check() { # DESCRIPTION FILES_LIST -- PACKAGE...
    local what="$1" files="$2"
    shift 3
    local packages
    packages="$(closure "$@")"
    # shellcheck disable=SC2086
    dpkg-query -L $packages 2>/dev/null | grep '^/' | merged_usr | sort -u >"$work/owned"
    local unowned
    unowned="$(comm -23 "$files" "$work/owned")"
    # A path may reach a listed file through a link (a folder link such as /usr/lib/.../qt6).
    local file stray=()
    while IFS= read -r file; do
        [ -n "$file" ] || continue
        if ! realpath -m -- "$file" | merged_usr | grep -qxFf - "$work/owned"; then
            stray+=("$file")
        fi
    done <<<"$unowned"
    if [ ${#stray[@]} -eq 0 ]; then
        echo "$what: $(wc -l <"$files") files, all from the listed packages or their dependencies"
        return
    fi
    failed=1
    echo "$what uses files of packages that tools/dependencies.sh does not pull in:"
    for file in "${stray[@]}"; do
        local owner
        owner="$(dpkg-query -S "$file" 2>/dev/null | head -n 1 | cut -d: -f1 || true)"
        echo "  $file (${owner:-no Debian package})"
    done
}

echo "== The program as run.sh builds it"
cmake -S "$source_dir" -B "$work/program-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "${zonerad_program_cmake_options[@]}" >/dev/null
{
    cmake_inputs "$work/program-build"
    build_inputs src/app/zonerad
} | sort -u >"$work/program-files"
check "the program" "$work/program-files" -- "${zonerad_packages[@]}"

echo "== Everything as test.sh builds it"
{
    cmake_inputs "$build_dir"
    build_inputs all
} | sort -u >"$work/all-files"
check "the whole build" "$work/all-files" -- "${zonerad_packages[@]}" "${zonerad_test_packages[@]}"

exit "$failed"
