/*
 * Checks the planned levels and the finished game files, and puts each fault into words. Most
 * functions take data already in memory and return a list of sentences, where an empty list means
 * the check passed. Two entry points drive them: verifyPlan builds the scenes from a seed, while
 * verifyDir reads pictures, records, the report, sprites and sounds from a directory. Both share
 * the levels out among threads, pass the sentences to one Findings object and return its count of
 * problems. Findings marked as waiting are printed but not counted.
 */
#include "Verify.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "Differences.h"
#include "Layout.h"
#include "LevelPlan.h"
#include "Manifest.h"
#include "Png.h"
#include "Report.h"
#include "Theme.h"
#include "Render.h"
#include "Scene.h"
#include "Wav.h"

namespace forge {

namespace {

std::string fmt(double v) { return formatNumber(v); }

std::string describe(const Area& a) {
    return "(" + fmt(a.x) + ", " + fmt(a.y) + ", " + fmt(a.w) + "x" + fmt(a.h) + ")";
}

}  // namespace

// Tests the areas themselves first, then compares the pictures pixel by pixel. Every differing
// pixel must lie in exactly one area and every area must hold at least one. The scale is taken
// from a alone, so both images need the same pixels per unit, set before the call.
std::vector<std::string> verifyLevelPictures(const Image& a, const Image& b, const std::array<Area, kDiffs>& areas) {
    std::vector<std::string> out;
    // Nothing else can be checked after this: the loops below use a's width and height to read b's
    // rows too.
    if (a.width() != b.width() || a.height() != b.height()) {
        out.push_back("the two pictures differ in size");
        return out;
    }
    // Areas are in units; a dense picture has several pixels a unit, and a pixel belongs to
    // an area when its centre does.
    const double ppu = a.pixelsPerUnit();
    const double unitW = a.unitWidth(), unitH = a.unitHeight();
    for (int k = 0; k < kDiffs; ++k) {
        const Area& ar = areas[size_t(k)];
        if (ar.w < kMinTapSide || ar.h < kMinTapSide)
            out.push_back("area " + std::to_string(k + 1) + " " + describe(ar) + " is smaller than 100x100, too small to tap");
        if (ar.x < 0 || ar.y < 0 || ar.right() > unitW || ar.bottom() > unitH)
            out.push_back("area " + std::to_string(k + 1) + " " + describe(ar) + " reaches outside the picture");
        // Looking back only at earlier areas names each overlapping pair once.
        for (int j = 0; j < k; ++j)
            if (ar.overlaps(areas[size_t(j)]))
                out.push_back("areas " + std::to_string(j + 1) + " and " + std::to_string(k + 1) + " overlap");
    }
    auto holds = [&](const Area& ar, int px, int py) {
        // With 2 pixels a unit and an area ending at 50, pixel 99 has its centre at 49.75 and is
        // inside, while pixel 100 at 50.25 is outside. Both edges count as inside.
        double cx = (px + 0.5) / ppu, cy = (py + 0.5) / ppu;
        return cx >= ar.x && cx <= ar.right() && cy >= ar.y && cy <= ar.bottom();
    };
    long outside = 0, shared = 0;
    int firstX = -1, firstY = -1;
    int hits[kDiffs] = {};
    // Without alpha the top byte is no part of the picture, so it is masked out. The whole-row
    // test below doesn't mask it; a row that differs only in that byte goes through the pixel loop
    // and yields nothing.
    const uint32_t mask = a.hasAlpha() ? 0xFFFFFFFFu : 0x00FFFFFFu;
    const size_t rowBytes = size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        const uint32_t* ra = a.row(y);
        const uint32_t* rb = b.row(y);
        // Nearly every row of a level is the same in both pictures.
        if (std::memcmp(ra, rb, rowBytes) == 0) continue;
        for (int x = 0; x < a.width(); ++x) {
            if (((ra[x] ^ rb[x]) & mask) == 0) continue;
            // A pixel inside two areas is a hit for both and is then counted once as shared, so an
            // overlap can't make either area look empty.
            int in = 0;
            for (int k = 0; k < kDiffs; ++k)
                if (holds(areas[size_t(k)], x, y)) {
                    ++in;
                    ++hits[k];
                }
            if (in == 0) {
                // The old value of the counter is 0 only for the first stray pixel, so that one's
                // place is kept for the message. It is turned into units, the measure the areas
                // use.
                if (outside++ == 0) {
                    firstX = unitFloor(x, ppu);
                    firstY = unitFloor(y, ppu);
                }
            } else if (in > 1) {
                ++shared;
            }
        }
    }
    if (outside)
        out.push_back("every differing pixel must lie inside an area: " + std::to_string(outside) +
                      " differing pixels lie outside all five, the first at (" + std::to_string(firstX) + ", " +
                      std::to_string(firstY) + ")");
    if (shared) out.push_back(std::to_string(shared) + " differing pixels lie in more than one area");
    for (int k = 0; k < kDiffs; ++k)
        if (hits[k] == 0)
            out.push_back("area " + std::to_string(k + 1) + " " + describe(areas[size_t(k)]) + " holds no difference");
    return out;
}

