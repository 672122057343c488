#!/usr/bin/env bash
# The hostile checks for CI: every fuzzer for a bounded time (clang, in build-fuzz), then the
# short soak in the sanitizer build test.sh makes (BUILD_DIR-asan; configured the same way here).
#   BUILD_DIR      the build whose assets the soak plays (default: build)
#   FUZZ_SECONDS   seconds per fuzzer (default: 60)
# The full soak (all 100 levels, 30 game-minutes) is tests/soak/run-full.
set -euo pipefail
cd "$(dirname "$0")"
dir=${BUILD_DIR:-build}
asan="$dir-asan"

fuzz/run "${FUZZ_SECONDS:-60}"

# Configured as test.sh configures it; only the soak is built here.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFARK_SANITIZE=ON -DFARK_BUILD_ASSETS=OFF \
  -DFARK_ASSETS_DIR="$(realpath "$dir")/assets" "${launcher[@]}" >/dev/null
cmake --build "$asan" --target soak_tests >/dev/null
"$asan/bin/soak_tests"
