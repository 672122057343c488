#include "Render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Theme.h"
#include "Visibility.h"

namespace forge {

namespace {

constexpr int kShadowScale = 2;  // shadow plane is drawn at half a unit a pixel (or a little finer): blur is cheaper there
constexpr int kBlurRadius = 3;   // in shadow-plane pixels, two box passes
constexpr double kShadowSpread = 2.0 * kBlurRadius * kShadowScale + 6;

// Picture pixels over one shadow-plane pixel: a whole number, so the plane lays over the
// picture on a fixed grid, and at most kShadowScale units, so the blur never reaches further
// than kShadowSpread allows.
int shadowFactor(double ppu) { return std::max(1, int(std::floor(kShadowScale * ppu + 1e-7))); }

// Two box passes per call, rows then columns. The column pass walks rows with one running sum
// per column, so it reads memory in order instead of striding down each column.
void boxBlurA8(uint8_t* data, int w, int h, int stride, int r) {
    std::vector<uint8_t> tmp(static_cast<size_t>(w));
    const int win = 2 * r + 1;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = data + size_t(y) * size_t(stride);
        int sum = 0;
        for (int i = -r - 1; i < r; ++i) sum += row[std::clamp(i, 0, w - 1)];
        for (int x = 0; x < w; ++x) {
            sum += row[std::min(x + r, w - 1)] - row[std::max(x - r - 1, 0)];
            tmp[size_t(x)] = uint8_t(sum / win);
        }
        std::copy(tmp.begin(), tmp.begin() + w, row);
    }
    // The column pass reads rows above the one it writes, so it writes into a copy.
    std::vector<uint8_t> src(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) std::copy_n(data + size_t(y) * size_t(stride), w, src.data() + size_t(y) * size_t(w));
    auto at = [&](int y) { return src.data() + size_t(std::clamp(y, 0, h - 1)) * size_t(w); };
    std::vector<int> sums(size_t(w), 0);
    for (int i = -r - 1; i < r; ++i) {
        const uint8_t* s = at(i);
        for (int x = 0; x < w; ++x) sums[size_t(x)] += s[x];
    }
    for (int y = 0; y < h; ++y) {
        const uint8_t* add = at(y + r);
        const uint8_t* sub = at(y - r - 1);
        uint8_t* row = data + size_t(y) * size_t(stride);
        for (int x = 0; x < w; ++x) {
            int v = sums[size_t(x)] + add[x] - sub[x];
            sums[size_t(x)] = v;
            row[x] = uint8_t(v / win);
        }
    }
}

void applyTransform(cairo_t* cr, const Obj& o) {
    double s = o.size / 100.0;
    cairo_translate(cr, o.x, o.y);
    if (o.rot != 0) cairo_rotate(cr, o.rot);
    cairo_scale(cr, o.flip ? -s : s, s);
}

struct Caster {
    const Obj* obj;
    Box ink;
};

Box shadowBoxOf(const Scene& s, const Caster& c) {
    double dx, dy;
    shadowOffset(s, *c.obj, dx, dy);
    return c.ink.shifted(dx, dy).grown(kShadowSpread);
}

// Unit-aligned rectangles of a clip list, whose pixels (rounded outward) renderScene clips to.
Box alignedClip(const Box& b) { return {std::floor(b.x0), std::floor(b.y0), std::ceil(b.x1), std::ceil(b.y1)}; }

// The blurred shadow plane is only read where the picture is painted. With a clip, each clip
// rectangle is blurred on its own from a copy of the sharp plane grown by more than the blur's
// reach (two passes of radius r each way, and the bilinear neighbour), so inside the rectangle
// the values equal those of a blur of the whole plane, at a fraction of the cost.
void blurShadowPlane(cairo_surface_t* a8, int w, int h, int f, const std::vector<PixelBox>* clip) {
    cairo_surface_flush(a8);
    uint8_t* d = cairo_image_surface_get_data(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    if (!clip) {
        boxBlurA8(d, w, h, stride, kBlurRadius);
        boxBlurA8(d, w, h, stride, kBlurRadius);
        cairo_surface_mark_dirty(a8);
        return;
    }
    const std::vector<uint8_t> sharp(d, d + size_t(stride) * size_t(h));
    std::fill(d, d + size_t(stride) * size_t(h), uint8_t(0));
    constexpr int kReach = 4 * kBlurRadius + 2;
    std::vector<uint8_t> part;
    for (const PixelBox& b : *clip) {
        int rx0 = std::max(0, b.x0 / f - 2);
        int ry0 = std::max(0, b.y0 / f - 2);
        int rx1 = std::min(w, (b.x1 + f - 1) / f + 2);
        int ry1 = std::min(h, (b.y1 + f - 1) / f + 2);
        if (rx1 <= rx0 || ry1 <= ry0) continue;
        int gx0 = std::max(0, rx0 - kReach), gy0 = std::max(0, ry0 - kReach);
        int gx1 = std::min(w, rx1 + kReach), gy1 = std::min(h, ry1 + kReach);
        const int gw = gx1 - gx0, gh = gy1 - gy0;
        part.resize(size_t(gw) * size_t(gh));
        for (int y = 0; y < gh; ++y)
            std::copy_n(sharp.data() + size_t(gy0 + y) * size_t(stride) + size_t(gx0), gw, part.data() + size_t(y) * size_t(gw));
        boxBlurA8(part.data(), gw, gh, gw, kBlurRadius);
        boxBlurA8(part.data(), gw, gh, gw, kBlurRadius);
        for (int y = ry0; y < ry1; ++y)
            std::copy_n(part.data() + size_t(y - gy0) * size_t(gw) + size_t(rx0 - gx0), rx1 - rx0,
                        d + size_t(y) * size_t(stride) + size_t(rx0));
    }
    cairo_surface_mark_dirty(a8);
}

// One channel darkened towards the tone by k of 255, rounded: (t + t / 256 + 128) / 256 rounds
// t / 255. With k 0 the channel comes back unchanged.
inline uint32_t towardsTone(uint32_t channel, uint32_t tone, uint32_t k) {
    const uint32_t t = channel * (255 - k) + tone * k + 128;
    return (t + (t >> 8)) >> 8;
}

// Four neighbouring pixels darkened by their own k each, the very sums towardsTone makes, in
// 16-bit lanes; the top byte (alpha or unused) is kept.
void towardsToneFour(uint32_t* px, const uint32_t k[4], uint32_t toneR, uint32_t toneG, uint32_t toneB) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
    // Lanes per pixel, in memory order: blue, green, red, top byte (which keeps k 0).
    auto weights = [](uint32_t k0, uint32_t k1) {
        return _mm_set_epi16(0, short(k1), short(k1), short(k1), 0, short(k0), short(k0), short(k0));
    };
    const __m128i tone = _mm_set_epi16(0, short(toneR), short(toneG), short(toneB), 0, short(toneR), short(toneG), short(toneB));
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    auto blend = [&](__m128i c, __m128i kk) {
        __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(c, _mm_sub_epi16(full, kk)), _mm_mullo_epi16(tone, kk)), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i lo = blend(_mm_unpacklo_epi8(p, zero), weights(k[0], k[1]));
    const __m128i hi = blend(_mm_unpackhi_epi8(p, zero), weights(k[2], k[3]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(lo, hi));
#else
    for (int j = 0; j < 4; ++j) {
        const uint32_t q = px[j];
        px[j] = (q & 0xFF000000u) | towardsTone(q >> 16 & 0xFFu, toneR, k[j]) << 16 | towardsTone(q >> 8 & 0xFFu, toneG, k[j]) << 8 |
                towardsTone(q & 0xFFu, toneB, k[j]);
    }
#endif
}

// Lays the shadow plane, scaled up by f with bilinear sampling (zero past its edges), over the
// picture in one tone at the given opacity, on the pixels of region only (rectangles that may
// overlap: each pixel is darkened once). Each pixel depends on the plane and the picture's own
// pixel alone, so a clipped render lays exactly what a full one does. Done here rather than as
// a cairo mask: the mask path resampled the whole extent through a generic slow path, and most
// of the plane is empty, which rows and spans here skip outright.
void layShadowPlane(Image& out, const uint8_t* plane, int pw, int ph, int pstride, int f, const std::vector<PixelBox>& region,
                    Rgb col, double alpha) {
    // Bilinear weights in 256ths for the f device pixels over one plane pixel: the neighbour
    // is the plane pixel before for the first half, the one after for the second.
    std::vector<int> reach(static_cast<size_t>(f)), side(static_cast<size_t>(f));
    for (int j = 0; j < f; ++j) {
        const double t = (j + 0.5) / f - 0.5;
        reach[size_t(j)] = int(std::lround(std::abs(t) * 256));
        side[size_t(j)] = t < 0 ? -1 : 1;
    }
    // Columns of each plane row that hold any shadow; an empty row has lo > hi.
    std::vector<int> lo(size_t(ph), pw), hi(size_t(ph), -1);
    for (int y = 0; y < ph; ++y) {
        const uint8_t* r = plane + size_t(y) * size_t(pstride);
        int x0 = 0, x1 = pw - 1;
        while (x0 < pw && r[x0] == 0) ++x0;
        while (x1 >= x0 && r[x1] == 0) --x1;
        lo[size_t(y)] = x0;
        hi[size_t(y)] = x1;
    }
    const int cr = int(std::lround(std::clamp(col.r, 0.0, 1.0) * 255)), cg = int(std::lround(std::clamp(col.g, 0.0, 1.0) * 255)),
              cb = int(std::lround(std::clamp(col.b, 0.0, 1.0) * 255));
    const int opacity = int(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    const uint32_t toneRB = uint32_t(cr) << 16 | uint32_t(cb), toneG = uint32_t(cg);
    std::vector<int> v(size_t(pw) + 2);  // vertical blend of the two plane rows, indexed x + 1
    std::vector<std::pair<int, int>> spans;
    const std::vector<uint8_t> zeros(size_t(pw), 0);
    for (int y = 0; y < out.height(); ++y) {
        spans.clear();
        for (const PixelBox& r : region)
            if (y >= r.y0 && y < r.y1 && r.x1 > r.x0) spans.push_back({r.x0, r.x1});
        if (spans.empty()) continue;
        const int iy = y / f, jy = y % f, ny = iy + side[size_t(jy)], wy = reach[size_t(jy)];
        const bool nyIn = ny >= 0 && ny < ph;
        if (iy >= ph) continue;
        int rlo = lo[size_t(iy)], rhi = hi[size_t(iy)];
        if (nyIn) {
            rlo = std::min(rlo, lo[size_t(ny)]);
            rhi = std::max(rhi, hi[size_t(ny)]);
        }
        if (rlo > rhi) continue;
        const uint8_t* r0 = plane + size_t(iy) * size_t(pstride);
        const uint8_t* r1 = nyIn ? plane + size_t(ny) * size_t(pstride) : zeros.data();
        const int vx0 = std::max(0, rlo - 1), vx1 = std::min(pw - 1, rhi + 1);
        v[size_t(vx0)] = 0;  // the slots just outside [vx0, vx1] read as empty
        v[size_t(vx1) + 2] = 0;
        for (int x = vx0; x <= vx1; ++x) v[size_t(x) + 1] = r0[x] * (256 - wy) + r1[x] * wy;
        std::sort(spans.begin(), spans.end());
        uint32_t* row = out.row(y);
        int done = 0;  // pixels before this are laid already (overlapping rectangles)
        for (auto [x0, x1] : spans) {
            x0 = std::max({x0, done, vx0 * f});
            x1 = std::min(x1, (vx1 + 1) * f);
            if (x1 <= x0) continue;
            // Plane pixel by plane pixel: where it and both neighbours are empty, its f device
            // pixels get no shadow, which is most of every row.
            for (int ix = x0 / f; ix <= (x1 - 1) / f; ++ix) {
                const int before = v[size_t(ix)], here = v[size_t(ix) + 1], after = v[size_t(ix) + 2];
                if ((before | here | after) == 0) continue;
                const int jx0 = std::max(0, x0 - ix * f), jx1 = std::min(f, x1 - ix * f);
                // The level pictures' grid, four pixels to a plane pixel: all four at once.
                if (f == 4 && jx0 == 0 && jx1 == 4) {
                    uint32_t k[4];
                    for (int jx = 0; jx < 4; ++jx) {
                        const int wx = reach[size_t(jx)], other = side[size_t(jx)] < 0 ? before : after;
                        const int m = (here * (256 - wx) + other * wx + 32768) >> 16;
                        k[jx] = uint32_t(m * opacity + 127) / 255;
                    }
                    if ((k[0] | k[1] | k[2] | k[3]) != 0) towardsToneFour(row + ix * 4, k, uint32_t(cr), uint32_t(cg), uint32_t(cb));
                    continue;
                }
                for (int jx = jx0; jx < jx1; ++jx) {
                    const int wx = reach[size_t(jx)], other = side[size_t(jx)] < 0 ? before : after;
                    const int m = (here * (256 - wx) + other * wx + 32768) >> 16;
                    const uint32_t k = uint32_t(m * opacity + 127) / 255;
                    if (k == 0) continue;
                    uint32_t& p = row[ix * f + jx];
                    // Red and blue in two 16-bit lanes, green in one: no lane passes 65535, and
                    // (t + t / 256 + 128) / 256 rounds t / 255 in each.
                    auto blend = [k](uint32_t lanes, uint32_t tone) {
                        uint32_t t = lanes * (255 - k) + tone * k + 0x00800080u;
                        return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
                    };
                    p = (p & 0xFF000000u) | blend(p & 0x00FF00FFu, toneRB) | (blend((p >> 8) & 0xFFu, toneG) << 8);
                }
            }
            done = std::max(done, x1);
        }
    }
    out.markDirty();
}

void drawShadows(const Scene& s, Image& out, const std::vector<Caster>& casters, const std::vector<Box>* clip) {
    if (casters.empty()) return;
    const double ppu = out.pixelsPerUnit();
    const int f = shadowFactor(ppu);
    const int w = (out.width() + f - 1) / f, h = (out.height() + f - 1) / f;
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* sc = cairo_create(a8);
    cairo_scale(sc, ppu / f, ppu / f);
    Ctx c;
    c.cr = sc;
    c.silhouette = true;
    Box extent;
    for (const Caster& k : casters) {
        Box shadow = shadowBoxOf(s, k);
        extent = extent.unite(k.ink.unite(shadow));
        // A shadow that reaches no clip rectangle cannot change a painted pixel.
        if (clip && std::none_of(clip->begin(), clip->end(), [&](const Box& b) { return alignedClip(b).intersects(shadow); }))
            continue;
        double dx, dy;
        shadowOffset(s, *k.obj, dx, dy);
        cairo_save(sc);
        cairo_translate(sc, dx, dy);
        drawObject(c, *k.obj);
        cairo_restore(sc);
    }
    cairo_destroy(sc);
    std::vector<PixelBox> clipPx;
    if (clip)
        for (const Box& b : *clip) clipPx.push_back(clipPixels(b, ppu));
    blurShadowPlane(a8, w, h, f, clip ? &clipPx : nullptr);
    // Only inside the casters' extent, and inside the clip when there is one.
    std::vector<PixelBox> region;
    const int ex0 = int(std::floor(extent.x0)), ey0 = int(std::floor(extent.y0));
    const PixelBox ext{pixelFloor(ex0, ppu), pixelFloor(ey0, ppu), pixelCeil(ex0 + std::ceil(extent.w()) + 1, ppu),
                       pixelCeil(ey0 + std::ceil(extent.h()) + 1, ppu)};
    if (clip) region = clipPx;
    else region.push_back({0, 0, out.width(), out.height()});
    for (PixelBox& r : region) r = {std::max({r.x0, ext.x0, 0}), std::max({r.y0, ext.y0, 0}), std::min({r.x1, ext.x1, out.width()}),
                                    std::min({r.y1, ext.y1, out.height()})};
    cairo_surface_flush(a8);
    layShadowPlane(out, cairo_image_surface_get_data(a8), w, h, cairo_image_surface_get_stride(a8), f, region,
                   s.shadowCol, s.shadowAlpha);
    cairo_surface_destroy(a8);
}

}  // namespace

PixelBox clipPixels(const Box& b, double ppu) {
    return {pixelFloor(std::floor(b.x0), ppu), pixelFloor(std::floor(b.y0), ppu), pixelCeil(std::ceil(b.x1), ppu),
            pixelCeil(std::ceil(b.y1), ppu)};
}

Image blankPicture() { return Image(kPicPixelsW, kPicPixelsH, false, kPictureDensity); }

double outlineWidthFor(const Obj& o) { return std::clamp(o.size * 0.022, 1.1, 3.0); }

void shadowOffset(const Scene& s, const Obj& o, double& dx, double& dy) {
    double k = std::clamp(o.size / 160.0, 0.45, 1.25);
    dx = s.shadowDx * k;
    dy = s.shadowDy * k;
}

void drawObject(Ctx& c, const Obj& o) {
    cairo_save(c.cr);
    // Outlines are stroked in device pixels; measuring the picture's own scale here keeps them
    // the same width in units at any density (and in the unscaled ink measurement).
    double ux = 1, uy = 0;
    cairo_user_to_device_distance(c.cr, &ux, &uy);
    const double density = std::hypot(ux, uy);
    applyTransform(c.cr, o);
    double keepHaze = c.hazeAmt, keepOutline = c.outlinePx;
    c.hazeAmt = o.haze;
    c.outlinePx = outlineWidthFor(o) * density;
    kindInfo(o.kind).draw(c, o);
    c.hazeAmt = keepHaze;
    c.outlinePx = keepOutline;
    cairo_restore(c.cr);
}

Box inkBox(const Obj& o) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    Ctx c;
    c.cr = cr;
    drawObject(c, o);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    return Box{x, y, x + w, y + h}.grown(2);
}

Box influenceBox(const Scene& s, const Obj& o) { return influenceBox(s, o, inkBox(o)); }

Box influenceBox(const Scene& s, const Obj& o, const Box& ink) {
    if (!kindInfo(o.kind).shadow || o.layer == kFar) return ink;
    double dx, dy;
    shadowOffset(s, o, dx, dy);
    return ink.unite(ink.shifted(dx, dy).grown(kShadowSpread));
}

void renderBackdrop(const Scene& s, Image& out) {
    cairo_t* cr = cairo_create(out.surface());
    cairo_scale(cr, out.pixelsPerUnit(), out.pixelsPerUnit());
    Ctx c;
    c.cr = cr;
    c.haze = s.haze;
    c.outlinePx *= out.pixelsPerUnit();
    cairo_save(cr);
    theme(s.theme).background(c, s);
    cairo_restore(cr);
    cairo_destroy(cr);
    out.flush();
}

namespace {

// The backdrop's pixels laid into out, inside the clip's pixels (all of them without a clip).
void layBackdrop(const Image& backdrop, Image& out, const std::vector<Box>* clip) {
    out.flush();
    std::vector<PixelBox> boxes;
    if (clip)
        for (const Box& b : *clip) boxes.push_back(clipPixels(b, out.pixelsPerUnit()));
    else
        boxes.push_back({0, 0, out.width(), out.height()});
    for (const PixelBox& p : boxes) {
        const int x0 = std::max(0, p.x0), x1 = std::min(out.width(), p.x1);
        const int y0 = std::max(0, p.y0), y1 = std::min(out.height(), p.y1);
        for (int y = y0; y < y1 && x1 > x0; ++y) std::memcpy(out.row(y) + x0, backdrop.row(y) + x0, size_t(x1 - x0) * 4);
    }
    out.markDirty();
}

}  // namespace

void renderScene(const Scene& s, Image& out, const std::vector<Box>* clip, const std::vector<Box>* inks, const Image* backdrop) {
    if (backdrop && backdrop != &out) layBackdrop(*backdrop, out, clip);
    std::vector<Box> own;
    if (!inks) {
        own.reserve(s.objs.size());
        for (const Obj& o : s.objs) own.push_back(o.visible ? inkBox(o) : Box{});
        inks = &own;
    }
    auto inkOf = [&](const Obj* o) { return (*inks)[size_t(o - s.objs.data())]; };
    cairo_t* cr = cairo_create(out.surface());
    const double density = out.pixelsPerUnit();
    // Clipped in device space on whole pixels: a clip edge inside a pixel would blend part of
    // the old pixel in, and the clipped render would no longer match a full one.
    if (clip) {
        cairo_new_path(cr);
        for (const Box& b : *clip) {
            const PixelBox p = clipPixels(b, density);
            cairo_rectangle(cr, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
        }
        cairo_clip(cr);
    }
    cairo_scale(cr, density, density);
    Ctx c;
    c.cr = cr;
    c.haze = s.haze;
    c.outlinePx *= density;
    const Theme& th = theme(s.theme);
    if (!backdrop) {
        cairo_save(cr);
        th.background(c, s);
        cairo_restore(cr);
    }

    std::vector<const Obj*> order;
    for (const Obj& o : s.objs)
        if (o.visible) order.push_back(&o);
    std::stable_sort(order.begin(), order.end(), [](const Obj* a, const Obj* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->y != b->y) return a->y < b->y;
        return a->order < b->order;
    });
    // One shadow plane for every standing and flying object, laid on the background before any
    // of them is drawn: soft drop shadows read as depth without paying for a plane per layer.
    std::vector<Caster> casters;
    for (const Obj* o : order)
        if (o->layer != kFar && kindInfo(o->kind).shadow) casters.push_back({o, inkOf(o)});
    // An object whose ink misses every clip rectangle paints nothing that survives the clip;
    // skipping it leaves the clipped pixels as they were and saves most of a partial repaint.
    auto missesClip = [&](const Obj* o) {
        if (!clip) return false;
        Box ink = inkOf(o);
        return std::none_of(clip->begin(), clip->end(), [&](const Box& b) { return alignedClip(b).intersects(ink); });
    };
    bool shadowsDone = false;
    for (const Obj* o : order) {
        if (!shadowsDone && o->layer != kFar) {
            drawShadows(s, out, casters, clip);
            shadowsDone = true;
        }
        if (!missesClip(o)) drawObject(c, *o);
    }
    if (!shadowsDone) drawShadows(s, out, casters, clip);
    if (th.overlay) {
        cairo_save(cr);
        th.overlay(c, s);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    out.flush();
}

}  // namespace forge