// Goes by the area's middle, not its top. In a picture 900 high, y = 250 and h = 100 put the
// middle at 300, and 300 * 3 / 900 = 1, the middle third. The clamp keeps a middle on or past the
// bottom edge within 0 to 2, so callers can index with it.
int thirdOf(const Area& a) { return std::clamp(int((a.y + a.h / 2) * 3 / kPicH), 0, 2); }

double mirrorShareOf(int phoneClear, double objectSide) {
    // The object's square in phone pixels. At half a pixel a unit, a side of 100 would give 2500,
    // and 1000 changed pixels a share of 0.4. A side of 0 gives a share of 0 instead of a division
    // by zero.
    const double own = objectSide * objectSide * kPhonePixelsPerUnit * kPhonePixelsPerUnit;
    return own > 0 ? phoneClear / own : 0;
}

namespace {

PixelBox unitsOf(const Area& a) {
    // Rounds outwards so that no part of the area is lost: 10.4 to 60.2 becomes 10 to 61. The
    // order is left, top, right, bottom.
    return {int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(a.right())), int(std::ceil(a.bottom()))};
}

const char* thirdName(int t) { return t == 0 ? "top" : t == 1 ? "middle" : "bottom"; }

}  // namespace

// Finds the first square of near-black pixels in one pass over the picture, with one counter a
// column. px and py are the square's top left corner in pixels, and are written only when the
// result is true.
bool findPureBlackPatch(const Image& img, int& px, int& py) {
    // Per column, how many pure black pixels end at this row; a run of kBlackPatchSide columns
    // each at least that tall is the square.
    std::vector<int> tall(size_t(std::max(0, img.width())), 0);
    for (int y = 0; y < img.height(); ++y) {
        const uint32_t* row = img.row(y);
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            const uint32_t c = row[x];
            const bool black = int(c >> 16 & 0xFF) <= kPureBlackLevel && int(c >> 8 & 0xFF) <= kPureBlackLevel &&
                               int(c & 0xFF) <= kPureBlackLevel;
            // One lighter pixel sets its column back to 0, so the counter always tells how many
            // black pixels stand directly above and including this row.
            tall[size_t(x)] = black ? tall[size_t(x)] + 1 : 0;
            // For a side of 3, column heights of 3, 5, 4 make a run of 3 and so a square, while 3,
            // 2, 4 break the run in the middle.
            run = tall[size_t(x)] >= kBlackPatchSide ? run + 1 : 0;
            if (run >= kBlackPatchSide) {
                // x and y are at the square's bottom right corner here. For a side of 10 and x =
                // 25 the left edge is 25 - 10 + 1 = 16.
                px = x - kBlackPatchSide + 1;
                py = y - kBlackPatchSide + 1;
                return true;
            }
        }
    }
    return false;
}

