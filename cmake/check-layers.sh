#!/bin/sh
# The layer check: every quoted #include of the sources under SOURCE_ROOT must follow the table of
# allowed includes (cmake/layers.txt unless TABLE is given; its header says how it reads). Prints each
# forbidden include as "file:line: ..." and exits 1 when there is one, 2 when the table itself is wrong.
#   check-layers.sh SOURCE_ROOT [TABLE]
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: check-layers.sh SOURCE_ROOT [TABLE]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
cd "$1"
table=${2:-cmake/layers.txt}
if [ ! -r "$table" ]; then
    echo "check-layers: cannot read the table $table" >&2
    exit 2
fi
# The folders to scan: the first folder of each module the table names.
roots=$(sed -e 's/#.*//' "$table" | awk -F: 'NF > 1 { sub(/^[ \t]+/, "", $1); sub(/[ \t]+$/, "", $1);
    split($1, part, "/"); print part[1] }' | sort -u)
for r in $roots; do
    if [ ! -d "$r" ]; then
        echo "$table: the module folder $r does not exist" >&2
        exit 2
    fi
done
# A folder with a layer table of its own is a tree apart (the check's own fixture): it is not scanned.
# shellcheck disable=SC2086 # the roots are plain folder names
apart=$(find $roots -mindepth 1 -name layers.txt -exec dirname {} \; | sort -u)
prune=
for a in $apart; do
    prune="$prune -path $a -o"
done
# shellcheck disable=SC2086 # the roots and folders are plain names
files=$(find $roots \( $prune -false \) -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) -print | sort)
# shellcheck disable=SC2086 # source paths hold no blanks
exec awk -v table="$table" -f "$here/check-layers.awk" "$table" $files
