#include "Differences.h"

#include <algorithm>
#include <cmath>

#include "Layout.h"
#include "Recolour.h"
#include "Render.h"

namespace forge {

const char* diffKindName(DiffKind k) {
    switch (k) {
        case DiffKind::Missing: return "missing";
        case DiffKind::Added: return "added";
        case DiffKind::Colour: return "colour";
        case DiffKind::Size: return "size";
        case DiffKind::Shape: return "shape";
        case DiffKind::Part: return "part";
        case DiffKind::Moved: return "moved";
        case DiffKind::Flipped: return "flipped";
        case DiffKind::Count: break;
    }
    return "?";
}

double kindHardness(DiffKind k) {
    switch (k) {
        case DiffKind::Missing: return 0;
        case DiffKind::Added: return 0.1;
        case DiffKind::Colour: return 0.25;
        case DiffKind::Size: return 0.4;
        case DiffKind::Moved: return 0.5;
        case DiffKind::Shape: return 0.6;
        case DiffKind::Flipped: return 0.85;
        case DiffKind::Part: return 0.9;
        case DiffKind::Count: break;
    }
    return 0;
}

namespace {
// Does not clamp t, so a difficulty past 1 runs beyond b: lerp(70, 26, 1.5) is 4. The measures
// below that need a floor add it with std::max.
double lerp(double a, double b, double t) { return a + (b - a) * t; }
const Box kPicture{0, 0, kPicW, kPicH};
}  // namespace

// A level that measures easier than its target asks for a difficulty past 1: the edits get
// smaller still, but colour steps, moves and growth keep the floors that make them plain.
// Objects shrink a little over the set, never to specks: late levels are hard by subtle edits
// among clutter (a part, a pattern, a shape), not by size.
double Difficulty::targetSize() const { return std::max(kMinEditedSide + 15, 190 * std::pow(0.5, t)); }
double Difficulty::colourDeltaE() const { return std::max(26.0, lerp(70, 26, t)); }
double Difficulty::moveDistance() const { return std::max(20.0, lerp(95, 20, t)); }
double Difficulty::sizeFactor() const { return std::max(1.22, lerp(1.55, 1.22, t)); }
int Difficulty::minSeen() const { return std::max(320, int(lerp(5000, 320, std::sqrt(std::min(t, 1.0))))); }
int Difficulty::maxSeen() const { return int(90000 * std::pow(0.08, t)); }

// Relative weights, not probabilities: at t = 0 Missing weighs five times as much as Part (3.0 to
// 0.6), at t = 1 Part leads with 3.2 to 1.2.
double Difficulty::kindWeight(DiffKind k) const {
    switch (k) {
        case DiffKind::Missing: return lerp(3.0, 1.2, t);
        case DiffKind::Added: return lerp(1.6, 0.8, t);
        case DiffKind::Colour: return 2.6;
        case DiffKind::Size: return lerp(2.0, 1.0, t);
        case DiffKind::Shape: return lerp(1.0, 1.8, t);
        case DiffKind::Part: return lerp(0.6, 3.2, t);
        case DiffKind::Moved: return lerp(0.6, 1.8, t);
        case DiffKind::Flipped: return 1.0;
        case DiffKind::Count: break;
    }
    return 0;
}

namespace {

// A new colour from those the kind really comes in (or a shade of its own), the one nearest the distance the
// difficulty asks, always with a lightness step so the change never rests on hue alone. A
// slight shade of the alternative keeps two recolours of one kind from matching exactly.
Rgb recolour(Rgb old, const std::string& kind, const Difficulty& d, Rng& rng) {
    // Besides the kind's own colours, a lighter or darker shade of its colour now: a faded
    // awning or a darker car is as plausible, and lets a late level ask for a quieter step.
    std::vector<Rgb> alts = colourAlternatives(kind);
    for (double step : {0.2, 0.32, 0.45}) {
        alts.push_back(mix(old, Rgb{1, 1, 1}, step));
        alts.push_back(mix(old, Rgb{0, 0, 0}, step));
    }
    Lab lo = toLab(old);
    double want = d.colourDeltaE();
    double minDL = std::max(14.0, lerp(26, 14, d.t));
    Rgb best = old, boldest = old;
    double bestScore = 1e9, boldestDE = -1;
    for (Rgb alt : alts) {
        const double shade = rng.range(-0.1, 0.1);
        // Toward black or white in a straight line: a darker cream stays a greyish cream, where
        // a darkening that keeps saturation would turn it orange.
        Rgb c = mix(alt, shade < 0 ? Rgb{0, 0, 0} : Rgb{1, 1, 1}, std::abs(shade));
        Lab lc = toLab(c);
        const double de = deltaE(lo, lc);
        if (de > boldestDE) {
            boldestDE = de;
            boldest = c;
        }
        if (std::abs(lc.L - lo.L) < minDL) continue;
        double score = std::abs(de - want);
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return bestScore < 1e8 ? best : boldest;
}

bool insidePicture(const Box& b, double share) {
    // With a share of 0.999 a box of 100 by 100 may lose 10 square pixels at the edge and still
    // count as inside.
    return b.intersect(kPicture).area() >= share * b.area();
}

}  // namespace

bool proposeDiff(const Scene& s, int obj, DiffKind kind, const Difficulty& d, Rng& rng, Diff& out, const Box* knownInk) {
    const Obj& o = s.objs[size_t(obj)];
    const KindInfo& k = kindInfo(o.kind);
    out = Diff{};
    out.kind = kind;
    out.obj = obj;
    out.after = o;
    Obj& a = out.after;
    switch (kind) {
        case DiffKind::Missing: break;
        case DiffKind::Added: {
            // A copy of a kind the scene already has, on free ground at the same depth.
            Box src = layoutBox(o);
            bool placed = false;
            for (int attempt = 0; attempt < 30 && !placed; ++attempt) {
                a.x = rng.range(src.w() / 2 + 10, kPicW - src.w() / 2 - 10);
                if (o.layer == kFront || o.layer == kFar) a.y = std::clamp(o.y + rng.range(-120, 120), o.size + 10, double(kPicH) - 5);
                else a.y = std::clamp(o.y + rng.range(-30, 30), s.horizon + 20, double(kPicH) - 2);
                Box nb = layoutBox(a);
                if (nb.intersects(src.grown(20))) continue;
                bool clash = false;
                for (const Obj& other : s.objs) {
                    if (!other.visible || other.layer < kMid) continue;
                    Box ob = layoutBox(other);
                    if (nb.intersect(ob).area() > 0.25 * std::min(nb.area(), ob.area())) {
                        clash = true;
                        break;
                    }
                }
                if (o.layer != kFront)
                    for (const Box& ko : s.keepOut)
                        if (nb.intersects(ko)) clash = true;
                placed = !clash;
            }
            if (!placed) return false;
            a.seed = uint32_t(rng.next());
            a.flip = k.flippable ? rng.chance(0.5) : false;
            a.order = int(s.objs.size()) + 1000;
            break;
        }
        case DiffKind::Colour: {
            int slot = 0;
            if (hasFixedColour(k.name)) return false;
            a.col[slot] = recolour(o.col[slot], k.name, d, rng);
            break;
        }
        case DiffKind::Size: {
            double f = d.sizeFactor();
            a.size = rng.chance(0.55) ? o.size * f : o.size / f;
            break;
        }
        case DiffKind::Shape: {
            if (k.variants < 2) return false;
            a.variant = (o.variant + rng.irange(1, k.variants - 1)) % k.variants;
            break;
        }
        case DiffKind::Part: {
            if (k.parts < 1) return false;
            a.parts = o.parts ^ (1u << rng.irange(0, k.parts - 1));
            break;
        }
        case DiffKind::Moved: {
            double dist = d.moveDistance() * rng.range(0.9, 1.2);
            double dir = rng.sign();
            if (o.layer == kFront || o.layer == kFar) {
                double ang = rng.range(0, 2 * M_PI);
                a.x += std::cos(ang) * dist;
                a.y += std::sin(ang) * dist;
            } else {
                a.x += dir * dist;
            }
            break;
        }
        case DiffKind::Flipped:
            if (!k.flippable) return false;
            a.flip = !o.flip;
            break;
        case DiffKind::Count: return false;
    }
    // The edited object must stay whole inside the picture and keep clear of faces, the sun and
    // the main part of its neighbours, as the scene's own objects do.
    if (kind != DiffKind::Missing && kind != DiffKind::Colour && kind != DiffKind::Part &&
        !fitsAmong(s, a, kind == DiffKind::Added ? -1 : obj))
        return false;
    const Box inkBefore = knownInk ? *knownInk : inkBox(o);
    Box before = influenceBox(s, o, inkBefore);
    if (!insidePicture(inkBefore, 0.999)) return false;
    if (kind == DiffKind::Missing) {
        out.influence = before;
        out.ink = inkBefore;
    } else {
        // A new colour paints the very same pixels.
        const Box ink = kind == DiffKind::Colour ? inkBefore : inkBox(a);
        if (!insidePicture(ink, 0.999)) return false;
        out.ink = ink;
        out.influence = kind == DiffKind::Added ? influenceBox(s, a, ink) : before.unite(influenceBox(s, a, ink));
    }
    out.influence = out.influence.intersect(kPicture);
    return !out.influence.empty();
}

// Missing hides the object instead of erasing it, and Added appends at the end, so the indices
// held by the other edits stay valid. Each remaining edit stores a whole object: two on the same
// index do not combine, the later one replaces the earlier.
Scene applyDiffs(const Scene& base, const std::vector<Diff>& diffs) {
    Scene s = base;
    for (const Diff& d : diffs) {
        if (d.kind == DiffKind::Missing)
            s.objs[size_t(d.obj)].visible = false;
        else if (d.kind == DiffKind::Added)
            s.objs.push_back(d.after);
        else
            s.objs[size_t(d.obj)] = d.after;
    }
    return s;
}

}  // namespace forge
