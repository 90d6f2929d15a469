#!/usr/bin/env bash
# lxt run's output, byte for byte, against the fingerprints in golden_runs.txt:
# the trace, the events and every frame's picture of the stored key scripts,
# of custom levels, menu commands, deaths to Game Over and the victory crowd,
# of a replay with deaths and every menu command but Load Level,
# and of the whole game under a sweep of steps and clocks. A change to the
# game's code that changes none of the rules leaves every fingerprint alone.
#
#   golden_runs.sh LXT GROUP          compare the cases of GROUP
#   golden_runs.sh LXT GROUP --write  print GROUP's fingerprints afresh
set -u
set -f  # the key scripts hold '*'
lxt=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")  # the cases run from tests/
group=$2
write=${3-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lxt_expect.sh"
cd "$here/.." || exit 1  # paths in the cases are relative to tests/

# GROUP NAME MODES ARGS...: MODES is a comma list of trace, events and png.
cases() {
  local keys
  while read -r script start frames; do
    echo "scripts $script trace,events,png --builtin $start --keys @levels/$script.keys --frames $frames"
  done <<'TABLE'
level0 0 160
level1 1 613
level2 2 2393
level3 3 955
all-levels 0 4062
TABLE
  keys='R*100,RU*20,L*60,UL*20,R*100'
  for lvl in caverns shaft step; do
    echo "scripts $lvl trace,events,png --level search/$lvl.lvl --keys $keys --frames 300"
  done
  echo "scripts menu trace,events,png --keys R*30,!lives,R*50,!load=search/step.lvl,R*60,!load=search/absent.lvl,R*20 --frames 200"
  echo "scripts gameover trace,events,png --builtin 1 --keys R*2000 --frames 400"
  echo "scripts victory trace,events,png --builtin 4 --keys R*300,L*100 --frames 500"
  echo "scripts replay trace,events,png --replay levels/fall-death.lxr"
  for step in 0.02 0.033 0.04 0.05 0.25; do
    for clock in 0 1000 100000 16777216 3e38; do
      echo "sweep all-$step-$clock trace,events --builtin 0 --keys @levels/all-levels.keys --frames 4200 --step $step --clock $clock"
      echo "sweep-frames all-$step-$clock png --builtin 0 --keys @levels/all-levels.keys --frames 150 --step $step --clock $clock"
    done
    echo "sweep-frames victory-$step png --builtin 4 --keys R*60 --frames 60 --step $step"
  done
}

# One fingerprint of a run's output in one mode.
fingerprint() {
  local mode=$1; shift
  case $mode in
    trace) "$lxt" run "$@" --trace 2>/dev/null | sha256sum | cut -c1-64 ;;
    events) "$lxt" run "$@" --events 2>/dev/null | sha256sum | cut -c1-64 ;;
    png)
      rm -rf "$tmp/png"
      "$lxt" run "$@" --png "$tmp/png" >/dev/null 2>&1
      (set +f; cd "$tmp/png" && sha256sum frame-*.png) | sha256sum | cut -c1-64 ;;
  esac
}

while read -r g name modes args; do
  [ "$g" = "$group" ] || continue
  for mode in ${modes//,/ }; do
    # shellcheck disable=SC2086
    line="$name $mode $(fingerprint "$mode" $args)"
    if [ -n "$write" ]; then
      echo "$group $line"
    elif ! grep -qxF "$group $line" "$here/golden_runs.txt"; then
      echo "FAIL $group $name $mode: the output differs from the stored one (lxt run $args --$mode)"
      fail=1
    fi
  done
done < <(cases)
exit $fail
