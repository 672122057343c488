#include "LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "Recolour.h"
#include "Render.h"
#include "Settings.h"
#include "Theme.h"
#include "Verify.h"

namespace forge {

namespace {

constexpr int kMaxRounds = 40;

PixelBox pixelBox(const Box& b) {
    return {int(std::floor(b.x0)), int(std::floor(b.y0)), int(std::ceil(b.x1)), int(std::ceil(b.y1))};
}

// The room a difference needs once its area is grown to a tappable size.
Box reserveOf(const Box& b) {
    double w = std::max(b.w(), kMinAreaSide + 10), h = std::max(b.h(), kMinAreaSide + 10);
    return Box{b.cx() - w / 2, b.cy() - h / 2, b.cx() + w / 2, b.cy() + h / 2}.grown(8);
}

Area areaAround(const PixelBox& b, double margin) {
    double w = (b.x1 - b.x0) + 2 * margin, h = (b.y1 - b.y0) + 2 * margin;
    w = std::ceil(std::max(w, kMinAreaSide) / 2) * 2;
    h = std::ceil(std::max(h, kMinAreaSide) / 2) * 2;
    double cx = std::round((b.x0 + b.x1) / 2.0), cy = std::round((b.y0 + b.y1) / 2.0);
    Area a{cx - w / 2, cy - h / 2, w, h};
    a.x = std::clamp(a.x, 0.0, kPicW - a.w);
    a.y = std::clamp(a.y, 0.0, kPicH - a.h);
    return a;
}

Image copyOf(const Image& src) { return src.copy(); }

// The pixels both pictures of a search round hold inside one edit's box, kept with its
// measurement: the final pair is the full picture with the chosen edits' patches laid in, the
// very pixels that were measured, instead of a fresh render of all five.
struct Patch {
    PixelBox at;  // in picture pixels
    std::vector<uint32_t> a, b;
};

std::shared_ptr<const Patch> takePatch(const Image& a, const Image& b, const Box& box) {
    auto p = std::make_shared<Patch>();
    const PixelBox r = clipPixels(box, a.pixelsPerUnit());
    p->at = {std::max(0, r.x0), std::max(0, r.y0), std::min(a.width(), r.x1), std::min(a.height(), r.y1)};
    const int w = std::max(0, p->at.x1 - p->at.x0), h = std::max(0, p->at.y1 - p->at.y0);
    p->a.resize(size_t(w) * size_t(h));
    p->b.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        std::memcpy(p->a.data() + size_t(y) * size_t(w), a.row(p->at.y0 + y) + p->at.x0, size_t(w) * 4);
        std::memcpy(p->b.data() + size_t(y) * size_t(w), b.row(p->at.y0 + y) + p->at.x0, size_t(w) * 4);
    }
    return p;
}

void layPatch(const Patch& p, Image& a, Image& b) {
    const int w = p.at.x1 - p.at.x0;
    for (int y = p.at.y0; y < p.at.y1; ++y) {
        std::memcpy(a.row(y) + p.at.x0, p.a.data() + size_t(y - p.at.y0) * size_t(w), size_t(w) * 4);
        std::memcpy(b.row(y) + p.at.x0, p.b.data() + size_t(y - p.at.y0) * size_t(w), size_t(w) * 4);
    }
}

double shareChanged(DiffKind k) {
    switch (k) {
        case DiffKind::Missing:
        case DiffKind::Added: return 0.55;
        case DiffKind::Colour: return 0.4;
        case DiffKind::Size: return 0.45;
        case DiffKind::Shape: return 0.3;
        case DiffKind::Part: return 0.08;
        case DiffKind::Moved: return 0.6;
        case DiffKind::Flipped: return 0.3;
        case DiffKind::Count: break;
    }
    return 0;
}

// There is one sun in the sky: adding a second would be a silly difference.
bool isOneOfAKind(int kind) {
    std::string n = kindInfo(kind).name;
    return n == "sun" || n == "moon";
}

// A green cloud or a purple sun is a change nobody would call fair.
bool hasNaturalColour(int kind) { return hasFixedColour(kindInfo(kind).name); }

struct Candidate {
    int obj;
    DiffKind kind;
    double scale;  // square root of the object's drawn area
    double est;    // pixels an edit of this kind roughly changes
    double clutter;  // clutterAround the object in the first picture
    bool high;       // in the top third of the picture, where edits are scarce
};

struct Measured {
    Diff diff;
    ChangeStats stats;
    Area area;
    int phoneClear = 0;
    double mirrorShare = 0;
    Hardness hard;
    double score = 0;
    std::shared_ptr<const Patch> patch;
};

bool compatible(const Measured& x, const Measured& y) {
    return !reserveOf(x.diff.influence).intersects(reserveOf(y.diff.influence)) &&
           !x.diff.influence.grown(24).intersects(y.diff.influence) && !x.area.overlaps(y.area) && x.diff.obj != y.diff.obj;
}

// What a five costs besides its distance from the target score: the top of a picture is where
// players look least, so a five that leaves a third of the picture without a difference, or
// the top third, pays for it (a five all in one third is never taken).
constexpr double kHighWeight = 3;
constexpr double kThirdMissed = 0.25;
constexpr double kTopMissed = 0.2;

// The five fair edits that fit together whose mean score is nearest the level's target, with
// no more than perKind of one kind of edit, no more than kMaxEditsPerObjectKind on one kind of
// object, at most one cloud, and not all in one third of the picture. Empty when no five fit.
std::vector<int> bestFive(const std::vector<Measured>& pool, double target, int cloud, int perKind) {
    const int n = int(pool.size());
    std::vector<int> cur, best;
    double bestErr = 1e9;
    int kinds[int(DiffKind::Count)] = {};
    std::vector<int> objectKinds(size_t(kindCount()), 0);
    int thirds[3] = {};
    int clouds = 0;
    long steps = 0;
    auto dfs = [&](auto&& self, int from, double sum) -> void {
        if (++steps > 200000) return;
        if (int(cur.size()) == kDiffs) {
            const int used = (thirds[0] > 0) + (thirds[1] > 0) + (thirds[2] > 0);
            if (used < 2) return;
            double err = std::abs(sum / kDiffs - target) + kThirdMissed * (3 - used) + (thirds[0] == 0 ? kTopMissed : 0);
            if (err < bestErr - 1e-9) {
                bestErr = err;
                best = cur;
            }
            return;
        }
        for (int i = from; i < n; ++i) {
            const Measured& m = pool[size_t(i)];
            if (kinds[int(m.diff.kind)] >= perKind) continue;
            const int objectKind = m.diff.after.kind;
            if (objectKinds[size_t(objectKind)] >= kMaxEditsPerObjectKind) continue;
            bool isCloud = m.diff.after.kind == cloud;
            if (isCloud && clouds > 0) continue;
            bool ok = true;
            for (int j : cur)
                if (!compatible(m, pool[size_t(j)])) ok = false;
            if (!ok) continue;
            const int third = thirdOf(m.area);
            cur.push_back(i);
            ++kinds[int(m.diff.kind)];
            ++objectKinds[size_t(objectKind)];
            ++thirds[third];
            clouds += isCloud;
            self(self, i + 1, sum + m.score);
            cur.pop_back();
            --kinds[int(m.diff.kind)];
            --objectKinds[size_t(objectKind)];
            --thirds[third];
            clouds -= isCloud;
        }
    };
    dfs(dfs, 0, 0.0);
    return best;
}

}  // namespace

