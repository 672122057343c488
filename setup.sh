#!/usr/bin/env bash
# Installs the Debian packages Fark needs to build, play, test, package and install, as the
# README's lines use them on a minimal Debian 12. Installs only what is missing.
set -euo pipefail
"$(dirname "$0")/web/setup.sh"  # the web build, its browser and its tests

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcairo2-dev zlib1g-dev libspng-dev nlohmann-json3-dev libcli11-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev
  fonts-dejavu-core fonts-wqy-microhei lomiri-wallpapers-16.04
  xvfb xauth xdotool x11-utils clang-14 libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev
  # cpack's Debian package reads the program's libraries with `file`; xvfb-run needs xauth,
  # which xvfb only recommends; the fault-injection run of the tests uses fiu-run.
  file fiu-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is already installed"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: these packages are missing: ${missing[*]}"
  echo "setup: run this as root, or install them with:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi

echo "setup: installing ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
