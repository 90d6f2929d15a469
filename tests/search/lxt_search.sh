#!/usr/bin/env bash
# lxt solve finds scripts that lxt run plays to the level's end; lxt traps
# finds the shaft a player cannot climb out of and nothing in a shallow one;
# bad usage, bad levels and a clock that stands still are refused; a search
# cut short says what stopped it; Ctrl+C prints the summary. Searches are
# bounded by states explored, never by seconds.
set -u
lxt=$1
dir=$2
. "$(dirname "$0")/../lxt_expect.sh"
bound=(--states 2000000 --budget 1e9)

# Solves, then replays the script with lxt run for the frames it reports.
solved() {  # NAME LIVES SOLVE-OPTIONS...
  local name=$1 lives=$2; shift 2
  local script frames run args=()
  script=$("$lxt" solve "$@" "${bound[@]}" 2>"$tmp/err"); expect "$name solve" 0 $?
  for a in "$@"; do [ "$a" = --keep-lives ] || args+=("$a"); done
  has "$name summary" "$(cat "$tmp/err")" '^solved in [0-9]+ frames, [0-9]+ states explored, [0-9.]+ s$'
  frames=$(grep -Eo 'in [0-9]+ frames' "$tmp/err" | grep -Eo '[0-9]+')
  run=$("$lxt" run "${args[@]}" --frames "${frames:-1}" --keys "$script" 2>/dev/null)
  has "$name replay" "$run" "\"lives\":$lives,.*\"levelsFinished\":1\}$"
}
solved welcome 2 --builtin 0 --keep-lives
solved welcome-fast 2 --builtin 0 --keep-lives --step 0.033 --clock 5
solved shaft 2 --level "$dir/shaft.lvl"

out=$("$lxt" traps --level "$dir/shaft.lvl" "${bound[@]}" 2>"$tmp/err"); expect "traps shaft" 1 $?
has "traps shaft line" "$out" '^trap at 1[12],10 after [0-9]+ frames: [-LRU*0-9,]+$'
expect "traps shaft one line" 1 "$(printf '%s\n' "$out" | wc -l)"
has "traps shaft summary" "$(cat "$tmp/err")" '^1 traps, [0-9]+ states explored, [0-9.]+ s, every state reached was explored$'
frames=$(printf '%s\n' "$out" | grep -Eo 'after [0-9]+' | grep -Eo '[0-9]+')
script=${out##*: }
run=$("$lxt" run --level "$dir/shaft.lvl" --frames "${frames:-1}" --keys "$script")
has "traps shaft replay" "$run" '"playerAlive":true,"playerX":1[12](\.[0-9]+)?,"playerY":10,'

out=$("$lxt" traps --level "$dir/step.lvl" "${bound[@]}" 2>"$tmp/err"); expect "traps step" 0 $? "" "$out"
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
no-memory traps --builtin 0 --memory 0
huge-clock-solve solve --builtin 1 --clock 1e8
no-step-traps traps --builtin 1 --step 0
huge-clock-traps traps --builtin 1 --clock 1e8
TABLE

# Nothing to be found within a budget of nothing: exit 1, and how much was searched.
"$lxt" solve --builtin 1 --budget 0 >"$tmp/out" 2>"$tmp/err"; expect "no budget" 1 $? "" "$(cat "$tmp/out")"
has "no budget summary" "$(cat "$tmp/err")" 'states explored'
# A clock that stands still: said in words, and no claim about the level.
"$lxt" traps --builtin 1 --clock 1e8 >"$tmp/out" 2>"$tmp/err"; expect "standing clock" 2 $? "" "$(cat "$tmp/out")"
has "standing clock reason" "$(cat "$tmp/err")" '^lxt: the game does not advance at clock 1e\+08 and step 0.04'

# Cut short: exit 3 and what stopped it, the state budget or the memory bound.
while read -r name words args; do
  # shellcheck disable=SC2086
  "$lxt" traps $args >"$tmp/out" 2>"$tmp/err"; expect "$name" 3 $? "" "$(cat "$tmp/out")"
  has "$name summary" "$(cat "$tmp/err")" "^0 traps, [0-9]+ states explored, [0-9.]+ s, the search stopped before every state reached was explored: $words\$"
done <<TABLE
states the.state.budget.ran.out --builtin 2 --states 1000 --budget 1e9
memory the.memory.bound.\(1.MB\).was.reached --builtin 2 --memory 1 --budget 1e9
TABLE

# Ctrl+C once the search listens for it: the summary, exit 130.
"$lxt" traps --builtin 3 --budget 1e9 >"$tmp/out" 2>"$tmp/err" &
pid=$!
# Until the child is lxt itself: before its exec the forked shell may catch
# SIGINT too, and a signal then would end it without a summary.
until [ "$(cat /proc/$pid/comm 2>/dev/null)" = lxt ] &&
  [ $(( 0x$(sed -n 's/^SigCgt:\t//p' /proc/$pid/status 2>/dev/null || echo 0) & 2 )) -ne 0 ]; do
  kill -0 $pid 2>/dev/null || break
done
kill -INT $pid; wait $pid; expect "interrupted" 130 $?
has "interrupted summary" "$(cat "$tmp/err")" '^0 traps, [0-9]+ states explored, [0-9.]+ s, the search stopped before every state reached was explored: it was interrupted$'
exit $fail
