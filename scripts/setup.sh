#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, where they are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev llvm
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libzip-dev libpng-dev librsvg2-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev openssl libasio-dev libcurl4-openssl-dev libpugixml-dev libcpp-httplib-dev
  xvfb xauth xdg-utils libgl1-mesa-dri
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
