#include "Theme.h"

#include <algorithm>
#include <vector>

#include "Camera.h"
#include "Layout.h"
#include "LevelPlan.h"
#include "Settings.h"
#include "Themes.h"

namespace forge {

namespace {
// The theme paints its background as it laid the scene out; the camera moves it into view.
template <void (*Paint)(Ctx&, const Scene&)>
void throughCamera(Ctx& c, const Scene& s) {
    // Works on a copy because the scene is const and the background must be painted at the layout
    // horizon; the camera transform then does the moving.
    Scene laidOut = s;
    laidOut.horizon = s.layoutHorizon;
    cairo_save(c.cr);
    cameraTransform(c.cr, s);
    Paint(c, laidOut);
    cairo_restore(c.cr);
}

const Theme kThemes[] = {
#define THEME(name, pop, bg, ov) {#name, pop, throughCamera<bg>, ov},
#include "ThemeList.h"
#undef THEME
};
}  // namespace

int themeCount() { return int(sizeof kThemes / sizeof kThemes[0]); }
const Theme& theme(int i) { return kThemes[i]; }

int themeForLevel(uint64_t seed, int level) { return setting(settingForLevel(seed, level)).theme; }

Scene blankScene(uint64_t seed, int level, const LevelPlan& plan) {
    Scene s;
    s.level = level;
    s.theme = plan.theme;
    s.setting = settingForLevel(seed, level);
    s.place = setting(s.setting).place;
    s.layout = plan.layout;
    s.mood = plan.mood;
    s.banned = plan.banned;
    s.cloudDifference = plan.cloudDifference;
    Rng rng(mixSeed(seed, uint64_t(level) * 7919));
    s.bgSeed = uint32_t(rng.next());
    theme(s.theme).populate(s, rng);
    plausibleSizes(s);
    applyCamera(s);
    for (size_t i = 0; i < s.objs.size(); ++i) s.objs[i].order = int(i);
    return s;
}

Scene makeScene(uint64_t seed, int level) {
    Scene s = blankScene(seed, level, levelPlan(seed, level));
    settle(s);
    s.objs.erase(std::remove_if(s.objs.begin(), s.objs.end(), inkCutByFrame), s.objs.end());
    Rng rng(mixSeed(seed, uint64_t(level) * 6007 + 3));
    // Tidied before it is topped up, so what the tidying took is made up for, and after.
    keepComposition(s);
    fillUp(s, rng, 36);
    keepComposition(s);
    for (size_t i = 0; i < s.objs.size(); ++i) s.objs[i].order = int(i);
    return s;
}

}  // namespace forge
