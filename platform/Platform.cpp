/*
 * Turns a locale code into one of the language names the labels carry. The code is cut into
 * lowercase subtags and the first one is looked up in a table, so pt_BR and pt both give
 * Portuguese. Chinese is decided apart, because its name depends on the script or region subtags
 * that follow. A language the table lacks comes back as "Unknown".
 */
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace fark {

namespace {

// ISO 639 codes onto the language names the labels carry. Old codes some systems still report
// (iw, in, sh) are kept; Norwegian's two written forms share one name.
const std::map<std::string, std::string>& names() {
  static const std::map<std::string, std::string> m = {
      {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
      {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
      {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
      {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
      {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"no", "Norwegian"},
      {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
      {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
      {"es", "Spanish"},    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
      {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
  };
  return m;
}

std::string lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "zh-Hant-TW", "pt_BR.UTF-8", "sr@latin" → {"zh", "hant", "tw"}, {"pt", "br"}, {"sr"}.
std::vector<std::string> subtags(const std::string& locale) {
  // With no '.' or '@' present, find_first_of gives npos and substr keeps the whole code.
  std::string s = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == '_' || c == '-') {
      out.push_back(lower(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last subtag has no separator after it, so it is added here. This also guarantees at least
  // one element, even for an empty locale, which lets languageNameForLocale call front() without a
  // check.
  out.push_back(lower(cur));
  return out;
}

// The first subtag that decides wins, so a script placed before a region overrules it: zh-Hant-CN
// is traditional although CN alone means simplified. A bare "zh", or one with only unknown
// subtags, falls back to simplified.
std::string chinese(const std::vector<std::string>& tags) {
  for (std::size_t i = 1; i < tags.size(); ++i) {
    const std::string& t = tags[i];
    if (t == "hant" || t == "tw" || t == "hk" || t == "mo") return "ChineseTraditional";
    if (t == "hans" || t == "cn" || t == "sg") return "ChineseSimplified";
  }
  return "ChineseSimplified";
}

}  // namespace

const std::vector<std::string>& languageNames() {
  static const std::vector<std::string> all = {
      "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",     "Catalan",           "Chinese",
      "Czech",     "Danish",    "Dutch",      "English",    "Estonian",      "Faroese",           "Finnish",
      "French",    "German",    "Greek",      "Hebrew",     "Hungarian",     "Icelandic",         "Indonesian",
      "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian",    "Norwegian",         "Polish",
      "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
      "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified", "ChineseTraditional",
      "Unknown"};
  return all;
}

std::string languageNameForLocale(const std::string& locale) {
  auto tags = subtags(locale);
  const std::string& lang = tags.front();
  if (lang == "zh") return chinese(tags);
  auto it = names().find(lang);
  return it == names().end() ? "Unknown" : it->second;
}

}  // namespace fark