// Judges whether a player could spot the differences. edits[k] must describe areas[k], since the
// two are matched by position. With no edits at all, the phone and thirds checks still run and the
// ones about objects are skipped.
std::vector<std::string> verifyLevelFairness(const Image& a, const Image& b, const std::array<Area, kDiffs>& areas,
                                             const std::vector<EditFacts>& edits) {
    std::vector<std::string> out;
    char buf[240];
    int thirds[3] = {};
    std::map<std::string, int> perObject;
    for (int k = 0; k < kDiffs; ++k) {
        const Area& ar = areas[size_t(k)];
        ++thirds[thirdOf(ar)];
        const int clear = phoneClearPixels(a, b, unitsOf(ar));
        if (clear < kPhoneMinClear) {
            std::snprintf(buf, sizeof buf, "difference %d blurs away on a phone: %d screen pixels change by %d levels, need %d", k + 1,
                          clear, kPhoneClearStep, kPhoneMinClear);
            out.push_back(buf);
        }
        // A short list of edits ends the checks for this difference here. The wrong count itself
        // is reported after the loop.
        if (size_t(k) >= edits.size()) continue;
        const EditFacts& e = edits[size_t(k)];
        if (e.objectSide < kMinEditedSide) {
            std::snprintf(buf, sizeof buf, "difference %d edits a %s %.0f units across, under %.0f", k + 1, e.object.c_str(), e.objectSide,
                          kMinEditedSide);
            out.push_back(buf);
        }
        if (e.kind == diffKindName(DiffKind::Flipped)) {
            // Reuses the count of clearly changed phone pixels. A nearly symmetrical object
            // changes little when mirrored, so its share comes out low even if the object is
            // large.
            const double share = mirrorShareOf(clear, e.objectSide);
            if (share < kMinMirrorShare) {
                std::snprintf(buf, sizeof buf, "difference %d mirrors a %s that looks the same mirrored: %.0f%% of it changes, need %.0f%%",
                              k + 1, e.object.c_str(), 100 * share, 100 * kMinMirrorShare);
                out.push_back(buf);
            }
        }
        ++perObject[e.object];
    }
    // An empty list is accepted as having no report to go by; any other length than kDiffs means
    // that the edits and areas can't be paired up.
    if (!edits.empty() && edits.size() != size_t(kDiffs))
        out.push_back("the report gives " + std::to_string(edits.size()) + " edits, not " + std::to_string(kDiffs));
    for (const auto& [object, n] : perObject)
        if (n > kMaxEditsPerObjectKind)
            out.push_back(std::to_string(n) + " of the five edits are on a " + object + ", at most " +
                          std::to_string(kMaxEditsPerObjectKind) + " may be");
    for (int t = 0; t < 3; ++t)
        if (thirds[t] == kDiffs) out.push_back(std::string("all five differences lie in the ") + thirdName(t) + " third of the picture");
    return out;
}

std::vector<std::string> blackPatchProblems(const Image& a, const Image& b) {
    std::vector<std::string> out;
    char buf[160];
    int x = 0, y = 0;
    for (const Image* im : {&a, &b})
        if (findPureBlackPatch(*im, x, y)) {
            // Reports one patch a picture, the first found. The search works in pixels, so the
            // place is converted with that picture's own scale.
            std::snprintf(buf, sizeof buf, "picture %d has a patch of pure black at (%d, %d), a hole in the drawing", im == &a ? 1 : 2,
                          unitFloor(x, im->pixelsPerUnit()), unitFloor(y, im->pixelsPerUnit()));
            out.push_back(buf);
        }
    return out;
}

// Turns the faults from compositionFaults into sentences. f.amount has a different meaning in each
// case: a distance in units when crammed, a fraction of the main part when covered, a number of
// things in a pile.
std::vector<std::string> sceneProblems(const Scene& s) {
    std::vector<std::string> out;
    char buf[240];
    auto name = [&](int i) { return kindInfo(s.objs[size_t(i)].kind).name; };
    auto at = [&](int i) { return std::pair{s.objs[size_t(i)].x, s.objs[size_t(i)].y}; };
    for (const CompositionFault& f : compositionFaults(s)) {
        const auto [x, y] = at(f.obj);
        // Every kind of fault needs its own case, because buf is added after the switch in any
        // event. A kind without one would repeat the text of the fault before it.
        switch (f.what) {
            case CompositionFault::Cut:
                std::snprintf(buf, sizeof buf, "the frame cuts a %s at (%.0f, %.0f)", name(f.obj), x, y);
                break;
            case CompositionFault::Crammed:
                std::snprintf(buf, sizeof buf, "a %s at (%.0f, %.0f) is crammed against the frame, %.1f units from it", name(f.obj), x, y,
                              f.amount);
                break;
            case CompositionFault::OverFace:
                std::snprintf(buf, sizeof buf, "a %s at (%.0f, %.0f) covers the face of a %s, %.0f%% of its main part", name(f.obj), x, y,
                              name(f.other), 100 * f.amount);
                break;
            case CompositionFault::OverMainPart:
                std::snprintf(buf, sizeof buf, "a %s at (%.0f, %.0f) covers the main part of a %s, %.0f%% of it", name(f.obj), x, y,
                              name(f.other), 100 * f.amount);
                break;
            case CompositionFault::Pile:
                std::snprintf(buf, sizeof buf, "a %s at (%.0f, %.0f) lies under a pile: %.0f things cover its main part", name(f.obj), x, y,
                              f.amount);
                break;
            case CompositionFault::HidesBadly:
                std::snprintf(buf, sizeof buf, "a %s at (%.0f, %.0f) hides the sun, a face or most of a %s", name(f.obj), x, y,
                              name(f.other));
                break;
        }
        out.push_back(buf);
    }
    return out;
}

