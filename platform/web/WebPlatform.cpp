#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Trace.h"

namespace fark::web {

namespace {

// The first of the browser's preferred languages the game has labels for, as a locale code.
EM_JS(char*, fark_browser_locale, (), {
  var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
  return stringToNewUTF8(String(list[0] || ""));
});

EM_JS(int, fark_browser_online, (), { return navigator.onLine === false ? 0 : 1; });

EM_JS(void, fark_browser_vibrate, (int ms), {
  try {
    if (navigator.vibrate) navigator.vibrate(ms);
  } catch (e) {
  }
});

}  // namespace

std::string WebPlatform::systemLanguage() {
  if (!override_.empty()) return override_;
  char* code = fark_browser_locale();
  std::string locale = code ? code : "";
  std::free(code);
  return languageNameForLocale(locale);
}

bool WebPlatform::internetReachable() { return fark_browser_online() != 0; }

// The length of a phone's usual short buzz.
void WebPlatform::vibrate() {
  if (Trace::get().enabled()) Trace::get().event("vibrate");
  fark_browser_vibrate(200);
}

}  // namespace fark::web
