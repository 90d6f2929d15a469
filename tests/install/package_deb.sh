#!/bin/bash
# Builds the Debian package into a temporary folder and lists it: the same
# files as the install, the libraries the programs link taken as dependencies.
# usage: package_deb.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
here=$(dirname "$0")
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
bad() { echo "FAIL $*"; fail=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; echo "FAIL cpack"; exit 1; }
debs=("$tmp"/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { ls "$tmp"; echo "FAIL not one .deb"; exit 1; }
deb=${debs[0]}
[ "$(basename "$deb")" = "brindlemark_${version}_$(dpkg --print-architecture).deb" ] || bad "named $(basename "$deb")"

dpkg-deb -c "$deb" >"$tmp/contents" || bad "dpkg-deb -c"
awk '/^-/ { sub(/^\.\//, "", $6); print $6 }' "$tmp/contents" | LC_ALL=C sort >"$tmp/files"
LC_ALL=C sort "$here/tree.txt" | diff -u - "$tmp/files" || bad "package files (- wanted, + found)"
grep -E '^-rwxr-xr-x .* \./usr/bin/(brindlemark|gridwright|lxt)$' "$tmp/contents" | wc -l | grep -qx 3 ||
  bad "the programs are not executable in the package"

[ "$(dpkg-deb -f "$deb" Package)" = brindlemark ] || bad "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || bad "package version"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -qxF "$lib" <<<"$names" || bad "Depends lacks $lib: $depends"
done
exit $fail
