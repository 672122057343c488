#!/usr/bin/python3
"""Prints the site's download figures: bytes over the wire (the smaller of the file and its
.br twin) before level 1 can be played, for each later level, and the largest files."""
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


page = sum(wire(n) for n in ("index.html", "loader.js", "files.json", "fark.js"))
wasm = wire("fark.wasm")
startup = sum(wire(e["url"], e.get("parts")) for e in listing["startup"])
levels = {}
for path, e in listing["lazy"].items():
    if path.startswith("Levels/"):
        levels.setdefault(path.split("/")[1], 0)
        levels[path.split("/")[1]] += wire(e["url"], e.get("parts"))
level1 = levels.get("new1", 0)
print("page, loader, listing and fark.js: %d" % page)
print("fark.wasm: %d" % wasm)
print("startup assets: %d" % startup)
print("level 1 pictures: %d" % level1)
print("before level 1 is playable: %d bytes (%.2f MB)" % (page + wasm + startup + level1, (page + wasm + startup + level1) / 1e6))
# The page fetches every startup file and level 1's pictures before level 1 takes taps, so this
# sum is what a host sending .br twins carries. A count from the page's own network log comes out
# lower: once the offline worker (sw.js) controls the page, part way through the first load, the
# files it answers are fetched in the worker, and the page's log sees only the worker's answer.
print("  (every file the page fetches before level 1, at the smaller of its size and its .br twin;"
      " a page's network log counts less: the offline worker's own fetches are not in it)")
workers = sum(wire(n) for n in sorted(os.listdir(site)) if n.startswith("fark-") and n.endswith((".js", ".wasm")))
print("workers (fetched when their work first comes, not before level 1): %d" % workers)
print("a further level: largest %d, median %d bytes" % (max(levels.values()), sorted(levels.values())[len(levels) // 2]))
biggest = max((os.path.getsize(os.path.join(r, f)), os.path.join(r, f)) for r, _, fs in os.walk(site) for f in fs
              if not f.endswith((".wasm", ".wasm.br", ".wasm.gz")))
print("largest file but the wasm: %d bytes (%s)" % biggest)
