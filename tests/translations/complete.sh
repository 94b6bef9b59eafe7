#!/usr/bin/env bash
# Every user-visible text in the sources has a finished translation: lupdate
# run over the sources into a copy of each translation finds no new, changed,
# removed or unfinished text.
# Usage: complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source"/translations/*.ts; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    # The options of the update_translations target, which writes the file.
    "$lupdate" -no-obsolete -locations none "$source/src" -ts "$copy" >"$work/log" 2>&1
    if grep -iE 'warning|error' "$work/log"; then
        status=1
    fi
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$(basename "$ts"): texts without a translation:"
        grep -B2 'type="unfinished"' "$copy" | grep '<source>' | sed 's/^ */    /'
        status=1
    elif ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") does not match the sources:"
        diff "$ts" "$copy" || true
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    echo "Bring the translations up to date with"
    echo "    cmake --build build --target update_translations"
    echo "then translate every entry marked unfinished (linguist translations/zelvano_de.ts)."
fi
exit "$status"
