#!/bin/sh
# Seeds that start the reader's fuzzing at the sizes that matter: a level at
# the game's sprite limit, and one of about 2 MB, the longest level string.
set -eu
crowded="$(dirname "$0")/../tools/levels/crowded.sh"
mkdir -p "$1"
"$crowded" 32766 4 > "$1/sprite-limit"
"$crowded" 262139 1 > "$1/two-megabytes"
# The same level wrapped as a text editor or `fold` leaves it.
"$crowded" 32766 4 | fold -w 100 > "$1/sprite-limit-wrapped"
