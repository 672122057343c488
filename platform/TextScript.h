// What the font code needs to know about a text's characters: code points, and whether a
// right-to-left script needs HarfBuzz told its name before shaping.
#pragma once
#include <cstdint>
#include <string>

namespace fark::text {

// Decodes one UTF-8 code point at i and advances i; a broken byte reads as itself.
std::uint32_t nextCodepoint(const std::string& s, std::size_t& i);
bool isAscii(const std::string& s);
// "Arab" or "Hebr" for texts in those scripts, nullptr for the rest.
const char* rtlScript(const std::string& s);

}  // namespace fark::text
