/*
 * Keeps key/value preferences in memory and carries them to and from one JSON file. The
 * constructor loads: the file's bytes go through parse into values_, and a file that is damaged as
 * a whole is put aside by keepAside. The setters change values_ and raise dirty_; flush, called
 * directly, through flushIfDue or from the destructor, turns the map into text with serialize and
 * hands it to writeDurably. Reading can change state too: a getter that meets a loaded value of
 * the wrong kind drops it and raises dirty_. No method takes a lock, so one instance must not be
 * used by two threads at once.
 */
#include "platform/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/SafeRead.h"
#include "platform/Trace.h"

namespace fark {

namespace fs = std::filesystem;

namespace {

// Reads errno as it stands, so it has to be called straight after the failing call, before another
// one can overwrite the reason.
std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Without this the rename can reach the disk before the data does, and a power cut leaves an
// empty prefs.json behind.
bool syncFolder(const std::string& file, std::string& error) {
  std::string dir = fs::path(file).parent_path().string();
  // A bare file name has no parent path; its folder is the current one.
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = errnoText("cannot open the folder to sync it");
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  // The reason is taken before close, which may set errno itself.
  if (!ok) error = errnoText("cannot sync the folder");
  ::close(fd);
  return ok;
}

// A value is told by its kind and size: printing a nested one whole recurses once per level,
// and a file of one value nested fifty thousand deep would crash every start.
std::string describe(const nlohmann::json& v) {
  if (v.is_array()) return "an array of " + std::to_string(v.size()) + (v.size() == 1 ? " value" : " values");
  if (v.is_object()) return "an object of " + std::to_string(v.size()) + (v.size() == 1 ? " key" : " keys");
  std::string shown = v.dump();
  // Scalars are cut at 40 bytes to keep the log line short; a null comes out as "null (null)".
  if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
  return shown + " (" + v.type_name() + ")";
}

}  // namespace

Prefs::Prefs(std::string dataDir) : dir_(std::move(dataDir)) {
  // With no folder path_ stays empty, which flush later takes as "memory only".
  if (dir_.empty()) return;
  path_ = (fs::path(dir_) / kFileName).string();
  load();
}

Prefs::~Prefs() {
  // Calls flush rather than flushIfDue, so a last attempt is made even in the middle of a retry
  // pause.
  if (dirty_) flush();
}

// A non-empty notSaving_ makes flush skip the disk for the rest of the run, so an existing file
// that could not be read is left as it is.
void Prefs::stopSaving(const std::string& reason) {
  notSaving_ = reason;
  log::error("cannot read the preferences file " + path_ + " (" + reason +
             "); playing without saving, so that the file is not replaced");
}

// Each early return leaves values_ empty, so every key reads as absent. Whether saving stays on
// depends on whether the old file could be preserved: if not, stopSaving is called.
void Prefs::load() {
  FileRead file = readRegularFile(path_, kMaxFileBytes);
  switch (file.status) {
    case FileRead::Status::Missing:
      return;
    case FileRead::Status::NotRegular:
    case FileRead::Status::Failed:
      stopSaving(file.reason);
      return;
    case FileRead::Status::TooLarge: {
      loadProblem_ = "the file is " + file.reason;
      // There are no bytes to pass for an oversized file, so renaming is the only way to keep it.
      std::string err, kept = keepAside(true, nullptr, err);
      if (kept.empty()) {
        stopSaving("it is damaged (" + loadProblem_ + ") and cannot be moved aside: " + err);
        return;
      }
      log::error("preferences file " + path_ + " is damaged (" + loadProblem_ + "); kept aside as " + kept +
                 "; starting from defaults");
      return;
    }
    case FileRead::Status::Ok:
      break;
  }
  std::vector<std::string> dropped;
  try {
    values_ = parse(file.bytes, &dropped);
  } catch (const std::exception& e) {
    loadProblem_ = e.what();
    // The bytes are passed as well: if the rename fails, keepAside can still write a copy from
    // memory.
    std::string err, kept = keepAside(true, &file.bytes, err);
    if (kept.empty()) {
      stopSaving("it is damaged (" + loadProblem_ + ") and cannot be kept aside: " + err);
      return;
    }
    log::error("preferences file " + path_ + " is damaged (" + loadProblem_ + "); kept aside as " + kept +
               "; starting from defaults");
    return;
  }
  // Held even when nothing was dropped, because a value of the wrong kind only shows up when a
  // getter or setter asks for its key.
  loadedBytes_ = std::move(file.bytes);
  if (dropped.empty()) return;
  loadProblem_ = dropped.front();
  // Each dropped key is named up to a point; a file of thousands of them gets one line more.
  constexpr std::size_t kNamed = 20;
  // The key is passed empty because parse has already left these values out of the map; the reason
  // text names them.
  for (std::size_t i = 0; i < dropped.size() && i < kNamed; ++i) dropDamagedKey("", dropped[i]);
  if (dropped.size() > kNamed)
    dropDamagedKey("", std::to_string(dropped.size() - kNamed) + " more keys hold neither an integer nor a text");
}

// Const because the getters call it; the members it changes are mutable. The first drop that
// manages to keep the file aside fills keptAs_, and later drops only refer to that copy. While
// keptAs_ is empty, each drop tries again.
void Prefs::dropDamagedKey(const std::string& key, const std::string& why) const {
  if (!key.empty()) values_.erase(key);
  std::string where;
  if (keptAs_.empty()) {
    std::string err;
    keptAs_ = keepAside(false, &loadedBytes_, err);
    where = keptAs_.empty() ? "; the file could not be kept aside (" + err + ")" : "; the whole file kept aside as " + keptAs_;
  } else {
    where = " (the file is kept aside as " + keptAs_ + ")";
  }
  log::error("preferences file " + path_ + ": " + why + "; dropped, the key starts again from its default" + where);
  // The next save writes the file without the bad value, so the damage is not met again.
  dirty_ = true;
}

// The new copy gets the highest number in use plus one, with plain ".bad" counting as 0. With
// .bad, .bad.1 and .bad.4 present the next is .bad.5; gaps are not filled, so a higher number
// means a later copy.
std::string Prefs::keepAside(bool move, const std::string* bytes, std::string& error) const {
  // Every damaged copy may hold progress worth recovering: a new one never overwrites an
  // older one, and only the oldest beyond ten are let go.
  fs::path folder = fs::path(path_).parent_path();
  if (folder.empty()) folder = ".";
  const std::string name = fs::path(path_).filename().string();
  // Paired with the number so that sorting is numeric: .bad.10 comes after .bad.9, which sorting
  // by name would reverse.
  std::vector<std::pair<long long, fs::path>> copies;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (isDamagedCopyName(n, name))
      copies.emplace_back(n.size() == name.size() + 4 ? 0 : std::stoll(n.substr(name.size() + 5)), it->path());
  }
  std::sort(copies.begin(), copies.end());
  long long next = copies.empty() ? 0 : copies.back().first + 1;
  std::string bad = path_ + ".bad" + (next == 0 ? std::string() : "." + std::to_string(next));

