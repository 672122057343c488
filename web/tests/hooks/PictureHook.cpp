// Lets the browser tests compare the page's two picture decoders and watch a preload:
// window.farkTestPicture(QUERY) answers with JSON.
//   "compare PATH"   decodes the asset PATH ("Levels/new1/1") with the game's own decoder on the
//                    page and starts its decode in the page's picture worker; {"ok":true}
//   "compared"       {"done":false} until the worker has answered, then {"done":true,
//                    "here":{"width","height"}|null, "worker":{"width","height"}|null, "why":..};
//                    the pixels are in /tmp/fark-here.rgba and /tmp/fark-worker.rgba
//   "preload PATH"   the game's own preload of PATH, as a scene load asks for it; {"ok":true}
//   "preloaded PATH" {"ready":false} until it is decoded, then {"ready":true,"picture":bool}
#include <emscripten.h>

#include <cstdio>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SafeRead.h"
#include "platform/web/PictureDecode.h"

namespace {

struct Comparison {
  bool done = false;
  nlohmann::json here, worker, why;
};
Comparison g_comparison;
std::map<std::string, std::shared_future<fark::SpritePtr>> g_preloads;

bool writeFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

nlohmann::json compare(fark::Engine& engine, const std::string& path) {
  g_comparison = {};
  // A Resources of its own, so the picture is decoded now rather than found in the game's cache.
  fark::Resources own(engine.resources().assetDir());
  fark::SpritePtr here = own.loadSprite(path);
  if (here && here->image && here->image->hasPixels()) {
    writeFile("/tmp/fark-here.rgba", here->image->pixels);
    g_comparison.here = {{"width", here->width()}, {"height", here->height()}};
  }
  fark::FileRead read = fark::readRegularFile(own.resolve(path), 64u << 20);
  if (!read.ok()) return {{"ok", false}, {"error", "cannot read " + own.resolve(path) + ": " + read.reason}};
  std::vector<std::uint8_t> bytes(read.bytes.begin(), read.bytes.end());
  fark::web::decodeInWorker(bytes, [](std::optional<fark::web::DecodedPixels> got, const std::string& why) {
    g_comparison.done = true;
    g_comparison.why = why;
    if (!got) return;
    writeFile("/tmp/fark-worker.rgba", got->pixels);
    g_comparison.worker = {{"width", got->width}, {"height", got->height}};
  });
  return {{"ok", true}};
}

nlohmann::json answer(const std::string& query) {
  std::istringstream in(query);
  std::string kind, path;
  in >> kind >> path;
  fark::Engine* engine = fark::Engine::currentOrNull();
  if (!engine) return {{"ok", false}, {"error", "the game has not started"}};
  if (kind == "compare" && !path.empty()) return compare(*engine, path);
  if (kind == "compared") {
    if (!g_comparison.done) return {{"done", false}};
    return {{"done", true}, {"here", g_comparison.here}, {"worker", g_comparison.worker}, {"why", g_comparison.why}};
  }
  if (kind == "preload" && !path.empty()) {
    g_preloads[path] = engine->resources().preload(path);
    return {{"ok", true}};
  }
  if (kind == "preloaded" && g_preloads.count(path)) {
    auto& fut = g_preloads[path];
    if (fut.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {{"ready", false}};
    fark::SpritePtr s;
    try {
      s = fut.get();
    } catch (...) {
    }
    return {{"ready", true}, {"picture", s != nullptr}};
  }
  return {{"ok", false}, {"error", "ask compare PATH, compared, preload PATH or preloaded PATH"}};
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* fark_test_picture(const char* query) {
  static std::string out;
  out = answer(query ? query : "").dump();
  return out.c_str();
}

namespace {
struct InstallPictureHook {
  InstallPictureHook() {
    EM_ASM({
      if (typeof window === 'undefined') return;
      window.farkTestPicture = function(query) {
        return JSON.parse(Module['ccall']('fark_test_picture', 'string', ['string'], [String(query)]));
      };
    });
  }
} installPictureHook;
}  // namespace
