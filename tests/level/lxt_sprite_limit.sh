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
    # Past the level, each search stops at the next bad option: the level itself was taken.
    err=$("$lxt" traps --level "$f" --horizon 0 2>&1 >/dev/null); expect "$name traps" 2 $?
    has "$name traps takes the level" "$err" "horizon"
    err=$("$lxt" solve --level "$f" --after '!lives' 2>&1 >/dev/null); expect "$name solve" 2 $?
    has "$name solve takes the level" "$err" "key entries only"
  else
    reason="makes $made sprites"
    err=$("$lxt" check "$f" 2>&1 >/dev/null); expect "$name check" 1 $?
    has "$name check says why" "$err" "$reason"
    out=$("$lxt" run --level "$f" --frames 1 2>"$tmp/err"); expect "$name run starts at level 0" 0 $? \
      '{"frames":1,"level":0,"lives":2,"playerAlive":true,"playerX":3,"playerY":3,"levelsFinished":0}' "$out"
    has "$name run says why" "$(cat "$tmp/err")" "$reason"
    for search in solve traps; do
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
