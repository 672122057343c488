#include "platform/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Trace.h"

namespace fark {

namespace fs = std::filesystem;

namespace {

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Without this the rename can reach the disk before the data does, and a power cut leaves an
// empty prefs.json behind.
bool syncFolder(const std::string& file, std::string& error) {
  std::string dir = fs::path(file).parent_path().string();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = errnoText("cannot open the folder to sync it");
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) error = errnoText("cannot sync the folder");
  ::close(fd);
  return ok;
}

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return !in.bad();
}

}  // namespace

Prefs::Prefs(std::string dataDir) : dir_(std::move(dataDir)) {
  if (dir_.empty()) return;
  path_ = (fs::path(dir_) / "prefs.json").string();
  load();
}

Prefs::~Prefs() {
  if (dirty_) flush();
}

void Prefs::load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::string bytes;
  if (!readWhole(path_, bytes)) {
    loadProblem_ = "the file cannot be read";
  } else {
    try {
      values_ = parse(bytes);
      return;
    } catch (const std::exception& e) {
      loadProblem_ = e.what();
    }
  }
  values_.clear();
  keepAside(bytes);
}

void Prefs::keepAside(const std::string& bytes) {
  // An earlier damaged file stays where it is: each one may hold progress worth recovering.
  std::string bad = path_ + ".bad";
  std::error_code ec;
  for (int n = 1; fs::exists(bad, ec) && n < 1000; ++n) bad = path_ + ".bad." + std::to_string(n);

  std::string kept = "kept aside as " + bad;
  if (std::rename(path_.c_str(), bad.c_str()) != 0) {
    std::string err;
    if (!writeDurably(bad, bytes, err)) kept = "could not be kept aside (" + err + ")";
  }
  log::error("preferences file " + path_ + " is damaged (" + loadProblem_ + "); " + kept + "; starting from defaults");
}

int Prefs::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  log::warn("preference \"" + key + "\" holds a text, read as an integer");
  return 0;
}

std::string Prefs::getString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  log::warn("preference \"" + key + "\" holds an integer, read as a text");
  return "";
}

void Prefs::setInt(const std::string& key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && !std::holds_alternative<int>(it->second)) {
    log::error("preference \"" + key + "\" holds a text; the integer " + std::to_string(value) + " was not stored");
    return;
  }
  Trace::get().event("pref", {{"key", key}, {"value", value}});
  if (it == values_.end() || std::get<int>(it->second) != value) {
    values_[key] = value;
    dirty_ = true;
  }
}

void Prefs::setString(const std::string& key, const std::string& value) {
  auto it = values_.find(key);
  if (it != values_.end() && !std::holds_alternative<std::string>(it->second)) {
    log::error("preference \"" + key + "\" holds an integer; the text \"" + value + "\" was not stored");
    return;
  }
  Trace::get().event("pref", {{"key", key}, {"value", value}});
  if (it == values_.end() || std::get<std::string>(it->second) != value) {
    values_[key] = value;
    dirty_ = true;
  }
}

bool Prefs::has(const std::string& key) const { return values_.count(key) != 0; }

bool Prefs::flush() {
  if (!dirty_) return true;
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  std::string err;
  if (!writeDurably(path_, serialize(values_), err)) {
    if (!flushFailing_) log::error("cannot save preferences to " + path_ + ": " + err + "; will keep trying");
    flushFailing_ = true;
    return false;
  }
  if (flushFailing_) log::info("preferences saved to " + path_ + " again");
  flushFailing_ = false;
  dirty_ = false;
  return true;
}

std::map<std::string, Prefs::Value> Prefs::parse(const std::string& text) {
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
  for (auto& [key, v] : j.items()) {
    if (v.is_string()) {
      out[key] = v.get<std::string>();
    } else if (v.is_number_integer()) {
      bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                         : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                               v.get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (!fits) throw std::runtime_error("key \"" + key + "\": " + v.dump() + " does not fit a 32-bit integer");
      out[key] = static_cast<int>(v.get<std::int64_t>());
    } else {
      throw std::runtime_error("key \"" + key + "\": expected an integer or a text, found " + v.type_name());
    }
  }
  return out;
}

std::string Prefs::serialize(const std::map<std::string, Value>& values) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [key, v] : values) {
    if (const int* i = std::get_if<int>(&v))
      j[key] = *i;
    else
      j[key] = std::get<std::string>(v);
  }
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool Prefs::writeDurably(const std::string& path, const std::string& text, std::string& error) {
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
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
  if (ok && ::fsync(fileno(f)) != 0) {
    ok = false;
    error = errnoText(("cannot sync " + tmp).c_str());
  }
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
  if (!syncFolder(path, syncErr)) log::warn(path + " saved, but " + syncErr);
  return true;
}

}  // namespace fark
