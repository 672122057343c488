#!/usr/bin/env bash
# Runs every test on an existing build (BUILD_DIR, default build), then the engine and game tests
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
dir=${BUILD_DIR:-build}
jobs=$(nproc)
ctest --test-dir "$dir" --output-on-failure -j "$jobs"

if [ "${FARK_SKIP_SANITIZERS:-0}" != 1 ]; then
  BUILD_DIR="$dir-asan" BUILD_TYPE=Debug ./build.sh -DFARK_SANITIZE=ON -DFARK_BUILD_ASSETS=OFF \
    -DFARK_ASSETS_DIR="$(realpath "$dir")/assets" >/dev/null
  ctest --test-dir "$dir-asan" --output-on-failure -j "$jobs" -L '^(platform|game|menu|services|base)$'
fi
