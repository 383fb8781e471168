#!/usr/bin/env bash
# The layer check on small trees: the game's own passes, one upward include fails naming its edge,
# and two libraries of one layer that include each other fail naming the cycle.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
check="$here/../../scripts/check-layers"
passed=0 failed=0
expect() {  # expect NAME EXIT PATTERN -- ARGS...
    local name="$1" code="$2" pattern="$3"; shift 4
    local out rc
    out="$("$check" "$@" 2>&1)"; rc=$?
    if [ "$rc" -eq "$code" ] && grep -qF -- "$pattern" <<<"$out"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED $name: exit $rc, output:"; echo "$out"
    fi
}
expect "game tree" 0 "every include and link goes down the table" --
expect "upward include" 1 "include: low/Record.h:3 -> high/Screen.h: layer low includes layer high above it" -- \
    --root "$here/upward" --table "$here/upward/layers.txt"
expect "include cycle" 1 "include cycle left -> right -> left" -- --root "$here/cycle" --table "$here/cycle/layers.txt"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
