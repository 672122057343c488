// The one place the game meets the level generator: everything of levelforge stays behind
// makeDailyLevel, so the generator can change inside as long as buildLevel keeps its word.
#include <algorithm>
#include <cmath>

#include "LevelBuilder.h"
#include "Record.h"
#include "Verify.h"
#include "Visibility.h"
#include "game/daily/DailyLevel.h"

namespace fark::game {

namespace {

// A generator run that fails its checks is followed by another from the next seed of the same
// day: still the same level for everyone, and a day without a puzzle would be worse.
constexpr int kMaxAttempts = 6;

forge::PixelBox boxOf(const forge::Area& a) {
  return {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), static_cast<int>(std::ceil(a.right())),
          static_cast<int>(std::ceil(a.bottom()))};
}

// The generator's own checks, run again on the very pixels the game will show.
std::vector<std::string> prove(const forge::LevelResult& r) {
  std::vector<std::string> problems = forge::verifyLevelPictures(r.a, r.b, r.areas);
  forge::VisibilityRule rule;
  rule.minSeen = std::min(forge::difficultyOf(r.level).minSeen(), rule.minSeen);
  for (int k = 0; k < forge::kDiffs; ++k) {
    const forge::Area& area = r.areas[static_cast<std::size_t>(k)];
    std::string why = forge::judgeVisibility(forge::measureChange(r.a, r.b, boxOf(area)), rule);
    if (!why.empty()) problems.push_back("difference " + std::to_string(k + 1) + ": " + why);
  }
  // The shipped levels' fairness, as a phone shows the picture: clear, big enough, no look-alike
  // mirror, no kind edited over and over.
  for (const std::string& p : forge::verifyLevelFairness(r.a, r.b, r.areas, forge::editFactsOf(r))) problems.push_back(p);
  for (const std::string& p : forge::blackPatchProblems(r.a, r.b)) problems.push_back(p);
  return problems;
}

std::shared_ptr<ImageData> rgbaOf(const forge::Image& img, const std::string& path) {
  auto out = std::make_shared<ImageData>();
  out->width = img.width();
  out->height = img.height();
  out->path = path;
  out->pixels.resize(static_cast<std::size_t>(img.width()) * static_cast<std::size_t>(img.height()) * 4);
  std::uint8_t* p = out->pixels.data();
  for (int y = 0; y < img.height(); ++y) {
    const std::uint32_t* row = img.row(y);
    for (int x = 0; x < img.width(); ++x) {
      const std::uint32_t c = row[x];
      *p++ = static_cast<std::uint8_t>(c >> 16);
      *p++ = static_cast<std::uint8_t>(c >> 8);
      *p++ = static_cast<std::uint8_t>(c);
      *p++ = img.hasAlpha() ? static_cast<std::uint8_t>(c >> 24) : 255;
    }
  }
  return out;
}

}  // namespace

std::uint64_t dailySeed(const CalendarDate& date) {
  // FNV-1a over the date's text: nothing but the date goes in.
  std::uint64_t h = 14695981039346656037ull;
  for (char c : "fark daily " + date.text()) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

int dailyDifficultyLevel(const CalendarDate& date) { return 10 + 12 * date.weekday(); }

DailyLevel makeDailyLevel(const CalendarDate& date) {
  DailyLevel out;
  out.date = date;
  out.difficultyLevel = dailyDifficultyLevel(date);
  const std::uint64_t seed = dailySeed(date);
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    out.attempts = attempt + 1;
    forge::LevelResult r = forge::buildLevel(seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(attempt),
                                             out.difficultyLevel);
    std::vector<std::string> problems = r.error.empty() ? prove(r) : std::vector<std::string>{r.error};
    if (r.error.empty() && r.a.width() * kRecordHeight != r.a.height() * kRecordWidth)
      problems.push_back("pictures of " + std::to_string(r.a.width()) + "x" + std::to_string(r.a.height()) +
                         " do not have the record space's shape");
    if (!problems.empty()) {
      out.problems = std::move(problems);
      continue;
    }
    out.problems.clear();
    out.theme = r.theme;
    // The generator's areas are in the record's units whatever density it drew the pictures at.
    out.record = forge::formatRecord(r.areas, kRecordWidth, kRecordHeight);
    const std::string base = "Daily/" + date.text() + "/";
    out.pictures[0] = rgbaOf(r.a, base + "1");
    out.pictures[1] = rgbaOf(r.b, base + "2");
    return out;
  }
  return out;
}

DailyLevel makeDailyLevelReporting(const CalendarDate& date) {
  try {
    return makeDailyLevel(date);
  } catch (const std::exception& e) {
    DailyLevel failed;
    failed.date = date;
    failed.problems = {std::string("the level generator failed: ") + e.what()};
    return failed;
  }
}

}  // namespace fark::game
