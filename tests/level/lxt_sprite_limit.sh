#!/usr/bin/env bash
# The sprite limit on every lxt command that takes a level file: each agrees
# with the game on the same levels (the player, the records, one drop per hydrant).
set -u
lxt=$1
here=$(dirname "$0")
. "$here/../lxt_expect.sh"

# name type count sprites-made
while read -r name type count made; do
  sh "$here/../../tools/levels/crowded.sh" "$count" "$type" > "$tmp/$name.lxt"
  printf '\r\n' >> "$tmp/$name.lxt"
  f=$tmp/$name.lxt
  if [ "$made" -le 32767 ]; then
    out=$("$lxt" check "$f"); expect "$name check" 0 $?
    has "$name check counts" "$out" "^ok 30x11 sprites=$made "
    out=$("$lxt" run --level "$f" --frames 1 --trace | grep -o '\[true,' | wc -l)
    expect "$name run makes every sprite" 0 $? "$made" "$out"
    # Each search takes the level: a search of one state ends as any search does.
    for search in solve traps report; do
      "$lxt" $search --level "$f" --states 1 >/dev/null 2>"$tmp/err"; code=$?
      [ "$code" != 2 ] || { echo "FAIL $name $search refused the level: $(cat "$tmp/err")"; fail=1; }
    done
  else
    reason="makes $made sprites"
    err=$("$lxt" check "$f" 2>&1 >/dev/null); expect "$name check" 1 $?
    has "$name check says why" "$err" "$reason"
    out=$("$lxt" run --level "$f" --frames 1 2>"$tmp/err"); expect "$name run starts at level 0" 0 $? \
      '{"frames":1,"level":0,"lives":2,"playerAlive":true,"playerX":3,"playerY":3,"levelsFinished":0}' "$out"
    has "$name run says why" "$(cat "$tmp/err")" "$reason"
    for search in solve traps report; do
      err=$("$lxt" $search --level "$f" 2>&1 >/dev/null); expect "$name $search" 2 $?
      has "$name $search says why" "$err" "$reason"
    done
  fi
done <<'TABLE'
hydrants16384 1 16384 32769
hydrants16383 1 16383 32767
gremlins32766 4 32766 32767
gremlins32767 4 32767 32768
TABLE
exit $fail
