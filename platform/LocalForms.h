// Dates as each language writes them, through ICU on the desktop and the browser's Intl on the
// web: "2 January 2027", "2 Ocak 2027", "2027年1月2日", "٢ يناير ٢٠٢٧".
#pragma once
#include <string>
#include <vector>

namespace fark {

// The ICU locale for one of the language names the game uses ("ChineseTraditional" → "zh_Hant");
// "en" for a name it does not know.
std::string localeForLanguage(const std::string& language);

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
