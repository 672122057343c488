#!/usr/bin/python3
"""Writes the static web site: the page, the game's .js and .wasm, and the assets split into what
the page fetches before the first tap (files.json "startup") and what the game fetches when it
needs it ("lazy": the pictures of the levels and of the later menu pages; "cjk": the CJK font,
only for the languages that need it). Files over the per-file limit are split into parts; the
text and wasm files get .gz and .br twins for a server that sends them precompressed."""
import argparse, gzip, hashlib, json, multiprocessing, os, shutil, subprocess, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

PART_BYTES = 512 * 1024
NEVER_SHIPPED = ("contact-sheet-", "levels-report", ".levelforge-stamp")
COMPRESSED_TWINS = (".html", ".js", ".json", ".wasm", ".webmanifest", ".txt", ".css", ".svg", ".ttf", ".ttc", ".wav")
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
# On the web every text the game draws is its own: the fonts keep the scripts of its languages
# (Latin with Turkish's letters, Cyrillic for Russian, Arabic), every character its sources hold,
# and the marks and spaces the browser's dates use: under a third of the full fonts' bytes.
FONT_RANGES = ("U+0020-007E,U+00A0-017F,U+02B0-02FF,U+0300-036F,U+0400-04FF,"
               "U+0600-06FF,U+0750-077F,U+FB50-FDFF,U+FE70-FEFF,U+2000-206F,U+20A0-20CF,U+2100-215F,U+2190-21FF,"
               "U+2212,U+25A0-25FF,U+2600-26FF,U+FFFD")
CJK_RANGES = "U+0020-007E,U+3000-303F,U+FF00-FFEF"
MUSIC = ("menu-music.wav", "level-music.wav")
# Sounds past this size go as Ogg Vorbis too (the shortest blips are smaller as WAV).
OGG_FROM_BYTES = 20_000
# UI sprites past this size go as palette pictures (with a dithered alpha); smaller ones stay exact.
SPRITE_PALETTE_FROM = 8_000
# Fetched by the page once level 1 takes taps (the music starts when it comes; a sound asked
# for before its file is here is tried again the next time), so that the first visit fetches
# less before level 1: the first run opens level 1, its music follows, and it is not won or
# out of time before its win and time-up sounds have come.
LATER = ("Sounds/level-music.ogg", "Sounds/menu-music.ogg", "Sounds/win.ogg", "Sounds/timeup.ogg")
# The UI pictures the first run's level 1 draws before it takes taps. The other UI pictures (the
# menus', the win and pause menus', the dialogs') are left out of the first download: the game
# fetches one when it first wants it, and the page fetches them all once level 1 takes taps, so
# a menu that opens later finds them there (and the offline worker keeps them).
# (Its scene builds its pause and win menus as it loads, so most are here.)
LEVEL1_UI = (
    "title.png", "background.png", "magnifier.png", "panel.png", "bar_top.png", "bar_bottom.png",
    "button.png", "button_round.png", "white.png", "found_ring.png", "cross.png", "star.png",
    "star_empty.png", "tick_empty.png", "tick_filled.png", "level_button.png", "icon_pause.png", "icon_play.png",
    "icon_restart.png", "icon_next.png", "icon_menu.png", "icon_hint.png", "icon_time.png", "icon_video.png",
    "icon_noconnection.png", "icon_quit.png", "icon_close.png", "icon_back.png", "spotlight.png", "tutorial_mask.png",
    "switch_on.png", "switch_off.png", "icon_music.png", "icon_sound.png", "icon_vibration.png", "missed_ring.png",
)


def classify(rel):
    """'startup', 'lazy' or None (not shipped)."""
    name = os.path.basename(rel)
    if any(name.startswith(p) or name == p for p in NEVER_SHIPPED):
        return None
    if rel.startswith("Levels/"):
        return "lazy"
    if rel.startswith("fakeLevels/"):
        return "lazy"
    return "startup"


def place(src, rel, site, entries_key, files, twins):
    """Copies src to site/assets/rel, in parts when it is over the limit; records it."""
    size = os.path.getsize(src)
    url = "assets/" + rel
    dest = os.path.join(site, url)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    entry = {"path": rel, "url": url, "size": size}
    if size > PART_BYTES:
        with open(src, "rb") as f:
            data = f.read()
        n = (size + PART_BYTES - 1) // PART_BYTES
        for i in range(n):
            with open(dest + ".part%d" % i, "wb") as out:
                out.write(data[i * PART_BYTES:(i + 1) * PART_BYTES])
            if rel.endswith(COMPRESSED_TWINS):
                twins.append(dest + ".part%d" % i)
        entry["parts"] = n
    else:
        shutil.copyfile(src, dest)
        if rel.endswith(COMPRESSED_TWINS):
            twins.append(dest)
    files[entries_key].append(entry)


