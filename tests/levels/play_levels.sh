#!/usr/bin/env bash
# Each built-in level is finished by its stored key script without a life
# lost, and one script plays from level 0 into the victory level. The scripts
# are made by lxt solve --keep-lives (the last with --after, level by level).
set -u
lxt=$1
dir=$2
. "$(dirname "$0")/../lxt_expect.sh"
# script, level to start on, frames to run, then what the summary must say
while read -r script start frames level lives finished; do
  out=$("$lxt" run --builtin "$start" --keys "@$dir/$script.keys" --frames "$frames"); expect "$script" 0 $?
  has "$script" "$out" "\"level\":$level,\"lives\":$lives,\"playerAlive\":true,.*\"levelsFinished\":$finished\}$"
done <<'TABLE'
level0 0 160 1 2 1
level1 1 613 2 2 1
level2 2 2393 3 3 1
level3 3 955 5 3 1
all-levels 0 4062 5 4 4
TABLE
exit $fail