double targetScore(int level) {
    const double t = std::clamp((level - 1) / double(kLevelCount - 1), 0.0, 1.0);
    return kFirstScore + (kLastScore - kFirstScore) * t;
}

std::vector<EditFacts> editFactsOf(const LevelResult& r) {
    std::vector<EditFacts> out;
    for (const DiffResult& d : r.diffs) out.push_back({diffKindName(d.kind), d.object, d.hardness.objectSide});
    return out;
}

Difficulty difficultyOf(int level) { return Difficulty{std::clamp((level - 1) / double(kLevelCount - 1), 0.0, 1.0)}; }

LevelResult buildLevel(uint64_t seed, int level, const Spread& spread) {
    LevelResult res;
    res.level = level;
    Scene base = makeScene(seed, level);
    res.theme = settingName(base);
    res.objects = int(base.objs.size());
    const Difficulty d = difficultyOf(level);

    std::vector<Box> ink(base.objs.size());
    for (size_t i = 0; i < base.objs.size(); ++i) ink[i] = inkBox(base.objs[i]);

    // The background is the same in both pictures and in every round: drawn once, then copied.
    Image backdrop = blankPicture();
    renderBackdrop(base, backdrop);
    Image full = backdrop.copy();
    renderScene(base, full, nullptr, &ink, &full);

    std::vector<Candidate> cands;
    for (size_t i = 0; i < base.objs.size(); ++i) {
        const Obj& o = base.objs[i];
        const KindInfo& k = kindInfo(o.kind);
        if (o.layer == kFar && o.haze > 0) continue;
        if (!kindTraits(o.kind).nameable) continue;
        if (k.name == std::string("cloud") && !base.cloudDifference) continue;
        if (ink[i].w() < 20 || ink[i].h() < 20) continue;
        double scale = std::sqrt(ink[i].area());
        // Too small to find on a phone, however bold the edit.
        if (scale < kMinEditedSide) continue;
        // Only steers which candidates are tried, so an estimate on every third unit will do.
        const double clutter = clutterAround(full, pixelBox(ink[i].grown(24)), 3);
        for (int kk = 0; kk < int(DiffKind::Count); ++kk) {
            DiffKind kind = DiffKind(kk);
            if (kind == DiffKind::Shape && k.variants < 2) continue;
            if (kind == DiffKind::Part && k.parts < 1) continue;
            if (kind == DiffKind::Flipped && !k.flippable) continue;
            if (kind == DiffKind::Added && isOneOfAKind(o.kind)) continue;
            if (kind == DiffKind::Colour && hasNaturalColour(o.kind)) continue;
            cands.push_back({int(i), kind, scale, ink[i].area() * shareChanged(kind), clutter, ink[i].cy() < kPicH / 3.0});
        }
    }
    // How much a candidate is worth a render at a difficulty: near the object size it asks for,
    // and not surely too faint or too bold (est: rough count of the pixels the edit changes).
    auto weigh = [](const Candidate& c, const Difficulty& dd) {
        double want = dd.targetSize() * (c.kind == DiffKind::Part ? 2.2 : 1.0);
        if (c.est < 0.7 * dd.minSeen() || c.est > 2.0 * dd.maxSeen()) return 0.0;
        // Late levels pass over the smallest things: their edits go to things a player looks at.
        if (c.scale < kMinEditedSide + 8 * std::min(dd.t, 1.0)) return 0.0;
        double w = std::exp(-1.6 * std::abs(std::log(c.scale / want))) * dd.kindWeight(c.kind);
        // Late levels hide their edits in the busy parts of the picture rather than on small things.
        w *= 1 + 2.5 * std::min(dd.t, 1.0) * std::min(1.0, c.clutter / 0.15);
        // The top of a picture holds few things; what it holds is tried first, so the set's
        // differences fill every third of the picture.
        if (c.high) w *= kHighWeight;
        return w > 1e-4 ? w : 0.0;
    };

    Rng rng(mixSeed(seed, uint64_t(level) * 104729 + 17));
    std::set<std::pair<int, int>> tried;
    std::set<int> usedObj;
    int kindCount[int(DiffKind::Count)] = {};
    const int cloud = kindId("cloud");
    const double target = targetScore(level);
    std::vector<Measured> pool;

    // What the cheap tests leave to measure of an edit, each step only once the ones before
    // have passed: most edits that fail, fail early. a and b: the pictures paint measured on.
    auto measurePhone = [&](Measured& m, const Image& a, const Image& b) {
        m.phoneClear = phoneClearPixels(a, b, pixelBox(m.diff.influence));
        m.mirrorShare = m.diff.kind == DiffKind::Flipped ? mirrorShareOf(m.phoneClear, m.hard.objectSide) : 0;
    };
    auto scoreHardness = [&](Measured& m) {
        const PixelBox& pb = m.stats.bounds;
        m.hard.clutter = clutterAround(full, pixelBox(Box{double(pb.x0), double(pb.y0), double(pb.x1), double(pb.y1)}.grown(24)));
        m.score = hardnessScore(m.hard);
    };

    // Paints both pictures with a set of edits whose regions do not touch, and measures each.
    // a and b are pictures of this level's search whose pixels matter inside the edits' boxes
    // only.
    auto paint = [&](const std::vector<Diff>& diffs, Image& a, Image& b, std::vector<Measured>& out) {
        Scene second = applyDiffs(base, diffs);
        std::vector<Box> clip;
        for (const Diff& df : diffs) clip.push_back(df.influence);
        std::vector<Box> ink2 = ink;
        for (const Diff& df : diffs) {
            if (df.kind == DiffKind::Added) ink2.push_back(df.ink);
            else if (df.kind != DiffKind::Missing) ink2[size_t(df.obj)] = df.ink;
        }
        if (!a.valid()) a = blankPicture();
        if (!b.valid()) b = blankPicture();
        // The two renders write their own pictures and only read the rest: they may run side by
        // side. Each lays the backdrop over every pixel of the boxes first, so nothing of an
        // earlier round shows inside them.
        inPiecesOf(spread, 2, [&](int which) {
            if (which == 0) renderScene(base, a, &clip, &ink, &backdrop);
            else renderScene(second, b, &clip, &ink2, &backdrop);
        });
        std::vector<ChangeStats> stats(diffs.size());
        inPiecesOf(spread, int(diffs.size()), [&](int k) { stats[size_t(k)] = measureChange(a, b, pixelBox(diffs[size_t(k)].influence)); });
        out.clear();
        const double margin = 14 - 6 * d.t;
        for (size_t k = 0; k < diffs.size(); ++k) {
            const Diff& df = diffs[k];
            Measured m;
            m.diff = df;
            m.stats = stats[k];
            m.area = areaAround(m.stats.bounds, margin);
            Box objInk = df.kind == DiffKind::Added ? df.ink : ink[size_t(df.obj)];
            m.hard.seen = m.stats.seen[0];
            m.hard.meanDeltaE = m.stats.meanDeltaE;
            m.hard.objectSide = std::sqrt(objInk.area());
            m.hard.kind = kindHardness(df.kind);
            out.push_back(m);
        }
    };

    // Lays the chosen five's patches into two copies of the full picture and fills in the result.
    auto finish = [&](std::vector<Measured> final) {
        // Areas in a stable order: by where the edit sits, top to bottom, so the record reads
        // the same whichever round found each edit.
        std::sort(final.begin(), final.end(), [](const Measured& mx, const Measured& my) {
            const Diff &x = mx.diff, &y = my.diff;
            return x.influence.y0 != y.influence.y0 ? x.influence.y0 < y.influence.y0 : x.influence.x0 < y.influence.x0;
        });
        // The full picture is not read again: the first picture takes it over.
        res.b = copyOf(full);
        res.a = std::move(full);
        for (const Measured& m : final) layPatch(*m.patch, res.a, res.b);
        res.a.markDirty();
        res.b.markDirty();
        res.diffs.clear();
        res.score = 0;
        for (size_t k = 0; k < final.size(); ++k) {
            res.areas[k] = final[k].area;
            DiffResult dr;
            dr.kind = final[k].diff.kind;
            dr.object = kindInfo(final[k].diff.after.kind).name;
            dr.area = final[k].area;
            dr.stats = final[k].stats;
            dr.phoneClear = final[k].phoneClear;
            dr.mirrorShare = final[k].mirrorShare;
            dr.hardness = final[k].hard;
            dr.score = final[k].score;
            res.score += final[k].score / kDiffs;
            res.diffs.push_back(dr);
        }
        auto problems = verifyLevelPictures(res.a, res.b, res.areas);
        if (!problems.empty()) res.error = problems.front();
        return std::move(res);
    };
    Image searchA, searchB;
    std::vector<Measured> fallback;
    double fallbackErr = 1e9;
    std::vector<int> best;
    double steer = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        res.rounds = round + 1;
        // Late rounds relax the difficulty window rather than fail the level.
        const bool relaxed = round >= kMaxRounds / 2;
        // The level's difficulty, steered by what was measured so far: when the edits found are
        // harder than the target, look for bolder ones, and the other way round.
        if (!pool.empty()) {
            double err = 0;
            if (!best.empty()) {
                for (int i : best) err += pool[size_t(i)].score / kDiffs;
            } else {
                for (const Measured& m : pool) err += m.score / double(pool.size());
            }
            err -= target;
            steer = std::clamp(steer - 1.2 * err / (kLastScore - kFirstScore), -0.6, 0.6);
        }
        const Difficulty dd{std::clamp(d.t + steer, 0.0, 1.25)};
        // A batch of new edits that keep clear of each other, to be measured in one painting.
        std::vector<Diff> batch;
        int misses = 0;
        while (batch.size() < size_t(kDiffs) && misses < 80) {
            std::vector<double> w;
            for (const Candidate& c : cands) {
                double x = weigh(c, dd) * std::pow(0.5, kindCount[int(c.kind)]);
                if (usedObj.count(c.obj) || tried.count({c.obj, int(c.kind)})) x = 0;
                w.push_back(x);
            }
            int pick = rng.weighted(w);
            if (pick < 0) break;
            const Candidate& c = cands[size_t(pick)];
            tried.insert({c.obj, int(c.kind)});
            Diff diff;
            if (!proposeDiff(base, c.obj, c.kind, dd, rng, diff, &ink[size_t(c.obj)])) {
                ++misses;
                continue;
            }
            // Clear of the batch, and of the edits already measured, so that any five of them fit.
            auto clashes = [&](const Diff& o) {
                return reserveOf(diff.influence).intersects(reserveOf(o.influence)) || diff.influence.grown(24).intersects(o.influence);
            };
            bool clash = std::any_of(batch.begin(), batch.end(), clashes) ||
                         std::any_of(pool.begin(), pool.end(), [&](const Measured& m) { return clashes(m.diff); });
            if (clash) {
                ++misses;
                continue;
            }
            batch.push_back(diff);
            usedObj.insert(c.obj);
            ++kindCount[int(c.kind)];
        }
        if (std::getenv("LEVELFORGE_DEBUG"))
            std::fprintf(stderr, "level %d round %d: %zu candidates, batch %zu, misses %d, pool %zu\n", level, round, cands.size(),
                         batch.size(), misses, pool.size());
        // Out of candidates: forget what was tried and go again with what is left.
        if (batch.empty()) {
            tried.clear();
            // No room left for new edits: give up the measured ones that pull the level
            // furthest from its target, so their spots can hold better ones.
            if (!fallback.empty() && !pool.empty() && round < kMaxRounds - 6) {
                double mean = 0;
                for (int i : best) mean += pool[size_t(i)].score / kDiffs;
                const double dir = best.empty() || mean >= target ? 1 : -1;
                for (int drop = 0; drop < 3 && !pool.empty(); ++drop) {
                    size_t worst = 0;
                    for (size_t i = 1; i < pool.size(); ++i)
                        if (dir * pool[i].score > dir * pool[worst].score) worst = i;
                    // Its object may hold another edit that suits the level better.
                    usedObj.erase(pool[worst].diff.obj);
                    --kindCount[int(pool[worst].diff.kind)];
                    pool.erase(pool.begin() + long(worst));
                }
                best.clear();
            }
        }
        std::vector<Measured> measured;
        if (!batch.empty()) paint(batch, searchA, searchB, measured);
        for (Measured& m : measured) {
            VisibilityRule rule;
            rule.minSeen = relaxed ? std::min(dd.minSeen(), 400) : dd.minSeen();
            std::string why = judgeVisibility(m.stats, rule);
            if (why.empty() && m.stats.touchesEdge) why = "change leaks past its predicted region";
            if (why.empty() && m.hard.objectSide < kMinEditedSide) why = "too small to find on a phone";
            if (why.empty() && !relaxed && m.stats.seen[0] > dd.maxSeen()) why = "too bold for this level";
            if (why.empty()) measurePhone(m, searchA, searchB);
            // Measured here on the edit's own box, where the check measures the finished pictures
            // over its area: the screen pixels on the box's rim can average a little differently,
            // so the search keeps a margin above the rules.
            if (why.empty() && m.phoneClear < kPhoneMinClear + 40) why = "blurs away at phone size";
            if (why.empty() && m.diff.kind == DiffKind::Flipped && m.mirrorShare < kMinMirrorShare + 0.04)
                why = "its mirror image looks the same";
            if (why.empty()) scoreHardness(m);
            if (why.empty() && std::abs(m.score - target) > (relaxed ? 40 : 25)) why = "too far from the level's difficulty";
            if (!why.empty()) {
                if (std::getenv("LEVELFORGE_DEBUG"))
                    std::fprintf(stderr, "level %d round %d: %s %s rejected: %s\n", level, round, diffKindName(m.diff.kind),
                                 kindInfo(m.diff.after.kind).name, why.c_str());
                usedObj.erase(m.diff.obj);
                --kindCount[int(m.diff.kind)];
                continue;
            }
            m.patch = takePatch(searchA, searchB, m.diff.influence);
            pool.push_back(m);
        }
        if (int(pool.size()) < kDiffs) continue;
        best = bestFive(pool, target, cloud, 2);
        if (best.empty() && relaxed) best = bestFive(pool, target, cloud, kDiffs);
        if (best.empty() && std::getenv("LEVELFORGE_DEBUG")) {
            for (size_t i = 0; i < pool.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    if (!compatible(pool[i], pool[j]))
                        std::fprintf(stderr, "  clash %zu %zu: res %d infl %d area %d obj %d\n", i, j,
                                     reserveOf(pool[i].diff.influence).intersects(reserveOf(pool[j].diff.influence)),
                                     pool[i].diff.influence.grown(24).intersects(pool[j].diff.influence), pool[i].area.overlaps(pool[j].area),
                                     pool[i].diff.obj == pool[j].diff.obj);
        }
        if (best.empty()) continue;
        double mean = 0;
        std::vector<Measured> five;
        for (int i : best) {
            mean += pool[size_t(i)].score / kDiffs;
            five.push_back(pool[size_t(i)]);
        }
        // The nearest five seen so far stay at hand in case the pool shrinks before a five
        // within the tolerance turns up.
        if (std::abs(mean - target) < fallbackErr) {
            fallbackErr = std::abs(mean - target);
            fallback = five;
        }
        const double tol = round < kMaxRounds / 3 ? kScoreTolerance : 2 * kScoreTolerance;
        if (std::abs(mean - target) <= tol) return finish(five);
    }
    if (!fallback.empty()) return finish(fallback);
    res.error = "could not place five fair differences";
    return res;
}

}  // namespace forge
