#!/usr/bin/env python3
"""Writes the static web site: the page, the game's .js and .wasm, and the assets split into what
the page fetches before the first tap (files.json "startup") and what the game fetches when it
needs it ("lazy": the pictures of the levels and of the later menu pages; "cjk": the CJK font,
only for the languages that need it). Files over the per-file limit are split into parts; the
text and wasm files get .gz and .br twins for a server that sends them precompressed."""
import argparse, gzip, hashlib, json, os, shutil, subprocess, sys

PART_BYTES = 512 * 1024
NEVER_SHIPPED = ("contact-sheet-", "levels-report", ".levelforge-stamp")
COMPRESSED_TWINS = (".html", ".js", ".json", ".wasm", ".webmanifest", ".txt", ".css", ".svg", ".ttf", ".ttc", ".wav")
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
MUSIC = ("menu-music.wav", "level-music.wav")


def classify(rel):
    """'startup', 'lazy' or None (not shipped)."""
    name = os.path.basename(rel)
    if any(name.startswith(p) or name == p for p in NEVER_SHIPPED):
        return None
    if rel.startswith("Levels/"):
        return "lazy"
    if rel.startswith("fakeLevels/") and name != "sayfa1.png":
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


def ogg_of(wav, cache):
    """The music as Ogg Vorbis, made once per WAV content."""
    with open(wav, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()[:16]
    out = os.path.join(cache, os.path.basename(wav)[:-4] + "-" + digest + ".ogg")
    if not os.path.exists(out):
        os.makedirs(cache, exist_ok=True)
        subprocess.run(["oggenc", "-Q", "-q", "3", "-o", out + ".tmp", wav], check=True)
        os.replace(out + ".tmp", out)
    return out


def twin(path):
    data = open(path, "rb").read()
    with open(path + ".gz", "wb") as f:
        f.write(gzip.compress(data, 9, mtime=0))
    subprocess.run(["brotli", "-f", "-q", "11", "-o", path + ".br", path], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True, help="folder with fark.js and fark.wasm")
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--shell", required=True)
    ap.add_argument("--pwa", required=True)
    ap.add_argument("--cache", required=True, help="folder for the music made into Ogg Vorbis")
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
                src = os.path.join(root, n)
                rel = os.path.relpath(src, folder)
                dest = os.path.join(site, rel)
                os.makedirs(os.path.dirname(dest), exist_ok=True)
                shutil.copyfile(src, dest)
                if n.endswith(COMPRESSED_TWINS):
                    twins.append(dest)
    for n in ("fark.js", "fark.wasm"):
        shutil.copyfile(os.path.join(a.program, n), os.path.join(site, n))
        twins.append(os.path.join(site, n))

    files = {"startup": [], "lazy": [], "cjk": []}
    for root, _, names in os.walk(a.assets):
        for n in sorted(names):
            src = os.path.join(root, n)
            rel = os.path.relpath(src, a.assets).replace(os.sep, "/")
            kind = classify(rel)
            if kind is None:
                continue
            if rel.startswith("Sounds/") and n in MUSIC:
                src = ogg_of(src, a.cache)
                rel = rel[:-4] + ".ogg"
            place(src, rel, site, kind, files, twins)
    for font in FONTS:
        place(font, "fonts/" + os.path.basename(font), site, "startup", files, twins)
    if os.path.exists(CJK_FONT):
        place(CJK_FONT, "fonts/" + os.path.basename(CJK_FONT), site, "cjk", files, twins)

    wasm_size = os.path.getsize(os.path.join(site, "fark.wasm"))
    listing = {
        "wasm": {"url": "fark.wasm", "size": wasm_size},
        "startup": files["startup"],
        "cjk": files["cjk"],
        # The game asks by path; the page answers with the entry.
        "lazy": {e["path"]: e for e in files["lazy"]},
    }
    listing_path = os.path.join(site, "files.json")
    with open(listing_path, "w") as f:
        json.dump(listing, f, separators=(",", ":"), sort_keys=True)
    twins.append(listing_path)
    for t in twins:
        twin(t)
    print(os.path.abspath(site))


if __name__ == "__main__":
    sys.exit(main())
