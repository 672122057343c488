// Analytics kept on the device: one JSON line per event in DATA/analytics.jsonl, and the same
// event in the trace.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/services/Analytics.h"

namespace fark {

class LocalAnalytics : public Analytics {
 public:
  // Past this the record is moved to analytics.jsonl.1 as the next run opens it.
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  // An empty path writes only to the trace.
  explicit LocalAnalytics(std::string path);
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;
  void logEvent(const std::string& name, const std::map<std::string, int>& params) override;

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace fark
