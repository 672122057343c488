#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "LevelBuilder.h"
#include "Manifest.h"
#include "Pages.h"
#include "Png.h"
#include "Pool.h"
#include "Report.h"
#include "Wav.h"
#include "WorkQueue.h"

namespace forge {

namespace {

struct Shared {
    std::mutex m;
    std::vector<std::string> errors;
    int files = 0;
    void fail(const std::string& e) {
        std::lock_guard<std::mutex> l(m);
        errors.push_back(e);
    }
    void wrote(int n = 1) {
        std::lock_guard<std::mutex> l(m);
        files += n;
    }
};

// Every level allocates several pictures of 18.6 MB (and the PNG writer its row buffers) and
// frees them again. Above its default threshold the allocator maps each afresh and unmaps it on
// free, so every picture pays a page fault and the kernel's zeroing for each of its pages;
// kept in the heap, a freed picture's memory serves the next one.
void keepFreedPicturesForReuse() {
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 512 << 20);
    });
}

bool writeText(const std::string& path, const std::string& text, std::string* err) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()), err);
}

struct LevelOut {
    bool shown = false;  // record, report rows and thumbnail are made
    bool ok = false;     // and both pictures are written
    std::string record;
    std::vector<std::string> reportRows;
    LevelThumb thumb;
};

// Drawing a level and writing its pictures are separate tasks, so the writing of the last
// levels' pictures spreads over idle workers instead of adding to the drawing.
LevelResult drawLevel(const GenOptions& opt, int level, Shared& sh, const Spread& spread = {}) {
    LevelResult r = buildLevel(opt.seed, level, spread);
    if (!r.error.empty()) sh.fail("level " + std::to_string(level) + ": " + r.error);
    return r;
}

// What the level's page and the set's record and report take of a drawn level: its page need
// not wait for its pictures to be written.
void showLevel(const LevelResult& r, LevelOut& out) {
    out.record = formatRecord(r.areas, kPicW, kPicH);
    out.reportRows = reportRows(r);
    out.thumb.level = r.level;
    out.thumb.theme = r.theme;
    downscalePair(r.a, r.b, kThumbW, kThumbH, out.thumb.upper, out.thumb.lower);
    out.thumb.areas = r.areas;
    out.shown = true;
}

void writeLevelPictures(const GenOptions& opt, const LevelResult& r, LevelOut& out, Shared& sh, const Spread& spread = {}) {
    std::string err;
    std::vector<uint8_t> png[2];
    encodePngPair(r.a, r.b, png[0], png[1], {}, spread);
    for (int which = 1; which <= 2; ++which) {
        if (!writeFile(opt.out + "/" + levelPicturePath(r.level, which), png[which - 1], &err)) {
            sh.fail(err);
            return;
        }
    }
    sh.wrote(2);
    out.ok = true;
}

void makeLevel(const GenOptions& opt, int level, LevelOut& out, Shared& sh) {
    LevelResult r = drawLevel(opt, level, sh);
    if (!r.error.empty()) return;
    showLevel(r, out);
    writeLevelPictures(opt, r, out, sh);
}

// The last pages are written at the very end of the build: with a spread, idle workers share
// their writing.
void makePagePictureFile(const GenOptions& opt, int page, const std::vector<const LevelThumb*>& thumbs, Shared& sh,
                         const Spread& spread = {}) {
    std::string err;
    if (!writePng(opt.out + "/" + pagePicturePath(page), makePagePicture(page, thumbs), &err, {}, spread)) sh.fail(err);
    else sh.wrote();
}

void makeContactSheetFile(const GenOptions& opt, int page, const std::vector<const LevelThumb*>& thumbs, Shared& sh,
                          const Spread& spread = {}) {
    std::string err;
    if (!writePng(opt.out + "/contact-sheet-" + std::to_string(page) + ".png", makeContactSheet(page, thumbs), &err, {}, spread))
        sh.fail(err);
    else sh.wrote();
}

