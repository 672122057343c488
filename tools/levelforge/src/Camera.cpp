#include "Camera.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"

namespace forge {

Camera cameraOf(const Scene& s) {
    Camera c;
    Rng r(s.bgSeed ^ 0xCA3E5Au);
    if (s.layout == 1) c.mirror = true;
    if (s.layout == 2) {
        c.zoom = 1.12;
        c.cx = r.range(380, 820);
    }
    return c;
}

namespace {
double viewX(const Camera& c, double x) {
    double v = c.cx + (x - c.cx) * c.zoom;
    return c.mirror ? kPicW - v : v;
}
double viewY(const Camera& c, double y) { return kPicH / 2.0 + (y - kPicH / 2.0) * c.zoom; }
}  // namespace

void applyCamera(Scene& s) {
    const Camera c = cameraOf(s);
    s.layoutHorizon = s.horizon;
    if (!c.mirror && c.zoom == 1) return;
    for (Obj& o : s.objs) {
        o.x = viewX(c, o.x);
        o.y = viewY(c, o.y);
        // Things grow less than the ground they stand on spreads, so a close-up keeps room
        // between them and stays as full as a wide view.
        o.size *= std::sqrt(c.zoom);
        if (c.mirror) {
            o.flip = !o.flip;
            o.rot = -o.rot;
        }
        // A close-up keeps in the picture what the wide view had in it, clear of the frame,
        // rather than losing the front row and the highest flyers to the edge.
        if (c.zoom != 1 && !kindTraits(o.kind).cropped) {
            const double room = 14, half = o.size * kindInfo(o.kind).aspect / 2;
            o.y = std::clamp(o.y, o.size + room, kPicH - room);
            o.x = std::clamp(o.x, half + room, kPicW - half - room);
        }
    }
    for (Box& b : s.keepOut) {
        double x0 = viewX(c, b.x0), x1 = viewX(c, b.x1);
        b = {std::min(x0, x1), viewY(c, b.y0), std::max(x0, x1), viewY(c, b.y1)};
    }
    s.horizon = viewY(c, s.horizon);
}

void cameraTransform(cairo_t* cr, const Scene& s) {
    const Camera c = cameraOf(s);
    // cairo applies the last transform first: zoom, then mirror, as in viewX.
    if (c.mirror) {
        cairo_translate(cr, kPicW, 0);
        cairo_scale(cr, -1, 1);
    }
    if (c.zoom != 1) {
        cairo_translate(cr, c.cx, kPicH / 2.0);
        cairo_scale(cr, c.zoom, c.zoom);
        cairo_translate(cr, -c.cx, -kPicH / 2.0);
    }
}

}  // namespace forge
