#!/bin/sh
# Seeds that start the reader's fuzzing at the sizes that matter: a level at
# the game's sprite limit, and one of about 2 MB, the longest level string.
set -eu
mkdir -p "$1"
crowd() {  # crowd COUNT TYPE: a 30 x 11 level with COUNT records of TYPE
  awk -v n="$1" -v t="$2" 'BEGIN { printf "030011"; for (i = 0; i < 13; i++) printf "Z4"; printf " ";
    for (i = 0; i < n; i++) printf " %03d%03d%d", i % 30, i % 11, t }'
}
crowd 32766 4 > "$1/sprite-limit"
crowd 262139 1 > "$1/two-megabytes"
