#include "platform/services/LocalAnalytics.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/SafeRead.h"
#include "platform/Trace.h"

namespace fark {

LocalAnalytics::LocalAnalytics(std::string path) : path_(std::move(path)) {}

LocalAnalytics::~LocalAnalytics() {
  if (file_) std::fclose(file_);
}

void LocalAnalytics::logEvent(const std::string& name, const std::map<std::string, int>& params) {
  nlohmann::json p = nlohmann::json::object();
  for (auto& [k, v] : params) p[k] = v;
  Trace::get().event("analytics", {{"name", name}, {"params", p}});
  if (path_.empty()) return;
  if (!file_ && !failed_) {
    std::string why;
    // A record that only grows is started afresh past a few megabytes; the older one stays.
    rotateWhenPast(path_, kMaxFileBytes);
    file_ = openRegularForAppend(path_, why);
    if (!file_) {
      // Reported once: analytics never hold the game up.
      failed_ = true;
      log::warn("cannot append analytics to " + path_ + ": " + why);
    }
  }
  if (!file_) return;
  std::string line = nlohmann::json{{"name", name}, {"params", p}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::fputs(line.c_str(), file_);
  std::fflush(file_);
}

}  // namespace fark
