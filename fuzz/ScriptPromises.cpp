// Input scripts drive whole runs in CI, and every line is checked before the run starts; so
// whatever the reader lets through must be something a run can carry out: finite times and
// numbers, points on the screen it was given, real difference numbers.
#include <cmath>
#include <utility>

#include "app/ScriptReader.h"
#include "fuzz/ReaderPromises.h"

namespace fark::fuzz {

namespace {

using app::ScriptCommand;

bool finite(double v) { return std::isfinite(v); }

std::string commandPromises(const ScriptCommand& c, int lines, int width, int height) {
  using K = ScriptCommand::Kind;
  const std::string where = "line " + std::to_string(c.line) + " (" + c.text + "): ";
  if (c.line < 1 || c.line > lines) return where + "line number outside the text";
  if (!finite(c.at) || c.at < 0) return where + "the time is not a finite second of the run";
  if (!finite(c.x1) || !finite(c.y1) || !finite(c.x2) || !finite(c.y2) || !finite(c.from) || !finite(c.to) ||
      !finite(c.amount) || !finite(c.duration))
    return where + "a number came out infinite or NaN";
  auto onScreen = [&](float x, float y) {
    return x >= 0 && y >= 0 && (width == 0 || x <= static_cast<float>(width)) &&
           (height == 0 || y <= static_cast<float>(height));
  };
  switch (c.kind) {
    case K::Tap:
      if (!onScreen(c.x1, c.y1)) return where + "a tap off the screen";
      break;
    case K::Drag:
      if (!onScreen(c.x1, c.y1)) return where + "a drag that starts off the screen";
      if (!(c.duration > 0)) return where + "a drag without a duration";
      break;
    case K::Pinch:
      if (!onScreen(c.x1, c.y1)) return where + "a pinch centred off the screen";
      if (!(c.from > 0 && c.to > 0 && c.duration > 0)) return where + "a pinch distance or duration not above 0";
      break;
    case K::TapDiff:
      if (c.area < 1 || c.area > 5) return where + "a difference outside 1..5";
      break;
    case K::TapObject:
      if (c.name.empty()) return where + "tap-object without a name";
      break;
    default: break;
  }
  return "";
}

}  // namespace

std::string scriptPromises(const std::string& text) {
  int lines = 1;
  for (char ch : text) lines += ch == '\n';
  // With the default phone screen, and unbounded as the tests read scripts.
  for (auto [width, height] : {std::pair{1080, 1920}, std::pair{0, 0}}) {
    try {
      for (const ScriptCommand& c : app::ScriptReader(width, height).parse(text, "run.txt")) {
        std::string broken = commandPromises(c, lines, width, height);
        if (!broken.empty()) return broken;
      }
    } catch (const app::ScriptError& e) {
      if (std::string(e.what()).rfind("run.txt:", 0) != 0)
        return std::string("the error does not start with the file and line: ") + e.what();
    } catch (const std::exception& e) {
      return std::string("ScriptReader::parse threw something other than ScriptError: ") + e.what();
    }
  }
  return "";
}

}  // namespace fark::fuzz
