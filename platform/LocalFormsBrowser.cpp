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


// The day in the locale's form for Intl options given as JSON ({"month":"short","day":"numeric"});
// "" when the browser cannot say it.
EM_JS(char*, fark_date_with, (int year, int month, int day, const char* locale, const char* options), {
  try {
    var loc = UTF8ToString(locale).replace(/_/g, "-");
    var opts = JSON.parse(UTF8ToString(options));
    opts.timeZone = "UTC";
    var when = new Date(Date.UTC(year, month - 1, day, 12, 0, 0));
    return stringToNewUTF8(String(new Intl.DateTimeFormat(loc, opts).format(when) || ""));
  } catch (e) {
    return stringToNewUTF8("");
  }
});

// Browsers' newer locale data writes Arabic dates in Western digits; the game writes them in
// Arabic-Indic digits, as the desktop does, so a day reads the same on both.
std::string browserLocale(const std::string& language) {
  std::string locale = localeForLanguage(language);
  return locale == "ar" ? "ar-u-nu-arab" : locale;
}

// The digit `d` as the locale writes it, with no grouping; "" when the browser cannot say it.
EM_JS(char*, fark_digit, (int d, const char* locale), {
  try {
    var loc = UTF8ToString(locale).replace(/_/g, "-");
    return stringToNewUTF8(String(new Intl.NumberFormat(loc, {useGrouping: false}).format(d) || ""));
  } catch (e) {
    return stringToNewUTF8("");
  }
});

std::string dateWith(int year, int month, int day, const std::string& language, const char* options,
                     const std::string& fallback) {
  std::string out;
  if (char* text = fark_date_with(year, month, day, browserLocale(language).c_str(), options)) {
    out = text;
    std::free(text);
  }
  return out.empty() ? fallback : out;
}

}  // namespace

std::vector<std::string> languageDigits(const std::string& language) {
  std::vector<std::string> ascii = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<std::string> digits;
  for (int d = 0; d < 10; ++d) {
    std::string digit;
    if (char* text = fark_digit(d, browserLocale(language).c_str())) {
      digit = text;
      std::free(text);
    }
    // One code point of two to four UTF-8 bytes, or a plain ASCII digit: anything else (a
    // browser that wraps it in marks) is not a digit to put in the game's texts.
    auto lead = digit.empty() ? 0u : static_cast<unsigned char>(digit[0]);
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (digit.empty() || digit.size() != length) return ascii;
    digits.push_back(std::move(digit));
  }
  return digits;
}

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


std::string formatDayMonth(int year, int month, int day, const std::string& language) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%02d-%02d", month, day);
  return dateWith(year, month, day, language, R"({"month":"short","day":"numeric"})", iso);
}

std::string formatMonthYear(int year, int month, const std::string& language) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d", year, month);
  return dateWith(year, month, 15, language, R"({"month":"long","year":"numeric"})", iso);
}

std::vector<std::string> weekdayInitials(const std::string& language) {
  std::vector<std::string> out = {"M", "T", "W", "T", "F", "S", "S"};
  // 2024-01-01 was a Monday: the seven days from it give Monday to Sunday.
  for (int i = 0; i < 7; ++i) {
    std::string name = dateWith(2024, 1, 1 + i, language, R"({"weekday":"narrow"})", "");
    if (!name.empty()) out[static_cast<std::size_t>(i)] = name;
  }
  return out;
}

// ---- the first day of the week -----------------------------------------------------------

namespace {

// The first day of the locale's week as the browser's Intl.Locale tells it, 1 for Monday to 7
// for Sunday; 0 when it cannot say. Newer browsers answer getWeekInfo(), older ones the
// weekInfo property, and some neither.
EM_JS(int, fark_first_day_of_week, (const char* locale), {
  try {
    var loc = new Intl.Locale(UTF8ToString(locale).replace(/_/g, "-"));
    var info = typeof loc.getWeekInfo === "function" ? loc.getWeekInfo() : loc.weekInfo;
    var first = info ? info.firstDay : 0;
    return (Number.isInteger(first) && first >= 1 && first <= 7) ? first : 0;
  } catch (e) {
    return 0;
  }
});

}  // namespace

int firstDayOfWeek(const std::string& language) {
  const std::string locale = localeForLanguage(language);
  const int first = fark_first_day_of_week(locale.c_str());
  if (first >= 1 && first <= 7) return first - 1;
  // A browser without week data: the days the desktop's ICU gives for the game's locales, so
  // the calendar's columns stand the same on both (Sunday where the likeliest region starts
  // on it, Saturday for Arabic as Egypt has it, else Monday).
  if (locale == "ar") return 5;
  if (locale == "en" || locale == "pt" || locale == "ja" || locale == "ko" || locale == "zh_Hant" || locale == "he")
    return 6;
  return 0;
}

}  // namespace fark

#endif  // __EMSCRIPTEN__
