#!/usr/bin/env bash
# lxt report on the built-in levels: finishable, no trap, every jump's window
# listed, every state covered, the fastest route beside the forgiving one,
# and both played by lxt run finish the level. A level whose exit lies behind a wall: not finishable, covered.
# A folder of levels, bad files among them.
# Searches are bounded by states explored, never by seconds.
set -u
lxt=$1
dir=$2
. "$(dirname "$0")/../lxt_expect.sh"
bound=(--states 5000000 --budget 1e9)

for n in 1 2 3; do
  out=$("$lxt" report --builtin $n "${bound[@]}" 2>"$tmp/err"); expect "report $n" 0 $? "" "$(cat "$tmp/err")"
  has "report $n verdict" "$out" '^\{"width":[0-9]+,"height":[0-9]+,"finishable":true,"route":\{"script":"[-LRU*0-9,]+","frames":[0-9]+,"path":\[\['
  has "report $n fastest" "$out" '"fastest":\{"script":"[-LRU*0-9,]+","frames":[0-9]+\},"jumps"'
  has "report $n jumps" "$out" '"jumps":\[\{"frame":[0-9]+,"col":[0-9]+,"row":[0-9]+,"window":[1-9][0-9]*,"earliest":-?[0-9]+,"latest":-?[0-9]+\}'
  has "report $n end" "$out" '"traps":\[\],"reach":\[\[-?[0-9]+,[0-9]+\].*\],"place":null,"blocking":\[\],"repairs":\[\],"covered":true,"states":[0-9]+,"seconds":[0-9.e-]+\}$'
  script=$(printf '%s\n' "$out" | sed -n 's/.*"route":{"script":"\([^"]*\)".*/\1/p')
  frames=$(printf '%s\n' "$out" | sed -n 's/.*"route":{"script":"[^"]*","frames":\([0-9]*\).*/\1/p')
  run=$("$lxt" run --builtin $n --frames "${frames:-1}" --keys "$script" 2>/dev/null)
  has "report $n route replayed" "$run" '"lives":[2-9],.*"levelsFinished":1\}$'
  script=$(printf '%s\n' "$out" | sed -n 's/.*"fastest":{"script":"\([^"]*\)".*/\1/p')
  frames=$(printf '%s\n' "$out" | sed -n 's/.*"fastest":{"script":"[^"]*","frames":\([0-9]*\).*/\1/p')
  run=$("$lxt" run --builtin $n --frames "${frames:-1}" --keys "$script" 2>/dev/null)
  has "report $n fastest replayed" "$run" '"lives":[2-9],.*"levelsFinished":1\}$'
done

# The exit behind a wall higher than any jump: 30 x 9, the wall in column 10,
# rows 4 to 7, on a floor in row 8; then each "COL,ROW,VALUE" given.
walled() {
  local -A cell=()
  local c r row
  for r in 4 5 6 7; do cell[10,$r]=4; done
  for c in $(seq 0 29); do cell[$c,8]=3; done
  for change in "$@"; do cell[${change%,*}]=${change##*,}; done
  printf '{"width":30,"height":9,"cells":['
  for r in $(seq 0 8); do
    row=""
    for c in $(seq 0 29); do row+="${row:+,}${cell[$c,$r]:-255}"; done
    printf '%s[%s]' "$([ "$r" -gt 0 ] && echo ,)" "$row"
  done
  printf '],"sprites":[{"def":0,"x":3,"y":3,"alive":true}]}\n'
}
printf '%s' "$(walled | "$lxt" encode)" > "$tmp/walled.lvl"
out=$("$lxt" report --level "$tmp/walled.lvl" "${bound[@]}" 2>"$tmp/err"); expect "walled" 1 $? "" "$(cat "$tmp/err")"
has "walled verdict" "$out" '^\{"width":30,"height":9,"finishable":false,"route":null,"fastest":null,"jumps":\[\],"traps":\[\],"reach":\[\[-?[0-9],7\]'
has "walled covered" "$out" '"covered":true,'
has "walled place" "$out" '"place":\{"col":9,"row":7\},"blocking":\[\[10,4\],\[10,5\],\[10,6\],\[10,7\]\],"repairs":\[\{"cells":\[\{"col":[0-9]+,"row":[0-9]+,"value":[0-9]+\}.*\],"fixes":"finishable"\}.*\],"covered"'
# Each repair, made by hand on the level, makes it finishable.
repairs=$(printf '%s\n' "$out" | sed -n 's/.*"repairs":\[\(.*\)\],"covered".*/\1/p' | sed 's/"fixes":"[a-z]*"}/&\n/g')
n=0
while read -r repair; do
  [ -n "$repair" ] || continue
  n=$((n + 1))
  # shellcheck disable=SC2046
  printf '%s' "$(walled $(printf '%s\n' "$repair" | grep -oE '"col":[0-9]+,"row":[0-9]+,"value":[0-9]+' |
    sed -E 's/"col":([0-9]+),"row":([0-9]+),"value":([0-9]+)/\1,\2,\3/') | "$lxt" encode)" > "$tmp/mended.lvl"
  mended=$("$lxt" report --level "$tmp/mended.lvl" "${bound[@]}" 2>/dev/null)
  has "walled repair $n mends it" "$mended" '"finishable":true'
