// The SDL2 backend as the program sees it: a window with its frame loop, the software renderer
// for headless screenshots, the SDL_mixer sound device and the desktop's platform facts.
// Nothing outside platform/ includes an SDL header; this one includes none.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/render/DrawList.h"

namespace fark {

class Engine;

// Draws into a w×h RGBA picture with SDL's software driver; needs no video driver.
std::unique_ptr<Renderer> makeSoftwareRenderer(int w, int h);

struct WindowOptions {
  std::string title = "Fark";
  // The window's size in desktop units; 0 fits the game's screen to `displayShare` of the
  // usable display height (or width, whichever binds first).
  int windowWidth = 0, windowHeight = 0;
  float displayShare = 0.9f;
  bool vsync = true;
  int maxFps = 60;             // frames are also paced by this where vsync does not wait
  int maxFrameMicros = 100000; // one frame never advances the clocks further (a stalled window)
  // Opens the window where and as large as it was when the game last closed (kept in the
  // preferences); off when the game's screen was asked for on the command line.
  bool restorePlace = true;
};

// Opens the window and runs the engine in it until the game quits or the window closes.
// perFrame runs before each engine frame. Returns 0, or 1 when no window can be opened
// (after one log line).
int runWindowed(Engine& engine, const WindowOptions& opts, std::function<void(Engine&)> perFrame);

// SDL_mixer; nullptr (after one log line: "no audio device: running silent") when no audio
// device can be opened.
std::unique_ptr<AudioDevice> makeMixerAudioDevice();
// The same device opened on a thread of its own, starting now: sounds played meanwhile are
// remembered, and looping music starts once the device is open. Never nullptr (silent when
// no device can be opened).
std::unique_ptr<AudioDevice> openMixerAudioDeviceInBackground();

// Language (languageOverride when not empty), network reachability and vibration.
std::unique_ptr<Platform> makeSdlPlatform(std::string languageOverride);

}  // namespace fark
