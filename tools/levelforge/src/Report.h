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
std::string themeOfReport(const std::vector<std::string>& report, int level);

}  // namespace forge
