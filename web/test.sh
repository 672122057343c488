#!/usr/bin/env bash
# The web build's tests: builds the site when it is missing or older than its sources
# (web/build.sh, which caches the libraries), serves it and another origin's page on loopback
# ports of their own, and runs the browser tests in Debian's headless Chromium.
#   web/test.sh [--only NAME[,NAME]]      FARK_WEB_SITE=DIR tests another built site
# Ends with "N passed, N failed, N skipped"; the status is non-zero when a test failed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
cd "$root"
site=${FARK_WEB_SITE:-$root/build-web/site}
say() { echo "web/test.sh: $*" >&2; }

# What the tests need from the machine: node with npm, and Chromium (Debian's; no browser
# download). Installed here when missing and we may, as setup.sh does for the desktop.
if ! command -v chromium >/dev/null && [ ! -x /usr/bin/chromium ]; then
  if [ "$(id -u)" = 0 ]; then
    say "installing chromium"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q chromium >/dev/null
  fi
fi
command -v node >/dev/null || { say "node is missing (apt-get install nodejs npm)"; echo "0 passed, 1 failed"; exit 1; }
if [ ! -d "$here/tests/node_modules" ] || [ "$here/tests/package-lock.json" -nt "$here/tests/node_modules/.package-lock.json" ]; then
  say "npm ci (puppeteer-core, lighthouse)"
  (cd "$here/tests" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi

# The site: rebuilt when any source it is made from is newer than it (web/build.sh itself
# keeps the libraries and skips what is up to date).
if [ -z "${FARK_WEB_SITE:-}" ] && [ -x "$here/build.sh" ]; then
  stamp="$site/index.html"
  newer=""
  if [ -f "$stamp" ]; then
    # The tests' own files are no source of the site, but the hook they link into it is.
    newer=$(find "$root/web" "$root/platform" "$root/game" "$root/app" "$root/tools" "$root/CMakeLists.txt" \
      "$root/cmake" "$here/tests/hooks" -path "$here/tests" -prune -o -type f -newer "$stamp" -print -quit 2>/dev/null || true)
  fi
  if [ ! -f "$stamp" ] || [ -n "$newer" ]; then
    say "building the site (web/build.sh)${newer:+: $newer changed}"
    if ! { [ ! -x "$here/setup.sh" ] || "$here/setup.sh"; } || ! "$here/build.sh"; then
      say "the web build failed (web/build.sh, above): no browser test can run"
      echo "0 passed, 1 failed"
      exit 1
    fi
  fi
fi

servers=()
stop() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
work=$(mktemp -d)
trap stop EXIT
# Starts a server for a folder on a free port; its port is left in the variable named $2.
serve() {
  local log="$work/serve-$2.log"
  : >"$log"
  node "$here/serve.mjs" --port 0 "$1" >"$log" 2>&1 &
  servers+=($!)
  for _ in $(seq 1 300); do
    if grep -q 'serving' "$log"; then
      printf -v "$2" '%s' "$(sed -n 's#.*http://127\.0\.0\.1:\([0-9]*\)/.*#\1#p' "$log")"
      return
    fi
    kill -0 "${servers[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  say "the server for $1 did not start: $(cat "$log")"
  return 1
}

args=()
if [ -f "$site/index.html" ]; then
  serve "$site" site_port
  serve "$here/tests/outer" outer_port
  # The game as a phone opens it (localhost) and the embedding page on another origin (127.0.0.1).
  args=(--site "http://localhost:$site_port/" --dir "$site" --outer "http://127.0.0.1:$outer_port/")
else
  say "no site at $site (web/build.sh builds it): only the server tests run"
fi
node "$here/tests/run.mjs" "${args[@]}" "$@"
