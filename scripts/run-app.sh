#!/usr/bin/env bash
# Installs what is missing, builds the optimised app and starts it. Arguments go to zandoro.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/app/zandoro "$@"
