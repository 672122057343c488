// Dates in the web build: the browser's Intl.DateTimeFormat writes the long form each language
// uses, so the page carries no date data of its own.
#include "platform/LocalForms.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

namespace fark {

namespace {

// The day's long form in the locale; "" when the browser cannot say it.
EM_JS(char*, fark_long_date, (int year, int month, int day, const char* locale), {
  try {
    var loc = UTF8ToString(locale).replace(/_/g, "-");
    var when = new Date(Date.UTC(year, month - 1, day, 12, 0, 0));
    var text = new Intl.DateTimeFormat(loc, {dateStyle: "long", timeZone: "UTC"}).format(when);
    return stringToNewUTF8(String(text || ""));
  } catch (e) {
    return stringToNewUTF8("");
  }
});

}  // namespace

std::string formatDate(int year, int month, int day, const std::string& language) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
  std::string out;
  std::string locale = localeForLanguage(language);
  // Browsers' newer locale data writes Arabic dates in Western digits; the game writes them in
  // Arabic-Indic digits, as the desktop does, so a day reads the same on both.
  if (locale == "ar") locale = "ar-u-nu-arab";
  if (char* text = fark_long_date(year, month, day, locale.c_str())) {
    out = text;
    std::free(text);
  }
  return out.empty() ? iso : out;
}

}  // namespace fark

#endif  // __EMSCRIPTEN__
