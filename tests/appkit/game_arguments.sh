#!/usr/bin/env bash
# The game given arguments that Qt would take as its own options: each is the
# level path, so the game names it on standard error as a file it cannot open
# (a "-platform nosuch" taken by Qt would end the program instead).
set -u
game=$1
. "$(dirname "$0")/../lxt_expect.sh"
cd "$tmp"
for args in "-reverse" "-platform nosuch" "-style fusion" "-qwindowtitle x"; do
  : > "$tmp/err"
  # shellcheck disable=SC2086 # the words are separate arguments on purpose
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp" "$game" $args 2>"$tmp/err" &
  pid=$!
  until grep -q "^brindlemark: cannot open $args:" "$tmp/err"; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  has "$args is the level path" "$(cat "$tmp/err")" "^brindlemark: cannot open $args: No such file"
done
exit $fail
