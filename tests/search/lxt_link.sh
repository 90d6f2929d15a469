#!/usr/bin/env bash
# lxt link: each built-in level's link carries the level unchanged and a
# route that lxt run plays to the exit keeping every life, in at most 2500
# characters; a level behind a wall, or one the search could not decide,
# gets no link; bad usage exits 2. Searches are bounded by states explored.
set -u
lxt=$1
. "$(dirname "$0")/../lxt_expect.sh"
bound=(--states 5000000 --budget 1e9)

# The level of a link's fragment: `_` a space, %XX a byte.
level_of() {
  local level=${1%%~*}
  level=${level//_/ }
  printf '%b' "${level//%/\\x}"
}

for n in 1 2 3; do
  link=$("$lxt" link --builtin $n "${bound[@]}" 2>"$tmp/err"); expect "link $n" 0 $? "" ""
  has "link $n form" "$link" '^index\.html#[^ ~]+~[-LRU*0-9,]+\.[0-9a-f]{8}$'
  has "link $n verdict" "$(cat "$tmp/err")" '^proved finishable, par [0-9]+\.[0-9] s, tightest jump [1-9][0-9]* frames, [0-9]+ characters$'
  [ ${#link} -le 2500 ] || { echo "FAIL link $n: ${#link} characters"; fail=1; }
  fragment=${link#*#}
  "$lxt" builtin $n | head -c -1 > "$tmp/builtin"
  level_of "$fragment" > "$tmp/carried"
  cmp -s "$tmp/builtin" "$tmp/carried" || { echo "FAIL link $n: the level carried differs"; fail=1; }
  script=${fragment#*~}
  script=${script%.*}
  frames=0
  for entry in ${script//,/ }; do [[ $entry == *\** ]] && frames=$((frames + ${entry#*\*})) || frames=$((frames + 1)); done
  run=$("$lxt" run --level "$tmp/carried" --frames "$frames" --keys "$script" 2>/dev/null)
  has "link $n route replayed" "$run" '"lives":[2-9],.*"levelsFinished":1\}$'
done

link=$("$lxt" link --builtin 1 --page 'https://example.org/play/#old' "${bound[@]}" 2>/dev/null)
has "page" "$link" '^https://example\.org/play/#101016'

# The exit behind a wall higher than any jump, on a floor in row 8.
printf '%s' "$(printf '{"width":30,"height":9,"cells":[%s%s],"sprites":[{"def":0,"x":3,"y":3,"alive":true}]}' \
  "$(for r in 0 1 2 3; do printf '[%s],' "$(printf '255%.0s,' $(seq 29))255"; done)" \
  "$(for r in 4 5 6 7; do printf '[%s,4,%s],' "$(printf '255%.0s,' $(seq 9))255" "$(printf '255%.0s,' $(seq 18))255"; done; \
     printf '[%s]' "$(printf '3%.0s,' $(seq 29))3")" | "$lxt" encode)" > "$tmp/walled.lvl"
out=$("$lxt" link --level "$tmp/walled.lvl" "${bound[@]}" 2>"$tmp/err"); expect "walled" 1 $? "" "$out"
has "walled reason" "$(cat "$tmp/err")" '^lxt: not proved finishable: it cannot be finished keeping every life$'
out=$("$lxt" link --builtin 2 --states 50 2>"$tmp/err"); expect "undecided" 1 $? "" "$out"
has "undecided reason" "$(cat "$tmp/err")" 'stopped before it could tell.*\(the state budget ran out\)'

for args in "" "--builtin 1 --level $tmp/walled.lvl" "--builtin 4" "--level $tmp/missing.lvl" \
            "--builtin 1 --step 0.02" "--builtin 1 --clock 5" "--builtin 1 --page"; do
  # shellcheck disable=SC2086
  out=$("$lxt" link $args 2>/dev/null); expect "bad usage: $args" 2 $? "" "$out"
done
exit $fail
