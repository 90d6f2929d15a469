#!/usr/bin/env bash
# lxt solve finds scripts that lxt run plays to the level's end; lxt traps
# finds the shaft a player cannot climb out of and nothing in a shallow one;
# bad usage and bad levels are refused.
set -u
lxt=$1
dir=$2
. "$(dirname "$0")/../lxt_expect.sh"

# Solves, then replays the script with lxt run for the frames it reports.
solved() {  # NAME LIVES SOLVE-OPTIONS...
  local name=$1 lives=$2; shift 2
  local script frames run args=()
  script=$("$lxt" solve "$@" 2>"$tmp/err"); expect "$name solve" 0 $?
  for a in "$@"; do [ "$a" = --keep-lives ] || args+=("$a"); done
  has "$name summary" "$(cat "$tmp/err")" '^solved in [0-9]+ frames, [0-9]+ states explored, [0-9.]+ s$'
  frames=$(grep -Eo 'in [0-9]+ frames' "$tmp/err" | grep -Eo '[0-9]+')
  run=$("$lxt" run "${args[@]}" --frames "${frames:-1}" --keys "$script" 2>/dev/null)
  has "$name replay" "$run" "\"lives\":$lives,.*\"levelsFinished\":1\}$"
}
solved welcome 2 --builtin 0 --keep-lives
solved welcome-fast 2 --builtin 0 --keep-lives --step 0.033 --clock 5
solved shaft 2 --level "$dir/shaft.lvl"

out=$("$lxt" traps --level "$dir/shaft.lvl" 2>"$tmp/err"); expect "traps shaft" 1 $?
has "traps shaft line" "$out" '^trap at 1[12],10 after [0-9]+ frames: [-LRU*0-9,]+$'
expect "traps shaft one line" 1 "$(printf '%s\n' "$out" | wc -l)"
has "traps shaft summary" "$(cat "$tmp/err")" '^1 traps, [0-9]+ states explored, [0-9.]+ s, every state reached was explored$'
frames=$(printf '%s\n' "$out" | grep -Eo 'after [0-9]+' | grep -Eo '[0-9]+')
script=${out##*: }
run=$("$lxt" run --level "$dir/shaft.lvl" --frames "${frames:-1}" --keys "$script")
has "traps shaft replay" "$run" '"playerAlive":true,"playerX":1[12](\.[0-9]+)?,"playerY":10,'

out=$("$lxt" traps --level "$dir/step.lvl" 2>"$tmp/err"); expect "traps step" 0 $? "" "$out"
has "traps step summary" "$(cat "$tmp/err")" '^0 traps, [0-9]+ states explored'

printf '0050' > "$tmp/bad.lvl"
while read -r name args; do
  # shellcheck disable=SC2086
  "$lxt" $args >/dev/null 2>&1; expect "$name" 2 $?
done <<TABLE
both solve --builtin 0 --level $dir/shaft.lvl
neither solve --keep-lives
victory solve --builtin 4
negative-step traps --builtin 0 --step -1
no-horizon traps --builtin 0 --horizon 0
budget solve --builtin 0 --budget x
bad-after solve --builtin 0 --after Q*2
missing solve --level $tmp/none.lvl
undecodable traps --level $tmp/bad.lvl
TABLE

# Nothing to be found within a budget of nothing: exit 1, and how much was searched.
"$lxt" solve --builtin 1 --budget 0 >"$tmp/out" 2>"$tmp/err"; expect "no budget" 1 $? "" "$(cat "$tmp/out")"
has "no budget summary" "$(cat "$tmp/err")" 'states explored'
exit $fail
