#!/usr/bin/env bash
# lxt under bad input: every case ends at once with its exit code and a reason
# that says what is wrong; nothing waits on a pipe or reads without end.
set -u
lxt=$1
. "$(dirname "$0")/../lxt_expect.sh"

# try NAME WANTED_EXIT PATTERN STDIN ARGS...: runs lxt (at most 20 s) with
# STDIN as standard input; standard error must match PATTERN (grep -E).
try() {
  local name=$1 want=$2 pattern=$3 input=$4
  shift 4
  timeout 20 "$lxt" "$@" <"$input" >"$tmp/out" 2>"$tmp/err"
  expect "$name" "$want" $?
  has "$name" "$(head -1 "$tmp/err")" "$pattern"
}

# Levels with more sprites than the game's 16-bit counter: 32766 gremlins and
# the player fit, one more does not; a hydrant brings a drop; 2 million records.
crowd="$(dirname "$0")/../../tools/levels/crowded.sh"
"$crowd" 32766 4 > "$tmp/full.lxt"
"$crowd" 32767 4 > "$tmp/over.lxt"
"$crowd" 16384 1 > "$tmp/hydrants.lxt"
"$crowd" 2000000 4 > "$tmp/huge.lxt"
out=$("$lxt" check "$tmp/full.lxt"); expect "32767 sprites" 0 $? "ok 30x11 sprites=32767 player=1 hydrant=0 drop=0 smart=0 dumb=32766 life=0" "$out"
for level in over hydrants huge; do
  try "check $level" 1 "makes [0-9]+ sprites.*at most 32767" /dev/null check "$tmp/$level.lxt"
done
try "decode --reader game over" 1 "at most 32767" "$tmp/over.lxt" decode --reader game
"$lxt" decode --reader editor <"$tmp/over.lxt" >/dev/null; expect "the editor reads it" 0 $?
try "run --level over" 0 "at most 32767" /dev/null run --level "$tmp/over.lxt" --frames 1
has "run --level over starts at level 0" "$(cat "$tmp/out")" '"level":0,"lives":2,"playerAlive":true'

# Clock and step: numbers that single precision holds, 0 or more.
for value in 1e39 1e308 inf 3.5e38; do
  try "--clock $value" 2 "--clock must be at most 3.4028235e38.*not \"$value\"" /dev/null run --clock "$value" --frames 3
done
try "--step 1e39" 2 "--step must be at most 3.4028235e38" /dev/null run --step 1e39 --frames 3
try "--step 1e400" 2 "--step is beyond the range of double precision" /dev/null run --step 1e400
try "--clock nan" 2 "--clock must be a number of seconds" /dev/null run --clock nan
try "--clock -inf" 2 "--clock must be 0 or more" /dev/null run --clock -inf
out=$("$lxt" run --clock 3.4e38 --step 0 --frames 2 --trace); expect "largest clock" 0 $?
has "largest clock" "$out" '"clock":3\.4e\+?38,'

# Frames: what is wrong with the number, whatever its size.
try "--frames 1000001" 2 "--frames must be at most 1000000, not \"1000001\"" /dev/null run --frames 1000001
try "--frames 99999999999999999999" 2 "--frames must be at most 1000000" /dev/null run --frames 99999999999999999999
try "--frames -99999999999999999999" 2 "--frames must be at least 1" /dev/null run --frames -99999999999999999999
try "--frames 0" 2 "--frames must be at least 1, not \"0\"" /dev/null run --frames 0
try "--frames 1.5" 2 "--frames must be a whole number, not \"1.5\"" /dev/null run --frames 1.5

# Standard input and key script files: at most 16 MiB, and only regular files.
try "decode < /dev/zero" 2 "standard input is larger than 16 MiB" /dev/zero decode --reader game
try "encode < /dev/zero" 2 "standard input is larger than 16 MiB" /dev/zero encode
try "--keys @/dev/zero" 2 "/dev/zero is not a regular file" /dev/null run --keys @/dev/zero
head -c $((16 * 1024 * 1024 + 1)) /dev/zero | tr '\0' 'R' > "$tmp/long.keys"
try "--keys @16 MiB + 1" 2 "larger than 16 MiB" /dev/null run --keys "@$tmp/long.keys"

# A FIFO, a device or a folder as a level file: refused, never waited on.
mkfifo "$tmp/pipe.lxt"
try "check FIFO" 2 "pipe.lxt is not a regular file" /dev/null check "$tmp/pipe.lxt"
try "check /dev/zero" 2 "/dev/zero is not a regular file" /dev/null check /dev/zero
try "check folder" 2 "is a folder, not a file" /dev/null check "$tmp"
try "render FIFO" 2 "pipe.lxt is not a regular file" /dev/null render "$tmp/pipe.lxt" "$tmp/out.png"
try "run --level FIFO" 0 "pipe.lxt is not a regular file" /dev/null run --level "$tmp/pipe.lxt" --frames 1
try "!load=FIFO" 0 "pipe.lxt is not a regular file" /dev/null run --keys "!load=$tmp/pipe.lxt" --frames 1
has "!load=FIFO changes nothing" "$(cat "$tmp/out")" '"level":0,'

# A key script entry shows bytes that are not printable, a NUL among them.
printf 'R*2,R\0X' > "$tmp/nul.keys"
try "NUL in a key script" 2 'malformed key script entry "R\\x00X"' /dev/null run --keys "@$tmp/nul.keys"

# The option that draws, however it is spelled, makes the drawing application.
for dash in - --; do
  timeout 20 "$lxt" run "${dash}png" "$tmp/frames$dash" --frames 1 >/dev/null 2>&1; expect "run ${dash}png" 0 $?
  [ -f "$tmp/frames$dash/frame-00000.png" ] || { echo "FAIL run ${dash}png: no frame written"; fail=1; }
done

# Coordinates are checked as given: near a whole number is not a whole number.
encode() {  # encode X Y: a 3 x 2 document with one sprite at (X, Y)
  echo "{\"width\":3,\"height\":2,\"cells\":[[0,0,0],[0,0,0]],\"sprites\":[{\"def\":0,\"x\":3,\"y\":3,\"alive\":true},{\"def\":3,\"x\":$1,\"y\":$2,\"alive\":true}]}" \
    >"$tmp/doc.json"
}
for xy in "999.00001 0" "1 0.99999999" "1e300 1" "1 -1e-300"; do
  # shellcheck disable=SC2086
  encode $xy; try "encode at $xy" 1 "sprite 1 stands outside the whole cells 0 to 999" "$tmp/doc.json" encode
done
encode 999 0; out=$("$lxt" encode <"$tmp/doc.json"); expect "encode at 999 0" 0 $? "003002F0  9990003" "$out"

# Sizes in a document: the reason names what is wrong with them.
side() {  # side WIDTH: a document of that width with one row of three cells
  echo "{\"width\":$1,\"height\":1,\"cells\":[[0,0,0]],\"sprites\":[]}" >"$tmp/doc.json"
}
side 2147483648; try "width 2147483648" 2 "row 1 holds 3 cells for a width of 2147483648" "$tmp/doc.json" encode
side 1e308; try "width 1e308" 2 "row 1 holds 3 cells for a width of 1e\\+308" "$tmp/doc.json" encode
side 2.5; try "width 2.5" 2 "width must be a whole number, not 2.5" "$tmp/doc.json" encode
side 0; try "width 0" 2 "width must be at least 1, not 0" "$tmp/doc.json" encode
side '"3"'; try "width \"3\"" 2 "width must be a number" "$tmp/doc.json" encode
exit $fail
