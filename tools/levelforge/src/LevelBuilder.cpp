#include "LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Render.h"
#include "Theme.h"
#include "Verify.h"

namespace forge {

namespace {

constexpr int kMaxRounds = 24;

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

Image copyOf(const Image& src) {
    Image out(src.width(), src.height(), src.hasAlpha());
    std::memcpy(out.data(), src.data(), size_t(src.stride()) * size_t(src.height()));
    out.markDirty();
    return out;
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
bool hasNaturalColour(int kind) {
    std::string n = kindInfo(kind).name;
    return n == "cloud" || n == "sun" || n == "moon" || n == "snowflake" || n == "bubbles" || n == "twinkle";
}

struct Candidate {
    int obj;
    DiffKind kind;
    double weight;
};

}  // namespace

Difficulty difficultyOf(int level) { return Difficulty{std::clamp((level - 1) / double(kLevelCount - 1), 0.0, 1.0)}; }

LevelResult buildLevel(uint64_t seed, int level) {
    LevelResult res;
    res.level = level;
    Scene base = makeScene(seed, level);
    res.theme = theme(base.theme).name;
    res.objects = int(base.objs.size());
    const Difficulty d = difficultyOf(level);

    std::vector<Box> ink(base.objs.size());
    for (size_t i = 0; i < base.objs.size(); ++i) ink[i] = inkBox(base.objs[i]);

    Image full(kPicW, kPicH, false);
    renderScene(base, full, nullptr, &ink);

    std::vector<Candidate> cands;
    for (size_t i = 0; i < base.objs.size(); ++i) {
        const Obj& o = base.objs[i];
        const KindInfo& k = kindInfo(o.kind);
        if (o.layer == kFar && o.haze > 0) continue;
        if (!kindTraits(o.kind).nameable) continue;
        if (k.name == std::string("cloud") && !base.cloudDifference) continue;
        if (ink[i].w() < 20 || ink[i].h() < 20) continue;
        double scale = std::sqrt(ink[i].area());
        for (int kk = 0; kk < int(DiffKind::Count); ++kk) {
            DiffKind kind = DiffKind(kk);
            if (kind == DiffKind::Shape && k.variants < 2) continue;
            if (kind == DiffKind::Part && k.parts < 1) continue;
            if (kind == DiffKind::Flipped && !k.flippable) continue;
            if (kind == DiffKind::Added && isOneOfAKind(o.kind)) continue;
            if (kind == DiffKind::Colour && hasNaturalColour(o.kind)) continue;
            double target = d.targetSize() * (kind == DiffKind::Part ? 2.2 : 1.0);
            // Rough share of the object's box an edit of this kind changes; edits that would
            // surely be too faint or too bold for the level are not worth a render.
            double est = ink[i].area() * shareChanged(kind);
            if (est < 0.7 * d.minSeen() || est > 2.0 * d.maxSeen()) continue;
            double w = std::exp(-1.6 * std::abs(std::log(scale / target))) * d.kindWeight(kind);
            if (w > 1e-4) cands.push_back({int(i), kind, w});
        }
    }

    Rng rng(mixSeed(seed, uint64_t(level) * 104729 + 17));
    std::vector<Diff> chosen;
    std::set<std::pair<int, int>> tried;
    std::set<int> usedObj;
    int kindCount[int(DiffKind::Count)] = {};
    Scene second;
    Image b;

    for (int round = 0; round < kMaxRounds; ++round) {
        res.rounds = round + 1;
        // Late rounds relax the difficulty window rather than fail the level.
        const bool relaxed = round >= kMaxRounds / 2;
        while (chosen.size() < size_t(kDiffs)) {
            const int cloud = kindId("cloud");
            bool cloudChosen = std::any_of(chosen.begin(), chosen.end(), [&](const Diff& df) { return df.after.kind == cloud; });
            std::vector<double> w;
            for (const Candidate& c : cands) {
                double x = c.weight * std::pow(0.35, kindCount[int(c.kind)]);
                if (usedObj.count(c.obj) || tried.count({c.obj, int(c.kind)})) x = 0;
                if (cloudChosen && base.objs[size_t(c.obj)].kind == cloud) x = 0;
                w.push_back(x);
            }
            int pick = rng.weighted(w);
            if (pick < 0) break;
            const Candidate& c = cands[size_t(pick)];
            tried.insert({c.obj, int(c.kind)});
            Diff diff;
            if (!proposeDiff(base, c.obj, c.kind, d, rng, diff)) continue;
            Box res0 = reserveOf(diff.influence);
            bool clash = false;
            for (const Diff& o : chosen)
                if (res0.intersects(reserveOf(o.influence)) || diff.influence.grown(24).intersects(o.influence)) clash = true;
            if (clash) continue;
            chosen.push_back(diff);
            usedObj.insert(c.obj);
            ++kindCount[int(c.kind)];
        }
        if (chosen.size() < size_t(kDiffs)) {
            // Out of candidates: forget what was tried and go again with what is left.
            tried.clear();
            if (round == kMaxRounds - 1) break;
            continue;
        }

        // Both pictures are repainted inside the edits' regions only, from the same full
        // render. Cairo rounds a clipped paint a little differently from an unclipped one, so
        // the first picture is repainted too: then the two agree exactly wherever no edit is.
        second = applyDiffs(base, chosen);
        std::vector<Box> clip;
        for (const Diff& df : chosen) clip.push_back(df.influence);
        std::vector<Box> ink2 = ink;
        for (const Diff& df : chosen) {
            if (df.kind == DiffKind::Added) ink2.push_back(inkBox(df.after));
            else if (df.kind != DiffKind::Missing) ink2[size_t(df.obj)] = inkBox(df.after);
        }
        Image a = copyOf(full);
        renderScene(base, a, &clip, &ink);
        b = copyOf(full);
        renderScene(second, b, &clip, &ink2);

        std::vector<bool> keep(chosen.size(), true);
        std::vector<ChangeStats> stats(chosen.size());
        std::vector<Area> areas(chosen.size());
        const double margin = 14 - 6 * d.t;
        for (size_t k = 0; k < chosen.size(); ++k) {
            stats[k] = measureChange(a, b, pixelBox(chosen[k].influence));
            VisibilityRule rule;
            rule.minSeen = relaxed ? std::min(d.minSeen(), 400) : d.minSeen();
            std::string why = judgeVisibility(stats[k], rule);
            if (why.empty() && stats[k].touchesEdge) why = "change leaks past its predicted region";
            if (why.empty() && !relaxed && stats[k].seen[0] > d.maxSeen()) why = "too bold for this level";
            if (!why.empty()) {
                keep[k] = false;
                if (std::getenv("LEVELFORGE_DEBUG"))
                    std::fprintf(stderr, "level %d round %d: %s %s rejected: %s\n", level, round, diffKindName(chosen[k].kind),
                                 kindInfo(chosen[k].after.kind).name, why.c_str());
            }
            else areas[k] = areaAround(stats[k].bounds, margin);
        }
        for (size_t k = 0; k < chosen.size(); ++k)
            for (size_t j = 0; j < k; ++j)
                if (keep[k] && keep[j] && areas[k].overlaps(areas[j])) keep[k] = false;

        std::vector<Diff> kept;
        bool all = true;
        for (size_t k = 0; k < chosen.size(); ++k) {
            if (keep[k]) kept.push_back(chosen[k]);
            else {
                all = false;
                --kindCount[int(chosen[k].kind)];
                usedObj.erase(chosen[k].obj);
            }
        }
        if (all) {
            res.a = std::move(a);
            res.b = std::move(b);
            // Areas in a stable order: by difference index, which is the order they were chosen.
            for (size_t k = 0; k < chosen.size(); ++k) {
                res.areas[k] = areas[k];
                DiffResult dr;
                dr.kind = chosen[k].kind;
                dr.object = kindInfo(chosen[k].after.kind).name;
                dr.area = areas[k];
                dr.stats = stats[k];
                res.diffs.push_back(dr);
            }
            auto problems = verifyLevelPictures(res.a, res.b, res.areas);
            if (!problems.empty()) res.error = problems.front();
            return res;
        }
        chosen = kept;
    }
    res.error = "could not place five fair differences";
    return res;
}

}  // namespace forge
