#!/usr/bin/env bash
# The jumps of the first half of level 1 forgive a late or early press: for
# each, twelve takeoff frames in a row at step 0.04 get the player across
# alive, arriving as a player holding Right does (the jumps before taken at
# frames that work). Up is held 6 frames; the player must stand beyond the
# far edge, not below ground, with no life lost.
set -u
lxt=$1
. "$(dirname "$0")/../lxt_expect.sh"
# what is played before the run-up, first takeoff frame after it, frames to
# run, the column the player must reach
while read -r name before first frames column; do
  [ "$before" = - ] && before= || before="$before,"
  for k in $(seq "$first" $((first + 11))); do
    out=$("$lxt" run --builtin 1 --keys "${before}R*$k,RU*6,R*$frames" --frames "$frames"); expect "$name $k" 0 $?
    has "$name takeoff $k" "$out" '"lives":2,"playerAlive":true,'
    x=$(printf '%s\n' "$out" | sed -E 's/.*"playerX":([-0-9.e]+),"playerY":([-0-9.e]+).*/\1 \2/')
    awk -v p="$x" -v c="$column" 'BEGIN { split(p, v, " "); exit !(v[1] >= c && v[2] <= 10.5) }' ||
      { echo "FAIL $name takeoff $k: player at $x, not beyond column $column"; fail=1; }
  done
done <<'TABLE'
first-pit - 64 133 19
second-pit R*70,RU*6 46 191 29
trough R*70,RU*6,R*50,RU*6 55 256 39
crate-bridge R*70,RU*6,R*50,RU*6,R*60,RU*6 62 337 49
TABLE
exit $fail
