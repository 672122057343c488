/*
 * Rebuilds the expected preferences from a run's trace and compares them with the file left on
 * disk. readTrace supplies the events, PrefsReplay::add keeps the preference writes among them in
 * order, and after() replays these up to a frame. crashedFileProblem then holds the file against
 * the states of the last two frames.
 */
#include "tests/quality/PrefsReplay.h"

#include <fstream>
#include <iterator>

#include "platform/Prefs.h"

namespace fark::quality {

namespace {

std::string slurp(const std::string& path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  return exists ? std::string((std::istreambuf_iterator<char>(in)), {}) : "";
}

long frameOf(long frame) { return frame < 1 ? 1 : frame; }

}  // namespace

TraceFile readTrace(const std::string& path) {
  TraceFile t;
  bool exists = false;
  std::string text = slurp(path, exists);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Text without a closing newline is a line cut short; it is not parsed, even if it happens to
    // be whole JSON.
    if (end == std::string::npos) {
      t.tornTail = true;
      break;
    }
    std::string line = text.substr(start, end - start);
    start = end + 1;
    try {
      auto j = nlohmann::json::parse(line);
      // value() throws on JSON that is not an object, so a line such as 5 is also reported as a
      // problem.
      t.lastFrame = std::max(t.lastFrame, j.value("frame", 0L));
      t.events.push_back(std::move(j));
    } catch (const std::exception& e) {
      // Only the first bad line is kept, and reading goes on after it.
      if (t.problem.empty()) t.problem = "trace line is not JSON: " + line;
    }
  }
  return t;
}

PrefValues readPrefsFile(const std::string& path, std::string& problem) {
  bool exists = false;
  std::string text = slurp(path, exists);
  PrefValues out;
  if (!exists) return out;
  try {
    for (auto& [k, v] : Prefs::parse(text)) {
      // The type is kept, so the number 1 and the string "1" compare as different.
      if (const int* i = std::get_if<int>(&v))
        out[k] = *i;
      else
        out[k] = std::get<std::string>(v);
    }
  } catch (const std::exception& e) {
    problem = std::string("prefs.json does not parse: ") + e.what() + "\n--- its bytes ---\n" + text;
  }
  return out;
}

void PrefsReplay::add(const std::vector<nlohmann::json>& events) {
  for (auto& e : events)
    if (e.value("ev", "") == "pref")
      writes_.push_back({frameOf(e.value("frame", 0L)), e.value("key", ""), e.value("value", nlohmann::json())});
}

PrefValues PrefsReplay::after(long frame) const {
  PrefValues v = initial_;
  // Later writes replace earlier ones. If a key gets 2 in frame 3 and 3 in frame 5, after(4) gives
  // 2 and after(5) gives 3.
  for (auto& w : writes_)
    if (w.frame <= frame) v[w.key] = w.value;
  return v;
}

bool PrefsReplay::wroteIn(long frame) const {
  for (auto& w : writes_)
    if (w.frame == frame) return true;
  return false;
}

nlohmann::json PrefsReplay::lastWritten(const std::string& key) const {
  nlohmann::json last;
  for (auto& w : writes_)
    if (w.key == key) last = w.value;
  return last;
}

std::string describe(const PrefValues& v) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, x] : v) j[k] = x;
  return j.dump();
}

std::string crashedFileProblem(const PrefValues& file, const PrefsReplay& replay, long lastFrame) {
  // For lastFrame 1 the earlier state is just the initial values, because every write counts as
  // frame 1 or later.
  PrefValues before = replay.after(lastFrame - 1), now = replay.after(lastFrame);
  if (file == before || file == now) return "";
  std::string why;
  // A key passes here if it holds either frame's value, so this loop finds only losses and values
  // that fit neither.
  for (auto& [k, v] : before) {
    auto it = file.find(k);
    if (it == file.end())
      why += "  lost \"" + k + "\" = " + v.dump() + " (written before frame " + std::to_string(lastFrame) + ")\n";
    else if (it->second != v && (!now.count(k) || it->second != now.at(k)))
      why += "  \"" + k + "\" holds " + it->second.dump() + ", expected " + v.dump() + "\n";
  }
  for (auto& [k, v] : file)
    if (!before.count(k) && !now.count(k)) why += "  \"" + k + "\" = " + v.dump() + " was never written\n";
  // Each key can be right alone while the whole is torn: if frame 5 writes two keys and only one
  // was saved, neither loop objects, yet the file matches neither state.
  if (why.empty()) why = "  a mix of frame " + std::to_string(lastFrame - 1) + "'s and frame " + std::to_string(lastFrame) + "'s values\n";
  return "killed in frame " + std::to_string(lastFrame) + ":\n" + why + "  file:          " + describe(file) +
         "\n  after frame " + std::to_string(lastFrame - 1) + ": " + describe(before) + "\n  after frame " +
         std::to_string(lastFrame) + ": " + describe(now);
}

}  // namespace fark::quality
