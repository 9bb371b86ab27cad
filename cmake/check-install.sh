#!/bin/sh
# Installs the build into a scratch prefix and starts the installed copy the way a user's would start:
# without $ZD_ASSETS_DIR, so that it must find its assets beside itself.
#   check-install.sh BUILD_DIR
set -eu
build=$1
prefix=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/zd-install-XXXXXX")")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/zandoro share/applications/zandoro.desktop share/icons/hicolor/256x256/apps/zandoro.png \
         share/zandoro/assets/Resources/Prefabs share/zandoro/assets/item share/zandoro/assets/thumb; do
    [ -e "$prefix/$f" ] || { echo "missing from the install tree: $f"; exit 1; }
done
grep -q '^Exec=zandoro$' "$prefix/share/applications/zandoro.desktop" || { echo "the menu entry does not start zandoro"; exit 1; }
# The icon is a 256 x 256 PNG: the signature, then the IHDR sizes.
[ "$(od -An -tx1 -N8 "$prefix/share/icons/hicolor/256x256/apps/zandoro.png" | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "the icon is not a PNG"; exit 1; }
[ "$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/zandoro.png" | tr -d ' \n')" = 0000010000000100 ] ||
    { echo "the icon is not 256 x 256"; exit 1; }
version=$(env -u ZD_ASSETS_DIR "$prefix/bin/zandoro" --version)
echo "$version"
echo "$version" | grep -qx "assets $prefix/share/zandoro/assets" ||
    { echo "the installed copy does not read the assets installed beside it"; exit 1; }
mkdir "$prefix/home"
printf 'wait 1\nexpect GameLanuch/CanvasRoot/Canvas/StartPanel/StartBtn active\nshot start.png\n' >"$prefix/start.script"
(cd "$prefix" && env -u ZD_ASSETS_DIR HOME="$prefix/home" XDG_CONFIG_HOME="$prefix/home/config" \
     XDG_DATA_HOME="$prefix/home/data" "$prefix/bin/zandoro" --script start.script)
[ -s "$prefix/start.png" ] || { echo "the installed app wrote no screenshot"; exit 1; }
[ -d "$prefix/home/data/zandoro" ] || { echo "the installed app kept no data under XDG_DATA_HOME"; exit 1; }
echo "install tree ok"
