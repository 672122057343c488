// Device facts in a browser: the language from navigator.languages, reachability from
// navigator.onLine, vibration through navigator.vibrate.
#pragma once
#include <string>

#include "platform/Platform.h"

namespace fark::web {

class WebPlatform : public Platform {
 public:
  explicit WebPlatform(std::string languageOverride) : override_(std::move(languageOverride)) {}
  std::string systemLanguage() override;
  bool internetReachable() override;
  void vibrate() override;
  bool canQuit() const override { return false; }

 private:
  std::string override_;
};

}  // namespace fark::web
