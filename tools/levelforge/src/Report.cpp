#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace forge {

std::string reportHeader() {
    return "level\ttheme\tindex\tkind\tobject\tx\ty\twidth\theight\tarea_px\tchanged_px\tseen_px\tmean_delta_e\t"
           "protan_seen\tdeutan_seen\ttritan_seen\tworst_cvd_share\tobject_side\tkind_hardness\tclutter\tscore\tlevel_score";
}

std::vector<std::string> reportRows(const LevelResult& r) {
    std::vector<std::string> rows;
    for (size_t k = 0; k < r.diffs.size(); ++k) {
        const DiffResult& d = r.diffs[k];
        const ChangeStats& s = d.stats;
        double worst = 1;
        for (int v = 1; v < 4; ++v) worst = std::min(worst, s.seen[0] ? double(s.seen[v]) / s.seen[0] : 0.0);
        char buf[512];
        std::snprintf(buf, sizeof buf, "%d\t%s\t%zu\t%s\t%s\t%g\t%g\t%g\t%g\t%g\t%d\t%d\t%.1f\t%d\t%d\t%d\t%.2f\t%.0f\t%.2f\t%.3f\t%.1f\t%.2f", r.level,
                      r.theme.c_str(), k + 1, diffKindName(d.kind), d.object.c_str(), d.area.x, d.area.y, d.area.w,
                      d.area.h, d.area.w * d.area.h, s.differing, s.seen[0], s.meanDeltaE, s.seen[1], s.seen[2],
                      s.seen[3], worst, d.hardness.objectSide, d.hardness.kind, d.hardness.clutter, d.score, r.score);
        rows.push_back(buf);
    }
    return rows;
}

namespace {
int levelOfRow(const std::string& row) { return std::atoi(row.c_str()); }
}  // namespace

std::string replaceReportRows(const std::vector<std::string>& old, int level, const std::vector<std::string>& rows) {
    std::vector<std::string> keep;
    for (size_t i = 0; i < old.size(); ++i) {
        if (i == 0 && old[i].rfind("level\t", 0) == 0) continue;
        if (old[i].empty() || levelOfRow(old[i]) == level) continue;
        keep.push_back(old[i]);
    }
    keep.insert(keep.end(), rows.begin(), rows.end());
    std::stable_sort(keep.begin(), keep.end(), [](const std::string& a, const std::string& b) { return levelOfRow(a) < levelOfRow(b); });
    std::string out = reportHeader() + "\n";
    for (const std::string& r : keep) out += r + "\n";
    return out;
}

std::string themeOfReport(const std::vector<std::string>& report, int level) {
    for (const std::string& row : report)
        if (levelOfRow(row) == level) {
            size_t a = row.find('\t');
            size_t b = row.find('\t', a + 1);
            if (a != std::string::npos && b != std::string::npos) return row.substr(a + 1, b - a - 1);
        }
    return "";
}

}  // namespace forge
