/*
 * Reads a whole text as a decimal or an integer, accepting one leading plus sign and giving
 * nullopt for anything else.
 */
#include "app/Numbers.h"

#include <charconv>
#include <cmath>

#include "platform/DecimalText.h"

namespace fark::app {

std::optional<double> parseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') {
    text.remove_prefix(1);
    // Otherwise "+-3" would lose its plus and pass as -3.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::optional<double> v = parseDecimal(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<int> parseInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // "3x" stops short of the end, and a value too large for an int sets ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace fark::app
