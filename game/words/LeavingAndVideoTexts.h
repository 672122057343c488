// Label texts of the question before leaving the game and of the video screen (what the video
// pays, the skip button), in a table of their own: Translations looks here for any key its own
// table and the fair-play table lack. Columns as in Translations::languages().
#pragma once
#include <string_view>
#include <vector>

#include "game/words/FairPlayTexts.h"

namespace fark::game {

// The texts of `key`, or nullptr when this table has no such key.
const TextColumns* leavingAndVideoTexts(std::string_view key);
// Every key of this table, in its order.
std::vector<std::string_view> leavingAndVideoKeys();

}  // namespace fark::game
