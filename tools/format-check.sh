#!/usr/bin/env bash
# Checks every C++ file git tracks against .clang-format with clang-format 14, changing nothing;
# lists the files that differ and fails when there is any. To format a file:
#   clang-format-14 -i FILE
# A commit that reformats many files at once belongs in .git-blame-ignore-revs.
set -euo pipefail
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$source_dir/tools/dependencies.sh"
install_missing_packages "${zonerad_check_packages[@]}"
cd "$source_dir"
# The files git tracks; in a tree without git (an exported copy), the same kinds of file found
# outside the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.cpp.in')
else
    mapfile -t files < <(find . \( -path './build*' -o -path './.git' \) -prune -o -type f \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.cpp.in' \) -print | sed 's|^\./||' | sort)
fi
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format-14 --dry-run -Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
    printf '%s\n' "${unformatted[@]}"
fi
echo "clang-format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format"
[ ${#unformatted[@]} -eq 0 ]