def ogg_of(wav, cache, quality):
    """A sound as Ogg Vorbis, made once per WAV content and quality."""
    with open(wav, "rb") as f:
        digest = hashlib.sha256(f.read() + quality.encode() + b"mono22k").hexdigest()[:16]
    out = os.path.join(cache, "sounds", os.path.basename(wav)[:-4] + "-" + digest + ".ogg")
    if not os.path.exists(out):
        os.makedirs(os.path.dirname(out), exist_ok=True)
        # Music plays through a phone's speaker: one channel at 22 kHz loses nothing there.
        shrink = ["--downmix", "--resample", "22050"] if os.path.basename(wav) in MUSIC else []
        subprocess.run(["oggenc", "-Q", "-q", quality, *shrink, "-o", out + ".tmp", wav], check=True)
        os.replace(out + ".tmp", out)
    return out


def check_pictures(levelforge, assets, web_picture):
    """levelforge --verify on an asset folder holding the site's pictures: every rule of every
    level is proved on the pixels the browser decodes."""
    with tempfile.TemporaryDirectory(prefix="fark-web-verify-") as tree:
        # Hard links (copies across file systems): the checker reads regular files only.
        def link(src, dest):
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            try:
                os.link(src, dest)
            except OSError:
                shutil.copyfile(src, dest)
        for root, _, names in os.walk(assets):
            for n in names:
                rel = os.path.relpath(os.path.join(root, n), assets).replace(os.sep, "/")
                if rel not in web_picture and not rel.startswith("contact-sheet-"):
                    link(os.path.join(root, n), os.path.join(tree, rel))
        for rel, made in web_picture.items():
            link(made, os.path.join(tree, rel))
        run = subprocess.run([levelforge, "--verify", tree], capture_output=True, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout + run.stderr)
            sys.exit("web: the site's level pictures fail levelforge --verify")
        print("web: " + run.stdout.strip().splitlines()[-1].replace(tree, "the site's pictures"), file=sys.stderr)


def characters_of(folder):
    """Every character past ASCII in the game's sources: its labels in all its languages."""
    chars = set()
    for root, _, names in os.walk(folder):
        for n in names:
            if n.endswith((".cpp", ".h")):
                with open(os.path.join(root, n), encoding="utf-8", errors="replace") as f:
                    chars.update(c for c in f.read() if ord(c) > 126 and c != "\ufffd")
    return chars


def subset(font, ranges, used, cache):
    """The font cut down to `ranges` and the characters in `used`, made once per input."""
    unicodes = ranges + "".join(",U+%04X" % ord(c) for c in sorted(used))
    digest = hashlib.sha256(open(font, "rb").read() + unicodes.encode()).hexdigest()[:20]
    out = os.path.join(cache, "fonts", digest + ".ttf")
    if not os.path.exists(out):
        os.makedirs(os.path.dirname(out), exist_ok=True)
        run = ["/usr/bin/python3", "-m", "fontTools.subset", font, "--unicodes=" + unicodes, "--layout-features=*",
               "--output-file=" + out + ".tmp"]
        if font.endswith(".ttc"):
            run.append("--font-number=0")
        subprocess.run(run, check=True, stderr=subprocess.DEVNULL)
        os.replace(out + ".tmp", out)
    return out


