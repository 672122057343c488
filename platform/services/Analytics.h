// Analytics: custom events with named integer parameters. The local service appends them as
// JSON lines to DATA/analytics.jsonl and writes them to the trace.
#pragma once
#include <map>
#include <string>

namespace fark {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void logEvent(const std::string& name, const std::map<std::string, int>& params) = 0;
};

}  // namespace fark
