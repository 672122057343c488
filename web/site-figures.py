#!/usr/bin/python3
"""Prints the site's download figures: bytes over the wire (the smaller of the file and its
.br twin) before level 1 takes taps, after it, for each later level, and the largest files."""
import json, os, sys

site = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
listing = json.load(open(os.path.join(site, "files.json")))


def wire(url, parts=None):
    names = [url + ".part%d" % i for i in range(parts)] if parts else [url]
    total = 0
    for n in names:
        p = os.path.join(site, n)
        size = os.path.getsize(p)
        if os.path.exists(p + ".br"):
            size = min(size, os.path.getsize(p + ".br"))
        total += size
    return total


# What a first visit fetches before level 1 takes taps, whoever fetches it (the page, its
# offline worker sw.js, the browser for the page's icon and manifest): the page and its
# scripts, the program, the startup files and level 1's pictures. The browser test
# download-and-heap counts the same at the server, with each answer's headers on top.
page_files = ("index.html", "loader.js", "files.json", "fark.js", "sw.js", "manifest.webmanifest", "icons/icon-192.png")
page = sum(wire(n) for n in page_files)
wasm = wire("fark.wasm")
startup = sum(wire(e["url"], e.get("parts")) for e in listing["startup"])
levels = {}
for path, e in listing["lazy"].items():
    if path.startswith("Levels/"):
        levels.setdefault(path.split("/")[1], 0)
        levels[path.split("/")[1]] += wire(e["url"], e.get("parts"))
level1 = levels.get("new1", 0)
later = sum(wire(e["url"], e.get("parts")) for e in listing.get("later", []))
first = page + wasm + startup + level1
print("page, its scripts, listing, offline worker, manifest and icon (%s): %d" % (", ".join(page_files), page))
print("fark.wasm: %d" % wasm)
print("startup assets (fonts, sounds, the UI pictures level 1 draws): %d" % startup)
print("level 1 pictures: %d" % level1)
print("before level 1 takes taps: %d bytes (%.2f MB)" % (first, first / 1e6))
print("  (every file fetched before level 1 takes taps, by the page or its offline worker, at the smaller"
      " of its size and its .br twin; headers not counted: the browser test's count at the server adds them)")
print("after level 1 takes taps (music, win and time-up sounds, the other UI pictures): %d" % later)
workers = sum(wire(n) for n in sorted(os.listdir(site)) if n.startswith("fark-") and n.endswith((".js", ".wasm")))
print("workers (fetched when their work first comes, not before level 1): %d" % workers)
print("a further level: largest %d, median %d bytes" % (max(levels.values()), sorted(levels.values())[len(levels) // 2]))
biggest = max((os.path.getsize(os.path.join(r, f)), os.path.join(r, f)) for r, _, fs in os.walk(site) for f in fs
              if not f.endswith((".wasm", ".wasm.br", ".wasm.gz")))
print("largest file but the wasm: %d bytes (%s)" % biggest)
