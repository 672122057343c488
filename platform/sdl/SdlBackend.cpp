/*
 * Factories that build the SDL objects and hand them out as Renderer, AudioDevice and Platform
 * pointers, which the caller owns without naming a concrete class.
 */
#include "platform/sdl/SdlBackend.h"

#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/OpeningAudioDevice.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace fark {

std::unique_ptr<Renderer> makeSoftwareRenderer(int w, int h) {
  auto r = std::make_unique<sdl::SoftwareRenderer>(w, h);
  // A renderer that failed to set itself up is destroyed here, so callers test only for null.
  if (!r->ok()) return nullptr;
  return r;
}

std::unique_ptr<AudioDevice> makeMixerAudioDevice() { return sdl::MixerAudioDevice::open(); }

std::unique_ptr<AudioDevice> openMixerAudioDeviceInBackground() {
  return std::make_unique<sdl::OpeningAudioDevice>([]() -> std::unique_ptr<AudioDevice> { return sdl::MixerAudioDevice::open(); });
}

std::unique_ptr<Platform> makeSdlPlatform(std::string languageOverride) {
  return std::make_unique<sdl::SdlPlatform>(std::move(languageOverride));
}

}  // namespace fark
