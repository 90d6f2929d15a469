#!/bin/sh
# check_translations.sh LUPDATE TS_CHECK SOURCE_DIR: every text the code shows
# has a finished translation in German, French and Spanish that keeps its
# placeholders and shortcut marker, and no translation file holds a text the
# code no longer has. lupdate reads the sources afresh into a temporary file,
# so a new tr() without a translation fails here.
set -u
lupdate=$1
check=$2
src=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

# The sources whose texts each translation file carries.
sources_of() {
  case $1 in
    brindlemark) echo game/app game/pictures ;;
    gridwright) echo editor/app ;;
    common) echo appkit dialogs ;;
    *) return 1 ;;
  esac
}

for ts in "$src"/translations/*.ts; do
  [ -e "$ts" ] || continue
  name=$(basename "$ts" .ts)
  if ! sources_of "${name%_*}" >/dev/null; then
    echo "$ts: no program's texts are called ${name%_*}"
    status=1
  fi
done

for program in brindlemark gridwright common; do
  # shellcheck disable=SC2046 # the folders are words
  if ! (cd "$src" && "$lupdate" -silent -locations none $(sources_of $program) -ts "$tmp/$program.ts"); then
    echo "lupdate failed on the texts of $program"
    status=1
    continue
  fi
  for lang in de fr es; do
    ts=$src/translations/${program}_$lang.ts
    if [ -f "$ts" ]; then
      "$check" "$ts" "$tmp/$program.ts" || status=1
    elif grep -q '<message' "$tmp/$program.ts"; then
      echo "translations/${program}_$lang.ts is missing: the code of $program has texts to translate"
      status=1
    fi
  done
done
exit $status
