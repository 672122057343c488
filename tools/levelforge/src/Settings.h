// The places the levels are set in. A theme draws several settings, each with its own backdrop,
// props and focal group; the set spreads its levels over all of them so that no place is seen
// more than three times and no two neighbouring levels share a theme.
#pragma once
#include <cstdint>
#include <string>

#include "Scene.h"

namespace forge {

constexpr int kSettingLevelCap = 3;  // levels one setting may be used by

struct Setting {
    int theme;         // index into the theme list
    int place;         // the theme's own number for this setting
    const char* name;  // what a player would call the place
    bool outdoor;      // its sky must carry things to look at
};

int settingCount();
const Setting& setting(int i);
// Which setting level N of the set planned from the seed uses (an index for setting()).
int settingForLevel(uint64_t seed, int level);
// The level's setting name, as the report and the checks name it.
std::string settingName(const Scene& s);

}  // namespace forge
