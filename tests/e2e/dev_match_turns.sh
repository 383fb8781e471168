#!/bin/sh
# Runs a developer match headless with no input and fails when it starts more turns than its game
# time and the turn length allow (each unplayed turn runs out after TURN seconds). A headless run
# takes its game time from the clock, so the run's own length bounds it.
# Usage: dev_match_turns.sh VERIVI VARIANT FRAMES TURN_SECONDS
set -eu
verivi=$1 variant=$2 frames=$3 turn=$4
log=$(mktemp)
trap 'rm -f "$log"' EXIT
begin=$(date +%s)
"$verivi" --dev-match "$variant" --headless --frames "$frames" >"$log" 2>&1
elapsed=$(( $(date +%s) - begin + 1 ))
started=$(grep -c "TurnStart" "$log" || true)
allowed=$(awk -v e="$elapsed" -v t="$turn" 'BEGIN { print int(e / t) + 1 }')
echo "$variant: $started turns started in $frames frames ($elapsed s), at most $allowed allowed"
[ "$started" -ge 1 ] || { echo "no turn started"; exit 1; }
[ "$started" -le "$allowed" ] || exit 1
