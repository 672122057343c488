// The trace: JSON lines of what the game did, for scripted runs and tests.
//   {"t": seconds, "frame": n, "ev": kind, ...}
// Written as it happens and flushed line by line, so a run that crashes still leaves its story.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace fark {

class Trace {
 public:
  static Trace& get();
  // Opens FILE for writing; throws std::runtime_error when it cannot.
  void open(const std::string& path);
  // Closes the file; false when it, or any line before, could not be written.
  bool close();
  // Empty while every line reached the file; else the file and the system's reason. Writing
  // stops at the first failure, and the reason stays until the next open.
  std::string writeProblem() const;
  bool enabled() const { return !muted_ && (file_ != nullptr || !listeners_.empty()); }
  // While muted nothing is written or heard: work that builds objects only to measure them
  // (a layout worked out for a new screen size) must not read as something the game did.
  void setMuted(bool on) { muted_ = on; }
  bool muted() const { return muted_; }
  void setClock(double seconds, long frame) {
    t_ = seconds;
    frame_ = frame;
  }
  void event(std::string_view kind, nlohmann::json fields = nlohmann::json::object());
  // Tests listen to events without a file.
  using Listener = std::function<void(const nlohmann::json&)>;
  int addListener(Listener l);
  void removeListener(int id);

 private:
  std::FILE* file_ = nullptr;
  bool muted_ = false;
  std::string path_, problem_;
  double t_ = 0;
  long frame_ = 0;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace fark
