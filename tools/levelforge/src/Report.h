// levels-report.tsv: one row per difference, so the difficulty curve can be read and plotted.
#pragma once
#include <string>
#include <vector>

#include "LevelBuilder.h"

namespace forge {

std::string reportHeader();
std::vector<std::string> reportRows(const LevelResult& r);
// Report text with the rows of one level replaced (header kept, rows in level order).
std::string replaceReportRows(const std::vector<std::string>& old, int level, const std::vector<std::string>& rows);
// The difficulty curve's promise: no level's score is more than kEasierAllowance below the
// score of the level kEasierLag before it.
constexpr int kEasierLag = 5;
constexpr double kEasierAllowance = 1.5;
// What a drawn set's report breaks of its rules: the score falling back, a level without five
// rows, more than one cloud difference in a run of five levels. Empty when sound.
std::vector<std::string> checkReport(const std::vector<std::string>& report);
std::string themeOfReport(const std::vector<std::string>& report, int level);

}  // namespace forge
