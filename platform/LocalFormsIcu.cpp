// Dates through ICU, for the desktop build; the web build asks the browser (LocalFormsBrowser.cpp).
#include "platform/LocalForms.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>

namespace fark {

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

}  // namespace fark
