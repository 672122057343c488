// bench_level next|frame|levels|pictures --assets DIR [--rounds N], or bench_level simd
// The level benchmarks, run in-process on the real game as `fark --headless` assembles it:
//   next      the frame in which "next level" swaps pictures, label and areas, drawn at
//             1080x1920, against decoding and uploading the same two pictures with bare SDL;
//   frame     one frame of a playing level (logic and software drawing) against the least the
//             same drawing can cost (BareFrame), and the logic alone against 16.7 ms;
//   levels    resident memory after 20 levels played in a row, against that of the first;
//   pictures  prints the pictures a playing level holds decoded (for the memory floor);
//   simd      prints the widest instructions the software painter blends with on this processor.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/ScriptCommand.h"
#include "app/ScriptTargets.h"
#include "bench/floors/BareSdl.h"
#include "bench/floors/Figures.h"
#include "bench/level/BareFrame.h"
#include "game/level/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "platform/sdl/SurfacePainter.h"
#include "tests/quality/RealGame.h"
#include "tests/support/TestEngine.h"

namespace fark::bench {
namespace {

namespace fs = std::filesystem;
using Side = app::ScriptCommand::Side;
constexpr int W = 1080, H = 1920;

struct Args {
  std::string mode, assets;
  int rounds = 0;
};

// A level won through its five differences, then the win menu left to come down.
bool winLevel(quality::RealGame& g) {
  // The end menu goes up and the view resets as a level opens; taps wait for that.
  g.stepSeconds(1);
  if (!g.stepUntilSettled()) return false;
  for (int k = 1; k <= 5; ++k) {
    if (!g.tapDifference(Side::Upper, k)) return false;
    g.stepSeconds(0.1);
  }
  g.stepSeconds(2.5);
  // The first wins ask for a review; answer it as a player would.
  g.tapObject("ReviewLaterButton");
  g.stepSeconds(0.5);
  return g.find("WinNextButton") != nullptr;
}

void readWhole(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.empty()) throw std::runtime_error("cannot read " + p.string());
}

fs::path levelPicture(const std::string& assets, int level, int side) {
  return fs::path(assets) / "Levels" / ("new" + std::to_string(level)) / (std::to_string(side) + ".png");
}

int nextLevel(const Args& a) {
  test::TempDir data;
  quality::RealGame g({data.str(), a.assets});
  sdl::SoftwareRenderer renderer(W, H, &g.engine().fonts());
  if (!g.stepUntilLevel()) throw std::runtime_error("no level came up");

  initBareSdl();
  BareCanvas canvas(W, H);
  std::vector<double> game, floor;
  const int rounds = a.rounds > 0 ? a.rounds : 12;
  for (int level = 1; level <= rounds; ++level) {
    // Played without drawing (drawing a frame costs far more than its logic); drawn from just
    // before the tap on, so the timed frame uploads the new pictures as a screen would.
    if (!winLevel(g)) throw std::runtime_error("could not win level " + std::to_string(level));
    // Both sides read the pictures from the page cache, never one from the disk.
    for (int side : {1, 2}) readWhole(levelPicture(a.assets, level + 1, side));

    g.engine().setRenderer(&renderer);
    g.step();
    auto target = app::ScriptTargets::uiObject(g.engine(), "WinNextButton");
    if (!target.ok) throw std::runtime_error(target.error);
    g.engine().input().push({InputEvent::Kind::Down, 0, target.screen});
    g.step();
    g.engine().input().push({InputEvent::Kind::Up, 0, target.screen});
    // The release clicks: new record, label and pictures now, areas at the end of this frame.
    game.push_back(millisecondsOf([&] { g.step(); }));
    g.engine().setRenderer(nullptr);
    if (g.engine().prefs().getInt(game::StoredKeys::kActiveLevel) != level + 1) throw std::runtime_error("next level did not happen");

    floor.push_back(millisecondsOf([&] {
      for (int side : {1, 2}) {
        SDL_Surface* s = decodeRgba(levelPicture(a.assets, level + 1, side).string());
        SDL_Texture* t = upload(canvas, s);
        freeTexture(t);
        freePicture(s);
      }
    }));
  }
  report("next_level", median(game), median(floor), "ms", 1.3);
  return 0;
}

int levelFrame(const Args& a) {
  test::TempDir data;
  quality::RealGame g({data.str(), a.assets});
  sdl::SoftwareRenderer renderer(W, H, &g.engine().fonts());
  // Level 1 teaches; level 2 is a plain level in play. Getting there needs no drawing.
  if (!g.stepUntilLevel() || !winLevel(g) || !g.tapObject("WinNextButton")) throw std::runtime_error("no level 2");
  g.stepSeconds(3);

  BareFrame bare(W, H);
  DrawList list;
  std::vector<double> full, logic, least;
  const int blocks = a.rounds > 0 ? a.rounds : 10;
  for (int b = 0; b < blocks; ++b) {
    g.engine().setRenderer(&renderer);
    for (int i = 0; i < 30; ++i) full.push_back(millisecondsOf([&] { g.step(); }));
    g.engine().setRenderer(nullptr);
    for (int i = 0; i < 30; ++i) logic.push_back(millisecondsOf([&] { g.step(); }));
    buildDrawList(g.engine(), list);
    bare.prepareLeast(list);
    for (int i = 0; i < 30; ++i) least.push_back(millisecondsOf([&] { bare.drawLeast(list); }));
  }
  // The game's frame is its logic and its drawing; the floor only the drawing.
  report("level_frame", median(full), median(least), "ms", 1.5);
  report("level_logic", median(logic), 1000.0 / 60, "ms", 0.05);
  std::fprintf(stderr, "bench_level frame: %zu commands\n", list.cmds.size());
  return 0;
}

double residentMiB() {
  std::ifstream in("/proc/self/statm");
  long size = 0, resident = 0;
  in >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Twenty levels in a row must not hold more than the first: each level's pictures go back
// when the next replaces them.
int twentyLevels(const Args& a) {
  test::TempDir data;
  quality::RealGame g({data.str(), a.assets});
  sdl::SoftwareRenderer renderer(W, H, &g.engine().fonts());
  // Each level drawn for a few frames, as a screen shows it (stretched copies are memory too).
  auto show = [&] {
    g.engine().setRenderer(&renderer);
    g.step(3);
    g.engine().setRenderer(nullptr);
  };
  if (!g.stepUntilLevel()) throw std::runtime_error("no level came up");
  g.stepSeconds(2);
  show();
  const double first = residentMiB();
  const int levels = a.rounds > 0 ? a.rounds : 20;
  for (int level = 1; level < levels; ++level) {
    if (!winLevel(g) || !g.tapObject("WinNextButton")) throw std::runtime_error("could not pass level " + std::to_string(level));
    show();
  }
  g.stepSeconds(2);
  show();
  if (g.engine().prefs().getInt(game::StoredKeys::kActiveLevel) != levels) throw std::runtime_error("the levels did not follow one another");
  report("memory_20_levels", residentMiB(), first, "MiB", 1.1);
  return 0;
}

int pictures(const Args& a) {
  test::TempDir data;
  quality::RealGame g({data.str(), a.assets});
  if (!g.stepUntilLevel()) throw std::runtime_error("no level came up");
  g.stepSeconds(2);
  for (auto& e : fs::recursive_directory_iterator(a.assets)) {
    if (e.path().extension() != ".png") continue;
    std::string rel = fs::relative(e.path(), a.assets).replace_extension().string();
    if (g.engine().resources().isCached(rel)) std::printf("%s\n", e.path().c_str());
  }
  return 0;
}

}  // namespace
}  // namespace fark::bench

int main(int argc, char** argv) {
  fark::bench::Args a;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
      a.assets = argv[++i];
    else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
      a.rounds = std::atoi(argv[++i]);
    else if (a.mode.empty())
      a.mode = argv[i];
  }
  if (a.mode == "simd") {
    std::printf("%s\n", fark::sdl::SurfacePainter::nameOf(fark::sdl::SurfacePainter::widest()));
    return 0;
  }
  if (a.assets.empty() || (a.mode != "next" && a.mode != "frame" && a.mode != "levels" && a.mode != "pictures")) {
    std::fprintf(stderr, "usage: bench_level next|frame|levels|pictures --assets DIR [--rounds N], or bench_level simd\n");
    return 2;
  }
  try {
    if (a.mode == "next") return fark::bench::nextLevel(a);
    if (a.mode == "frame") return fark::bench::levelFrame(a);
    if (a.mode == "levels") return fark::bench::twentyLevels(a);
    return fark::bench::pictures(a);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_level %s: %s\n", a.mode.c_str(), e.what());
    return 1;
  }
}