  bool placed = false;
  if (move) {
    placed = std::rename(path_.c_str(), bad.c_str()) == 0;
    if (!placed) error = "cannot rename it to " + bad + ": " + std::strerror(errno);
  }
  // Reached for a plain copy, or as the fallback when the rename failed.
  if (!placed && bytes) placed = writeDurably(bad, *bytes, error);
  if (!placed) return "";
  copies.emplace_back(next, bad);
  // The new copy has the highest number and sits last, so the list is still sorted and removal
  // starts with the oldest. With eleven entries only index 0 satisfies i + 10 < 11.
  for (std::size_t i = 0; i + kDamagedCopiesKept < copies.size(); ++i) fs::remove(copies[i].second, ec);
  return bad;
}

bool Prefs::isDamagedCopyName(const std::string& n, const std::string& of) {
  if (n.size() < of.size() + 4 || n.compare(0, of.size(), of) != 0 || n.compare(of.size(), 4, ".bad") != 0) return false;
  if (n.size() == of.size() + 4) return true;
  std::size_t at = of.size() + 4;
  // At most 15 digits are accepted, so std::stoll in keepAside cannot overflow. Refusing a leading
  // zero gives each number a single spelling: ".bad.0" and ".bad.01" do not count as copies.
  if (n[at] != '.' || n.size() == at + 1 || n.size() > at + 16 || n[at + 1] == '0') return false;
  return std::all_of(n.begin() + static_cast<long>(at) + 1, n.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Prefs::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  // A key written in this run got its kind from the program, so a mismatch is a wrong call and not
  // file damage: the value is kept and only a warning is logged.
  if (!writtenThisRun_.count(key)) {
    // The message is built from the stored text before the call erases the entry that `it` points
    // to.
    dropDamagedKey(key, "key \"" + key + "\" holds the text " + nlohmann::json(std::get<std::string>(it->second)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                            " where an integer belongs");
    return 0;
  }
  log::warn("preference \"" + key + "\" holds a text, read as an integer");
  return 0;
}

std::string Prefs::getString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  if (!writtenThisRun_.count(key)) {
    dropDamagedKey(key, "key \"" + key + "\" holds the integer " + std::to_string(std::get<int>(it->second)) +
                            " where a text belongs");
    return "";
  }
  log::warn("preference \"" + key + "\" holds an integer, read as a text");
  return "";
}

// The kind is settled first, then the write is traced, then stored. The trace event is sent even
// when the value is unchanged, but dirty_ is raised only by a real change, so setting the same
// number each frame causes no save.
void Prefs::setInt(const std::string& key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && !std::holds_alternative<int>(it->second)) {
    if (writtenThisRun_.count(key)) {
      log::error("preference \"" + key + "\" holds a text; the integer " + std::to_string(value) + " was not stored");
      return;
    }
    getInt(key);  // drops the stored text as damage
    // The entry was erased, so the old iterator must not be used again; end() sends the code below
    // down the "absent" path.
    it = values_.end();
  }
  Trace::get().event("pref", {{"key", key}, {"value", value}});
  // Marked even if the value equals the loaded one: from here on the key's kind is fixed for the
  // run.
  writtenThisRun_.insert(key);
  // The check above leaves either end() or an int here, so std::get cannot throw.
  if (it == values_.end() || std::get<int>(it->second) != value) {
    values_[key] = value;
    dirty_ = true;
  }
}

