#!/usr/bin/env bash
# The web build in one command: the libraries (from pinned Debian source packages, cached in
# FARK_WEB_CACHE, default /var/cache/fark-web, keyed by the pins and patches), the game with
# emscripten into build-web/, and the static site in build-web/site/ (its path printed last).
# Needs the native build's assets (build/assets; ./build.sh makes them when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
here="$root/web"
source "$here/env.sh"
fark_web_emscripten_setup
dir=${BUILD_DIR_WEB:-$root/build-web}
assets=${FARK_ASSETS:-$root/build/assets}
jobs=${FARK_WEB_JOBS:-$(nproc)}

# The key: everything that decides the libraries' bytes.
key=$( (echo "emscripten $FARK_WEB_EMSCRIPTEN_VERSION"; cat "$here/libs.txt" "$here/build-libs.sh" "$here/env.sh";
        find "$here/patches" -type f | LC_ALL=C sort | xargs cat) | sha256sum | cut -c1-16)
prefix="$FARK_WEB_CACHE/libs-$key"
if [ ! -f "$prefix/.done" ]; then
  echo "web: building the libraries into $prefix (once for these pins)"
  started=$SECONDS
  FARK_WEB_JOBS=$jobs "$here/build-libs.sh" "$prefix"
  echo "web: libraries built in $((SECONDS - started)) s"
else
  echo "web: libraries from the cache: $prefix"
fi

if [ ! -f "$assets/levels.txt" ]; then
  echo "web: no assets in $assets yet: building the native game first"
  (cd "$root" && ./build.sh)
fi

mkdir -p "$dir"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARK_WEB_PREFIX="$prefix" \
  -DFARK_BUILD_ASSETS=OFF "${launcher[@]}" > "$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }
cmake --build "$dir" --target fark -j "$jobs"

# Debian's python3, which has the picture and font modules web/setup.sh installs.
levelforge=${FARK_LEVELFORGE:-$root/build/bin/levelforge}
site=$(/usr/bin/python3 "$here/make-site.py" --program "$dir/bin" --assets "$assets" --out "$dir/site" \
  --shell "$here/shell" --pwa "$here/pwa" --cache "$FARK_WEB_CACHE/site-assets" --levelforge "$levelforge" --jobs "$jobs")
/usr/bin/python3 "$here/site-figures.py" "$site"
echo "web: site ready in $site"
