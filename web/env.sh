# Sourced by the web scripts: Debian's emscripten set up to run on this machine, with a writable
# copy of its configuration and cache kept in the web cache folder (outside the work tree).
FARK_WEB_CACHE=${FARK_WEB_CACHE:-/var/cache/fark-web}
export NODE_PATH=/usr/share/nodejs
# Node's own fetch makes emscripten's generated code and autoconf's run checks fail on file paths.
export NODE_OPTIONS=--no-experimental-fetch

fark_web_emscripten_setup() {
  local version conf
  version=$(emcc --version 2>/dev/null | sed -n '1s/.*) \([0-9.]*\).*/\1/p')
  [ -n "$version" ] || { echo "web: emcc not found; run web/setup.sh" >&2; return 1; }
  local home="$FARK_WEB_CACHE/emscripten-$version"
  conf="$home/config"
  if [ ! -f "$home/.ready" ]; then
    mkdir -p "$home"
    rm -rf "$home/cache"
    # The system libraries Debian built (the exception and pthread variants among them) come along;
    # the copy can be written, so emcc never asks to lock Debian's read-only cache.
    cp -a /usr/share/emscripten/cache "$home/cache"
    rm -f "$home/cache/cache.lock"
    sed -e '/^FROZEN_CACHE/d' /usr/share/emscripten/.emscripten > "$conf"
    printf '\nCACHE = %s\n' "'$home/cache'" >> "$conf"
    touch "$home/.ready"
  fi
  export EM_CONFIG="$conf"
  export EM_CACHE="$home/cache"
  FARK_WEB_EMSCRIPTEN_VERSION=$version
}