def twin(job):
    """The .gz and .br beside a file, from the cache when its bytes were compressed before."""
    path, cache = job
    data = open(path, "rb").read()
    key = os.path.join(cache, hashlib.sha256(data).hexdigest()[:24])
    if not (os.path.exists(key + ".gz") and os.path.exists(key + ".br")):
        os.makedirs(cache, exist_ok=True)
        with open(key + ".gz.tmp", "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))
        subprocess.run(["brotli", "-f", "-q", "11", "-o", key + ".br.tmp", path], check=True)
        os.replace(key + ".gz.tmp", key + ".gz")
        os.replace(key + ".br.tmp", key + ".br")
    shutil.copyfile(key + ".gz", path + ".gz")
    shutil.copyfile(key + ".br", path + ".br")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True, help="folder with fark.js and fark.wasm")
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--shell", required=True)
    ap.add_argument("--pwa", required=True)
    ap.add_argument("--cache", required=True, help="folder for the music and pictures made for the web")
    ap.add_argument("--levelforge", help="levelforge program: checks the level pictures as the site has them")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                    help="the source tree (its game/ labels decide the fonts' characters)")
    a = ap.parse_args()

    site = a.out
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    twins = []
    for folder in (a.shell, a.pwa):
        if not os.path.isdir(folder):
            continue
        for root, _, names in os.walk(folder):
            for n in names:
                if n.endswith(".mjs"):
                    continue  # the folder's own build scripts (the icons' maker), not the site's
                src = os.path.join(root, n)
                rel = os.path.relpath(src, folder)
                dest = os.path.join(site, rel)
                os.makedirs(os.path.dirname(dest), exist_ok=True)
                if rel.startswith("icons" + os.sep) and n.endswith(".png"):
                    # The page's icon is fetched with the page: a palette picture, a third of the bytes.
                    src = pictures.recompress((src, os.path.join(a.cache, "pictures")), 0)
                shutil.copyfile(src, dest)
                if n.endswith(COMPRESSED_TWINS):
                    twins.append(dest)
    for n in ("fark.js", "fark.wasm"):
        shutil.copyfile(os.path.join(a.program, n), os.path.join(site, n))
        twins.append(os.path.join(site, n))
    # The workers' programs (platform/web/WorkerCall.h): fetched when their work first comes.
    for n in sorted(os.listdir(a.program)):
        if n.startswith("fark-") and n.endswith((".js", ".wasm")):
            shutil.copyfile(os.path.join(a.program, n), os.path.join(site, n))
            twins.append(os.path.join(site, n))

    # The level pictures in pairs, the menu pages alone: palette PNGs, made once per content.
    groups = []
    levels = os.path.join(a.assets, "Levels")
    for d in sorted(os.listdir(levels)):
        pics = sorted(f for f in os.listdir(os.path.join(levels, d)) if f.endswith(".png"))
        if pics:
            groups.append([os.path.join(levels, d, f) for f in pics])
    # The full-screen background is a gradient: as a palette picture like the levels.
    if os.path.exists(os.path.join(a.assets, "UI", "background.png")):
        groups.append([os.path.join(a.assets, "UI", "background.png")])
    pages = os.path.join(a.assets, "fakeLevels")
    if os.path.isdir(pages):
        groups += [[os.path.join(pages, f)] for f in sorted(os.listdir(pages)) if f.endswith(".png")]
    with multiprocessing.Pool(max(1, a.jobs)) as pool:
        made = pool.map(pictures.convert_group, [(g, os.path.join(a.cache, "pictures")) for g in groups])
    web_picture = {}
    for g, outs in zip(groups, made):
        for src, out in zip(g, outs):
            web_picture[os.path.relpath(src, a.assets).replace(os.sep, "/")] = out
    if a.levelforge:
        check_pictures(a.levelforge, a.assets, web_picture)

    files = {"startup": [], "lazy": [], "cjk": [], "later": []}
    for root, _, names in os.walk(a.assets):
        for n in sorted(names):
            src = os.path.join(root, n)
            rel = os.path.relpath(src, a.assets).replace(os.sep, "/")
            kind = classify(rel)
            if kind is None:
                continue
            src = web_picture.get(rel, src)
            if rel.startswith("Sounds/") and n.endswith(".wav") and (n in MUSIC or os.path.getsize(src) > OGG_FROM_BYTES):
                # Music at the lowest quality a phone speaker shows no loss at; effects a little higher.
                src = ogg_of(src, a.cache, "0" if n in MUSIC else "3")
                rel = rel[:-4] + ".ogg"
            elif rel.startswith("UI/") and n.endswith(".png") and rel not in web_picture:
                src = pictures.recompress((src, os.path.join(a.cache, "pictures")), SPRITE_PALETTE_FROM)
            if rel in LATER:
                kind = "later"
            if rel.startswith("UI/") and n.endswith(".png") and n not in LEVEL1_UI:
                kind = "lazy"
                place(src, rel, site, kind, files, twins)
                files["later"].append(files["lazy"][-1])
                continue
            place(src, rel, site, kind, files, twins)
    used = characters_of(os.path.join(a.source, "game"))
    for font in FONTS:
        place(subset(font, FONT_RANGES, used, a.cache), "fonts/" + os.path.basename(font), site, "startup", files, twins)
    if os.path.exists(CJK_FONT):
        # Found under the same name as the full font, as a .ttf.
        place(subset(CJK_FONT, CJK_RANGES, used, a.cache), "fonts/wqy-microhei.ttf", site, "cjk", files, twins)

    wasm_size = os.path.getsize(os.path.join(site, "fark.wasm"))
    listing = {
        "wasm": {"url": "fark.wasm", "size": wasm_size},
        "startup": files["startup"],
        "cjk": files["cjk"],
        "later": files["later"],
        # The game asks by path; the page answers with the entry.
        "lazy": {e["path"]: e for e in files["lazy"]},
    }
    listing_path = os.path.join(site, "files.json")
    with open(listing_path, "w") as f:
        json.dump(listing, f, separators=(",", ":"), sort_keys=True)
    twins.append(listing_path)
    with multiprocessing.Pool(max(1, a.jobs)) as pool:
        pool.map(twin, [(t, os.path.join(a.cache, "compressed")) for t in twins])
    print(os.path.abspath(site))


if __name__ == "__main__":
    sys.exit(main())
