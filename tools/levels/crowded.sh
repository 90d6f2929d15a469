#!/bin/sh
# crowded.sh COUNT TYPE: a 30 x 11 level of ground with COUNT sprite records of
# type TYPE cycling over its cells, for trying the limits of the readers.
set -eu
awk -v n="$1" -v t="$2" 'BEGIN { printf "030011"; for (i = 0; i < 13; i++) printf "Z4"; printf " ";
  for (i = 0; i < n; i++) printf " %03d%03d%d", i % 30, i % 11, t }'
