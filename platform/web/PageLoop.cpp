#include "platform/web/PageLoop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/InputTrace.h"
#include "platform/Trace.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowShake.h"

namespace fark::web {

namespace {

// The page's side: the data folder is written to the browser's storage (IndexedDB) after the
// game saved into it; the first drawn frame is announced.
EM_JS(void, fark_page_save_storage, (), {
  if (Module.farkSaveStorage) Module.farkSaveStorage();
});
EM_JS(void, fark_page_first_frame, (), {
  if (Module.farkFirstFrame) Module.farkFirstFrame();
});
EM_JS(void, fark_page_no_canvas, (), {
  if (Module.farkNoCanvas) Module.farkNoCanvas();
});
EM_JS(void, fark_page_start_failed, (const char* what), {
  if (Module.onAbort) Module.onAbort(UTF8ToString(what));
});
EM_JS(int, fark_page_storage_refused, (), { return Module.farkStorageRefused ? 1 : 0; });
EM_JS(int, fark_page_wants_trace, (), { return Module.farkWantsTrace ? 1 : 0; });
EM_JS(void, fark_page_trace, (const char* line), {
  (window.farkTrace = window.farkTrace || []).push(UTF8ToString(line));
});

struct PageGame {
  Engine& engine;
  WindowOptions opts;
  std::function<void(Engine&)> perFrame;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::SdlInput> input;
  std::vector<InputEvent> events;
  Uint64 last = 0;
  bool first = true;
  bool hidden = false;
  // The canvas's size on the page (CSS pixels) that the game's screen last followed.
  int pageW = 0, pageH = 0;
  // What the data folder's preferences file was after the last write to storage.
  ino_t savedIno = 0;
  off_t savedSize = -1;
  long long savedTime = -1;
};

PageGame* g_game = nullptr;

// The start's steps still to run; none once the game's frames have begun.
std::deque<std::function<bool()>>* g_startSteps = nullptr;

// No canvas: the page has said so, and nothing of the game runs.
struct NoCanvas {};


void push(PageGame& g, const InputEvent& ev) {
  traceInput(ev, g.engine.screenHeight());
  g.engine.input().push(ev);
}

// A phone turned, or a browser window resized: the canvas fills the page, and the game's screen
// takes its new shape (the landscape layout on a wide page), as a desktop window's does. The
// size is read every frame rather than trusted to SDL's resize event, which does not come for
// every way a page can change size (the address bar sliding away, a rotation without a resize).
// The page's first size is followed as the canvas opens (openCanvas).
void followPage(PageGame& g) {
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS) return;
  int w = static_cast<int>(cssW), h = static_cast<int>(cssH);
  if (w < 1 || h < 1 || (w == g.pageW && h == g.pageH)) return;
  g.pageW = w;
  g.pageH = h;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(g.window->window(), &ww, &wh);
  if (ww != w || wh != h) SDL_SetWindowSize(g.window->window(), w, h);
  int gw = 0, gh = 0;
  if (!g.window->followWindowSize(gw, gh)) return;
  g.engine.resizeScreen(gw, gh);
  g.input->setScreen(gw, gh);
}

// The preferences file is replaced by a rename on every save, so a new inode, size or time
// means the game wrote it since the last copy to storage.
void saveIfWritten(PageGame& g) {
  struct stat st {};
  if (stat(g.engine.prefs().path().c_str(), &st) != 0) return;
  long long time = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  if (st.st_ino == g.savedIno && st.st_size == g.savedSize && time == g.savedTime) return;
  g.savedIno = st.st_ino;
  g.savedSize = st.st_size;
  g.savedTime = time;
  fark_page_save_storage();
}

void frame(void* arg) {
  PageGame& g = *static_cast<PageGame*>(arg);
  const Uint64 freq = SDL_GetPerformanceFrequency();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) g.window->refreshScale();
    g.events.clear();
    g.input->translate(e, g.events);
    for (const InputEvent& ev : g.events) push(g, ev);
  }
  followPage(g);
  if (g.perFrame) g.perFrame(g.engine);
  Uint64 now = SDL_GetPerformanceCounter();
  std::int64_t dt = g.first ? 16667 : static_cast<std::int64_t>((now - g.last) * 1000000 / freq);
  dt = std::clamp<std::int64_t>(dt, 0, std::max(1, g.opts.maxFrameMicros));
  g.last = now;
  g.window->renderer().setOffset(sdl::WindowShake::get().offset(SDL_GetTicks(), static_cast<float>(g.engine.screenHeight())));
  g.engine.iterate(dt);
  g.window->present();
  saveIfWritten(g);
  if (g.first) {
    g.first = false;
    log::info("page: first frame drawn (" + g.window->driverName() + ")");
    fark_page_first_frame();
  }
}

}  // namespace

