// The desktop frame loop: events in, the app's per-frame hook, one engine frame (which draws
// through the window's renderer), present, and pacing where vsync does not wait.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/InputTrace.h"
#include "platform/Trace.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowPlace.h"
#include "platform/sdl/WindowShake.h"

namespace fark {

namespace {


struct RendererRestore {
  Engine& engine;
  Renderer* previous;
  Engine::LoadPacing pacing;
  ~RendererRestore() {
    engine.setRenderer(previous);
    engine.setLoadPacing(pacing);
  }
};

}  // namespace

int runWindowed(Engine& engine, const WindowOptions& opts, std::function<void(Engine&)> perFrame) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 started = SDL_GetPerformanceCounter();
  auto micros = [&](Uint64 from, Uint64 to) { return static_cast<std::int64_t>((to - from) * 1000000 / freq); };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error(std::string("no display: ") + SDL_GetError());
    return 1;
  }
  {
    const int W = engine.screenWidth();
    int H = engine.screenHeight();
    std::optional<sdl::WindowPlace> stored;
    if (opts.restorePlace) stored = sdl::readWindowPlace(engine.prefs());
    sdl::SdlWindow window(W, H, opts, &engine.fonts(), stored);
    if (!window.ok()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return 1;
    }
    RendererRestore restore{engine, engine.renderer(), engine.loadPacing()};
    engine.setRenderer(&window.renderer());
    // A window's frames come when the display wants them, so nothing is gained by pacing loads
    // by frames: a scene appears as soon as its pictures are in.
    engine.setLoadPacing(Engine::LoadPacing::AsDecoded);
    sdl::SdlInput input(W, H);
    // The game's screen takes the window's shape, live: portrait to landscape and back.
    auto followWindow = [&] {
      int gw = 0, gh = 0;
      if (!window.followWindowSize(gw, gh)) return;
      engine.resizeScreen(gw, gh);
      input.setScreen(gw, gh);
      H = gh;
    };
    followWindow();
    std::vector<InputEvent> events;
    const std::int64_t frameUs = opts.maxFps > 0 ? 1000000 / opts.maxFps : 0;
    Uint64 last = SDL_GetPerformanceCounter();
    bool first = true;
    while (!engine.quitRequested()) {
      Uint64 frameStart = SDL_GetPerformanceCounter();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          window.notePlace();
          followWindow();
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MOVED) window.notePlace();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
          if (!e.key.repeat) window.toggleFullScreen();
          continue;
        }
        events.clear();
        input.translate(e, events);
        for (const InputEvent& ev : events) {
          traceInput(ev, H);
          engine.input().push(ev);
        }
      }
      if (perFrame) perFrame(engine);
      Uint64 now = SDL_GetPerformanceCounter();
      // The first frame counts as one ordinary frame, not the time the window took to open.
      std::int64_t dt = first ? (frameUs > 0 ? frameUs : 16667) : micros(last, now);
      dt = std::clamp<std::int64_t>(dt, 0, std::max(1, opts.maxFrameMicros));
      last = now;
      window.renderer().setOffset(sdl::WindowShake::get().offset(SDL_GetTicks(), static_cast<float>(H)));
      engine.iterate(dt);
      window.present();
      if (first) {
        first = false;
        log::info("window: first frame shown " + std::to_string(micros(started, SDL_GetPerformanceCounter()) / 1000) +
                  " ms after opening (" + window.driverName() + ")");
      }
      std::int64_t spent = micros(frameStart, SDL_GetPerformanceCounter());
      if (frameUs > 0 && spent < frameUs) SDL_Delay(static_cast<Uint32>((frameUs - spent) / 1000));
    }
    sdl::writeWindowPlace(engine.prefs(), window.place());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return 0;
}

}  // namespace fark
