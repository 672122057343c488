// Whether a simulated network fills the next request: always, never, or every other request
// (the first one filled), so a flaky run goes the same way every time.
#pragma once
#include "platform/services/Settings.h"

namespace fark {

class LocalAdFill {
 public:
  LocalAdFill(AdsMode mode, bool internet) : mode_(mode), internet_(internet) {}
  // Decides the next request; each call is one request.
  bool next();
  // Whether a request could ever fill: ads offered and a network to fetch them over.
  bool possible() const { return internet_ && mode_ != AdsMode::Never; }

 private:
  AdsMode mode_;
  bool internet_;
  long requests_ = 0;
};

}  // namespace fark
