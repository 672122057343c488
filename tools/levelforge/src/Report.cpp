/*
 * Writes, merges and checks the tab-separated text that records each level's differences. A level
 * result becomes rows, which are merged into the rows of the other levels under a fresh header;
 * the finished text can then be checked or asked for a level's theme. Nothing is kept between
 * calls and no files are touched: callers pass the text in as lines without line ends. The column
 * order ties the functions together, since some find fields by header name and others count on
 * level and theme coming first.
 */
#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace forge {

// The names must match reportRows' format string in number and order, because checkReport turns a
// name into a field position and rejects rows with a different field count.
std::string reportHeader() {
    return "level\ttheme\tindex\tkind\tobject\tx\ty\twidth\theight\tarea_px\tchanged_px\tseen_px\tmean_delta_e\t"
           "protan_seen\tdeutan_seen\ttritan_seen\tworst_cvd_share\tobject_side\tkind_hardness\tclutter\tscore\tlevel_score\tphone_clear_px\tmirror_share";
}

std::vector<std::string> reportRows(const LevelResult& r) {
    std::vector<std::string> rows;
    for (size_t k = 0; k < r.diffs.size(); ++k) {
        const DiffResult& d = r.diffs[k];
        const ChangeStats& s = d.stats;
        double worst = 1;
        // The lowest share of the seen[0] count that the other three counts keep, capped at 1.
        // With seen = {200, 180, 150, 210} the shares are 0.9, 0.75 and 1.05, so worst is 0.75. A
        // zero seen[0] gives 0 instead of a division by zero.
        for (int v = 1; v < 4; ++v) worst = std::min(worst, s.seen[0] ? double(s.seen[v]) / s.seen[0] : 0.0);
        char buf[512];
        std::snprintf(buf, sizeof buf, "%d\t%s\t%zu\t%s\t%s\t%g\t%g\t%g\t%g\t%g\t%d\t%d\t%.1f\t%d\t%d\t%d\t%.2f\t%.0f\t%.2f\t%.3f\t%.1f\t%.2f\t%d\t%.3f", r.level,
                      r.theme.c_str(), k + 1, diffKindName(d.kind), d.object.c_str(), d.area.x, d.area.y, d.area.w,
                      d.area.h, d.area.w * d.area.h, s.differing, s.seen[0], s.meanDeltaE, s.seen[1], s.seen[2],
                      s.seen[3], worst, d.hardness.objectSide, d.hardness.kind, d.hardness.clutter, d.score, r.score, d.phoneClear, d.mirrorShare);
        rows.push_back(buf);
    }
    return rows;
}

namespace {
// atoi stops at the first tab, so this needs the level in the first column. Text such as the
// header gives 0.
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
    // Stable, so rows of one level keep their index order.
    std::stable_sort(keep.begin(), keep.end(), [](const std::string& a, const std::string& b) { return levelOfRow(a) < levelOfRow(b); });
    std::string out = reportHeader() + "\n";
    for (const std::string& r : keep) out += r + "\n";
    return out;
}

namespace {
// Keeps empty fields, so n tabs always give n + 1 fields and even an empty row has a field 0.
std::vector<std::string> splitTabs(const std::string& row) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        size_t tab = row.find('\t', at);
        out.push_back(row.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) return out;
        at = tab + 1;
    }
}
}  // namespace

std::vector<std::string> checkReport(const std::vector<std::string>& report) {
    std::vector<std::string> problems;
    if (report.empty()) return {"the report is empty"};
    const std::vector<std::string> head = splitTabs(report[0]);
    auto column = [&](const char* name) {
        for (size_t i = 0; i < head.size(); ++i)
            if (head[i] == name) return int(i);
        problems.push_back(std::string("the report has no ") + name + " column");
        return -1;
    };
    // Both columns are looked up before returning, so a header lacking both reports both.
    const int objectCol = column("object"), scoreCol = column("level_score");
    if (objectCol < 0 || scoreCol < 0) return problems;
    // Indexed by level number, with slot 0 unused. A level without rows keeps the score -1.
    std::vector<double> score(size_t(kLevelCount) + 1, -1);
    std::vector<int> rows(size_t(kLevelCount) + 1, 0), clouds(size_t(kLevelCount) + 1, 0);
    for (size_t i = 1; i < report.size(); ++i) {
        if (report[i].empty()) continue;
        std::vector<std::string> f = splitTabs(report[i]);
        int level = std::atoi(f[0].c_str());
        // The field count must equal the header's, which keeps the column lookups below in range.
        if (level < 1 || level > kLevelCount || int(f.size()) != int(head.size())) {
            problems.push_back("row " + std::to_string(i + 1) + " is malformed");
            continue;
        }
        ++rows[size_t(level)];
        score[size_t(level)] = std::atof(f[size_t(scoreCol)].c_str());
        if (f[size_t(objectCol)] == "cloud") ++clouds[size_t(level)];
    }
    char buf[200];
    for (int n = 1; n <= kLevelCount; ++n)
        if (rows[size_t(n)] != kDiffs) {
            std::snprintf(buf, sizeof buf, "level %d has %d rows, not %d", n, rows[size_t(n)], kDiffs);
            problems.push_back(buf);
        }
    // If level 1 scores 12.0, level 6 is reported below 10.5; exactly 10.5 passes.
    for (int n = 1 + kEasierLag; n <= kLevelCount; ++n)
        if (score[size_t(n)] < score[size_t(n - kEasierLag)] - kEasierAllowance) {
            std::snprintf(buf, sizeof buf, "level %d (score %.2f) is easier than level %d (score %.2f)", n, score[size_t(n)],
                          n - kEasierLag, score[size_t(n - kEasierLag)]);
            problems.push_back(buf);
        }
    // Fixed blocks, 1-5 then 6-10, so clouds in levels 5 and 6 are not counted together.
    for (int first = 1; first <= kLevelCount; first += 5) {
        int c = 0;
        for (int n = first; n < first + 5 && n <= kLevelCount; ++n) c += clouds[size_t(n)];
        if (c > 1) {
            std::snprintf(buf, sizeof buf, "levels %d-%d have %d cloud differences", first, first + 4, c);
            problems.push_back(buf);
        }
    }
    return problems;
}

std::string themeOfReport(const std::vector<std::string>& report, int level) {
    for (const std::string& row : report)
        if (levelOfRow(row) == level) {
            // Theme is the text between the first two tabs. A matching row with fewer tabs is
            // passed over and the search goes on.
            size_t a = row.find('\t');
            size_t b = row.find('\t', a + 1);
            if (a != std::string::npos && b != std::string::npos) return row.substr(a + 1, b - a - 1);
        }
    return "";
}

}  // namespace forge
