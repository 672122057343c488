// Label texts of the fair-play screens (the lose panel after "Show me", the hint refused while
// shown, the question before leaving the game, the video screen, ...), kept in a table of their
// own beside the game's main one: Translations looks here for any key its own table lacks.
// Columns as in Translations::languages().
#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace fark::game {

using TextColumns = std::array<std::string_view, 13>;

// The texts of `key`, or nullptr when this table has no such key.
const TextColumns* fairPlayTexts(std::string_view key);
// Every key of this table, in its order.
std::vector<std::string_view> fairPlayKeys();

}  // namespace fark::game
