// The preference store: integers and texts by key in DATA/prefs.json (one JSON object).
// Writes are kept in memory and flushed at the end of the frame in which they happened, by a
// durable replace (temporary file, fsync, rename, fsync of the folder), so a crash never loses
// or tears a value written before the last completed frame.
//
// Damage is kept as small as it can be. A file that is not JSON at all is kept aside as
// prefs.json.bad (then .bad.1, .bad.2, ...; the newest ten are kept) and the game starts from
// defaults. A single value of the wrong kind (a text where the game reads an integer, a number
// that is not a 32-bit integer, a null) is damage to that key only: it is dropped with one log
// line, the whole file is kept aside once, and the key reads as absent and saves again. A file
// that cannot be read for another reason (permissions, a disk fault, a pipe at its path) is
// never replaced: the run plays without saving and says why.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace fark {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.json";
  static constexpr int kDamagedCopiesKept = 10;
  // Far beyond what a hundred levels of progress take (a few kilobytes).
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

  // An empty folder keeps everything in memory (tests that need no file).
  explicit Prefs(std::string dataDir);
  ~Prefs();

  // 0 / "" when absent. A value read from the file with the other kind is damage to that key:
  // it is dropped (once, with a log line) and reads as absent.
  int getInt(const std::string& key) const;
  std::string getString(const std::string& key) const;
  // A key written in this run keeps its kind: writing the other kind to it is refused with a
  // log line. A value of the other kind that only came from the file is dropped as damage and
  // the write goes through.
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  bool has(const std::string& key) const;

  // Writes the file if anything changed since the last flush. Returns false (and logs) when the
  // disk refused the write; the values stay in memory and the next flush tries again.
  bool flush();
  // The end-of-frame save. After a refused write the next attempts wait, one second and then
  // twice as long each time up to a minute, so that a full disk is not asked sixty times a
  // second; `nowSeconds` is any clock that only goes forward.
  bool flushIfDue(double nowSeconds);
  // Why saving fails now ("" while it works): the disk's own words.
  const std::string& saveProblem() const { return saveProblem_; }
  // True once for each run of failed saves, at its first failure: the moment to tell the
  // player that progress is not being kept.
  bool takeNewSaveFailure();
  // Asked before every save: "" lets it go ahead, anything else is why it must not (the data
  // folder is no longer this copy's). The save then fails as a refused write does.
  void setSaveGuard(std::function<std::string()> guard) { saveGuard_ = std::move(guard); }
  // a + b, held at the 32-bit limits: a counter that has reached the top stays there instead of
  // wrapping to a large negative number.
  static int saturatingAdd(int a, int b);
  bool dirty() const { return dirty_; }
  const std::string& path() const { return path_; }
  // What loading found: empty when the file was absent or good, else the reason.
  const std::string& loadProblem() const { return loadProblem_; }
  // Empty while the store saves; else why this run does not (said once in the log; the
  // program tells the player).
  const std::string& notSavingReason() const { return notSaving_; }

  using Value = std::variant<int, std::string>;
  const std::map<std::string, Value>& values() const { return values_; }

  // Parses the file's text; throws std::runtime_error with a clear reason when it is not one
  // JSON object. Values that are neither a 32-bit integer nor a text are left out, each with
  // its reason in `dropped` when given.
  static std::map<std::string, Value> parse(const std::string& text, std::vector<std::string>* dropped = nullptr);
  static std::string serialize(const std::map<std::string, Value>& values);
  // Replaces PATH with TEXT the way the store saves: PATH.tmp written, flushed and synced, then
  // renamed over PATH and the folder synced. The old file is never opened for writing. On
  // failure returns false with the reason in `error`, and PATH is as it was.
  static bool writeDurably(const std::string& path, const std::string& text, std::string& error);
  // The names a damaged copy of PATH may have: PATH.bad, PATH.bad.1, PATH.bad.2, ...
  static bool isDamagedCopyName(const std::string& fileName, const std::string& ofName);

 private:
  void load();
  void stopSaving(const std::string& reason);
  // Moves the file aside (or writes `bytes` there) under the next damaged name and drops the
  // oldest beyond ten. Returns where it went, or "" with the reason in `error`.
  std::string keepAside(bool move, const std::string* bytes, std::string& error) const;
  // The stored value of `key` is of the other kind than the game uses it with.
  void dropDamagedKey(const std::string& key, const std::string& why) const;

  std::string dir_, path_, loadProblem_, notSaving_;
  mutable std::map<std::string, Value> values_;
  std::set<std::string> writtenThisRun_;
  std::string loadedBytes_;  // the file as read, until a damaged key makes us keep it aside
  mutable std::string keptAs_;
  mutable bool dirty_ = false;
  bool flushFailing_ = false;  // a failing disk is logged once, not once a frame
  bool failureUntold_ = false;
  std::string saveProblem_;
  double nextAttempt_ = 0, pause_ = 0;
  std::function<std::string()> saveGuard_;
};

}  // namespace fark
