#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "LevelBuilder.h"
#include "Manifest.h"
#include "Pages.h"
#include "Png.h"
#include "Pool.h"
#include "Report.h"
#include "Wav.h"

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

bool writeText(const std::string& path, const std::string& text, std::string* err) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()), err);
}

struct LevelOut {
    bool ok = false;
    std::string record;
    std::vector<std::string> reportRows;
    LevelThumb thumb;
};

void makeLevel(const GenOptions& opt, int level, LevelOut& out, Shared& sh) {
    LevelResult r = buildLevel(opt.seed, level);
    if (!r.error.empty()) {
        sh.fail("level " + std::to_string(level) + ": " + r.error);
        return;
    }
    std::string err;
    std::vector<uint8_t> png[2];
    encodePngPair(r.a, r.b, png[0], png[1]);
    for (int which = 1; which <= 2; ++which) {
        if (!writeFile(opt.out + "/" + levelPicturePath(level, which), png[which - 1], &err)) {
            sh.fail(err);
            return;
        }
    }
    sh.wrote(2);
    out.record = formatRecord(r.areas, kPicW, kPicH);
    out.reportRows = reportRows(r);
    out.thumb.level = level;
    out.thumb.theme = r.theme;
    out.thumb.upper = downscale(r.a, kThumbW, kThumbH);
    out.thumb.lower = downscale(r.b, kThumbW, kThumbH);
    out.thumb.areas = r.areas;
    out.ok = true;
}

void makePage(const GenOptions& opt, int page, const std::vector<const LevelThumb*>& thumbs, Shared& sh) {
    std::string err;
    if (!writePng(opt.out + "/" + pagePicturePath(page), makePagePicture(page, thumbs), &err)) sh.fail(err);
    else if (!writePng(opt.out + "/contact-sheet-" + std::to_string(page) + ".png", makeContactSheet(page, thumbs), &err))
        sh.fail(err);
    else sh.wrote(2);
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
    t.upper = downscale(a, kThumbW, kThumbH);
    t.lower = downscale(b, kThumbW, kThumbH);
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
        auto makePageOf = [&](int p) {
            std::vector<const LevelThumb*> thumbs;
            for (int n = (p - 1) * kLevelsPerPage + 1; n <= std::min(p * kLevelsPerPage, kLevelCount); ++n) {
                if (!levels[size_t(n - 1)].ok) return;  // the level's own error is already reported
                thumbs.push_back(&levels[size_t(n - 1)].thumb);
            }
            makePage(opt, p, thumbs, sh);
        };
        // A page is drawn by whichever worker finishes its last level, so pages overlap the
        // levels still running instead of waiting for all of them at the end.
        std::vector<std::atomic<int>> pending(kPageCount);
        for (int p = 1; p <= kPageCount; ++p)
            pending[size_t(p - 1)] = std::min(p * kLevelsPerPage, kLevelCount) - (p - 1) * kLevelsPerPage;
        std::vector<std::function<void()>> tasks;
        for (int n = 1; n <= kLevelCount; ++n)
            tasks.push_back([&, n] {
                makeLevel(opt, n, levels[size_t(n - 1)], sh);
                int p = pageOfLevel(n);
                if (--pending[size_t(p - 1)] == 0) makePageOf(p);
            });
        auto extra = spriteAndClipTasks(opt, sh);
        // The music clips are the longest single tasks: start them first so none runs alone
        // at the end.
        const auto music = std::count_if(soundClips().begin(), soundClips().end(), [](const ClipSpec& c) { return c.kind == ClipKind::Music; });
        tasks.insert(tasks.begin(), extra.begin(), extra.begin() + music);
        tasks.insert(tasks.end(), extra.begin() + music, extra.end());
        runTasks(tasks, jobs);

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