std::vector<std::string> checkSettings(const std::vector<std::string>& settings) {
    std::vector<std::string> out;
    std::map<std::string, std::vector<int>> levels;
    // settings[i] belongs to level i + 1. The places park, sea, park give park the levels 1 and 3
    // and sea the level 2. The map is sorted by name, which keeps the order of the messages
    // steady.
    for (size_t i = 0; i < settings.size(); ++i) levels[settings[i]].push_back(int(i) + 1);
    if (int(levels.size()) < kMinSettings)
        out.push_back("the set shows " + std::to_string(levels.size()) + " places, it needs at least " + std::to_string(kMinSettings));
    for (const auto& [name, at] : levels)
        if (int(at.size()) > kMaxLevelsPerSetting) {
            std::string list;
            for (int n : at) list += (list.empty() ? "" : ", ") + std::to_string(n);
            out.push_back("the place " + name + " is used by " + std::to_string(at.size()) + " levels (" + list + "), at most " +
                          std::to_string(kMaxLevelsPerSetting) + " may");
        }
    return out;
}

// Counts the differences of the whole set, so one lopsided level is fine here as long as others
// make up for it. verifyLevelFairness looks at the single level.
std::vector<std::string> checkThirds(const std::vector<std::array<Area, kDiffs>>& levels) {
    int thirds[3] = {};
    int total = 0;
    for (const auto& areas : levels)
        for (const Area& a : areas) {
            ++thirds[thirdOf(a)];
            ++total;
        }
    std::vector<std::string> out;
    char buf[200];
    // With no levels the total is 0 and nothing is reported. The message rounds the need up: a
    // share of 0.25 of 498 is 124.5, so 124 fails and 125 is asked for.
    for (int t = 0; t < 3 && total > 0; ++t)
        if (thirds[t] < kMinThirdShare * total) {
            std::snprintf(buf, sizeof buf, "only %d of the set's %d differences lie in the %s third of the picture, need %.0f", thirds[t], total,
                          thirdName(t), std::ceil(kMinThirdShare * total));
            out.push_back(buf);
        }
    return out;
}

// Picks one level's edits out of the tab-separated report, whose first row holds the column names.
// The result is in the order of the index column, which verifyLevelFairness relies on to pair
// edits with areas.
std::vector<EditFacts> editFactsOfReport(const std::vector<std::string>& report, int level) {
    std::vector<EditFacts> out;
    if (report.empty()) return out;
    auto split = [](const std::string& row) {
        std::vector<std::string> f;
        std::string cell;
        std::istringstream in(row);
        while (std::getline(in, cell, '\t')) f.push_back(cell);
        return f;
    };
    const std::vector<std::string> head = split(report[0]);
    // A name that isn't found gives head.size(), so the test of the largest index below catches
    // any missing column and returns an empty list.
    auto col = [&](const char* name) { return int(std::find(head.begin(), head.end(), name) - head.begin()); };
    const int index = col("index"), kind = col("kind"), object = col("object"), side = col("object_side");
    const int need = std::max({index, kind, object, side});
    if (need >= int(head.size())) return out;
    std::vector<std::pair<int, EditFacts>> rows;
    for (size_t i = 1; i < report.size(); ++i) {
        std::vector<std::string> f = split(report[i]);
        // Skips rows too short to hold the needed columns as well as other levels' rows. The
        // length test comes first and also guards f[0]. split yields no cell after a final tab, so
        // a row with a blank last column comes out one shorter.
        if (int(f.size()) <= need || std::atoi(f[0].c_str()) != level) continue;
        rows.push_back({std::atoi(f[size_t(index)].c_str()), {f[size_t(kind)], f[size_t(object)], std::atof(f[size_t(side)].c_str())}});
    }
    // The rows may stand in any order in the file. Equal indexes keep their file order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& r : rows) out.push_back(r.second);
    return out;
}

