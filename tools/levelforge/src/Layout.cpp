/*
 * Puts things into a scene and weeds out those that crowd, hide or overrun one another or the
 * frame. spawn, fillRow and fillSky add objects through put, which draws looks from the shared
 * Rng; fillUp copies what is already there. Overlaps are judged first on the nominal layoutBox
 * (fitsAmong, settle) and then on the drawn inkBox (compositionFaults, keepComposition).
 * Everything works on Scene::objs, where an object's order is its index when added and breaks ties
 * in painting; settle and keepComposition erase hidden objects and renumber. Each random draw
 * moves the sequence on, so adding or reordering draws changes everything placed later from the
 * same seed.
 */
#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Box.h"
#include "Render.h"

namespace forge {

namespace {
constexpr double kEdgeRoom = 14;  // room kept between a thing and the frame
}  // namespace

Pal pal(std::initializer_list<uint32_t> hexes) {
    Pal p;
    for (uint32_t h : hexes) p.push_back(hex(h));
    return p;
}

// x is the middle of a thing and y its bottom edge, so it stands on y and grows upward. With x
// 100, y 500, size 80 and aspect 0.5 the box runs from 80 to 120 across and from 420 to 500 down.
Box layoutBox(const Obj& o) {
    double w = o.size * kindInfo(o.kind).aspect;
    return {o.x - w / 2, o.y - o.size, o.x + w / 2, o.y};
}

// Near and middle things share one plane, so their y alone decides which is in front.
int depthPlane(const Obj& o) { return o.layer == kNear ? kMid : o.layer; }

// Back to front: plane first, then y, as a lower foot is closer to the viewer, then order. The
// last test keeps things on the same line in a fixed sequence. It relies on the layer values
// rising from back to front.
bool paintedBefore(const Obj& a, const Obj& b) {
    if (depthPlane(a) != depthPlane(b)) return depthPlane(a) < depthPlane(b);
    if (a.y != b.y) return a.y < b.y;
    return a.order < b.order;
}

// The limits are shares of the back thing's box, not the front's. For a back box of 10000 square
// units, a face may lose 800 and anything else 3000, while the sun or moon may not be touched at
// all. The order of the tests matters: grass is excused over plain things, but not over a face or
// the sun.
bool hidesBadly(const Obj& back, const Obj& front) {
    const KindTraits& bt = kindTraits(back.kind);
    const KindTraits& ft = kindTraits(front.kind);
    if (back.layer == kFar && back.haze > 0) return false;  // hazy far scenery is backdrop
    Box b = layoutBox(back), f = layoutBox(front);
    double inter = b.intersect(f).area();
    if (inter <= 0) return false;
    if (bt.sky) return true;
    if (!ft.nameable && !bt.face) return false;  // a tuft of grass at a foot
    if (bt.face) return inter > 0.08 * b.area();
    return inter > 0.3 * b.area();
}

// Works on the nominal box, which may stick out by up to 3 units. Cropped kinds such as trees and
// fences may run off the picture.
bool cutByFrame(const Obj& o) {
    if (kindTraits(o.kind).cropped) return false;
    Box b = layoutBox(o);
    const double slack = 3;
    return b.x0 < -slack || b.y0 < -slack || b.x1 > kPicW + slack || b.y1 > kPicH + slack;
}

// The same question asked of the drawing itself, which can reach beyond the nominal box, and with
// no slack.
bool inkCutByFrame(const Obj& o) {
    if (kindTraits(o.kind).cropped) return false;
    Box b = inkBox(o).grown(-2);  // inkBox pads by two pixels
    return b.x0 < 0 || b.y0 < 0 || b.x1 > kPicW || b.y1 > kPicH;
}

// Tests o against each visible object in whichever direction the painting order gives, so o
// neither hides nor is hidden badly. skip is the index of an object to leave out, for when o
// stands in for one already in the scene.
bool fitsAmong(const Scene& s, const Obj& o, int skip) {
    if (cutByFrame(o)) return false;
    for (size_t i = 0; i < s.objs.size(); ++i) {
        const Obj& other = s.objs[i];
        if (int(i) == skip || !other.visible) continue;
        bool otherBehind = paintedBefore(other, o);
        if (otherBehind ? hidesBadly(other, o) : hidesBadly(o, other)) return false;
    }
    return true;
}

// Clears the scene from back to front: each thing meets only those already kept behind it, and of
// two that clash the larger box stays.
void settle(Scene& s) {
    for (Obj& o : s.objs)
        if (!s.allows(o.kind) || cutByFrame(o)) o.visible = false;
    std::vector<Obj*> order;
    for (Obj& o : s.objs)
        if (o.visible) order.push_back(&o);
    std::stable_sort(order.begin(), order.end(), [](const Obj* a, const Obj* b) { return paintedBefore(*a, *b); });
    std::vector<Obj*> kept;
    for (Obj* f : order) {
        std::vector<Obj*> hidden;
        bool dropFront = false;
        // The clashes are gathered first and acted on afterwards. A front thing that covers both a
        // small and a large one is itself dropped, and the small one must not be lost for nothing.
        for (Obj* b : kept) {
            if (!b->visible || !hidesBadly(*b, *f)) continue;
            // The front thing gives way to the sun or moon whatever its size, and to a box as
            // large as its own.
            if (kindTraits(b->kind).sky || layoutBox(*b).area() >= layoutBox(*f).area()) dropFront = true;
            hidden.push_back(b);
        }
        if (dropFront) {
            f->visible = false;
            continue;
        }
        for (Obj* b : hidden) b->visible = false;
        kept.push_back(f);
    }
    std::vector<Obj> out;
    for (Obj& o : s.objs)
        if (o.visible) {
            // Folding near into middle leaves the painting order as it was, because depthPlane
            // already treats them alike.
            if (o.layer == kNear) o.layer = kMid;
            out.push_back(o);
        }
    s.objs = std::move(out);
    // Renumbering by position keeps order equal to index, which put and fillUp continue from when
    // they append.
    for (size_t i = 0; i < s.objs.size(); ++i) s.objs[i].order = int(i);
}

// Trims the drawn box by the kind's shares. A lamp (0.1, 0.05, 0.5) drawn 100 wide and 200 tall
// from the origin keeps 10 to 90 across and 10 to 100 down, which is its head without the post.
Box mainPart(const Obj& o, const Box& ink) {
    const KindTraits& t = kindTraits(o.kind);
    const double w = ink.w(), h = ink.h();
    return {ink.x0 + w * t.coreSide, ink.y0 + h * t.coreTop, ink.x1 - w * t.coreSide, ink.y1 - h * t.coreBottom};
}

namespace {

// An empty part counts as uncovered, which also avoids dividing by zero.
double coveredShare(const Box& part, const Box& frontInk) {
    const double a = part.area();
    return a > 0 ? part.intersect(frontInk).area() / a : 0;
}

// Whether covering back's main part can be a fault at all: the far plane (clouds, far trees and
// houses) is backdrop, and what a picture is framed with (trees, bushes, fences) stands behind
// things by nature; a face or the sun never is.
bool mainPartMatters(const Obj& back) {
    const KindTraits& t = kindTraits(back.kind);
    if (t.face || t.sky) return !(back.layer == kFar && back.haze > 0);
    return back.layer != kFar && t.nameable && !t.cropped;
}

}  // namespace

// inks must hold one box per object in s.objs, hidden ones included, since both are read with the
// same index. Frame faults come first, then covering faults from the backmost thing forward. In
// covering faults the front thing comes first and the covered one second; a Pile instead names the
// covered thing, then the smallest of those on it.
std::vector<CompositionFault> compositionFaults(const Scene& s, const std::vector<Box>& inks) {
    std::vector<CompositionFault> out;
    std::vector<int> order;
    for (size_t i = 0; i < s.objs.size(); ++i)
        if (s.objs[i].visible) order.push_back(int(i));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return paintedBefore(s.objs[size_t(a)], s.objs[size_t(b)]); });
    for (int i : order) {
        const Obj& o = s.objs[size_t(i)];
        const KindTraits& t = kindTraits(o.kind);
        const Box& ink = inks[size_t(i)];
        if (inkCutByFrame(o) || cutByFrame(o)) {
            out.push_back({CompositionFault::Cut, i});
        } else if (t.nameable && !t.cropped) {
            // The narrowest of the four distances to the frame decides.
            const double gap = std::min({ink.x0, ink.y0, kPicW - ink.x1, kPicH - ink.y1});
            if (gap < kFrameClearance) out.push_back({CompositionFault::Crammed, i, -1, gap});
        }
    }
    for (size_t bi = 0; bi < order.size(); ++bi) {
        const int b = order[bi];
        const Obj& back = s.objs[size_t(b)];
        const KindTraits& bt = kindTraits(back.kind);
        const bool matters = mainPartMatters(back);
        const Box part = mainPart(back, inks[size_t(b)]);
        // Counts the nameable things that each cover more than kPileCover of this one's main part,
        // and remembers the smallest as the cheapest to give up.
        int piled = 0, smallest = -1;
        for (size_t fi = bi + 1; fi < order.size(); ++fi) {
            const int f = order[fi];
            const Obj& front = s.objs[size_t(f)];
            const bool named = kindTraits(front.kind).nameable;
            const double share = matters ? coveredShare(part, inks[size_t(f)]) : 0;
            // What is covered is named as plainly as it can be: a face or a main part first.
            if (bt.face && share > kFaceCover) out.push_back({CompositionFault::OverFace, f, b, share});
            else if (named && !bt.face && share > kMainPartCover) out.push_back({CompositionFault::OverMainPart, f, b, share});
            else if (hidesBadly(back, front)) out.push_back({CompositionFault::HidesBadly, f, b});
            if (named && share > kPileCover) {
                ++piled;
                if (smallest < 0 || inks[size_t(f)].area() < inks[size_t(smallest)].area()) smallest = f;
            }
        }
        // One thing in front is ordinary depth; from two on it is a pile, even when neither cover
        // is a fault by itself. The last value here is a count, not a share.
        if (piled >= 2) out.push_back({CompositionFault::Pile, b, smallest, double(piled)});
    }
    return out;
}

