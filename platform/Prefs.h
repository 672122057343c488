// The preference store: integers and texts by key in DATA/prefs.json (one JSON object).
// Writes are kept in memory and flushed at the end of the frame in which they happened, by a
// durable replace (temporary file, fsync, rename, fsync of the folder), so a crash never loses
// or tears a value written before the last completed frame. A damaged file is reported once,
// kept aside as prefs.json.bad, and the game starts from defaults.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace fark {

class Prefs {
 public:
  // An empty folder keeps everything in memory (tests that need no file).
  explicit Prefs(std::string dataDir);
  ~Prefs();

  int getInt(const std::string& key) const;             // 0 when absent
  std::string getString(const std::string& key) const;  // "" when absent
  // A key always keeps its kind: writing the other kind to it is refused with a log line.
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  bool has(const std::string& key) const;

  // Writes the file if anything changed since the last flush. Returns false (and logs) when the
  // disk refused the write; the values stay in memory and the next flush tries again.
  bool flush();
  bool dirty() const { return dirty_; }
  const std::string& path() const { return path_; }
  // What loading found: empty when the file was absent or good, else the reason.
  const std::string& loadProblem() const { return loadProblem_; }

  using Value = std::variant<int, std::string>;
  const std::map<std::string, Value>& values() const { return values_; }

  // Parses the file's text; throws std::runtime_error with a clear reason when it is damaged.
  static std::map<std::string, Value> parse(const std::string& text);
  static std::string serialize(const std::map<std::string, Value>& values);
  // Replaces PATH with TEXT the way the store saves: PATH.tmp written, flushed and synced, then
  // renamed over PATH and the folder synced. The old file is never opened for writing. On
  // failure returns false with the reason in `error`, and PATH is as it was.
  static bool writeDurably(const std::string& path, const std::string& text, std::string& error);

 private:
  void load();
  void keepAside(const std::string& bytes);
  std::string dir_, path_, loadProblem_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool flushFailing_ = false;  // a failing disk is logged once, not once a frame
};

}  // namespace fark
