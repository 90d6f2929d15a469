#!/usr/bin/env bash
# The caverns as built-in level 3 once had them: two one-cell shafts between
# crate pillars, each with walls higher than a jump. Each trap's script takes
# the player there alive; lxt report finds the same two. Bounded by states
# explored, never by seconds.
set -u
lxt=$1
dir=$2
. "$(dirname "$0")/../lxt_expect.sh"
out=$("$lxt" traps --level "$dir/caverns.lvl" --states 3000000 --budget 1e9 2>"$tmp/err"); expect "traps caverns" 1 $?
has "summary" "$(cat "$tmp/err")" '^2 traps, [0-9]+ states explored, [0-9.]+ s, every state reached was explored$'
has "first shaft" "$out" '^trap at (68|69),21 after'
has "second shaft" "$out" '^trap at (71|72),21 after'
while IFS= read -r line; do
  frames=$(printf '%s\n' "$line" | grep -Eo 'after [0-9]+' | grep -Eo '[0-9]+')
  cell=$(printf '%s\n' "$line" | grep -Eo '^trap at [0-9]+' | grep -Eo '[0-9]+$')
  run=$("$lxt" run --level "$dir/caverns.lvl" --frames "$frames" --keys "${line##*: }")
  has "replay $cell" "$run" "\"playerAlive\":true,\"playerX\":$cell(\\.[0-9]+)?,\"playerY\":21,"
done <<<"$out"

# The report finds the same two places.
out=$("$lxt" report --level "$dir/caverns.lvl" --states 3000000 --budget 1e9)
has "report traps" "$out" '"traps":\[\{"col":(68|69|71|72),"row":21,"frames":[0-9]+,"script":"[-LRU*0-9,]+"\},\{"col":(68|69|71|72),"row":21,'
has "report both shafts" "$out" '"col":(68|69),"row":21,.*"col":(71|72),"row":21,|"col":(71|72),"row":21,.*"col":(68|69),"row":21,'
exit $fail
