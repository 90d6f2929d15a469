#!/usr/bin/env bash
# lxt's --assist and replays that carry assists: bad values refused with the
# reason, the speed changing no frame of lxt's own clock, a replay's assists
# line read and a damaged one refused.
set -u
lxt=$1
replay=$2
. "$(dirname "$0")/../lxt_expect.sh"

for bad in forgiveness=7 forgiveness=-1 speed=65 speed=40 nohurt=1 fast forgiveness=2,forgiveness=3 ''; do
  err=$("$lxt" run --frames 2 --assist "$bad" 2>&1 >/dev/null); expect "run --assist '$bad'" 2 $?
  has "reason for '$bad'" "$err" '^lxt: --assist: '
done
"$lxt" report --builtin 0 --states 10 --assist speed=45 >/dev/null 2>&1; expect "report --assist speed=45" 2 $?
"$lxt" run --replay "$replay" --assist nohurt >/dev/null 2>&1; expect "--replay with --assist" 2 $?

# The window's speed slows the window's clock; lxt's clock is the game's own.
plain=$("$lxt" run --builtin 1 --keys 'R*60,RU*3,R*80' --frames 150 --trace)
slow=$("$lxt" run --builtin 1 --keys 'R*60,RU*3,R*80' --frames 150 --trace --assist speed=60)
expect "speed changes no frame" 0 0 "$plain" "$slow"

# A replay's assists line: No hurt spares no fall, so the fall replays the same.
sed 's/^infinite no$/infinite no\nassists nohurt,forgiveness=2/' "$replay" >"$tmp/assisted.lxr"
grep -q '^assists ' "$tmp/assisted.lxr" || { echo "FAIL: no assists line written"; fail=1; }
out=$("$lxt" run --replay "$tmp/assisted.lxr" --events); expect "assisted replay" 0 $?
expect "the falls replay the same" 0 0 "$("$lxt" run --replay "$replay" --events)" "$out"
has "a fall is a death" "$out" '"events":\["death"\]'
sed 's/^infinite no$/infinite no\nassists forgiveness=9/' "$replay" >"$tmp/damaged.lxr"
err=$("$lxt" run --replay "$tmp/damaged.lxr" 2>&1 >/dev/null); expect "damaged assists" 2 $?
has "damaged assists reason" "$err" 'line 6 of the replay: damaged assists: forgiveness must be'
exit $fail
