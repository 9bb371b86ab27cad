#!/usr/bin/env bash
# Remakes the README's screenshots (docs/images/*.png) from the first two journeys, headless at
# 270 x 480 so that they stay small:
#   scripts/readme-shots.sh [APP]     (default build/dev/app/zandoro; build it first)
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/dev/app/zandoro}
out=$(mktemp -d "${TMPDIR:-/tmp}/zd-shots-XXXXXX")
trap 'rm -rf "$out"' EXIT
ZD_JOURNEY_SIZE=270x480 ZD_JOURNEY_WINDOW=0 SDL_VIDEODRIVER=dummy \
    tests/journeys/run-journeys.sh "$app" /bin/true "$out" tests/journeys/01-first-launch.script \
    tests/journeys/02-character.script | grep '^headless' || true
mkdir -p docs/images
for shot in 01-privacy 01-age 02-colour 02-bubble; do
    cp "$out/headless/$shot.png" "docs/images/$shot.png"
done
ls -l docs/images
