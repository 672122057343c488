#!/usr/bin/env bash
# Installs a build into a fresh prefix, then treats that tree as a player's machine would: the
# files a desktop reads must validate, and the installed program, moved elsewhere and started
# from a folder far from the sources, must find its own assets and win level 1.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
set -euo pipefail
build=$1 src=$2 id=$3 version=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/fark-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
problems=0
fail() { echo "install: $*" >&2; problems=$((problems + 1)); }

prefix=$work/prefix
# A folder of someone else's, there before the install: the removal below must leave it.
mkdir -p "$prefix/share/man/man1"
echo "not ours" >"$prefix/share/man/man1/other.1"
# Part by part, as the package is made: a whole install would overwrite the build's
# install_manifest.txt, which a player's own install needs for removing it again.
for part in game fonts; do
  cmake --install "$build" --prefix "$prefix" --component "$part" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
done

# A rule outside the two parts would be in a plain install but missing from the package.
if grep -rlq --include=cmake_install.cmake '"Unspecified"' "$build"; then
  fail "an install rule names no part (COMPONENT game or fonts): $(grep -rl --include=cmake_install.cmake '"Unspecified"' "$build" | head -3)"
fi

# What the game reads, and none of what levelforge draws only for people.
[ -x "$prefix/bin/fark" ] || fail "no program at bin/fark"
for f in levels.txt Levels/new1/1.png Levels/new1/2.png Levels/new100/2.png fakeLevels/sayfa12.png UI/title.png \
         Sounds/menu-music.wav Sounds/level-music.wav Sounds/button.wav fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf fonts/wqy-microhei.ttc; do
  [ -s "$prefix/share/fark/$f" ] || fail "share/fark/$f is missing"
done
extra=$(find "$prefix/share/fark" \( -name 'contact-sheet-*' -o -name 'levels-report.tsv' -o -name '.*' -o -name '*.tmp' \) -print)
[ -z "$extra" ] || fail "files that are not the game's were installed: $extra"

# Icons: a PNG of the right size in every hicolor folder, named as the desktop entry says.
icon_name=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
[ "$icon_name" = "$id" ] || fail "the desktop entry names icon \"$icon_name\", not $id"
for size in 16 22 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
  # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
[ "$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")" = fark ] || fail "the desktop entry does not start fark"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "the metainfo does not validate"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo lacks release $version"
zcat "$prefix/share/man/man6/fark.6.gz" | grep -q '^\.TH FARK 6 .*"fark '"$version"'"' || fail "no fark(6) man page for $version"

# Removal by the manifests takes every file and every folder the install made, and nothing else.
cp -a "$prefix" "$work/spare"
cmake -D MANIFESTS="$build/install_manifest_game.txt;$build/install_manifest_fonts.txt" \
  -D FOLDERS="$build/install_folders_game.txt;$build/install_folders_fonts.txt" -P "$src/cmake/Uninstall.cmake" \
  >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail "the uninstall failed"; }
left=$(cd "$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./share ./share/man ./share/man/man1 ./share/man/man1/other.1 " ] ||
  fail "the uninstall left behind (or took) more than the folder that was there before: $left"
rm -rf "$prefix"
mv "$work/spare" "$prefix"

# Moved after installing, as a relocated or unpacked tree is, and run from a folder of its own.
mv "$prefix" "$work/moved"
prefix=$work/moved
mkdir "$work/elsewhere"
cp "$src/tests/scripts/win-level-1.txt" "$work/elsewhere/"
cd "$work/elsewhere"

out=$("$prefix/bin/fark" --version) || fail "--version failed"
[ "$out" = "fark $version" ] || fail "--version printed \"$out\""
"$prefix/bin/fark" --help >help.txt || fail "--help failed"
grep -q -- "--assets" help.txt && grep -q "share/fark" help.txt || fail "--help does not say where the assets are found"

if "$prefix/bin/fark" --headless --data-dir data --script win-level-1.txt --trace trace.jsonl --quit-after 15 \
    >run.txt 2>&1; then
  # The trace writes each event's keys in order, so the lines can be matched as text.
  grep -q '"ev":"menu".*"move":"down".*"object":"Winmenu"' trace.jsonl || fail "level 1 was not won: no win menu"
  grep -q '"ev":"pref","key":"1".*"value":3' trace.jsonl || fail "level 1's three stars were not stored"
  if grep -q '"ev":"error"' trace.jsonl; then fail "the run traced errors: $(grep '"ev":"error"' trace.jsonl | head -3)"; fi
  if grep -Eiq "no font|cannot|missing|no asset" data/fark.log run.txt; then
    fail "the run could not read all it needs: $(grep -Eih "no font|cannot|missing|no asset" data/fark.log run.txt | head -3)"
  fi
else
  fail "the installed game failed: $(cat run.txt)"
fi

# Without its assets the program says so in one line and starts nothing.
rm -rf "$prefix/share/fark"
status=0
"$prefix/bin/fark" --headless --data-dir data2 --quit-after 1 >missing.txt 2>&1 || status=$?
[ "$status" = 2 ] || fail "a missing asset folder ended with status $status, not 2"
[ "$(wc -l <missing.txt)" = 1 ] && grep -q "no asset folder at $prefix/share/fark" missing.txt && grep -q -- "--assets" missing.txt ||
  fail "a missing asset folder did not give one clear line: $(cat missing.txt)"

if [ "$problems" -gt 0 ]; then
  echo "install: $problems problems" >&2
  exit 1
fi
echo "install: the installed tree validates, runs from $prefix and wins level 1"
