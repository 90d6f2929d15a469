#!/usr/bin/env bash
# lxt decode, encode and check as a level designer calls them: outputs and exit codes.
set -u
lxt=$1
. "$(dirname "$0")/../lxt_expect.sh"

out=$(printf '005005Y8 ' | "$lxt" decode --reader editor); expect "decode 5x5" 0 $? \
  '{"width":5,"height":5,"cells":[[255,255,255,255,255],[255,255,255,255,255],[255,255,255,255,255],[255,255,255,255,255],[255,255,255,255,255]],"sprites":[{"slot":0,"def":0,"x":3,"y":3,"alive":true}]}' "$out"
# The line feed is a character: it lets a record start at the "0" before it.
out=$(printf '002002D1  0\n' | "$lxt" decode --reader editor | grep -c '"slot":1,"def":0,"x":0,"y":0')
expect "trailing line feed is a character" 0 $? 1 "$out"
out=$(printf '002002D1' | "$lxt" decode --reader editor 2>"$tmp/err"); expect "malformed" 1 $? "" "$out"
grep -q "character 8" "$tmp/err" || { echo "FAIL malformed: reason names no position"; fail=1; }
"$lxt" decode --reader nobody </dev/null 2>/dev/null; expect "bad reader" 2 $?
"$lxt" decode --frobnicate </dev/null 2>/dev/null; expect "unknown option" 2 $?
"$lxt" nonsense 2>/dev/null; expect "unknown command" 2 $?

doc='{"width":3,"height":2,"cells":[[0,0,0],[255,7,7]],"sprites":[{"def":0,"x":3,"y":3,"alive":true},{"def":9,"x":999,"y":0,"alive":true},{"def":1,"x":2,"y":2,"alive":false}]}'
out=$(echo "$doc" | "$lxt" encode); expect "encode" 0 $? "003002C08B7  9990009" "$out"
out=$(echo '{"width":1,"height":4,"cells":[[1],[1],[1],[1]],"sprites":[{"def":3,"x":1.5,"y":0,"alive":true}]}' | "$lxt" encode 2>"$tmp/err")
expect "one wide is refused" 1 $? "" "$out"
grep -q "one cell wide or one cell high" "$tmp/err" || { echo "FAIL one wide: no reason"; fail=1; }
echo '{"width":3,"height":2,"cells":[[0,0,0],[0,0,0]],"sprites":[{"def":0,"x":3,"y":3,"alive":true},{"def":3,"x":1.5,"y":0,"alive":true}]}' \
  | "$lxt" encode >/dev/null 2>&1; expect "unwritable" 1 $?
echo '{"width":3,"height":2,"cells":[[0,0,0]],"sprites":[]}' | "$lxt" encode >/dev/null 2>&1; expect "rows mismatch" 2 $?
echo '{"width":1,"height":1,"cells":[[9]],"sprites":[]}' | "$lxt" encode >/dev/null 2>&1; expect "bad cell" 2 $?
echo '{"height":1,"cells":[[0]],"sprites":[]}' | "$lxt" encode >/dev/null 2>&1; expect "missing width" 2 $?

# A level wrapped by fold (lone line feeds) is the same level as its one line.
"$lxt" builtin 1 > "$tmp/one.lxt"
fold -w 100 "$tmp/one.lxt" > "$tmp/folded.lxt"
fold -w 7 "$tmp/one.lxt" | sed '2~3s/$/\r/' > "$tmp/mixed.lxt"
want=$("$lxt" check "$tmp/one.lxt")
has "builtin 1 checks" "$want" "^ok 101x16 sprites=19 player=1 "
for wrapped in folded mixed; do
  out=$("$lxt" check "$tmp/$wrapped.lxt"); expect "check $wrapped" 0 $? "$want" "$out"
  out=$("$lxt" run --level "$tmp/$wrapped.lxt" --frames 40 --keys 'R*40' --trace | tail -1)
  expect "run $wrapped" 0 $? "$("$lxt" run --level "$tmp/one.lxt" --frames 40 --keys 'R*40' --trace | tail -1)" "$out"
done

printf '002002D1\r\n' > "$tmp/broken.lxt"
"$lxt" check "$tmp/broken.lxt" >/dev/null 2>&1; expect "check broken" 1 $?
"$lxt" check "$tmp/missing.lxt" >/dev/null 2>&1; expect "check missing" 2 $?
exit $fail
