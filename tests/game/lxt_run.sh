#!/usr/bin/env bash
# lxt run and lxt builtin as a level designer calls them: summaries, traces, scripts and exit codes.
set -u
lxt=$1
. "$(dirname "$0")/../lxt_expect.sh"

out=$("$lxt" builtin 0); expect "builtin 0" 0 $? \
  "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001" "$out"
"$lxt" builtin 5 >/dev/null 2>&1; expect "builtin 5" 2 $?

# Level 0 is walked off with Right alone.
out=$("$lxt" run --keys 'R*200' --frames 200); expect "walk level 0" 0 $?
has "walk level 0" "$out" '^\{"frames":200,"level":1,"lives":2,"playerAlive":true,"playerX":[0-9.]+,"playerY":[0-9.]+,"levelsFinished":1\}$'

# The first frame, field by field; frames 0 and 1 both receive a step of 0.
out=$("$lxt" run --frames 2 --trace); expect "trace" 0 $?
has "trace frame 0" "$(head -1 <<<"$out")" \
  '^\{"frame":0,"clock":1000,"factor":0,"pause":9,"level":0,"lives":2,"frozen":false,"infinite":false,"gameOver":false,"congrats":false,"cam":\[0,0,0,0\],"sprites":\[\[true,0,3,3,0,0,0,1,0,1,0,0,0,0\],\[true,3,'
has "trace frame 1" "$(tail -1 <<<"$out")" '^\{"frame":1,"clock":1000.04,"factor":0,'
[ "$(wc -l <<<"$out")" = 2 ] || { echo "FAIL trace: a summary line follows the trace"; fail=1; }

# Events: one line per frame and no summary. The player lands in frame 16
# and jumps in frame 17 with Up held from then on: one jump.
out=$("$lxt" run --keys '-*17,U*3' --frames 20 --events); expect "events" 0 $?
[ "$(wc -l <<<"$out")" = 20 ] || { echo "FAIL events: want 20 lines"; fail=1; }
expect "events jump" 0 0 '{"frame":17,"events":["jump"]}' "$(grep -v '"events":\[\]' <<<"$out")"
"$lxt" run --trace --events >/dev/null 2>&1; expect "--trace --events" 2 $?

# A menu entry runs in the frame the key entries before it reach.
out=$("$lxt" run --keys 'R*3,!lives' --frames 5 --trace | grep -m1 '"infinite":true')
has "!lives" "$out" '^\{"frame":3,'
printf 'R*3\n!lives  L\n' > "$tmp/keys.txt"
out=$("$lxt" run --keys "@$tmp/keys.txt" --frames 5 --trace | grep -m1 '"infinite":true')
has "@FILE" "$out" '^\{"frame":3,'

# The victory level, reached as the game reaches it.
out=$("$lxt" run --builtin 4 --frames 1 --trace); has "builtin 4" "$out" '"level":5,.*"congrats":true'

# A custom level, from the command line or from the menu; failures change nothing.
"$lxt" builtin 0 | tr -d '\n' > "$tmp/level.lxt"
out=$("$lxt" run --level "$tmp/level.lxt" --frames 1); has "--level" "$out" '"level":1,'
out=$("$lxt" run --level "$tmp/absent.lxt" --frames 1 2>"$tmp/err"); expect "--level absent" 0 $?
has "--level absent" "$out" '"level":0,'
[ "$(wc -l <"$tmp/err")" = 1 ] || { echo "FAIL --level absent: want one line on standard error"; fail=1; }
out=$("$lxt" run --keys "!load=$tmp/level.lxt" --frames 1); has "!load" "$out" '"level":1,'
out=$("$lxt" run --keys "!load=$tmp/absent.lxt" --frames 1 2>"$tmp/err"); expect "!load absent" 0 $?
has "!load absent" "$out" '"level":0,'
[ "$(wc -l <"$tmp/err")" = 1 ] || { echo "FAIL !load absent: want one line on standard error"; fail=1; }

# A chosen start: the first frame finds the player on the cell; a cell
# outside the level or a malformed one is bad usage with the reason.
out=$("$lxt" run --start 10,2 --frames 1 --trace); expect "--start" 0 $?
has "--start" "$out" '"sprites":\[\[true,0,10,2[,.]'
out=$("$lxt" run --builtin 2 --start 0,0 --frames 1 --trace); has "--start 0,0" "$out" '"sprites":\[\[true,0,0,0[,.]'
out=$("$lxt" run --level "$tmp/level.lxt" --start 5,1 --frames 1 --trace); has "--start --level" "$out" '"level":1,.*"sprites":\[\[true,0,5,1[,.]'
for start in 26,0 0,11 3 3,x -1,2 "3,3,3" ""; do
  "$lxt" run --start "$start" --frames 1 >/dev/null 2>"$tmp/err"; expect "--start $start" 2 $?
  grep -q "start" "$tmp/err" || { echo "FAIL --start $start: no reason given"; fail=1; }