std::vector<CompositionFault> compositionFaults(const Scene& s) {
    std::vector<Box> inks;
    for (const Obj& o : s.objs) inks.push_back(inkBox(o));
    return compositionFaults(s, inks);
}

// First shifts things into their room from the frame, then hides one object at a time until no
// fault is left, and finally erases the hidden ones.
void keepComposition(Scene& s) {
    std::vector<Box> inks;
    for (Obj& o : s.objs) {
        Box ink = inkBox(o);
        const KindTraits& t = kindTraits(o.kind);
        if (o.visible && t.nameable && !t.cropped) {
            // The least move that gives the drawing its room and keeps the box the layout
            // judged inside the picture; a thing too big for both cannot stay.
            const Box lay = layoutBox(o);
            const double slack = 3;
            // Works on one axis. least is the smallest shift that satisfies the low edge and most
            // the largest that satisfies the high edge. A range of 4 to 90 gives a shift of 4, -30
            // to -2 gives -2, and -5 to 60 gives 0; if least exceeds most, nothing fits.
            auto shiftFor = [&](double inkLo, double inkHi, double layLo, double layHi, double span, double& d) {
                const double least = std::max(kFrameRoom - inkLo, -slack - layLo);
                const double most = std::min(span - kFrameRoom - inkHi, span + slack - layHi);
                if (least > most) return false;
                d = least > 0 ? least : most < 0 ? most : 0;
                return true;
            };
            double dx = 0, dy = 0;
            if (!shiftFor(ink.x0, ink.x1, lay.x0, lay.x1, kPicW, dx) || !shiftFor(ink.y0, ink.y1, lay.y0, lay.y1, kPicH, dy)) {
                o.visible = false;
            } else if (dx != 0 || dy != 0) {
                o.x += dx;
                o.y += dy;
                // The later fault tests read this box, so it has to follow the move.
                ink = inkBox(o);
            }
        }
        // Hidden objects get an entry too, or the indices of inks and s.objs would drift apart.
        inks.push_back(ink);
    }
    // One fault mended at a time: dropping one object can clear several faults at once.
    for (size_t round = 0; round < s.objs.size(); ++round) {
        // Only visible things are reported and each round hides one of them, so as many rounds as
        // objects are enough.
        const std::vector<CompositionFault> faults = compositionFaults(s, inks);
        if (faults.empty()) break;
        // Only the first fault is acted on, since the rest may be gone once its loser is hidden.
        const CompositionFault& f = faults.front();
        int loser = f.obj;
        if (f.what == CompositionFault::Pile) {
            // Taking the smallest thing off the pile keeps the covered one and the larger ones.
            loser = f.other;
        } else if (f.other >= 0) {
            // The sun or moon wins over anything else. Otherwise the smaller drawing goes, and on
            // a tie the front one.
            if (kindTraits(s.objs[size_t(f.obj)].kind).sky) loser = f.other;
            else if (!kindTraits(s.objs[size_t(f.other)].kind).sky && inks[size_t(f.other)].area() < inks[size_t(f.obj)].area())
                loser = f.other;
        }
        s.objs[size_t(loser)].visible = false;
    }
    // Erasing waits until the loop is over, because faults and inks refer to objects by index.
    s.objs.erase(std::remove_if(s.objs.begin(), s.objs.end(), [](const Obj& o) { return !o.visible; }), s.objs.end());
    for (size_t i = 0; i < s.objs.size(); ++i) s.objs[i].order = int(i);
}

