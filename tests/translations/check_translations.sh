#!/bin/sh
# check_translations.sh LUPDATE TS_CHECK CMAKE GENERATE DIR "LANGUAGES" NAME=PROJECT...
# Every text a program shows has a finished translation in each language that
# keeps its placeholders and shortcut marker, English has the plural forms of
# its counted texts, and no translation file holds a text the code no longer
# has. lupdate reads the sources afresh through the lupdate project the build
# keeps each program's translations with (PROJECT, made into JSON by Qt's
# GENERATE script), so a new tr() without a translation fails here.
set -u
lupdate=$1 check=$2 cmake=$3 generate=$4 dir=$5 languages=$6
shift 6
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

names=" "
for entry in "$@"; do names="$names${entry%%=*} "; done
for ts in "$dir"/*.ts; do
  [ -e "$ts" ] || continue
  name=$(basename "$ts" .ts)
  case $names in
    *" ${name%_*} "*) ;;
    *) echo "$ts: no program's texts are called ${name%_*}"; status=1 ;;
  esac
done

for entry in "$@"; do
  program=${entry%%=*}
  project=$tmp/$program.json
  all=$tmp/$program.ts
  plurals=$tmp/${program}_en.ts
  if ! "$cmake" -DIN_FILE="${entry#*=}" -DOUT_FILE="$project" -P "$generate" ||
    ! "$lupdate" -silent -locations none -project "$project" -ts "$all" ||
    ! "$lupdate" -silent -locations none -pluralonly -project "$project" -ts "$plurals"; then
    echo "lupdate failed on the texts of $program"
    status=1
    continue
  fi
  for lang in $languages en; do
    inCode=$all
    [ "$lang" = en ] && inCode=$plurals
    ts=$dir/${program}_$lang.ts
    if [ -f "$ts" ]; then
      "$check" "$ts" "$inCode" || status=1
    elif grep -q '<message' "$inCode"; then
      echo "translations/${program}_$lang.ts is missing: the code of $program has texts to translate"
      status=1
    fi
  done
done
exit $status
