#!/usr/bin/env bash
# Builds the Debian package from a fresh clone of the current commit, installs it, starts the
# installed app headless with a script (a scratch home, so nothing of the user's is read or written),
# checks what it wrote, and removes the package again. Needs root (or sudo) for the install.
#   scripts/try-package.sh [BUILD_DIR]   with BUILD_DIR: package that build instead of a fresh clone
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zd-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
if [ $# -ge 1 ]; then
    build=$(realpath "$1")
else
    git clone -q --no-local . "$scratch/src"
    git -C "$scratch/src" checkout -q "$(git rev-parse HEAD)"
    cmake -S "$scratch/src" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZD_BUILD_TESTS=OFF \
        -DZD_BUILD_BENCH=OFF >/dev/null
    cmake --build "$scratch/build" -j"${JOBS:-$(nproc)}" >/dev/null
    build=$scratch/build
fi
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zandoro_*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends
if dpkg-query -W -f='${Status}' zandoro 2>/dev/null | grep -q "install ok installed"; then
    echo "zandoro is installed already; not touching it"
    exit 1
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
remove() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zandoro >/dev/null; }
trap 'remove; rm -rf "$scratch"' EXIT
echo "installed: $(dpkg-query -W -f='${Installed-Size}' zandoro) KiB; $(dpkg -L zandoro | grep -c '') paths"
for f in /usr/bin/zandoro /usr/share/applications/zandoro.desktop /usr/share/icons/hicolor/256x256/apps/zandoro.png \
         /usr/share/zandoro/assets/Resources; do
    [ -e "$f" ] || { echo "missing after the install: $f"; exit 1; }
done
env -u ZD_ASSETS_DIR zandoro --version | tee "$scratch/version.txt"
grep -qx "assets /usr/share/zandoro/assets" "$scratch/version.txt" ||
    { echo "the installed app does not read the installed assets"; exit 1; }
mkdir -p "$scratch/home" "$scratch/run"
printf 'wait 1\nexpect GameLanuch/CanvasRoot/Canvas/StartPanel/StartBtn active\nsave-work\nshot start.png\n' \
    >"$scratch/run/start.script"
(cd "$scratch/run" && env -u ZD_ASSETS_DIR HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
    XDG_DATA_HOME="$scratch/home/.local/share" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    zandoro --script start.script >"$scratch/run/out.txt" 2>"$scratch/run/err.txt") ||
    { echo "the installed app failed:"; tail -5 "$scratch/run/err.txt"; exit 1; }
grep -q '^saved work 1$' "$scratch/run/out.txt" || { echo "the installed app saved no work"; exit 1; }
[ -s "$scratch/run/start.png" ] || { echo "the installed app wrote no screenshot"; exit 1; }
ls "$scratch/home/.local/share/zandoro/VantorAvatarData/" | grep -q AvatarData_1 ||
    { echo "the work is not in the data folder"; exit 1; }
remove
trap 'rm -rf "$scratch"' EXIT
[ ! -e /usr/bin/zandoro ] && [ ! -e /usr/share/zandoro ] || { echo "the removal left files behind"; exit 1; }
echo "package ok: installed, started headless, saved a work, removed"