// Mirrors setInt with the kinds exchanged, including the drop of a loaded integer through
// getString.
void Prefs::setString(const std::string& key, const std::string& value) {
  auto it = values_.find(key);
  if (it != values_.end() && !std::holds_alternative<std::string>(it->second)) {
    if (writtenThisRun_.count(key)) {
      log::error("preference \"" + key + "\" holds an integer; the text \"" + value + "\" was not stored");
      return;
    }
    getString(key);  // drops the stored integer as damage
    it = values_.end();
  }
  Trace::get().event("pref", {{"key", key}, {"value", value}});
  writtenThisRun_.insert(key);
  if (it == values_.end() || std::get<std::string>(it->second) != value) {
    values_[key] = value;
    dirty_ = true;
  }
}

bool Prefs::has(const std::string& key) const { return values_.count(key) != 0; }

bool Prefs::flush() {
  if (!dirty_) return true;
  // Clearing dirty_ and returning true tells callers there is nothing to retry; the values remain
  // readable in memory.
  if (path_.empty() || !notSaving_.empty()) {
    dirty_ = false;
    return true;
  }
  std::string err = saveGuard_ ? saveGuard_() : std::string();
  std::error_code ec;
  // A failure here is not checked: creating the temporary file in a folder that does not exist
  // fails next and gives the reason.
  if (err.empty()) fs::create_directories(dir_, ec);
  const std::string text = serialize(values_);
  // Never write what the next start would refuse to read.
  bool written = !err.empty()                  ? false
                 : text.size() <= kMaxFileBytes
                     ? writeDurably(path_, text, err)
                     : (err = "the preferences come to " + std::to_string(text.size()) + " bytes, over the " +
                              std::to_string(kMaxFileBytes) + " the game reads back",
                        false);
  if (!written) {
    // Only the first failure of a run sets failureUntold_; later ones are logged only when the
    // reason changes. dirty_ stays true, which is what makes the next call try again.
    if (!flushFailing_) {
      log::error("cannot save preferences to " + path_ + ": " + err + "; will keep trying");
      failureUntold_ = true;
    } else if (err != saveProblem_) {
      // Still failing, for another reason now: the log says so, the player has been told.
      log::error("still cannot save preferences to " + path_ + ": " + err);
    }
    flushFailing_ = true;
    saveProblem_ = err;
    return false;
  }
  if (flushFailing_) log::info("preferences saved to " + path_ + " again");
  flushFailing_ = false;
  // A save that recovers before takeNewSaveFailure was asked withdraws the news.
  failureUntold_ = false;
  saveProblem_.clear();
  pause_ = 0;
  dirty_ = false;
  return true;
}

