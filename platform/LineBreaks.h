// Where a line of text may break, by each script's own rules (ICU's line break iterator):
// at spaces in Latin, Cyrillic or Arabic text, between words in Thai, and in Chinese and
// Japanese only between words and phrases, never inside one ("見回せます" stays whole).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace fark {

// Byte offsets into `utf8`, ascending, where a new line may start (0 and the end excluded).
// Text ICU cannot read breaks nowhere but at spaces.
std::vector<std::size_t> lineBreakOffsets(const std::string& utf8);

}  // namespace fark
