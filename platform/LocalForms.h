// Dates as each language writes them, through ICU on the desktop and the browser's Intl on the
// web: "2 January 2027", "2 Ocak 2027", "2027年1月2日", "٢ يناير ٢٠٢٧". Numbers too, in the digits
// each language writes them with: "03:00" stays "03:00" in most, reads "٠٣:٠٠" in Arabic.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fark {

// The ICU locale for one of the language names the game uses ("ChineseTraditional" → "zh_Hant");
// "en" for a name it does not know.
std::string localeForLanguage(const std::string& language);

// The ten digits, zero first, the language writes its numbers with (its locale's default
// numbering system: Arabic-Indic for Arabic, 0 to 9 for the rest of the game's languages), each
// as UTF-8. "0" to "9" when the locale says nothing usable.
std::vector<std::string> languageDigits(const std::string& language);

// `text` with every ASCII digit written in the language's own digit; the rest of it as it is.
// What the player reads goes through here; what is stored, traced or reported stays ASCII.
std::string localDigits(std::string_view text, const std::string& language);

// A whole number in the language's digits, without grouping: 2027 → "٢٠٢٧" in Arabic.
std::string localNumber(long long n, const std::string& language);

// `text` with every decimal digit of the Basic Multilingual Plane (Arabic-Indic, Devanagari,
// full-width, ...) turned back into its ASCII one, for a trace that tests and scripts read.
std::string asciiDigits(std::string_view text);

// A calendar date in the language's long form; ISO 8601 (2027-01-02) when ICU cannot say it.
std::string formatDate(int year, int month, int day, const std::string& language);

// A month and its year as a calendar's title: "January 2027", "Januar 2027", "2027年1月";
// "2027-01" when ICU cannot say it.
std::string formatMonthYear(int year, int month, const std::string& language);

// A day of a month in its short form, as a badge shows it: "Jan 2", "2. Jan.", "1月2日".
// "01-02" when ICU cannot say it.
std::string formatDayMonth(int year, int month, int day, const std::string& language);

// The days of the week as a calendar heads its columns, shortest form, Monday first:
// "M", "T", … in English, "月", "火", … in Japanese. Seven strings always.
std::vector<std::string> weekdayInitials(const std::string& language);

// The day a calendar's week starts on where the language is spoken, as its region's calendar
// has it: 0 for Monday to 6 for Sunday (Sunday for "English" as the US has it, Monday for
// "German", Saturday for "Arabic"). Monday when it cannot be told.
int firstDayOfWeek(const std::string& language);

}  // namespace fark
