// A theme: how to lay out a scene and how to paint what is not an object (sky, walls, far
// planes, ground), plus an optional overlay drawn over everything (light rays, vignette).
#pragma once
#include "Rng.h"
#include "Scene.h"

namespace forge {

struct Theme {
    const char* name;
    void (*populate)(Scene& s, Rng& rng);
    void (*background)(Ctx& c, const Scene& s);
    void (*overlay)(Ctx& c, const Scene& s);  // may be null
};

int themeCount();
const Theme& theme(int i);
// Which theme level N uses: its setting's (Settings.h), never the same twice in a row.
int themeForLevel(uint64_t seed, int level);
struct LevelPlan;
// The scene as the level's plan lays it out, before the composition rules tidy it.
Scene blankScene(uint64_t seed, int level, const LevelPlan& plan);
// The level's scene, planned and tidied: what both pictures are drawn from.
Scene makeScene(uint64_t seed, int level);

}  // namespace forge
