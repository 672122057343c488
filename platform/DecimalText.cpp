#include "platform/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define FARK_FLOAT_FROM_CHARS 1
#endif

namespace fark {

namespace {

// The grammar from_chars accepts: [-] (digits [. digits*] | . digits) [(e|E) [+|-] digits],
// or [-] inf / infinity / nan; checked here so strtod sees nothing it would read differently.
bool plainDecimal(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  std::string word(t.substr(i));
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "inf" || word == "infinity" || word == "nan") return true;
  auto digits = [&] {
    std::size_t from = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    return i - from;
  };
  std::size_t whole = digits(), fraction = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    fraction = digits();
  }
  if (whole + fraction == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t mark = i++;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // An "e" without digits is no exponent: from_chars stops before it, so the whole text fails.
    if (digits() == 0) i = mark;
  }
  return i == t.size();
}

template <typename T>
std::optional<T> byStrtod(std::string_view text) {
  if (text.empty() || !plainDecimal(text)) return std::nullopt;
  std::string s(text);
  // The game never changes the C locale, so "." is the decimal point strtod reads.
  char* end = nullptr;
  errno = 0;
  const T v = std::is_same_v<T, float> ? static_cast<T>(std::strtof(s.c_str(), &end)) : static_cast<T>(std::strtod(s.c_str(), &end));
  if (end != s.c_str() + s.size()) return std::nullopt;
  // from_chars refuses a value out of the type's range, overflowing or underflowing.
  if (errno == ERANGE) return std::nullopt;
  return v;
}

template <typename T>
std::optional<T> parse(std::string_view text) {
#ifdef FARK_FLOAT_FROM_CHARS
  if (text.empty()) return std::nullopt;
  T v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
#else
  return byStrtod<T>(text);
#endif
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text) { return parse<double>(text); }
std::optional<float> parseDecimalFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> parseDecimalByStrtod(std::string_view text) { return byStrtod<double>(text); }
std::optional<float> parseDecimalFloatByStrtod(std::string_view text) { return byStrtod<float>(text); }

}  // namespace fark
