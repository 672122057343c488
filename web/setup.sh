#!/usr/bin/env bash
# Installs what the web build and its browser tests need: Debian's emscripten, node and npm,
# chromium, the compressors, the Ogg Vorbis encoder, and the deb-src entries the library build
# fetches its pinned source packages through. Installs only what is missing.
set -euo pipefail

packages=(emscripten chromium brotli gzip vorbis-tools dpkg-dev python3 python3-pil python3-fonttools curl)
# The node in use may come from elsewhere with its own npm; Debian's are the fallback.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# A deb-src twin of each Debian entry of the machine, so "apt-get source" finds the pinned packages.
src_list=/etc/apt/sources.list.d/fark-web-src.sources
need_src=false
if [ ! -f "$src_list" ] && ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_src=true
fi

if [ ${#missing[@]} -eq 0 ] && ! $need_src; then
  echo "web setup: everything is already installed"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  $need_src && missing+=("(deb-src entries)")
  echo "web setup: missing: ${missing[*]}"
  echo "web setup: run this as root (sudo web/setup.sh)"
  exit 1
fi

if $need_src; then
  # The machine's own Debian entries, with deb-src in place of deb.
  src=$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | xargs -r grep -l 'debian' || true)
  if [ -n "$src" ]; then
    awk 'BEGIN{RS=""; ORS="\n\n"} /Types:[^\n]*deb/ && /debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' $src > "$src_list"
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/fark-web-src.list
  fi
fi

apt-get update -qq
[ ${#missing[@]} -eq 0 ] || echo "web setup: installing ${missing[*]}"
[ ${#missing[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