bool Prefs::flushIfDue(double nowSeconds) {
  if (!dirty_) return true;
  if (flushFailing_ && nowSeconds < nextAttempt_) return false;
  if (flush()) return true;
  constexpr double kFirstPause = 1, kLongestPause = 60;
  // Pauses run 1, 2, 4, 8, 16, 32, then 60, since 64 is over the cap. A save refused at 10 s is
  // tried again at 11 s, and if refused then, at 13 s. A successful flush sets pause_ back to 0.
  pause_ = pause_ <= 0 ? kFirstPause : std::min(pause_ * 2, kLongestPause);
  nextAttempt_ = nowSeconds + pause_;
  return false;
}

bool Prefs::takeNewSaveFailure() {
  bool news = failureUntold_;
  failureUntold_ = false;
  return news;
}

int Prefs::saturatingAdd(int a, int b) {
  // Added in 64 bits, where two ints cannot overflow, then clamped: 2147483647 + 1 gives
  // 2147483647.
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::map<std::string, Prefs::Value> Prefs::parse(const std::string& text, std::vector<std::string>* dropped) {
  // An empty or blank file is reported as damage, unlike a missing one, so load puts it aside.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) throw std::runtime_error("the file is empty");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Number overflow (1e400) comes as out_of_range, not parse_error: damaged all the same.
    throw std::runtime_error(std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) throw std::runtime_error(std::string("expected one JSON object, found ") + j.type_name());
  std::map<std::string, Value> out;
  auto drop = [&](const std::string& key, const std::string& why) {
    if (dropped) dropped->push_back("key \"" + key + "\" " + why);
  };
  for (auto& [key, v] : j.items()) {
    if (v.is_string()) {
      out[key] = v.get<std::string>();
    } else if (v.is_number_integer()) {
      // The two number forms are compared in their own types, since a huge unsigned value read as
      // signed could turn negative and seem to fit. 2147483648 is dropped, -2147483648 is kept. A
      // number written as 1.0 is a float and goes to the last branch.
      bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                         : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                               v.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (fits)
        out[key] = static_cast<int>(v.get<std::int64_t>());
      else
        drop(key, "holds " + v.dump() + ", which does not fit a 32-bit integer");
    } else {
      drop(key, "holds " + describe(v) + ", neither an integer nor a text");
    }
  }
  return out;
}

// Bytes that are not valid UTF-8 are replaced in the output; the library's default would throw,
// and flush also runs from the destructor.
std::string Prefs::serialize(const std::map<std::string, Value>& values) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [key, v] : values) {
    if (const int* i = std::get_if<int>(&v))
      j[key] = *i;
    else
      j[key] = std::get<std::string>(v);
  }
  // Compact: the file read back must fit the same limit it was read under, and indenting adds
  // a third to a file of many short keys.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Prefs::writeDurably(const std::string& path, const std::string& text, std::string& error) {
  std::string tmp = path + ".tmp";
  // The temporary name is ours: whatever sits there (a file left by a crash, a pipe, a link)
  // goes, and the new one is made afresh, so the write never follows a link or waits on a pipe.
  ::unlink(tmp.c_str());
  // The "x" makes fopen fail if the name exists again after the unlink, instead of opening what is
  // there.
  std::FILE* f = std::fopen(tmp.c_str(), "wbx");
  if (!f) {
    error = errnoText(("cannot create " + tmp).c_str());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (!ok) error = errnoText(("cannot write " + tmp).c_str());
  if (ok && std::fflush(f) != 0) {
    ok = false;
    error = errnoText(("cannot write " + tmp).c_str());
  }
  // fflush only hands the bytes to the system; fsync has to follow it and come before the rename,
  // or the new name could point at data not yet on disk.
  if (ok && ::fsync(fileno(f)) != 0) {
    ok = false;
    error = errnoText(("cannot sync " + tmp).c_str());
  }
  // Closes the file on the failure paths too; testing ok second keeps the first error's reason.
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    error = errnoText(("cannot close " + tmp).c_str());
  }
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errnoText(("cannot rename " + tmp + " over " + path).c_str());
  }
  if (!ok) {
    std::remove(tmp.c_str());
    return false;
  }
  std::string syncErr;
  // Only a warning, since the rename has already replaced the file: returning false here would
  // claim that PATH is unchanged.
  if (!syncFolder(path, syncErr)) log::warn(path + " saved, but " + syncErr);
  return true;
}

}  // namespace fark