namespace {

// Prints each finding; counts it as a problem unless its rule still waits on the new places.
struct Findings {
    std::ostream& out;
    std::mutex m;
    int problems = 0;
    void add(const std::string& s, bool waits = false) {
        // Workers call this at the same time. The lock covers both the stream and the counter, so
        // lines don't run into each other and no problem goes uncounted.
        std::lock_guard<std::mutex> lock(m);
        if (waits) {
            out << "pending: " << s << "\n";
            return;
        }
        out << s << "\n";
        ++problems;
    }
};

}  // namespace

// Checks the plan without any picture files: the spread of places over the levels, then the
// composition of each scene. The result counts the findings that aren't pending.
int verifyPlan(uint64_t seed, std::ostream& out, int jobs) {
    Findings found{out};
    auto report = [&](const std::string& s, bool waits) { found.add(s, waits); };
    std::vector<std::string> settings;
    for (int n = 1; n <= kLevelCount; ++n) settings.push_back(settingOfLevel(seed, n));
    for (const std::string& p : checkSettings(settings)) report(p, kSetRulesPending);
    // Each level's problems are gathered first and printed in level order, whatever the jobs.
    std::vector<std::vector<std::string>> scenes(kLevelCount);
    std::atomic<int> next{1};
    auto worker = [&] {
        // next++ hands every level to exactly one worker. Each writes to its own slot in a vector
        // that already has its full size, so the slots need no lock.
        for (int level; (level = next++) <= kLevelCount;) scenes[size_t(level - 1)] = sceneProblems(makeScene(seed, level));
    };
    std::vector<std::thread> pool;
    // A jobs value of 0 or less still starts one thread; without it no level would be checked and
    // the plan would seem to pass.
    for (int i = 0; i < std::max(1, jobs); ++i) pool.emplace_back(worker);
    // The scenes may be read only after all workers have ended.
    for (auto& t : pool) t.join();
    for (int n = 1; n <= kLevelCount; ++n)
        for (const std::string& p : scenes[size_t(n - 1)]) report("level " + std::to_string(n) + ": " + p, kCompositionRulesPending);
    return found.problems;
}

