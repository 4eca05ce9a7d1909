#!/usr/bin/env bash
# Installs the build into a temporary root and checks that the program, its licence, its desktop
# entry, its AppStream metainfo, its icons and its manual page sit in their standard places and
# agree with each other.
#   check-installed-tree.sh BUILD-DIR LANGUAGES   (the translated languages, separated by ;)
set -euo pipefail
build=${1:?build folder}
languages=${2:?translated languages}
languages=${languages//;/ }
root=$(mktemp -d "${TMPDIR:-/tmp}/klotzfall-install.XXXXXX")
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
for file in bin/klotzfall share/applications/com.orvane.Klotzfall.desktop \
            share/metainfo/com.orvane.Klotzfall.metainfo.xml; do
  [ -f "$usr/$file" ] || { echo "missing: $file" >&2; exit 1; }
done
[ -x "$usr/bin/klotzfall" ] || { echo "bin/klotzfall is not executable" >&2; exit 1; }
# The sound module, where the program looks for it from its own folder.
modules=$(find "$usr/lib" -path '*/klotzfall/libklotzfall-sound.so')
[ -n "$modules" ] || { echo "missing: the sound module lib/.../klotzfall/libklotzfall-sound.so" >&2; exit 1; }
# The licence the About box shows, the source's own text, where the program looks for it from its
# own folder.
cmp -s "$usr/share/doc/klotzfall/LICENSE" "$(dirname "$0")/../../LICENSE" ||
  { echo "missing or not the source's: share/doc/klotzfall/LICENSE" >&2; exit 1; }
for size in 16 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/klotzfall.png"
  [ -f "$icon" ] || { echo "missing: the ${size} px icon" >&2; exit 1; }
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "the ${size} px icon has another size" >&2; exit 1; }
done
# The English manual page and one per translated language, as the build lists them.
for folder in man6 $(for language in $languages; do echo "$language/man6"; done); do
  gzip -t "$usr/share/man/$folder/klotzfall.6.gz" || { echo "missing or damaged: the manual page in $folder" >&2; exit 1; }
done
grep -q '^Comment\[de\]=' "$usr/share/applications/com.orvane.Klotzfall.desktop" || { echo "the desktop entry is not translated" >&2; exit 1; }
grep -qx 'Icon=klotzfall' "$usr/share/applications/com.orvane.Klotzfall.desktop"
grep -qx 'Exec=klotzfall' "$usr/share/applications/com.orvane.Klotzfall.desktop"
desktop-file-validate "$usr/share/applications/com.orvane.Klotzfall.desktop"
appstreamcli validate-tree --no-net "$root"
