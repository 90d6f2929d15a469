#!/bin/bash
# Installs into a temporary DESTDIR and checks the tree as a desktop would
# read it: every file in its place, the entries, metainfo and file type valid,
# the icons at their sizes, .lxt files opened by the editor and offered to the
# game, the programs answering --version without a display.
# usage: install_tree.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
here=$(dirname "$0")
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
bad() { echo "FAIL $*"; fail=1; }

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; echo "FAIL cmake --install"; exit 1; }
usr=$tmp/root/usr

(cd "$tmp/root" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$tmp/tree"
LC_ALL=C sort "$here/tree.txt" | diff -u - "$tmp/tree" || bad "installed tree (- wanted, + found)"

# Only these exact single arguments are options, and they need no display.
for program in brindlemark gridwright lxt; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$program" --version 2>&1)
  [ "$out" = "$program $version" ] || bad "$program --version printed '$out'"
done
out=$("$usr/bin/lxt" --help 2>/dev/null) || bad "lxt --help exit $?"
grep -q '^usage: lxt COMMAND' <<<"$out" || bad "lxt --help printed '$out'"
grep -q 'lxt run ' <<<"$out" || bad "lxt --help lacks the commands"

for id in org.brindlemark.Game org.brindlemark.Editor; do
  desktop-file-validate "$usr/share/applications/$id.desktop" || bad "desktop-file-validate $id"
  appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 ||
    { cat "$tmp/as.log"; bad "appstreamcli validate $id"; }
  grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" || bad "$id metainfo release"
  for lang in de es fr; do
    for key in GenericName Comment Keywords; do
      grep -q "^$key\[$lang\]=." "$usr/share/applications/$id.desktop" || bad "$id.desktop has no $key[$lang]"
    done
    grep -q "<summary xml:lang=\"$lang\">" "$usr/share/metainfo/$id.metainfo.xml" || bad "$id metainfo: no $lang summary"
    grep -q "<p xml:lang=\"$lang\">" "$usr/share/metainfo/$id.metainfo.xml" || bad "$id metainfo: no $lang description"
  done
  icon=$(sed -n 's/^Icon=//p' "$usr/share/applications/$id.desktop")
  for size in 16 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" || bad "$png: $(file -b "$png")"
  done
done

xmllint --noout "$usr/share/mime/packages/brindlemark-level.xml" || bad "xmllint on the file type"
XDG_DATA_DIRS=$usr/share update-mime-database "$usr/share/mime" 2>"$tmp/mime.log" || bad "update-mime-database"
[ -s "$tmp/mime.log" ] && { cat "$tmp/mime.log"; bad "update-mime-database complained"; }
grep -qx '50:application/x-brindlemark-level:\*.lxt' "$usr/share/mime/globs2" || bad "*.lxt is not a Brindlemark level"
grep -q 'application/x-brindlemark-level.*Brindlemark level' <(xmllint --xpath \
  '//*[local-name()="mime-type"]/@type | //*[local-name()="mime-type"]/*[local-name()="comment"][not(@*)]/text()' \
  "$usr/share/mime/packages/brindlemark-level.xml" | tr '\n' ' ') || bad "the type's name"

# With no choice made by the user, the first entry of the cache opens the file.
update-desktop-database "$usr/share/applications" || bad "update-desktop-database"
handlers=$(sed -n 's|^application/x-brindlemark-level=||p' "$usr/share/applications/mimeinfo.cache")
[ "$handlers" = "org.brindlemark.Editor.desktop;org.brindlemark.Game.desktop;" ] ||
  bad ".lxt handlers '$handlers' (editor first, then the game)"

for page in man1/lxt.1 man6/brindlemark.6 man6/gridwright.6; do
  zcat "$usr/share/man/$page.gz" >"$tmp/page" || bad "$page.gz"
  head -1 "$tmp/page" | grep -q "\"Brindlemark $version\"" || bad "$page carries no version"
  warnings=$(groff -man -ww -z "$tmp/page" 2>&1)
  [ -z "$warnings" ] || bad "$page: $warnings"
done
exit $fail
