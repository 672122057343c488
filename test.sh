#!/usr/bin/env bash
# Runs every test on an existing build (BUILD_DIR, default build), then the engine and game
# tests again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, then the short
# fuzz and soak runs, then the web build in a browser (FARK_SKIP_SANITIZERS=1, FARK_SKIP_QUALITY=1
# and FARK_SKIP_WEB=1 leave those out).
set -euo pipefail
cd "$(dirname "$0")"
dir=${BUILD_DIR:-build}
jobs=$(nproc)
ctest --test-dir "$dir" --output-on-failure -j "$jobs"

if [ "${FARK_SKIP_SANITIZERS:-0}" != 1 ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFARK_SANITIZE=ON -DFARK_BUILD_ASSETS=OFF \
    -DFARK_ASSETS_DIR="$(realpath "$dir")/assets" "${launcher[@]}" >/dev/null
  cmake --build "$dir-asan" --target engine_tests game_tests menu_tests services_tests base_tests daily_tests
  ctest --test-dir "$dir-asan" --output-on-failure -j "$jobs" -L '^(platform|game|menu|services|base|daily)$'
fi

# Short fuzz of every reader (clang's libFuzzer) and the short soak under the sanitizers.
if [ "${FARK_SKIP_QUALITY:-0}" != 1 ]; then
  FUZZ_SECONDS=${FUZZ_SECONDS:-30} ./quality.sh
fi

# The web build in headless Chromium, played by touch (web/test.sh builds the site when it is
# missing or older than its sources); FARK_SKIP_WEB=1 leaves it out.
if [ "${FARK_SKIP_WEB:-0}" != 1 ] && [ -x web/test.sh ]; then
  web/test.sh
fi
