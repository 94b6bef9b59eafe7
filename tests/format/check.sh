#!/usr/bin/env bash
# Fails when a C++ source of the project is not laid out as .clang-format
# asks, naming each place. Formatters lay out the same style differently
# from version to version, so the check is pinned to Debian 12's
# clang-format 14. Usage: tests/format/check.sh SOURCE_DIR
set -euo pipefail
root=$1
formatter=$(command -v clang-format-14 || true)
if [ -z "$formatter" ]; then
    echo "format check: clang-format-14 is not installed (Debian package clang-format-14)" >&2
    exit 1
fi
cd "$root"
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
    | xargs -0 "$formatter" --dry-run --Werror