namespace {
// Whether a thing a player would name has the room from the frame scenes are laid out with.
bool roomFromFrame(const Obj& o) {
    const KindTraits& t = kindTraits(o.kind);
    // Kinds that may be cropped or have no name to a player need no margin.
    if (!t.nameable || t.cropped) return true;
    const Box ink = inkBox(o);
    return std::min({ink.x0, ink.y0, kPicW - ink.x1, kPicH - ink.y1}) >= kFrameRoom;
}
}  // namespace

// Adds copies of middle-layer things until the scene holds want objects. A copy either extends a
// row or, for the listed props, stands elsewhere on the ground. Candidates that fail a test are
// thrown away, so after 600 tries the scene may still hold fewer.
void fillUp(Scene& s, Rng& rng, int want) {
    static const char* const kGroundProps[] = {"tree",  "pine",      "bush",   "flower",  "rock",  "mushroom", "shell",
                                               "starfish", "seaweed", "coral", "pumpkin", "sunflower", "haystack",
                                               "present", "candycane", "lollipop", "grass", "logs", "lantern", "asteroid", "flag",
                                               "beachball", "bucket", "sandcastle", "surfboard", "umbrella", "crate", "barrel",
                                               "basket", "block", "dice", "drum", "cupcake", "donut", "candy", "icecream"};
    auto isProp = [](int kind) {
        for (const char* n : kGroundProps)
            if (kindId(n) == kind) return true;
        return false;
    };
    // The farthest foot already on the ground; copies are not set any farther back than this.
    double ground = kPicH;
    for (const Obj& o : s.objs)
        if (o.layer == kMid && o.y >= s.horizon) ground = std::min(ground, o.y);
    // Copies are copies: more than one more of a kind reads as a row of the same thing.
    std::map<int, int> copies;
    for (int attempt = 0; attempt < 600 && int(s.objs.size()) < want; ++attempt) {
        const Obj& t = s.objs[size_t(rng.irange(0, int(s.objs.size()) - 1))];
        if (t.layer != kMid || kindTraits(t.kind).sky) continue;
        // Scenery such as trees may gain four copies, other kinds one.
        if (copies[t.kind] >= (kindTraits(t.kind).scenery ? 4 : 1)) continue;
        double rowX0 = kPicW, rowX1 = 0;
        // Feet within 4 units of each other count as one row, and t counts itself, so three means
        // two neighbours.
        int row = 0;
        for (const Obj& o : s.objs)
            if (o.layer == kMid && std::abs(o.y - t.y) < 4) {
                ++row;
                rowX0 = std::min(rowX0, o.x);
                rowX1 = std::max(rowX1, o.x);
            }
        Obj o = t;
        if (row >= 3) {
            o.x = rng.range(std::max(30.0, rowX0 - 60), std::min(kPicW - 30.0, rowX1 + 60));
            o.size = t.size * rng.range(0.75, 1.0);
            // A row grows at its ends or into a gap between neighbours, never across an open
            // space to a far shelf.
            double nearest = kPicW;
            for (const Obj& r : s.objs)
                if (r.layer == kMid && std::abs(r.y - t.y) < 4) nearest = std::min(nearest, std::abs(r.x - o.x));
            if (nearest > 1.2 * o.size * kindInfo(o.kind).aspect + 20) continue;
        } else if (isProp(t.kind) && t.y >= s.horizon && !kindTraits(t.kind).face) {
            // Farther down the picture is nearer: the same thing drawn bigger.
            o.y = std::clamp(t.y + rng.range(-90, 90), ground, kPicH - kEdgeRoom);
            o.x = rng.range(30, kPicW - 30);
            // Size follows the distance below the horizon. With the horizon at 300, a copy moved
            // from y 500 to 565 goes from 260 to 325, so a size of 80 becomes 100. The floor of 20
            // and the clamp keep things near the horizon from changing wildly.
            double near = std::max(20.0, o.y - s.horizon + 60), was = std::max(20.0, t.y - s.horizon + 60);
            o.size = t.size * std::clamp(near / was, 0.6, 1.6);
        } else {
            continue;
        }
        o.seed = uint32_t(rng.next());
        o.flip = kindInfo(o.kind).flippable && rng.chance(0.5);
        o.order = int(s.objs.size());
        Box foot = layoutBox(o);
        // Only the lowest 15% of the box must stay off the kept-out areas; the upper part may rise
        // in front of them.
        foot.y0 = foot.y1 - foot.h() * 0.15;
        bool onKeepOut = std::any_of(s.keepOut.begin(), s.keepOut.end(), [&](const Box& k) { return foot.intersects(k); });
        if (onKeepOut || !fitsAmong(s, o) || inkCutByFrame(o) || !roomFromFrame(o)) continue;
        // hidesBadly measures against the back thing alone, so a small copy in front of a big
        // thing would pass. Measuring against the smaller box catches that too.
        bool crowd = false;
        for (const Obj& other : s.objs)
            if (other.visible && depthPlane(other) == kMid &&
                layoutBox(other).intersect(layoutBox(o)).area() > 0.3 * std::min(layoutBox(other).area(), layoutBox(o).area()))
                crowd = true;
        if (crowd) continue;
        ++copies[o.kind];
        s.objs.push_back(o);
    }
}

