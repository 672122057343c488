#include "Render.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "Theme.h"

namespace forge {

namespace {

constexpr int kShadowScale = 2;  // shadow plane is drawn at half size: blur is cheaper there
constexpr int kBlurRadius = 3;   // in shadow-plane pixels, two box passes
constexpr double kShadowSpread = 2.0 * kBlurRadius * kShadowScale + 6;

void boxBlurA8(uint8_t* data, int w, int h, int stride, int r) {
    std::vector<uint8_t> tmp(size_t(std::max(w, h)));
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
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        auto at = [&](int y) { return data[size_t(std::clamp(y, 0, h - 1)) * size_t(stride) + size_t(x)]; };
        for (int i = -r - 1; i < r; ++i) sum += at(i);
        for (int y = 0; y < h; ++y) {
            sum += at(y + r) - at(y - r - 1);
            tmp[size_t(y)] = uint8_t(sum / win);
        }
        for (int y = 0; y < h; ++y) data[size_t(y) * size_t(stride) + size_t(x)] = tmp[size_t(y)];
    }
}

void applyTransform(cairo_t* cr, const Obj& o) {
    double s = o.size / 100.0;
    cairo_translate(cr, o.x, o.y);
    if (o.rot != 0) cairo_rotate(cr, o.rot);
    cairo_scale(cr, o.flip ? -s : s, s);
}

void drawShadows(const Scene& s, cairo_t* cr, const std::vector<const Obj*>& objs) {
    const int w = kPicW / kShadowScale, h = kPicH / kShadowScale;
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* sc = cairo_create(a8);
    cairo_scale(sc, 1.0 / kShadowScale, 1.0 / kShadowScale);
    Ctx c;
    c.cr = sc;
    c.silhouette = true;
    bool any = false;
    for (const Obj* o : objs) {
        if (!kindInfo(o->kind).shadow) continue;
        any = true;
        double dx, dy;
        shadowOffset(s, *o, dx, dy);
        cairo_save(sc);
        cairo_translate(sc, dx, dy);
        drawObject(c, *o);
        cairo_restore(sc);
    }
    cairo_destroy(sc);
    if (any) {
        Box extent;
        for (const Obj* o : objs)
            if (kindInfo(o->kind).shadow) extent = extent.unite(influenceBox(s, *o));
        cairo_surface_flush(a8);
        uint8_t* d = cairo_image_surface_get_data(a8);
        int stride = cairo_image_surface_get_stride(a8);
        boxBlurA8(d, w, h, stride, kBlurRadius);
        boxBlurA8(d, w, h, stride, kBlurRadius);
        cairo_surface_mark_dirty(a8);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, std::floor(extent.x0), std::floor(extent.y0), std::ceil(extent.w()) + 1, std::ceil(extent.h()) + 1);
        cairo_clip(cr);
        cairo_scale(cr, kShadowScale, kShadowScale);
        setColor(cr, s.shadowCol, s.shadowAlpha);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(a8);
        cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
        cairo_mask(cr, p);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    cairo_surface_destroy(a8);
}

}  // namespace

double outlineWidthFor(const Obj& o) { return std::clamp(o.size * 0.022, 1.1, 3.0); }

void shadowOffset(const Scene& s, const Obj& o, double& dx, double& dy) {
    double k = std::clamp(o.size / 160.0, 0.45, 1.25);
    dx = s.shadowDx * k;
    dy = s.shadowDy * k;
}

void drawObject(Ctx& c, const Obj& o) {
    cairo_save(c.cr);
    applyTransform(c.cr, o);
    double keepHaze = c.hazeAmt, keepOutline = c.outlinePx;
    c.hazeAmt = o.haze;
    c.outlinePx = outlineWidthFor(o);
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

Box influenceBox(const Scene& s, const Obj& o) {
    Box ink = inkBox(o);
    if (!kindInfo(o.kind).shadow || o.layer == kFar) return ink;
    double dx, dy;
    shadowOffset(s, o, dx, dy);
    return ink.unite(ink.shifted(dx, dy).grown(kShadowSpread));
}

void renderScene(const Scene& s, Image& out, const std::vector<Box>* clip) {
    cairo_t* cr = cairo_create(out.surface());
    if (clip) {
        cairo_new_path(cr);
        for (const Box& b : *clip) {
            double x0 = std::floor(b.x0), y0 = std::floor(b.y0);
            cairo_rectangle(cr, x0, y0, std::ceil(b.x1) - x0, std::ceil(b.y1) - y0);
        }
        cairo_clip(cr);
    }
    Ctx c;
    c.cr = cr;
    c.haze = s.haze;
    const Theme& th = theme(s.theme);
    cairo_save(cr);
    th.background(c, s);
    cairo_restore(cr);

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
    std::vector<const Obj*> casters;
    for (const Obj* o : order)
        if (o->layer != kFar) casters.push_back(o);
    bool shadowsDone = false;
    for (const Obj* o : order) {
        if (!shadowsDone && o->layer != kFar) {
            drawShadows(s, cr, casters);
            shadowsDone = true;
        }
        drawObject(c, *o);
    }
    if (!shadowsDone) drawShadows(s, cr, casters);
    if (th.overlay) {
        cairo_save(cr);
        th.overlay(c, s);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    out.flush();
}

}  // namespace forge
