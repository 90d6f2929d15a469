# Shared by the shell tests of lxt: source it after setting lxt=PATH.
# Collects failures in $fail and a scratch folder in $tmp.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
expect() {  # expect NAME WANTED_EXIT ACTUAL_EXIT [WANTED_OUT ACTUAL_OUT]
  if [ "$2" != "$3" ] || [ "${4-}" != "${5-}" ]; then
    echo "FAIL $1: exit $3 (want $2), output '${5-}' (want '${4-}')"; fail=1
  fi
}
has() {  # has NAME TEXT PATTERN: TEXT holds PATTERN (grep -E)
  printf '%s\n' "$2" | grep -Eq -- "$3" || { echo "FAIL $1: no match for $3 in: ${2:0:300}"; fail=1; }
}
