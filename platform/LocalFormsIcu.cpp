// Dates through ICU, for the desktop build; the web build asks the browser (LocalFormsBrowser.cpp).
#include "platform/LocalForms.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/numsys.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>

namespace fark {

std::vector<std::string> languageDigits(const std::string& language) {
  std::vector<std::string> ascii = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  UErrorCode e = U_ZERO_ERROR;
  icu::Locale locale(localeForLanguage(language).c_str());
  std::unique_ptr<icu::NumberingSystem> system(icu::NumberingSystem::createInstance(locale, e));
  // An algorithmic system (Roman numerals, Chinese counting words) has no ten digits to swap in.
  if (!system || U_FAILURE(e) || system->isAlgorithmic() || system->getRadix() != 10) return ascii;
  icu::UnicodeString description = system->getDescription();
  if (description.countChar32() != 10) return ascii;
  std::vector<std::string> digits;
  for (int32_t i = 0; i < description.length(); i = description.moveIndex32(i, 1)) {
    std::string digit;
    icu::UnicodeString(description.char32At(i)).toUTF8String(digit);
    digits.push_back(std::move(digit));
  }
  return digits;
}

std::string formatDate(int year, int month, int day, const std::string& language) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", year, month, day);
  UErrorCode e = U_ZERO_ERROR;
  icu::Locale locale(localeForLanguage(language).c_str());
  std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, locale));
  // The day as a day, wherever the machine's clock stands: noon UTC of it, shown in UTC.
  std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, e));
  if (!format || !cal || U_FAILURE(e)) return iso;
  format->setTimeZone(*icu::TimeZone::getGMT());
  cal->clear();
  cal->set(year, month - 1, day, 12, 0, 0);
  UDate when = cal->getTime(e);
  if (U_FAILURE(e)) return iso;
  icu::UnicodeString text;
  format->format(when, text);
  std::string out;
  text.toUTF8String(out);
  return out.empty() ? iso : out;
}

namespace {

// A day in the language's form for a pattern skeleton ("yMMMM", "MMMd"): the generator gives the
// language's order and words for it (the standalone month name where a language has one, as
// Russian does); `fallback` when ICU cannot say it.
std::string formatSkeleton(const char* skeleton, int year, int month, int day, const std::string& language,
                           const std::string& fallback) {
  UErrorCode e = U_ZERO_ERROR;
  icu::Locale locale(localeForLanguage(language).c_str());
  std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, e));
  if (!generator || U_FAILURE(e)) return fallback;
  icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), e);
  if (U_FAILURE(e)) return fallback;
  icu::SimpleDateFormat format(pattern, locale, e);
  std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, e));
  if (!cal || U_FAILURE(e)) return fallback;
  format.setTimeZone(*icu::TimeZone::getGMT());
  cal->clear();
  cal->set(year, month - 1, day, 12, 0, 0);
  UDate when = cal->getTime(e);
  if (U_FAILURE(e)) return fallback;
  icu::UnicodeString text;
  format.format(when, text);
  std::string out;
  text.toUTF8String(out);
  return out.empty() ? fallback : out;
}

}  // namespace

std::string formatDayMonth(int year, int month, int day, const std::string& language) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%02d-%02d", month, day);
  return formatSkeleton("MMMd", year, month, day, language, iso);
}

std::string formatMonthYear(int year, int month, const std::string& language) {
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d", year, month);
  return formatSkeleton("yMMMM", year, month, 15, language, iso);
}

std::vector<std::string> weekdayInitials(const std::string& language) {
  std::vector<std::string> out = {"M", "T", "W", "T", "F", "S", "S"};
  UErrorCode e = U_ZERO_ERROR;
  icu::Locale locale(localeForLanguage(language).c_str());
  icu::DateFormatSymbols symbols(locale, e);
  if (U_FAILURE(e)) return out;
  int32_t count = 0;
  const icu::UnicodeString* days =
      symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::NARROW);
  // ICU counts from index 1 = Sunday; the calendar starts its weeks on Monday.
  if (!days || count < 8) return out;
  for (int i = 0; i < 7; ++i) {
    std::string name;
    days[(i + 1) % 7 + 1].toUTF8String(name);
    if (!name.empty()) out[static_cast<std::size_t>(i)] = name;
  }
  return out;
}

// ---- the first day of the week -----------------------------------------------------------

int firstDayOfWeek(const std::string& language) {
  UErrorCode e = U_ZERO_ERROR;
  // A locale without a region ("en", "ar") gets its likeliest one ("en_US", "ar_EG"), whose
  // week the calendar's data gives.
  icu::Locale locale(localeForLanguage(language).c_str());
  std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(locale, e));
  if (!cal || U_FAILURE(e)) return 0;
  const UCalendarDaysOfWeek first = cal->getFirstDayOfWeek(e);
  if (U_FAILURE(e) || first < UCAL_SUNDAY || first > UCAL_SATURDAY) return 0;
  // ICU counts from Sunday (1) to Saturday (7).
  return (static_cast<int>(first) + 5) % 7;
}

}  // namespace fark