void makePage(const GenOptions& opt, int page, const std::vector<const LevelThumb*>& thumbs, Shared& sh) {
    makePagePictureFile(opt, page, thumbs, sh);
    makeContactSheetFile(opt, page, thumbs, sh);
}

// How the asset build orders its tasks: dearest first, and what others wait on before that.
constexpr double kPieceCost = 1e12;      // a writer waits on its pieces
constexpr double kMusicCost = 1e11;      // the longest single tasks
constexpr double kPageCost = 1e10;       // the last pages are on the way to the end
constexpr int kWriteLag = 12;            // levels drawn before a level's pictures are written
// After the last level is drawn and before the last levels are written: the writing splits into
// pieces, so it evens out the end better than the sprites, some of which are not small.
constexpr double kSmallAssetCost = -(kLevelCount + 0.5);

// The order the asset build starts its levels in. A level is a chain of search rounds, one after
// another, and the few that need 15 to 40 rounds where most need 2 to 4 would run nearly alone
// at the end if they started late. Which ones those are is only known once searched, but they
// gather at both ends of the difficulty curve, where five edits whose mean score is that low or
// that high are scarce; the early levels besides draw the biggest objects. So the levels start
// from both ends inwards: 1, 100, 2, 99, ... It only orders the work: every level is drawn from
// its own seed, the same whenever it runs.
std::vector<int> levelsLikelyDearestFirst() {
    std::vector<int> order;
    for (int lo = 1, hi = kLevelCount; lo <= hi; ++lo, --hi) {
        order.push_back(lo);
        if (hi != lo) order.push_back(hi);
    }
    return order;
}

// The music clips come first: they are the longest single tasks.
std::vector<std::function<void()>> spriteAndClipTasks(const GenOptions& opt, Shared& sh) {
    std::vector<std::function<void()>> tasks;
    std::vector<const ClipSpec*> clips;
    for (const ClipSpec& c : soundClips())
        if (c.kind == ClipKind::Music) clips.push_back(&c);
    for (const ClipSpec& c : soundClips())
        if (c.kind != ClipKind::Music) clips.push_back(&c);
    for (const ClipSpec* cp : clips)
        tasks.push_back([&opt, &sh, &c = *cp] {
            std::vector<int16_t> s;
            int rate = c.synth(s);
            std::string err;
            if (!writeFile(opt.out + "/Sounds/" + c.name, encodeWav(s, rate), &err)) sh.fail(err);
            else sh.wrote();
        });
    for (const SpriteSpec& s : uiSprites())
        tasks.push_back([&opt, &sh, &s] {
            Image img(s.w, s.h, true);
            cairo_t* cr = cairo_create(img.surface());
            s.draw(cr, s.w, s.h);
            cairo_destroy(cr);
            img.flush();
            std::string err;
            if (!writePng(opt.out + "/UI/" + s.name, img, &err)) sh.fail(err);
            else sh.wrote();
        });
    return tasks;
}

bool readLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream f(path);
    if (!f) return false;
    std::string line;
    while (std::getline(f, line)) lines.push_back(line);
    return true;
}

bool loadThumb(const std::string& dir, int level, const std::array<Area, kDiffs>& areas, const std::string& themeName,
               LevelThumb& t, std::string* err) {
    Image a = readPng(dir + "/" + levelPicturePath(level, 1), err);
    Image b = readPng(dir + "/" + levelPicturePath(level, 2), err);
    if (!a.valid() || !b.valid()) return false;
    t.level = level;
    t.theme = themeName;
    downscalePair(a, b, kThumbW, kThumbH, t.upper, t.lower);
    t.areas = areas;
    return true;
}