// Adds the object without any test of room, so callers check first. s.kind must be a listed kind,
// as its id is used as an index at once. The returned reference lasts only until the next object
// is added, which may move the list.
Obj& put(Scene& scene, Rng& rng, const Spawn& s, double x, double y, double size) {
    Obj o;
    o.kind = kindId(s.kind);
    const KindInfo& k = kindInfo(o.kind);
    o.x = x;
    o.y = y;
    o.size = size;
    o.layer = s.layer;
    o.haze = s.haze;
    o.flip = k.flippable && rng.chance(0.5);
    // A negative variant means a random one; kinds with a single variant use no draw.
    o.variant = s.variant >= 0 ? s.variant : (k.variants > 1 ? rng.irange(0, k.variants - 1) : 0);
    uint32_t parts = 0;
    // One bit per optional part, each drawn separately. partsOn and partsOff are applied
    // afterwards, and partsOff wins where both name a part.
    for (int i = 0; i < k.parts; ++i)
        if (rng.chance(s.partChance)) parts |= 1u << i;
    o.parts = (parts | s.partsOn) & ~s.partsOff;
    o.col[0] = s.c0.empty() ? hex(0x888888) : rng.pick(s.c0);
    // Without their own palettes, the second and third colours are a darker and a lighter shade of
    // the first.
    o.col[1] = s.c1.empty() ? darken(o.col[0], 0.3) : rng.pick(s.c1);
    o.col[2] = s.c2.empty() ? lighten(o.col[0], 0.4) : rng.pick(s.c2);
    o.seed = uint32_t(rng.next());
    o.rot = s.rotate > 0 ? rng.range(-s.rotate, s.rotate) : 0;
    o.order = int(scene.objs.size());
    scene.objs.push_back(o);
    return scene.objs.back();
}

