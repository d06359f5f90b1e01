#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as .clang-format says, with the machine's
# clang-format: Debian 12's (version 14) and Debian 13's (version 19) agree on every file. (They
# differ on a lambda passed before the last argument of a call; the code names such a lambda
# first.) Prints the files that are not and how clang-format would change them;
# `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
    if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
        unformatted+=("$file")
    fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
    for file in "${unformatted[@]}"; do
        clang-format "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
    done
    echo "Not formatted as .clang-format says (${#unformatted[@]} of ${#files[@]} files):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted as .clang-format says ($(clang-format --version))."