// Checks a finished directory and goes on after a fault, so one run lists as much as it can. The
// records and report rows are loaded before the threads start and only read from then on.
int verifyDir(const std::string& dir, std::ostream& out, int jobs) {
    Findings found{out};
    auto report = [&](const std::string& s) { found.add(s); };
    auto pending = [&](const std::string& s) { found.add(s, kSetRulesPending); };

    std::vector<std::array<double, kRecordNumbers>> records;
    std::vector<bool> recordOk;
    {
        std::ifstream f(dir + "/levels.txt");
        if (!f) {
            report(dir + "/levels.txt: missing or unreadable");
        } else {
            std::string line;
            int n = 0;
            while (std::getline(f, line)) {
                // n counts lines, and line n is level n, so a blank line still takes up a level.
                // Beyond the last level, blank lines are let pass.
                ++n;
                if (n > kLevelCount) {
                    if (!line.empty()) report(dir + "/levels.txt line " + std::to_string(n) + ": more than 100 records");
                    continue;
                }
                std::array<double, kRecordNumbers> rec{};
                std::string err;
                bool ok = parseRecord(line, rec, &err);
                if (!ok) report("level " + std::to_string(n) + ": levels.txt line " + std::to_string(n) + ": " + err);
                // A record that failed to parse is kept too, with recordOk false. Dropping it
                // would shift every later record to the wrong level.
                records.push_back(rec);
                recordOk.push_back(ok);
            }
            if (n < kLevelCount)
                report(dir + "/levels.txt: " + std::to_string(n) + " records, the game needs 100 (one line per level)");
        }
    }

    std::vector<std::string> reportRows;
    {
        std::ifstream f(dir + "/levels-report.tsv");
        if (!f) report(dir + "/levels-report.tsv: missing or unreadable");
        // Blank lines are dropped, so the first row kept is the heading. If the file didn't open,
        // the loop ends at once and checkReport gets an empty list.
        for (std::string line; std::getline(f, line);)
            if (!line.empty()) reportRows.push_back(line);
        for (const std::string& p : checkReport(reportRows)) report(dir + "/levels-report.tsv: " + p);
    }
    {
        std::vector<std::array<Area, kDiffs>> all;
        for (size_t n = 0; n < records.size(); ++n)
            if (recordOk[n]) all.push_back(areasOf(records[n], kPicW, kPicH));
        for (const std::string& p : checkThirds(all)) pending(p);
    }

    std::atomic<int> next{1};
    // Unlike in verifyPlan, findings are printed as they turn up, so with several jobs the order
    // of the levels can change from run to run.
    auto worker = [&] {
        for (int level; (level = next++) <= kLevelCount;) {
            std::string base = dir + "/" + levelPicturePath(level, 1);
            std::string err1, err2;
            Image a = readPng(dir + "/" + levelPicturePath(level, 1), &err1);
            Image b = readPng(dir + "/" + levelPicturePath(level, 2), &err2);
            std::string lv = "level " + std::to_string(level) + ": ";
            if (!a.valid()) report(lv + err1);
            if (!b.valid()) report(lv + err2);
            // A level with an unreadable picture is left after its error has been reported, as
            // there is nothing to compare.
            if (!a.valid() || !b.valid()) continue;
            bool sized = true;
            for (const Image* im : {&a, &b})
                if (im->width() != kPicPixelsW || im->height() != kPicPixelsH) {
                    report(lv + "picture is " + std::to_string(im->width()) + "x" + std::to_string(im->height()) +
                           ", must be " + std::to_string(kPicPixelsW) + "x" + std::to_string(kPicPixelsH));
                    sized = false;
                }
            // The pixel checks need pictures of the right size and a usable record. The length is
            // tested before recordOk is indexed, because levels.txt may have had fewer lines than
            // there are levels.
            if (!sized || size_t(level) > records.size() || !recordOk[size_t(level - 1)]) continue;
            // The scale must be set before the checks below: they turn pixels into units with it,
            // and the areas are in units.
            a.setPixelsPerUnit(kPictureDensity);
            b.setPixelsPerUnit(kPictureDensity);
            auto areas = areasOf(records[size_t(level - 1)], kPicW, kPicH);
            for (const std::string& p : verifyLevelPictures(a, b, areas)) report(lv + p);
            for (const std::string& p : verifyLevelFairness(a, b, areas, editFactsOfReport(reportRows, level))) report(lv + p);
            for (const std::string& p : blackPatchProblems(a, b)) pending(lv + p);
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < std::max(1, jobs); ++i) pool.emplace_back(worker);
    // From here on a single thread is left, and the count returned at the end includes all that
    // the workers found.
    for (auto& t : pool) t.join();

    for (int p = 1; p <= kPageCount; ++p) {
        std::string err;
        Image img = readPng(dir + "/" + pagePicturePath(p), &err);
        if (!img.valid()) report("page " + std::to_string(p) + ": " + err);
    }
    // Sprites must match their listed size exactly, while the pages above only have to be
    // readable.
    for (const SpriteSpec& s : uiSprites()) {
        std::string err;
        std::string path = dir + "/UI/" + s.name;
        Image img = readPng(path, &err);
        if (!img.valid()) report(err);
        else if (img.width() != s.w || img.height() != s.h)
            report(path + ": is " + std::to_string(img.width()) + "x" + std::to_string(img.height()) + ", expected " +
                   std::to_string(s.w) + "x" + std::to_string(s.h));
    }
    for (const ClipSpec& c : soundClips()) {
        std::string path = dir + "/Sounds/" + c.name, err;
        WavInfo info;
        // The tests form a chain, so a clip gets one finding at most: unreadable, then wrong
        // format, then too short.
        if (!readWavInfo(path, info, &err)) report(err);
        else if (info.bits != 16 || (info.rate != 44100 && info.rate != 22050))
            report(path + ": must be 16-bit PCM at 44100 or 22050 Hz");
        else if (info.seconds() < c.minSeconds)
            report(path + ": lasts " + fmt(info.seconds()) + " s, needs at least " + fmt(c.minSeconds) + " s");
    }
    return found.problems;
}

}  // namespace forge