void generateOne(const GenOptions& opt, Shared& sh) {
    const std::string recPath = opt.out + "/levels.txt";
    std::vector<std::string> lines;
    if (!readLines(recPath, lines) || lines.size() < size_t(kLevelCount)) {
        sh.fail("--only needs a complete set in " + opt.out + " (levels.txt with 100 records); run levelforge --out " +
                opt.out + " first");
        return;
    }
    LevelOut lo;
    makeLevel(opt, opt.only, lo, sh);
    if (!lo.ok) return;
    lines[size_t(opt.only - 1)] = lo.record;
    std::string text;
    for (int i = 0; i < kLevelCount; ++i) text += lines[size_t(i)] + "\n";
    std::string err;
    if (!writeText(recPath, text, &err)) sh.fail(err);

    std::vector<std::string> report;
    readLines(opt.out + "/levels-report.tsv", report);
    if (!writeText(opt.out + "/levels-report.tsv", replaceReportRows(report, opt.only, lo.reportRows), &err)) sh.fail(err);

    // The level's page shows it, so the page picture and its contact sheet are redrawn too.
    int page = pageOfLevel(opt.only);
    std::vector<LevelThumb> others(kLevelsPerPage);
    std::vector<const LevelThumb*> thumbs;
    for (int i = 0; i < kLevelsPerPage; ++i) {
        int level = (page - 1) * kLevelsPerPage + i + 1;
        if (level > kLevelCount) break;
        if (level == opt.only) {
            thumbs.push_back(&lo.thumb);
            continue;
        }
        std::array<double, kRecordNumbers> rec{};
        std::string perr;
        if (!parseRecord(lines[size_t(level - 1)], rec, &perr)) {
            sh.fail(recPath + " line " + std::to_string(level) + ": " + perr);
            return;
        }
        if (!loadThumb(opt.out, level, areasOf(rec, kPicW, kPicH), themeOfReport(report, level), others[size_t(i)], &perr)) {
            sh.fail(perr);
            return;
        }
        thumbs.push_back(&others[size_t(i)]);
    }
    makePage(opt, page, thumbs, sh);
}

}  // namespace

std::vector<std::string> writeUiAndSounds(const std::string& out, int jobs) {
    GenOptions opt;
    opt.out = out;
    Shared sh;
    runTasks(spriteAndClipTasks(opt, sh), jobs > 0 ? jobs : defaultJobs());
    return sh.errors;
}

std::vector<uint8_t> levelPngBytes(uint64_t seed, int level, int which) {
    LevelResult r = buildLevel(seed, level);
    return encodePng(which == 1 ? r.a : r.b);
}