namespace {
// Drawn sizes follow real heights, compressed the way picture books draw them: a teapot stands
// taller than an apple but not three times as tall.
constexpr double kSizeExponent = 0.75;
constexpr double kSizeBand = 1.25;  // how far one thing may stray from its scene's common scale
// A teapot of 0.2 m is 2.5 times an apple of 0.08 m, but is drawn only about twice as tall. Kinds
// without a height give 0, so callers leave them out before dividing.
double realSpan(int kind) { return std::pow(kindTraits(kind).height, kSizeExponent); }
// Runs up to 1 at the bottom of the picture. With 500 units of ground it is 300 / 800 = 0.375 at
// the horizon, so distant things shrink but do not vanish.
double depthOf(const Scene& s, double y) {
    if (s.flatDepth) return 1;
    return (y - s.horizon + 300) / (kPicH - s.horizon + 300);
}
// In a toyScale scene, something over a metre tall, like a car at 1.5, is taken as a toy, and its
// real height says nothing about its size.
bool toyVersion(const Scene& s, int kind) { return s.toyScale && kindTraits(kind).height > 1; }
// Whatever passes has a height and, unless the scene is flat, stands below the horizon, so
// plausibleSizes divides by a positive number.
bool sizedAgainstOthers(const Scene& s, const Obj& o) {
    if (kindTraits(o.kind).height <= 0 || toyVersion(s, o.kind) || o.layer == kFar || o.layer == kFront) return false;
    return s.flatDepth || o.y > s.horizon;
}
// Takes a copy because it sorts. An even count gives the upper middle value (1, 2, 3, 4 gives 3);
// an empty list gives 0, which fillRow reads as no common scale.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

// Flyers go on the front layer with maxOverlap 0, so spawn keeps each clear of what is already on
// that layer.
void fillSky(Scene& s, Rng& rng, const SkyLife& k) {
    // Everything before this index was in the scene earlier; the last loop tests only the new
    // flyers against it.
    const size_t first = s.objs.size();
    const Pal bright = k.bright.empty() ? pal({0xF2545B, 0x3A86FF, 0xFFCA3A, 0x8AC926, 0xFF924C, 0x9D4EDD}) : k.bright;
    const Pal white = pal({0xFFFFFF, 0xFFF3D6});
    // Birds fly in one or two flocks; a flock keeps together, its birds within a few lengths of each other.
    const int flocks = k.birds >= 4 ? 2 : 1;
    for (int f = 0; f < flocks && k.birds > 0; ++f) {
        const int count = f == 0 ? (k.birds + 1) / flocks : k.birds / flocks;
        // Two flocks get separate centres, one from 200 to 550 and the other from 650 on, so they
        // do not merge.
        double cx = flocks == 1 ? rng.range(200, kPicW - 200) : rng.range(f == 0 ? 200 : 650, f == 0 ? 550 : kPicW - 200);
        double cy = rng.range(k.top + 20, std::max(k.top + 20, k.bottom - 20));
        spawn(s, rng, {.kind = "bird", .count = count, .layer = kFront, .y0 = std::max(k.top, cy - 70), .y1 = std::min(k.bottom, cy + 70),
                       .size0 = 34, .size1 = 42, .x0 = std::max(60.0, cx - 220), .x1 = std::min(kPicW - 60.0, cx + 220),
                       .c0 = pal({0x5DADE2, 0xF25F5C, 0xFFE066, 0xFFFFFF}), .c1 = pal({0xFFB347}), .maxOverlap = 0.0, .variant = 0});
    }
    // y is the bottom edge, so the range starts well below k.top to leave height for the kite
    // itself.
    spawn(s, rng, {.kind = "kite", .count = k.kites, .layer = kFront, .y0 = k.top + 110, .y1 = k.bottom, .size0 = 100, .size1 = 120,
                   .x0 = 80, .x1 = kPicW - 80, .c0 = bright, .c1 = white, .partChance = 0.8, .maxOverlap = 0.0, .rotate = 0.3});
    spawn(s, rng, {.kind = "balloon", .count = k.balloons, .layer = kFront, .y0 = k.top + 90, .y1 = k.bottom + 30, .size0 = 90,
                   .size1 = 105, .x0 = 70, .x1 = kPicW - 70, .c0 = bright, .partChance = 0.8, .maxOverlap = 0.0, .rotate = 0.12});
    spawn(s, rng, {.kind = "plane", .count = k.planes, .layer = kFront, .y0 = k.top + 40, .y1 = k.bottom, .size0 = 62, .size1 = 72,
                   .x0 = 120, .x1 = kPicW - 120, .c0 = bright, .c1 = white, .partChance = 0.85, .maxOverlap = 0.0, .rotate = 0.1});
    spawn(s, rng, {.kind = "hotair", .count = k.hotair, .layer = kFront, .y0 = k.top + 110, .y1 = k.bottom + 40, .size0 = 120,
                   .size1 = 140, .x0 = 90, .x1 = kPicW - 90, .c0 = bright, .c1 = white, .partChance = 0.85, .maxOverlap = 0.0});
    // Flyers keep to open sky: none is pasted over a tree, a roof or anything else standing.
    for (size_t i = first; i < s.objs.size(); ++i)
        for (size_t j = 0; j < first; ++j) {
            // Only middle and near things count, with 4 units to spare; far scenery may lie behind
            // a flyer. The flyers are just hidden here, and settle or keepComposition erases them.
            const Obj& o = s.objs[j];
            if (o.visible && (o.layer == kMid || o.layer == kNear) && layoutBox(o).grown(4).intersects(layoutBox(s.objs[i])))
                s.objs[i].visible = false;
        }
}

// Divides each size by what its real height and depth call for, takes the median as the scene's
// scale, and pulls strays toward it. Feet stay where they are.
void plausibleSizes(Scene& s) {
    std::vector<double> scales;
    for (const Obj& o : s.objs)
        if (sizedAgainstOthers(s, o)) scales.push_back(o.size / (realSpan(o.kind) * depthOf(s, o.y)));
    // Fewer than four things give no dependable common scale, so their sizes stay.
    if (scales.size() < 4) return;
    const double m = median(scales);
    for (Obj& o : s.objs) {
        if (!sizedAgainstOthers(s, o)) continue;
        // With a median of 100 and a span of 1 the band is 80 to 125: a size of 150 becomes 125,
        // and one of 50 grows by 1.3 to 65, not all the way to 80.
        double span = realSpan(o.kind) * depthOf(s, o.y);
        // Small things drawn too big shrink to their place; a thing drawn too small grows only
        // a little, and buildings, lighthouses and the like not at all: they may stand far off.
        const double upper = m * kSizeBand * span, lower = m / kSizeBand * span;
        if (o.size > upper) o.size = upper;
        else if (o.size < lower && kindTraits(o.kind).height <= 2.5) o.size = std::min(lower, o.size * 1.3);
    }
}

// Sets things side by side from x0 until the next would pass x1, and returns how many were placed.
// It tests neither overlap with the rest of the scene nor kept-out areas.
int fillRow(Scene& scene, Rng& rng, const std::vector<RowItem>& items, int layer, double y, double x0, double x1,
            double gapMin, double gapMax, double jitter) {
    int placed = 0;
    // Things on one shelf or table share a scale, so a bunch of grapes never stands as tall as a teapot.
    std::vector<double> scales;
    for (const RowItem& it : items)
        if (kindTraits(kindId(it.kind)).height > 0 && !toyVersion(scene, kindId(it.kind)))
            scales.push_back(it.size / realSpan(kindId(it.kind)));
    const double rowScale = median(scales);
    auto sizeOf = [&](const RowItem& it) {
        int k = kindId(it.kind);
        if (rowScale <= 0 || kindTraits(k).height <= 0 || toyVersion(scene, k)) return it.size;
        // Each thing may differ from the row's median scale by at most 15%, before jitter. Depth
        // plays no part, since a row has one y.
        return std::clamp(it.size / realSpan(k), rowScale / 1.15, rowScale * 1.15) * realSpan(k);
    };
    double x = x0 + rng.range(0, gapMax);
    int previous = -1;
    // A row of mixed things holds two of one kind, three where the row has few kinds left.
    const int maxOfKind = items.size() > 1 ? 2 : 1 << 20;
    std::map<int, int> ofKind;
    auto usable = [&](const RowItem& it, int cap) {
        int k = kindId(it.kind);
        return scene.allows(k) && k != previous && ofKind[k] < cap;
    };
    while (true) {
        // Never two of a kind side by side: a row of drums reads as one pile. A kind left out or
        // used up gives way to the next of the row's things; when none is left, the shelf ends.
        const int start = rng.irange(0, int(items.size()) - 1);
        int pick = -1;
        // Starts at a random item and goes round the list, so a start of 2 among four tries 2, 3,
        // 0, 1. Only when nothing is usable does a second pass allow one more of each kind.
        for (int cap = maxOfKind; cap <= maxOfKind + 1 && pick < 0; ++cap)
            for (int k = 0; k < int(items.size()) && pick < 0; ++k)
                if (usable(items[size_t((start + k) % int(items.size()))], cap)) pick = (start + k) % int(items.size());
        if (pick < 0 && items.size() == 1 && scene.allows(items[0].kind)) pick = 0;
        if (pick < 0) break;
        const RowItem& it = items[size_t(pick)];
        // With a single item the ban on equal neighbours is lifted, or the row would end after
        // one.
        previous = items.size() > 1 ? kindId(it.kind) : -1;
        ++ofKind[kindId(it.kind)];
        double size = sizeOf(it) * rng.range(1 - jitter, 1 + jitter);
        double w = size * kindInfo(kindId(it.kind)).aspect;
        if (x + w > x1) break;
        Spawn sp{.kind = it.kind, .layer = layer, .c0 = it.c0, .c1 = it.c1, .c2 = it.c2, .partChance = 0.7, .partsOff = it.partsOff};
        // x is the left edge here while put wants the middle. The wobble keeps feet within about 4
        // units of each other, which is how fillUp recognises a row.
        put(scene, rng, sp, x + w / 2, y + rng.range(-2, 2), size);
        ++placed;
        x += w + rng.range(gapMin, gapMax);
    }
    return placed;
}

// Tries up to 24 random spots for each thing and skips it if none fits, so the returned number may
// be less than s.count.
int spawn(Scene& scene, Rng& rng, const Spawn& s) {
    int placed = 0;
    const int kind = kindId(s.kind);
    if (kind < 0 || !scene.allows(kind)) return 0;
    for (int n = 0; n < s.count; ++n) {
        for (int attempt = 0; attempt < 24; ++attempt) {
            // Nothing stands crammed on the bottom edge.
            double y = std::min(rng.range(s.y0, s.y1), kPicH - kEdgeRoom);
            // Size runs from size0 at y0 to size1 at y1: halfway between 60 and 100 it is 80
            // before jitter. A range without height uses size0 and avoids dividing by zero.
            double t = s.y1 > s.y0 ? (y - s.y0) / (s.y1 - s.y0) : 0;
            double size = (s.size0 + (s.size1 - s.size0) * t) * rng.range(1 - s.jitter, 1 + s.jitter);
            double x = rng.range(s.x0, s.x1);
            Obj probe;
            probe.kind = kind;
            probe.x = x;
            probe.y = y;
            probe.size = size;
            probe.haze = s.haze;
            Box b = layoutBox(probe);
            // The bottom edge needs no test, as y was already held above it.
            bool ok = kindTraits(kind).cropped || (b.x0 >= kEdgeRoom && b.x1 <= kPicW - kEdgeRoom && b.y0 >= kEdgeRoom);
            for (const Obj& o : scene.objs) {
                // This spacing rule applies within one layer; fitsAmong below looks across layers.
                if (o.layer != s.layer) continue;
                Box ob = layoutBox(o);
                double inter = b.intersect(ob).area();
                if (inter > s.maxOverlap * std::min(b.area(), ob.area())) {
                    ok = false;
                    break;
                }
            }
            if (ok) {
                // fitsAmong needs the layer and order to know what the probe would be painted
                // over, so both are set before the call.
                probe.layer = s.layer;
                probe.order = int(scene.objs.size());
                ok = fitsAmong(scene, probe);
            }
            if (ok && !s.ignoreKeepOut && s.layer != kFront) {
                // The foot is the lowest 15% of the box and its middle 60%: a 100 by 100 box at
                // the origin is tested from 20 to 80 across and 85 to 100 down.
                Box foot{b.x0 + b.w() * 0.2, b.y1 - b.h() * 0.15, b.x1 - b.w() * 0.2, b.y1};
                for (const Box& k : scene.keepOut)
                    if (foot.intersects(k)) ok = false;
            }
            if (!ok) continue;
            put(scene, rng, s, x, y, size);
            ++placed;
            break;
        }
    }
    return placed;
}

}  // namespace forge
