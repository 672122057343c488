"""The web site's level pictures: a level's two pictures as 8-bit palette PNGs, about a third of
the bytes of the full-colour ones. Both share one palette and one ordered-dither pattern tied to
the pixel's position, so a pixel that is the same in both pictures stays the same in both: the
only differences are the level's own (levelforge --verify then checks every rule on them)."""
import hashlib
import io
import os

from PIL import Image, ImageChops

VERSION = "palette-octree-bayer4-10-fit580k-96-differences15"
BAYER4 = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5]
AMPLITUDE = 10  # levels of the dither pattern: hides the palette's steps in gradients
# A level's pictures together stay under this many bytes (the site's per-level budget, with
# room for the request overhead); fewer colours are tried until they do.
GROUP_BYTES = 580_000
COLOURS = (256, 224, 192, 160, 128, 96)
DIFFERENT = 8  # levels in any channel: a pixel the level's differences changed
DIFFERENCE_SHARE = 15  # percent of the palette's sample given to the changed pixels


def _pattern(w, h):
    tile = Image.new("L", (4, 4))
    tile.putdata([int(round(v * AMPLITUDE / 15)) for v in BAYER4])
    row = Image.new("L", (w, 4))
    for x in range(0, w, 4):
        row.paste(tile, (x, 0))
    pat = Image.new("L", (w, h))
    for y in range(0, h, 4):
        pat.paste(row, (0, y))
    return Image.merge("RGB", (pat, pat, pat))


def _png(im):
    buf = io.BytesIO()
    im.save(buf, "PNG", optimize=True)
    return buf.getvalue()


def _quantize(pictures):
    """Palette PNG bytes of each picture on one shared palette, as many colours as the budget allows."""
    for colours in COLOURS:
        out = _quantize_to(pictures, colours)
        if sum(len(d) for d in out) <= GROUP_BYTES:
            break
    return out


def _with_differences(sheet, rgb):
    """The sheet the palette is chosen from, with the pixels where the pictures differ given the
    weight of a big part of it. A subtle recolour covers a few thousand pixels among millions:
    left to their count, its colours and the ones it replaced share one palette entry, and the
    difference fades from the screen."""
    first = rgb[0]
    changed = None
    for other in rgb[1:]:
        r, g, b = ImageChops.difference(first, other).split()
        m = ImageChops.lighter(ImageChops.lighter(r, g), b).point(lambda v: 255 if v >= DIFFERENT else 0)
        changed = m if changed is None else ImageChops.lighter(changed, m)
    if changed is None or not changed.getbbox():
        return sheet
    where = [i for i, v in enumerate(changed.getdata()) if v]
    pixels = []
    for p in rgb:
        data = p.getdata()
        pixels.extend(data[i] for i in where)
    w, h = sheet.size
    # A share of the sheet, whatever the differences' size.
    rows = max(1, (w * h * DIFFERENCE_SHARE // 100) // w)
    n = w * rows
    strip = Image.new("RGB", (w, rows))
    strip.putdata([pixels[i * len(pixels) // n] for i in range(n)])
    out = Image.new("RGB", (w, h + rows))
    out.paste(sheet, (0, 0))
    out.paste(strip, (0, h))
    return out


def _quantize_to(pictures, colours):
    rgb = [p.convert("RGB") for p in pictures]
    w, h = rgb[0].size
    sheet = Image.new("RGB", (w, h * len(rgb)))
    for i, p in enumerate(rgb):
        sheet.paste(p, (0, h * i))
    palette = _with_differences(sheet, rgb).quantize(colors=colours, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    pattern = _pattern(w, h)
    out = []
    for p in rgb:
        dithered = ImageChops.add(p, pattern, 1.0, -AMPLITUDE // 2)
        # Nearest palette colour, a function of the colour alone.
        out.append(_png(dithered.quantize(palette=palette, dither=Image.Dither.NONE)))
    return out


def convert_group(job):
    """job: (list of source paths, cache folder) -> list of palette PNG paths in the cache."""
    sources, cache = job
    digest = hashlib.sha256(VERSION.encode())
    for s in sources:
        with open(s, "rb") as f:
            digest.update(f.read())
    key = digest.hexdigest()[:20]
    outs = [os.path.join(cache, "%s-%d.png" % (key, i)) for i in range(len(sources))]
    if all(os.path.exists(o) for o in outs):
        return outs
    images = [Image.open(s) for s in sources]
    # Pictures with see-through pixels keep their colours as they are.
    if any("A" in im.getbands() and im.getchannel("A").getextrema()[0] < 255 for im in images):
        datas = [open(s, "rb").read() for s in sources]
    else:
        datas = _quantize(images)
    os.makedirs(cache, exist_ok=True)
    for o, d in zip(outs, datas):
        with open(o + ".tmp", "wb") as f:
            f.write(d)
        os.replace(o + ".tmp", o)
    return outs


def _palette_sprite(im):
    """A sprite with see-through edges as a 256-colour palette picture; the dither pattern
    goes over the alpha too, so soft shadows and glows keep their smooth falloff."""
    rgba = im.convert("RGBA")
    pattern = _pattern(*rgba.size).convert("L")
    dithered = ImageChops.add(rgba, Image.merge("RGBA", (pattern,) * 4), 1.0, -AMPLITUDE // 2)
    # Fully clear pixels stay fully clear (the pattern must not make a haze around the sprite).
    alpha = ImageChops.multiply(dithered.getchannel("A"), rgba.getchannel("A").point(lambda v: 255 if v else 0))
    dithered.putalpha(alpha)
    return _png(dithered.quantize(colors=256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE))


def recompress(job, palette_from=None):
    """A UI sprite for the site: the same pixels written with zlib's best effort, or, from
    palette_from bytes on, a palette picture. (source, cache) -> path."""
    source, cache = job
    data = open(source, "rb").read()
    use_palette = palette_from is not None and len(data) >= palette_from
    out = os.path.join(cache, hashlib.sha256((b"palette1" if use_palette else b"recompress") + data).hexdigest()[:20] + ".png")
    if not os.path.exists(out):
        os.makedirs(cache, exist_ok=True)
        made = (_palette_sprite if use_palette else _png)(Image.open(io.BytesIO(data)))
        # Kept only when smaller.
        with open(out + ".tmp", "wb") as f:
            f.write(made if len(made) < len(data) else data)
        os.replace(out + ".tmp", out)
    return out
