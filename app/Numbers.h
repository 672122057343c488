// Strict number reading for the command line and scripts: the whole text must be the number,
// and only finite values count ("nan", "inf", "1e999", "3x" are refused).
#pragma once
#include <optional>
#include <string_view>

namespace fark::app {

std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInt(std::string_view text);

}  // namespace fark::app
