#!/usr/bin/env bash
# Builds the C libraries the game links, for WebAssembly, from pinned Debian source packages,
# into PREFIX (static libraries, headers, pkg-config files). Called by web/build.sh, which keys
# PREFIX by this file, the pins and the patches, so a finished prefix is never built again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=${1:?usage: build-libs.sh PREFIX}
source "$here/env.sh"
fark_web_emscripten_setup
jobs=${FARK_WEB_JOBS:-$(nproc)}
src_cache="$FARK_WEB_CACHE/sources"
work="$prefix.work"
[ -n "${FARK_WEB_ONLY:-}" ] || rm -rf "$work" "$prefix"
mkdir -p "$src_cache" "$work" "$prefix"

export CFLAGS="-O2" CXXFLAGS="-O2"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

# Each pin: Debian source package name and version (see web/libs.txt).
declare -A version
while read -r name ver; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  version[$name]=$ver
done < "$here/libs.txt"

unpack() {  # NAME -> prints the unpacked folder
  local name=$1 ver=${version[$1]} upstream
  upstream=${ver#*:}; upstream=${upstream%-*}
  dsc=$(ls "$src_cache/${name}_${upstream}"*.dsc 2>/dev/null | head -1 || true)
  if ! ls "$src_cache/${name}_${upstream}".orig.tar.* >/dev/null 2>&1; then
    # A missing .diff/.debian part is not fatal: only the orig tarball is used.
    (cd "$src_cache" && apt-get source --download-only -qq "$name=$ver") > "$src_cache/$name.fetch.log" 2>&1 || true
    ls "$src_cache/${name}_${upstream}".orig.tar.* >/dev/null 2>&1 || {
      cat "$src_cache/$name.fetch.log" >&2
      echo "web: could not fetch the Debian source of $name $ver (is the deb-src entry there? run web/setup.sh)" >&2
      exit 1
    }
  fi
  local out="$work/$name"
  rm -rf "$out"
  # The Debian patches are packaging matters; the orig tarball is what upstream released. Some
  # .debian/.diff parts are missing from the archive, so the tarball alone is unpacked.
  mkdir -p "$out"
  tar -xf "$(ls "$src_cache/${name}_${upstream}".orig.tar.* | head -1)" -C "$out" --strip-components=1
  if [ -d "$here/patches/$name" ]; then
    for p in "$here/patches/$name"/*.patch; do patch -s -d "$out" -p1 < "$p" >&2; done
  fi
  echo "$out"
}

cmake_lib() {  # NAME [cmake options...]
  local name=$1; shift
  local s; s=$(unpack "$name")
  echo "web: building $name ${version[$name]}"
  emcmake cmake -S "$s" -B "$s/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$s/_build.log" 2>&1 || { tail -40 "$s/_build.log"; exit 1; }
  cmake --build "$s/_build" -j "$jobs" >> "$s/_build.log" 2>&1 || { tail -40 "$s/_build.log"; exit 1; }
  cmake --install "$s/_build" >> "$s/_build.log" 2>&1
}

zlib() {
  local s; s=$(unpack zlib)
  echo "web: building zlib ${version[zlib]}"
  (cd "$s" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a && emmake make install) \
    > "$s/_build.log" 2>&1 || { tail -40 "$s/_build.log"; exit 1; }
}

pixman() {
  local s; s=$(unpack pixman)
  echo "web: building pixman ${version[pixman]}"
  (cd "$s" && emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static --disable-openmp \
      --disable-loongson-mmi --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd \
      --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gcc-inline-asm \
      --disable-gtk --disable-libpng --disable-timers &&
    emmake make -C pixman -j "$jobs" && emmake make -C pixman install && emmake make install-pkgconfigDATA) \
    > "$s/_build.log" 2>&1 || { tail -40 "$s/_build.log"; exit 1; }
}

cairo() {
  local s; s=$(unpack cairo)
  echo "web: building cairo ${version[cairo]}"
  # cairo's configure asks the compiler's word order by running a program; WebAssembly is little-endian.
  (cd "$s" && cp "$work/pixman/config.sub" "$work/pixman/config.guess" build/ &&
    ax_cv_c_float_words_bigendian=no CFLAGS="$CFLAGS -DCAIRO_NO_MUTEX=1" emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static \
      --disable-xlib --disable-xcb --disable-xlib-xrender --disable-png --disable-ft --disable-fc \
      --disable-ps --disable-pdf --disable-svg --disable-script --disable-interpreter --disable-trace \
      --disable-gobject --disable-full-testing --disable-valgrind --disable-symbol-lookup --disable-gl \
      --disable-glesv2 --disable-egl --disable-glx --without-x --enable-pthread=no &&
    emmake make -C src -j "$jobs" libcairo.la && emmake make -C src install-libLTLIBRARIES install-cairoincludeHEADERS \
      install-nodist_cairoincludeHEADERS install-pkgconfigDATA) \
    > "$s/_build.log" 2>&1 || { tail -40 "$s/_build.log"; exit 1; }
}

if [ -n "${FARK_WEB_ONLY:-}" ]; then
  # Development: one library again into a finished prefix, e.g. FARK_WEB_ONLY=cairo.
  "$FARK_WEB_ONLY"
  exit 0
fi
zlib
cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
cmake_lib freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
cmake_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_TESTS=OFF
cmake_lib libsdl2-image -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib libsdl2-mixer -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
cmake_lib libsdl2-ttf -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=ON -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -Dharfbuzz_DIR="$prefix/lib/cmake/harfbuzz"
pixman
cairo

# Header-only C++ libraries the game uses come from Debian's own packages.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
rm -rf "$work"
touch "$prefix/.done"
echo "web: libraries ready in $prefix"
