#include "platform/Trace.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace fark {

namespace {
// Log lines (and so error events) can come from service threads.
std::mutex g_traceMu;
}  // namespace

Trace& Trace::get() {
  static Trace trace;
  return trace;
}

void Trace::open(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) throw std::runtime_error("cannot write the trace file " + path + ": " + std::strerror(errno));
  std::lock_guard lock(g_traceMu);
  if (file_) std::fclose(file_);
  file_ = f;
  path_ = path;
  problem_.clear();
}

bool Trace::close() {
  std::lock_guard lock(g_traceMu);
  if (file_ && std::fclose(file_) != 0 && problem_.empty()) problem_ = std::strerror(errno);
  file_ = nullptr;
  return problem_.empty();
}

std::string Trace::writeProblem() const {
  std::lock_guard lock(g_traceMu);
  return problem_.empty() ? std::string() : path_ + ": " + problem_;
}

void Trace::event(std::string_view kind, nlohmann::json fields) {
  if (!fields.is_object()) fields = nlohmann::json{{"value", std::move(fields)}};
  std::vector<Listener> listeners;
  nlohmann::json full;
  {
    std::lock_guard lock(g_traceMu);
    if (!file_ && listeners_.empty()) return;
    full = nlohmann::json::object();
    full["t"] = t_;
    full["frame"] = frame_;
    full["ev"] = std::string(kind);
    for (auto& [k, v] : fields.items())
      if (k != "t" && k != "frame" && k != "ev") full[k] = v;
    if (file_) {
      // The common keys lead each line so a person can scan the file; the rest follow in
      // key order. Invalid UTF-8 in a label must not cost the line.
      auto dump = [](const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
      std::string line = "{\"t\":" + dump(full["t"]) + ",\"frame\":" + dump(full["frame"]) + ",\"ev\":" + dump(full["ev"]);
      for (auto& [k, v] : full.items()) {
        if (k == "t" || k == "frame" || k == "ev") continue;
        line += "," + dump(k) + ":" + dump(v);
      }
      line += "}\n";
      // A full disk must not pass for a written trace; after the first failure nothing more
      // is tried, and the program ends with the reason.
      if (problem_.empty() && (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0))
        problem_ = std::strerror(errno);
    }
    for (auto& [id, l] : listeners_) listeners.push_back(l);
  }
  // Outside the lock: a listener may itself trace or log.
  for (auto& l : listeners) l(full);
}

int Trace::addListener(Listener l) {
  std::lock_guard lock(g_traceMu);
  int id = nextId_++;
  listeners_.emplace_back(id, std::move(l));
  return id;
}

void Trace::removeListener(int id) {
  std::lock_guard lock(g_traceMu);
  std::erase_if(listeners_, [&](auto& p) { return p.first == id; });
}

}  // namespace fark
