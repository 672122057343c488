// What prefs.json must hold at any moment of a run, worked out from the run's trace. The trace
// is flushed line by line and every preference write is traced before it is made, so after a
// crash the trace tells exactly which writes were made and in which frame.
//
// The frame boundary: writes are flushed at the end of the frame that made them, and a frame's
// events carry its number. Seeing any event of frame M therefore proves frame M-1 ended, flush
// included; frame M itself may or may not have reached its flush. So the file must be exactly
// the state after frame M-1 or exactly the state after frame M: nothing lost, nothing torn,
// nothing invented.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fark::quality {

using PrefValues = std::map<std::string, nlohmann::json>;

struct TraceFile {
  std::vector<nlohmann::json> events;
  long lastFrame = 0;
  bool tornTail = false;  // the crash cut the last line short (it is left out)
  std::string problem;    // a complete line that is not JSON
};
TraceFile readTrace(const std::string& path);

// prefs.json's values; `problem` says why the file does not parse. An absent file is empty.
PrefValues readPrefsFile(const std::string& path, std::string& problem);

class PrefsReplay {
 public:
  explicit PrefsReplay(PrefValues initial = {}) : initial_(std::move(initial)) {}
  void add(const std::vector<nlohmann::json>& events);
  // The values after every write made in frames up to `frame`. Writes made before the first
  // frame (as the first scene builds) are flushed with frame 1's, so they count as frame 1.
  PrefValues after(long frame) const;
  bool wroteIn(long frame) const;
  // The last value written to `key` in the whole trace, or null.
  nlohmann::json lastWritten(const std::string& key) const;

 private:
  struct Write {
    long frame;
    std::string key;
    nlohmann::json value;
  };
  PrefValues initial_;
  std::vector<Write> writes_;
};

// "" when `file` is what a crash seen at `lastFrame` may leave; else what is wrong, key by key.
std::string crashedFileProblem(const PrefValues& file, const PrefsReplay& replay, long lastFrame);
std::string describe(const PrefValues& v);

}  // namespace fark::quality
