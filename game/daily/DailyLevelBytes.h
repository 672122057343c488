// A made daily level as bytes, so it can cross from the worker that made it (the web build
// makes it off the page's thread, in a program of its own) to the game: everything of the
// level, pictures included, and back again unchanged.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/daily/DailyLevel.h"

namespace fark::game {

std::vector<std::uint8_t> dailyLevelBytes(const DailyLevel& level);
// nullopt for bytes that are not a whole level of this format (cut short, another version,
// sizes that do not add up): the caller makes the level itself then.
std::optional<DailyLevel> dailyLevelFromBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace fark::game
