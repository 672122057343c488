// Input scripts drive whole runs in CI; every line is checked before the run, so whatever the
// reader lets through must be something the player can carry out: finite times and numbers,
// points on the screen it was told, real difference numbers.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/ScriptReader.h"
#include "fuzz/FuzzCheck.h"

namespace {

using fark::app::ScriptCommand;
using fark::fuzz::require;

bool finite(double v) { return std::isfinite(v); }

void checkCommand(const ScriptCommand& c, int lines, int width, int height) {
  using K = ScriptCommand::Kind;
  const std::string where = "line " + std::to_string(c.line) + " (" + c.text + "): ";
  require(c.line >= 1 && c.line <= lines, where + "line number outside the text");
  require(finite(c.at) && c.at >= 0, where + "time is not a finite second of the run");
  require(finite(c.x1) && finite(c.y1) && finite(c.x2) && finite(c.y2) && finite(c.from) && finite(c.to) &&
              finite(c.amount) && finite(c.duration),
          where + "a number came out infinite or NaN");
  auto onScreen = [&](float x, float y) {
    return x >= 0 && y >= 0 && (width == 0 || x <= static_cast<float>(width)) &&
           (height == 0 || y <= static_cast<float>(height));
  };
  switch (c.kind) {
    case K::Tap: require(onScreen(c.x1, c.y1), where + "tap off the screen"); break;
    case K::Drag:
      require(onScreen(c.x1, c.y1), where + "drag starts off the screen");
      require(c.duration > 0, where + "drag without a duration");
      break;
    case K::Pinch:
      require(onScreen(c.x1, c.y1), where + "pinch centre off the screen");
      require(c.from > 0 && c.to > 0 && c.duration > 0, where + "pinch with a distance or duration not above 0");
      break;
    case K::TapDiff: require(c.area >= 1 && c.area <= 5, where + "difference outside 1..5"); break;
    case K::TapObject: require(!c.name.empty(), where + "tap-object without a name"); break;
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fark::app;
  const std::string text(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  for (char ch : text) lines += ch == '\n';
  // Once with the default phone screen, once unbounded as the tests use it.
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{0, 0}}) {
    fark::fuzz::expectOnly<ScriptError>("ScriptReader::parse", [&] {
      for (const ScriptCommand& c : ScriptReader(w, h).parse(text, "fuzz.txt")) checkCommand(c, lines, w, h);
    });
  }
  return 0;
}
