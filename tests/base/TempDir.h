// A fresh folder per test, removed afterwards, and a trace listener that collects events.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Trace.h"

namespace fark::testing {

class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the unique ending over the six X's in place, so it needs a writable string,
    // which then holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "fark-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
  }
  ~TempDir() {
    // With an error code, a failed removal is ignored here instead of throwing out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  // Only joins the path; nothing is created, so tests can also name files that must be missing.
  std::string file(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Collects every trace event while it lives.
class TraceRecorder {
 public:
  TraceRecorder() : id_(Trace::get().addListener([this](const nlohmann::json& e) { events.push_back(e); })) {}
  ~TraceRecorder() { Trace::get().removeListener(id_); }
  std::vector<nlohmann::json> of(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (auto& e : events)
      if (e.value("ev", "") == kind) out.push_back(e);
    return out;
  }
  std::vector<nlohmann::json> events;

 private:
  // Declared after events, so the vector already exists when the listener, which holds this
  // object's address, is registered.
  int id_;
};

}  // namespace fark::testing
