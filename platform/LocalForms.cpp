// The game's language names as locales, shared by the ICU and the browser date paths.
#include "platform/LocalForms.h"

#include <map>

namespace fark {

std::string localeForLanguage(const std::string& language) {
  static const std::map<std::string, std::string> locales = {
      {"English", "en"},    {"Turkish", "tr"},  {"German", "de"},   {"French", "fr"},
      {"Spanish", "es"},    {"Portuguese", "pt"}, {"Italian", "it"}, {"Russian", "ru"},
      {"Japanese", "ja"},   {"Korean", "ko"},   {"ChineseSimplified", "zh_Hans"},
      {"ChineseTraditional", "zh_Hant"}, {"Chinese", "zh"}, {"Arabic", "ar"}, {"Hebrew", "he"}};
  auto it = locales.find(language);
  return it == locales.end() ? "en" : it->second;
}

}  // namespace fark