// Called by the page when it is hidden (1) or shown again (0): the level pauses as on a lost
// focus, the clocks stop, sound stops (the page suspends the audio itself) and progress is
// written to storage at once.
extern "C" EMSCRIPTEN_KEEPALIVE void fark_web_page_hidden(int hidden) {
  if (!g_game || g_game->hidden == (hidden != 0)) return;
  PageGame& g = *g_game;
  g.hidden = hidden != 0;
  if (g.hidden) {
    // As a window losing focus: held touches are let go, then the focus goes.
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    g.events.clear();
    g.input->translate(lost, g.events);
    for (const InputEvent& ev : g.events) push(g, ev);
    // One frame now, so the pause is taken while the page can still run it.
    g.engine.iterate(0);
    g.engine.setSuspended(true);
    Mix_Pause(-1);
    Mix_PauseMusic();
    if (g.engine.prefs().dirty()) g.engine.prefs().flush();
    fark_page_save_storage();
  } else {
    g.engine.setSuspended(false);
    Mix_Resume(-1);
    Mix_ResumeMusic();
    SDL_Event gained{};
    gained.type = SDL_WINDOWEVENT;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    g.events.clear();
    g.input->translate(gained, g.events);
    for (const InputEvent& ev : g.events) push(g, ev);
    // The time the page was away is no frame of the game.
    g.last = SDL_GetPerformanceCounter();
  }
}

// The phone's back button (the page's history going back) is the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void fark_web_back() {
  if (g_game) push(*g_game, InputEvent{InputEvent::Kind::Back});
}

namespace {

void pageFrame(void*) {
  if (g_game) frame(g_game);
}

void runStartStep();

// The next step in a task of its own, as soon as the page has run what was queued before it
// (a message to the page itself: no wait for the next animation frame, nor a timer's delay).
EM_JS(void, fark_page_next_step, (), {
  if (!Module.farkStartChannel) {
    var channel = new MessageChannel();
    channel.port1.onmessage = function() { Module._fark_web_start_step(); };
    Module.farkStartChannel = channel;
  }
  Module.farkStartChannel.port2.postMessage(0);
});

// A step waiting for something (pictures decoding in timer tasks) looks again after those.
void againSoon() {
  emscripten_async_call([](void*) { runStartStep(); }, nullptr, 1);
}

void runStartStep() {
  if (!g_startSteps) return;
  try {
    if (!g_startSteps->empty()) {
      if (!g_startSteps->front()()) {
        againSoon();
        return;
      }
      g_startSteps->pop_front();
    }
    if (!g_startSteps->empty()) {
      fark_page_next_step();
      return;
    }
    delete g_startSteps;
    g_startSteps = nullptr;
    // The game's frames, the first of them in the next animation frame. 0 fps: the browser's
    // own frame rate.
    emscripten_set_main_loop_arg(pageFrame, nullptr, 0, 0);
    return;
  } catch (const NoCanvas&) {
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fark: %s\n", e.what());
    fark_page_start_failed(e.what());
  }
  delete g_startSteps;
  g_startSteps = nullptr;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fark_web_start_step() { runStartStep(); }

void startInPage(std::vector<std::function<bool()>> steps) {
  g_startSteps = new std::deque<std::function<bool()>>(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
  fark_page_next_step();
}

void openCanvas(Engine& engine, const WindowOptions& opts, std::function<void(Engine&)> perFrame) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error(std::string("no canvas: ") + SDL_GetError());
    fark_page_no_canvas();
    throw NoCanvas{};
  }
  auto* g = new PageGame{engine, opts, std::move(perFrame)};
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  if (cssW >= 1 && cssH >= 1) {
    g->opts.windowWidth = static_cast<int>(cssW);
    g->opts.windowHeight = static_cast<int>(cssH);
    g->pageW = g->opts.windowWidth;
    g->pageH = g->opts.windowHeight;
  }
  g->window = std::make_unique<sdl::SdlWindow>(engine.screenWidth(), engine.screenHeight(), g->opts, &engine.fonts());
  if (!g->window->ok()) {
    delete g;
    fark_page_no_canvas();
    throw NoCanvas{};
  }
  engine.setRenderer(&g->window->renderer());
  engine.setLoadPacing(Engine::LoadPacing::InSlices);
  // The screen was made in the game's own shape before there was a page to measure; a phone
  // taller or wider than that gets the screen of its own shape now, as a turned phone does,
  // rather than bands above and below. The engine takes the new size at its next frame;
  // touches are read in it from the first.
  int shapedW = engine.screenWidth(), shapedH = engine.screenHeight();
  if (g->window->followWindowSize(shapedW, shapedH)) engine.resizeScreen(shapedW, shapedH);
  g->input = std::make_unique<sdl::SdlInput>(shapedW, shapedH);
  g->last = SDL_GetPerformanceCounter();
  g_game = g;
}

void uploadPicturesAhead() {
  if (g_game && g_game->window) g_game->window->renderer().uploadAhead(12.0);
}

void sendTraceToPage() {
  if (!fark_page_wants_trace()) return;
  Trace::get().addListener([](const nlohmann::json& full) {
    // The same line as a trace file's: the common keys first, then the rest in key order.
    auto dump = [](const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
    std::string line = "{\"t\":" + dump(full["t"]) + ",\"frame\":" + dump(full["frame"]) + ",\"ev\":" + dump(full["ev"]);
    for (auto& [k, v] : full.items()) {
      if (k == "t" || k == "frame" || k == "ev") continue;
      line += "," + dump(k) + ":" + dump(v);
    }
    line += "}";
    fark_page_trace(line.c_str());
  });
}

bool storageRefused() { return fark_page_storage_refused() != 0; }

}  // namespace fark::web
