// Lets the browser tests ask the running game where to touch, as the desktop's scripts do with
// tap-diff, tap-picture and tap-object: window.farkTestTarget(QUERY) answers with the point on
// screen and the cameras' zoom, so the tests touch what a player would without reading pixels.
//   "diff upper|lower K"        difference K (1..5) of one picture
//   "picture upper|lower X Y"   a point of one picture, in its 1200x800 centre space (y up)
//   "object NAME"               the centre of a UI object
// The answer is JSON: {"ok":true,"x":..,"y":..} in screen pixels (origin top-left) or
// {"ok":false,"error":".."}, and always "screen":[W,H] and "zoom":[upper,lower] (each camera's
// orthographic size; smaller is closer), null where no level is on screen, and "heap", the
// WebAssembly heap's size in bytes (it only grows, so it is also its peak). "heap" alone asks
// for nothing else. More ask the browser's Intl through the game's text code, with no
// level needed:
//   "date Y M D LANGUAGE"       {"ok":true,"text":..}: the day as the game writes it
//   "digits LANGUAGE"           {"ok":true,"text":..}: 0123456789 in the language's digits
//   "weekstart LANGUAGE"        {"ok":true,"first":N}: the calendar's first column, 0 Monday to 6 Sunday
//   "breaks LANGUAGE KEY"       {"ok":true,"text":..,"breaks":[..]}: one of the game's labels
//                               and the byte offsets where a line of it may break
#include <emscripten.h>
#include <emscripten/heap.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ScriptTargets.h"
#include "game/words/Translations.h"
#include "platform/LineBreaks.h"
#include "platform/LocalForms.h"
#include "platform/Camera.h"
#include "platform/Engine.h"

namespace {

using fark::app::ScriptCommand;
using fark::app::ScriptTargets;
using fark::app::TargetPoint;

nlohmann::json cameraZoom(fark::Engine& engine, const char* name) {
  fark::GameObject* o = engine.find(name);
  if (!o) return nullptr;
  fark::Camera* cam = o->get<fark::Camera>();
  if (!cam) return nullptr;
  return cam->orthographicSize;
}

TargetPoint locate(fark::Engine& engine, const std::string& query) {
  std::istringstream in(query);
  std::string kind, side;
  in >> kind;
  if (kind == "object") {
    std::string name;
    in >> std::ws;
    std::getline(in, name);
    return ScriptTargets::uiObject(engine, name);
  }
  in >> side;
  if (side != "upper" && side != "lower") return {false, {}, "say upper or lower"};
  ScriptCommand::Side s = side == "upper" ? ScriptCommand::Side::Upper : ScriptCommand::Side::Lower;
  if (kind == "diff") {
    int k = 0;
    if (!(in >> k) || k < 1 || k > 5) return {false, {}, "a difference is 1 to 5"};
    return ScriptTargets::differenceArea(engine, s, k);
  }
  if (kind == "picture") {
    float x = 0, y = 0;
    if (!(in >> x >> y)) return {false, {}, "a picture point takes X Y"};
    return ScriptTargets::picturePoint(engine, s, {x, y});
  }
  return {false, {}, "ask for diff, picture or object"};
}

// The answer to "date ...", "digits ...", "weekstart ..." or "breaks ...", or null for any other query.
nlohmann::json askText(const std::string& query) {
  std::istringstream in(query);
  std::string kind;
  in >> kind;
  if (kind == "date") {
    int y = 0, m = 0, d = 0;
    std::string language;
    if (!(in >> y >> m >> d >> language)) return {{"ok", false}, {"error", "a date takes Y M D LANGUAGE"}};
    return {{"ok", true}, {"text", fark::formatDate(y, m, d, language)}};
  }
  if (kind == "digits") {
    std::string language;
    if (!(in >> language)) return {{"ok", false}, {"error", "digits takes LANGUAGE"}};
    return {{"ok", true}, {"text", fark::localDigits("0123456789", language)}};
  }
  if (kind == "weekstart") {
    std::string language;
    if (!(in >> language)) return {{"ok", false}, {"error", "weekstart takes LANGUAGE"}};
    return {{"ok", true}, {"first", fark::firstDayOfWeek(language)}};
  }
  if (kind == "breaks") {
    std::string language, key;
    if (!(in >> language >> key)) return {{"ok", false}, {"error", "breaks takes LANGUAGE KEY"}};
    std::string text = fark::game::Translations::text(key, language);
    return {{"ok", true}, {"text", text}, {"breaks", fark::lineBreakOffsets(text)}};
  }
  return nullptr;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* fark_test_target(const char* query) {
  static std::string answer;
  nlohmann::json out;
  fark::Engine* engine = fark::Engine::currentOrNull();
  nlohmann::json text = askText(query ? query : "");
  if (query && std::string(query) == "heap") {
    out = {{"ok", true}};
  } else if (!text.is_null()) {
    out = std::move(text);
  } else if (!engine) {
    out = {{"ok", false}, {"error", "the game has not started"}};
  } else {
    TargetPoint p = locate(*engine, query ? query : "");
    const int H = engine->screenHeight();
    out = {{"ok", p.ok}, {"screen", {engine->screenWidth(), H}}};
    if (p.ok) {
      out["x"] = p.screen.x;
      out["y"] = static_cast<float>(H) - p.screen.y;
    } else {
      out["error"] = p.error;
    }
    out["zoom"] = {cameraZoom(*engine, ScriptTargets::kUpperCamera), cameraZoom(*engine, ScriptTargets::kLowerCamera)};
  }
  out["heap"] = emscripten_get_heap_size();
  answer = out.dump();
  return answer.c_str();
}

// Installs window.farkTestTarget as the page starts. ccall carries the string both ways.
namespace {
struct InstallTestTargets {
  InstallTestTargets() {
    EM_ASM({
      if (typeof window === 'undefined') return;
      window.farkTestTarget = function(query) {
        return JSON.parse(Module['ccall']('fark_test_target', 'string', ['string'], [String(query)]));
      };
    });
  }
} installTestTargets;
}  // namespace