done

# A replay made of a scripted run's own clock readings plays that run again,
# trace line by trace line: the fall level, Right and Up held, Infinite Lives
# mid-fall, a death and the restart after it.
printf '020008Z8Z8Z8Z8Z8T8E4E8 ' > "$tmp/fall.lxt"
script='R*12,!lives,RU*30,-*20,L*100'
"$lxt" run --level "$tmp/fall.lxt" --frames 181 --step 0.037 --clock 12.5 --keys "$script" --trace > "$tmp/want" \
  || { echo "FAIL replay: the scripted run"; fail=1; }
{
  printf 'brindlemark-replay 1\nlevel 1\ncustom 020008Z8Z8Z8Z8Z8T8E4E8\\x20\nlives 2\ninfinite no\n'
  printf 'camera 0 0 0 0\nloop 0 10 0 0 0 0\n'
  sed -E 's/^\{"frame":([0-9]+),"clock":([^,]+),.*/\1 \2/' "$tmp/want" | head -180 | while read -r k c; do
    keys=-
    if [ "$k" -lt 12 ]; then keys=R; elif [ "$k" -lt 42 ]; then keys=UR; elif [ "$k" -ge 62 ] && [ "$k" -lt 162 ]; then keys=L; fi
    [ "$k" = 12 ] && echo '!lives'
    echo "$c $keys"
  done
  sed -E 's/^\{"frame":180,"clock":([^,]+),.*/end \1/;t;d' "$tmp/want"
} > "$tmp/fall.lxr"
out=$("$lxt" run --replay "$tmp/fall.lxr" --trace); expect "replay" 0 $?
[ "$out" = "$(head -180 "$tmp/want")" ] || { echo "FAIL replay: the trace differs from the scripted run's"; fail=1; }
want=$("$lxt" run --level "$tmp/fall.lxt" --frames 180 --step 0.037 --clock 12.5 --keys "$script" --events)
out=$("$lxt" run --replay "$tmp/fall.lxr" --events); expect "replay events" 0 $? "$want" "$out"
has "replay events: a death" "$out" '"death"'
out=$("$lxt" run --replay "$tmp/fall.lxr"); has "replay summary" "$out" '^\{"frames":180,"level":1,"lives":2,'

# Files that are no replay, of a later version, cut short or too large: exit 2 with the reason.
printf 'brindlemark-replay 2\nlevel 0\n' > "$tmp/later.lxr"
head -n 20 "$tmp/fall.lxr" > "$tmp/cut.lxr"
truncate -s 17M "$tmp/huge.lxr"
# Frames of the welcome level with the clock standing still, more than a
# run of lxt plays through: refused once they ask for too much work.
{ head -n 7 "$tmp/fall.lxr" | sed 's/^level 1$/level 0/; /^custom/d'; yes '1000 -' | head -n 400000; echo 'end 1000'; } > "$tmp/long.lxr"
for bad in "fall.lxt:not a replay" "later.lxr:version 2" "cut.lxr:cut short" "huge.lxr:larger than" "absent.lxr:cannot read" \
           "long.lxr:asks for more than 2000000 units"; do
  "$lxt" run --replay "$tmp/${bad%%:*}" >/dev/null 2>"$tmp/err"; expect "replay ${bad%%:*}" 2 $?
  has "replay ${bad%%:*} reason" "$(head -1 "$tmp/err")" "${bad#*:}"
done
for other in "--builtin 1" "--level $tmp/fall.lxt" "--keys R" "--clock 1" "--step 1" "--frames 3" "--start 4,4"; do
  # shellcheck disable=SC2086
  "$lxt" run --replay "$tmp/fall.lxr" $other >/dev/null 2>&1; expect "--replay $other" 2 $?
done

# Bad usage.
for args in "--builtin 1 --level $tmp/level.lxt" "--step -1" "--clock -0.5" "--frames 0" "--frames x" \
            "--builtin 5" "--keys R,,L" "--keys X" "--keys R*0" "--keys @$tmp/absent.txt" "extra"; do
  # shellcheck disable=SC2086
  "$lxt" run $args >/dev/null 2>&1; expect "bad usage: $args" 2 $?
done
exit $fail
