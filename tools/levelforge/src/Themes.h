// Declarations of the theme functions listed in ThemeList.h.
#pragma once
#include "Rng.h"
#include "Scene.h"

namespace forge {

#define THEME(name, pop, bg, ov) void pop(Scene& s, Rng& rng); void bg(Ctx& c, const Scene& s);
#include "ThemeList.h"
#undef THEME

}  // namespace forge
