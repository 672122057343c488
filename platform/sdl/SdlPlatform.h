// Device facts on the desktop: the language from the system's preferred locales, reachability
// from the network interfaces, vibration through a rumble device or a shake of the window.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Platform.h"

namespace fark::sdl {

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(std::string languageOverride) : override_(std::move(languageOverride)) {}
  ~SdlPlatform() override;
  std::string systemLanguage() override;
  bool internetReachable() override;
  void vibrate() override;

  // True when some interface is up, is not the loopback and has an IPv4 or IPv6 address.
  static bool anyNetworkInterfaceUp();

 private:
  bool rumble();
  std::string override_;
  std::optional<std::string> language_;
  std::uint32_t reachCheckedMs_ = 0;
  bool reachable_ = false, reachKnown_ = false;
  bool rumbleTried_ = false;
  void* controller_ = nullptr;  // SDL_GameController*
  void* haptic_ = nullptr;      // SDL_Haptic*
};

}  // namespace fark::sdl