done <<<"$repairs"
[ "$n" -ge 1 ]; expect "walled repairs listed" 0 $?

while read -r name args; do
  # shellcheck disable=SC2086
  "$lxt" report $args >"$tmp/out" 2>/dev/null; expect "$name" 2 $? "" "$(cat "$tmp/out")"
done <<TABLE
standing-clock --builtin 1 --clock 1e8
no-step --builtin 1 --step 0
no-level --builtin 1 --level $tmp/walled.lvl
no-horizon --builtin 1 --horizon 0
TABLE

# Cut short by the state budget: undecided, not covered, exit 1.
out=$("$lxt" report --builtin 2 --states 1000 --budget 1e9 2>/dev/null); expect "cut short" 1 $?
has "cut short verdict" "$out" '"covered":false,'
# --folder: one line per .lxt in name order, each named; a file that is no
# level gets its reason and never stops the rest; exit 0 only when every
# level is finishable with no trap.
set_dir="$tmp/set"
mkdir -p "$set_dir/good"
cp "$dir/step.lvl" "$set_dir/01 step.lxt"
cp "$tmp/walled.lvl" "$set_dir/02 walled.LXT"
echo "not a level" > "$set_dir/03 bad.lxt"
mkfifo "$set_dir/04 pipe.lxt"
ln -s "$(cd "$dir" && pwd)/step.lvl" "$set_dir/05 away.lxt"
ln -s "01 step.lxt" "$set_dir/06 near.lxt"
printf 'x' > "$set_dir/$(printf '07 \xff.lxt')"
echo "skipped" > "$set_dir/08 notes.txt"
out=$("$lxt" report --folder "$set_dir" "${bound[@]}" 2>"$tmp/err"); expect "folder" 1 $? "" "$(cat "$tmp/err")"
files=$(printf '%s\n' "$out" | sed -n 's/^{"file":"\([^"]*\)",\("error\|"width\).*/\1 \2/p' | tr -d '"')
expect "folder order" 0 0 $'01 step.lxt width\n02 walled.LXT width\n03 bad.lxt error\n04 pipe.lxt error\n05 away.lxt error\n06 near.lxt width\n07 \xef\xbf\xbd.lxt error' "$files"
has "folder finishable" "$(printf '%s\n' "$out" | sed -n 1p)" '"finishable":true,'
has "folder walled" "$(printf '%s\n' "$out" | sed -n 2p)" '"finishable":false,'
has "folder reasons" "$out" 'pipe.lxt is not a regular file'
has "folder link out" "$out" 'away.lxt is a link that leads out of the folder'
has "folder name" "$out" "name is not UTF-8"
cp "$dir/step.lvl" "$set_dir/good/only.lxt"
"$lxt" report --folder "$set_dir/good" "${bound[@]}" >/dev/null 2>&1; expect "folder all good" 0 $?
"$lxt" report --folder "$tmp/absent" >/dev/null 2>&1; expect "folder absent" 2 $?
"$lxt" report --folder "$set_dir/good" --builtin 1 >/dev/null 2>&1; expect "folder and builtin" 2 $?
mkdir "$tmp/empty"
"$lxt" report --folder "$tmp/empty" >/dev/null 2>&1; expect "folder empty" 1 $?
exit $fail
