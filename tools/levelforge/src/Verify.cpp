/*
 * Checks finished level assets and reports what is wrong as lines of text. verifyDir first reads
 * all level records, then lets worker threads claim levels one by one, decode the two pictures and
 * hand them with the record's areas to verifyLevelPictures. Pages, sprites and sounds follow on
 * the calling thread once the workers have joined. The record vectors are filled before the first
 * thread starts and only read afterwards, so they need no lock; the output stream and the problem
 * count are shared and go through one locked lambda.
 */
#include "Verify.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "Manifest.h"
#include "Png.h"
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

// Gathers all problems instead of stopping at the first, except for a size mismatch, since the
// pixel loop reads both pictures with a's width and height. The density also comes from a alone,
// so the caller must set it before the call.
std::vector<std::string> verifyLevelPictures(const Image& a, const Image& b, const std::array<Area, kDiffs>& areas) {
    std::vector<std::string> out;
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
        // An area may end exactly on the picture's edge: right() equal to the unit width passes.
        if (ar.x < 0 || ar.y < 0 || ar.right() > unitW || ar.bottom() > unitH)
            out.push_back("area " + std::to_string(k + 1) + " " + describe(ar) + " reaches outside the picture");
        // Comparing only with earlier areas reports each overlapping pair once, lower number
        // first.
        for (int j = 0; j < k; ++j)
            if (ar.overlaps(areas[size_t(j)]))
                out.push_back("areas " + std::to_string(j + 1) + " and " + std::to_string(k + 1) + " overlap");
    }
    // At 2 pixels a unit, pixel 3 has its centre at (3 + 0.5) / 2 = 1.75, so an area from 1 to 2
    // holds it. Both borders count as inside, so a centre exactly on an edge shared by two areas
    // belongs to both.
    auto holds = [&](const Area& ar, int px, int py) {
        double cx = (px + 0.5) / ppu, cy = (py + 0.5) / ppu;
        return cx >= ar.x && cx <= ar.right() && cy >= ar.y && cy <= ar.bottom();
    };
    long outside = 0, shared = 0;
    int firstX = -1, firstY = -1;
    int hits[kDiffs] = {};
    // Without alpha the top byte of a pixel carries no colour, so it is masked out. The row
    // compare still sees that byte; a row differing only there just falls through to the pixel
    // loop, which finds nothing.
    const uint32_t mask = a.hasAlpha() ? 0xFFFFFFFFu : 0x00FFFFFFu;
    const size_t rowBytes = size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        const uint32_t* ra = a.row(y);
        const uint32_t* rb = b.row(y);
        // Nearly every row of a level is the same in both pictures.
        if (std::memcmp(ra, rb, rowBytes) == 0) continue;
        for (int x = 0; x < a.width(); ++x) {
            if (((ra[x] ^ rb[x]) & mask) == 0) continue;
            int in = 0;
            // No early exit after a match: the count has to reach 2 for a pixel in two areas to be
            // noticed, and such a pixel is a hit for both.
            for (int k = 0; k < kDiffs; ++k)
                if (holds(areas[size_t(k)], x, y)) {
                    ++in;
                    ++hits[k];
                }
            if (in == 0) {
                // Only the first stray pixel is remembered, the leftmost of the topmost row that
                // has one. Its position is turned into units so that it can be compared with the
                // areas in the record.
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

// Returns the number of problems, 0 meaning none were found. A failed check does not end the run,
// so one call lists problems from all kinds of asset. Level messages can come in a different order
// from run to run when several workers are used.
int verifyDir(const std::string& dir, std::ostream& out, int jobs) {
    std::mutex m;
    int problems = 0;
    // One lock covers both the write and the count, so lines from different workers do not mix and
    // no increment is lost.
    auto report = [&](const std::string& s) {
        std::lock_guard<std::mutex> lock(m);
        out << s << "\n";
        ++problems;
    };

    // Index level - 1 holds a level's record. A line that fails to parse is stored too, with its
    // flag false, so the lines after it keep their level numbers.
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
                ++n;
                // Surplus lines are not stored, and blank ones at the end are tolerated. A blank
                // line within the first kLevelCount still counts as a record and goes to the
                // parser.
                if (n > kLevelCount) {
                    if (!line.empty()) report(dir + "/levels.txt line " + std::to_string(n) + ": more than 100 records");
                    continue;
                }
                std::array<double, kRecordNumbers> rec{};
                std::string err;
                bool ok = parseRecord(line, rec, &err);
                if (!ok) report("level " + std::to_string(n) + ": levels.txt line " + std::to_string(n) + ": " + err);
                records.push_back(rec);
                recordOk.push_back(ok);
            }
            if (n < kLevelCount)
                report(dir + "/levels.txt: " + std::to_string(n) + " records, the game needs 100 (one line per level)");
        }
    }

    std::atomic<int> next{1};
    auto worker = [&] {
        // The atomic increment gives each level to exactly one worker, and a slow level holds up
        // only its own worker. Each worker stops on drawing its first number past kLevelCount.
        for (int level; (level = next++) <= kLevelCount;) {
            std::string base = dir + "/" + levelPicturePath(level, 1);
            std::string err1, err2;
            Image a = readPng(dir + "/" + levelPicturePath(level, 1), &err1);
            Image b = readPng(dir + "/" + levelPicturePath(level, 2), &err2);
            std::string lv = "level " + std::to_string(level) + ": ";
            if (!a.valid()) report(lv + err1);
            if (!b.valid()) report(lv + err2);
            // Tested after both reads, so two broken pictures give two messages.
            if (!a.valid() || !b.valid()) continue;
            bool sized = true;
            for (const Image* im : {&a, &b})
                if (im->width() != kPicPixelsW || im->height() != kPicPixelsH) {
                    report(lv + "picture is " + std::to_string(im->width()) + "x" + std::to_string(im->height()) +
                           ", must be " + std::to_string(kPicPixelsW) + "x" + std::to_string(kPicPixelsH));
                    sized = false;
                }
            // The size test must precede the recordOk lookup, because a short or missing
            // levels.txt leaves fewer entries than levels. Those gaps and bad records were
            // reported while reading, so here the level is just skipped.
            if (!sized || size_t(level) > records.size() || !recordOk[size_t(level - 1)]) continue;
            // Must come before the comparison, which uses the density to match pixels to areas
            // given in units.
            a.setPixelsPerUnit(kPictureDensity);
            b.setPixelsPerUnit(kPictureDensity);
            auto areas = areasOf(records[size_t(level - 1)], kPicW, kPicH);
            for (const std::string& p : verifyLevelPictures(a, b, areas)) report(lv + p);
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < std::max(1, jobs); ++i) pool.emplace_back(worker);
    // The workers use this function's locals by reference, so they must finish before it returns.
    for (auto& t : pool) t.join();

    for (int p = 1; p <= kPageCount; ++p) {
        std::string err;
        Image img = readPng(dir + "/" + pagePicturePath(p), &err);
        if (!img.valid()) report("page " + std::to_string(p) + ": " + err);
    }
    for (const SpriteSpec& s : uiSprites()) {
        std::string err;
        std::string path = dir + "/UI/" + s.name;
        Image img = readPng(path, &err);
        if (!img.valid()) report(err);
        else if (img.width() != s.w || img.height() != s.h)
            report(path + ": is " + std::to_string(img.width()) + "x" + std::to_string(img.height()) + ", expected " +
                   std::to_string(s.w) + "x" + std::to_string(s.h));
    }
    // The tests form a chain, so a clip gives at most one message, and its length is judged only
    // once its format is accepted.
    for (const ClipSpec& c : soundClips()) {
        std::string path = dir + "/Sounds/" + c.name, err;
        WavInfo info;
        if (!readWavInfo(path, info, &err)) report(err);
        else if (info.bits != 16 || (info.rate != 44100 && info.rate != 22050))
            report(path + ": must be 16-bit PCM at 44100 or 22050 Hz");
        else if (info.seconds() < c.minSeconds)
            report(path + ": lasts " + fmt(info.seconds()) + " s, needs at least " + fmt(c.minSeconds) + " s");
    }
    return problems;
}

}  // namespace forge