GenSummary generate(const GenOptions& opt, std::ostream& log) {
    keepFreedPicturesForReuse();
    auto t0 = std::chrono::steady_clock::now();
    const int jobs = opt.jobs > 0 ? opt.jobs : defaultJobs();
    Shared sh;
    std::error_code ec;
    std::filesystem::create_directories(opt.out, ec);
    if (ec) sh.fail("cannot create " + opt.out + ": " + ec.message());

    GenSummary sum;
    if (sh.errors.empty() && opt.only > 0) {
        generateOne(opt, sh);
        sum.levels = 1;
    } else if (sh.errors.empty()) {
        std::vector<LevelOut> levels(kLevelCount);
        // The page picture and the contact sheet of a page are drawn as soon as its last level is
        // drawn, so pages overlap the levels still running and the writing of their own levels'
        // pictures instead of waiting for all of them.
        auto pageThumbs = [&](int p, std::vector<const LevelThumb*>& thumbs) {
            for (int n = (p - 1) * kLevelsPerPage + 1; n <= std::min(p * kLevelsPerPage, kLevelCount); ++n) {
                if (!levels[size_t(n - 1)].shown) return false;  // the level's own error is already reported
                thumbs.push_back(&levels[size_t(n - 1)].thumb);
            }
            return true;
        };
        std::vector<std::atomic<int>> pending(kPageCount);
        for (int p = 1; p <= kPageCount; ++p)
            pending[size_t(p - 1)] = std::min(p * kLevelsPerPage, kLevelCount) - (p - 1) * kLevelsPerPage;
        WorkQueue queue;
        if (const char* path = std::getenv("FARK_FORGE_TIMELINE")) queue.logTimelineTo(path);
        const Spread spread = [&queue](int count, const std::function<void(int)>& job) { queue.spread(kPieceCost, count, job); };
        // Whichever of the two finishes second lets go of the page's thumbnails, so they are
        // freed on the workers and not all at once at the end.
        std::vector<std::atomic<int>> drawing(kPageCount);
        auto releaseThumbs = [&](int p) {
            if (--drawing[size_t(p - 1)] != 0) return;
            for (int n = (p - 1) * kLevelsPerPage + 1; n <= std::min(p * kLevelsPerPage, kLevelCount); ++n)
                levels[size_t(n - 1)].thumb = LevelThumb{};
        };
        auto pageDone = [&](int n) {
            const int p = pageOfLevel(n);
            if (--pending[size_t(p - 1)] != 0) return;
            drawing[size_t(p - 1)] = 2;
            queue.add(kPageCost, "page " + std::to_string(p), [&, p] {
                std::vector<const LevelThumb*> thumbs;
                if (pageThumbs(p, thumbs)) makePagePictureFile(opt, p, thumbs, sh, spread);
                releaseThumbs(p);
            });
            queue.add(kPageCost, "sheet " + std::to_string(p), [&, p] {
                std::vector<const LevelThumb*> thumbs;
                if (pageThumbs(p, thumbs)) makeContactSheetFile(opt, p, thumbs, sh, spread);
                releaseThumbs(p);
            });
        };
        // Levels are drawn likely dearest first (levelsLikelyDearestFirst); a level's pictures
        // are written a few levels later, so the writing, which splits into pieces, fills the
        // workers while the last levels are drawn.
        const std::vector<int> order = levelsLikelyDearestFirst();
        for (int i = 0; i < int(order.size()); ++i)
            queue.add(-(i + 1), "level " + std::to_string(order[size_t(i)]), [&, i, n = order[size_t(i)]] {
                auto r = std::make_shared<LevelResult>(drawLevel(opt, n, sh, spread));
                if (r->error.empty()) showLevel(*r, levels[size_t(n - 1)]);
                pageDone(n);
                if (!r->error.empty()) return;
                queue.add(-(i + 1 + kWriteLag), "write " + std::to_string(n),
                          [&, r, n] { writeLevelPictures(opt, *r, levels[size_t(n - 1)], sh, spread); });
            });
        // The music clips are the longest single tasks: they start first so none runs alone
        // at the end.
        auto extra = spriteAndClipTasks(opt, sh);
        const auto music = std::count_if(soundClips().begin(), soundClips().end(), [](const ClipSpec& c) { return c.kind == ClipKind::Music; });
        for (size_t i = 0; i < extra.size(); ++i)
            queue.add(long(i) < music ? kMusicCost : kSmallAssetCost, "asset " + std::to_string(i), std::move(extra[i]));
        queue.run(jobs);

        bool allLevels = std::all_of(levels.begin(), levels.end(), [](const LevelOut& l) { return l.ok; });
        if (allLevels) {
            std::string text, err;
            std::vector<std::string> rows = {reportHeader()};
            for (const LevelOut& l : levels) {
                text += l.record + "\n";
                rows.insert(rows.end(), l.reportRows.begin(), l.reportRows.end());
            }
            if (!writeText(opt.out + "/levels.txt", text, &err)) sh.fail(err);
            std::string tsv;
            for (const std::string& r : rows) tsv += r + "\n";
            if (!writeText(opt.out + "/levels-report.tsv", tsv, &err)) sh.fail(err);
            sh.wrote(2);
        }
        sum.levels = kLevelCount;
    }
    sum.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    sum.files = sh.files;
    sum.errors = sh.errors;
    std::sort(sum.errors.begin(), sum.errors.end());
    for (const std::string& e : sum.errors) log << "levelforge: " << e << "\n";
    return sum;
}

}  // namespace forge
