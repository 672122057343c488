// The game's language names as locales, and numbers in a language's digits: shared by the ICU
// and the browser paths, which only say what the digits are.
#include "platform/LocalForms.h"

#include <map>
#include <mutex>

namespace fark {

namespace {

// Each language the game knows: its locale and, for the languages the game speaks, the zero of
// the digits its locale's default numbering system writes (a test holds these to ICU's answer;
// 0: not known here, ICU or the browser is asked). Asking at the first number on screen, the
// clock, would bring the locale data into every level for ten characters.
struct LanguageForms {
  const char* locale;
  char32_t zero;
};

const LanguageForms* formsOf(const std::string& language) {
  static const std::map<std::string, LanguageForms> table = {
      {"English", {"en", U'0'}},      {"Turkish", {"tr", U'0'}},
      {"German", {"de", U'0'}},       {"French", {"fr", U'0'}},
      {"Spanish", {"es", U'0'}},      {"Portuguese", {"pt", U'0'}},
      {"Italian", {"it", U'0'}},      {"Russian", {"ru", U'0'}},
      {"Japanese", {"ja", U'0'}},     {"Korean", {"ko", U'0'}},
      {"ChineseSimplified", {"zh_Hans", U'0'}}, {"ChineseTraditional", {"zh_Hant", U'0'}},
      {"Arabic", {"ar", U'\u0660'}},  {"Chinese", {"zh", 0}},
      {"Hebrew", {"he", 0}}};
  auto it = table.find(language);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

std::string localeForLanguage(const std::string& language) {
  const LanguageForms* forms = formsOf(language);
  return forms ? forms->locale : "en";
}

namespace {

std::vector<std::string> knownDigits(const std::string& language) {
  const LanguageForms* forms = formsOf(language);
  if (!forms || forms->zero == 0) return {};
  const char32_t zero = forms->zero;
  std::vector<std::string> digits;
  for (char32_t c = zero; c < zero + 10; ++c) {
    std::string utf8;
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {  // every zero above is in the two-byte range
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    digits.push_back(std::move(utf8));
  }
  return digits;
}

// Asking ICU or the browser costs far more than a label's few digits: each language once.
const std::vector<std::string>& cachedDigits(const std::string& language) {
  static std::mutex mu;
  static std::map<std::string, std::vector<std::string>> known;
  std::lock_guard lock(mu);
  auto it = known.find(language);
  if (it == known.end()) {
    std::vector<std::string> digits = knownDigits(language);
    if (digits.empty()) digits = languageDigits(language);
    if (digits.size() != 10) digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    it = known.emplace(language, std::move(digits)).first;
  }
  return it->second;
}

// The zero of each run of ten decimal digits in the Basic Multilingual Plane.
constexpr char32_t kDigitZeros[] = {0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                                    0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090,
                                    0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40,
                                    0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};

}  // namespace

std::string localDigits(std::string_view text, const std::string& language) {
  if (text.find_first_of("0123456789") == std::string_view::npos) return std::string(text);
  const std::vector<std::string>& digits = cachedDigits(language);
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (c >= '0' && c <= '9') out += digits[static_cast<std::size_t>(c - '0')];
    else out += c;
  }
  return out;
}

std::string localNumber(long long n, const std::string& language) { return localDigits(std::to_string(n), language); }

std::string asciiDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (n == 1 || i + n > text.size()) {
      out += text[i++];
      continue;
    }
    char32_t c = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    char ascii = 0;
    for (char32_t zero : kDigitZeros)
      if (c >= zero && c <= zero + 9) ascii = static_cast<char>('0' + (c - zero));
    if (ascii) out += ascii;
    else out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace fark
