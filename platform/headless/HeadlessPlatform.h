// The device as the headless runner and tests see it: a fixed language, reachability from the
// settings, and a vibration motor that only writes to the trace.
#pragma once
#include <string>

#include "platform/Platform.h"

namespace fark {

class HeadlessPlatform : public Platform {
 public:
  // An empty language means "English", the language a desk machine with no locale reports.
  explicit HeadlessPlatform(std::string language = "", bool internet = true);
  std::string systemLanguage() override;
  bool internetReachable() override;
  void vibrate() override;
  void setInternet(bool on) { internet_ = on; }

 private:
  std::string language_;
  bool internet_;
};

}  // namespace fark
