#include "platform/Log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/SafeRead.h"
#include "platform/Trace.h"

namespace fark::log {

namespace {

// Services may log from their own threads; one lock keeps lines whole.
std::mutex g_mu;
std::FILE* g_file = nullptr;
bool g_quiet = false;

void write(const char* level, std::string_view line) {
  std::lock_guard lock(g_mu);
  if (!g_quiet) {
    std::fprintf(stderr, "fark %s: %.*s\n", level, static_cast<int>(line.size()), line.data());
  }
  if (g_file) {
    std::fprintf(g_file, "%s: %.*s\n", level, static_cast<int>(line.size()), line.data());
    // Flushed per line: the log is read most after a crash.
    std::fflush(g_file);
  }
}

}  // namespace

void info(std::string_view line) { write("info", line); }
void warn(std::string_view line) { write("warning", line); }

void error(std::string_view line) {
  write("error", line);
  Trace::get().event("error", {{"message", std::string(line)}});
}

void openFile(const std::string& path) {
  // Callers may name the folder or the file itself.
  std::error_code ec;
  std::string file = std::filesystem::is_directory(path, ec) ? (std::filesystem::path(path) / kFileName).string() : path;
  std::string why;
  std::FILE* f = openRegularForAppend(file, why);
  {
    std::lock_guard lock(g_mu);
    if (g_file) std::fclose(g_file);
    g_file = f;
  }
  if (!f) warn("cannot open the log file " + file + " (" + why + "); logging to stderr only");
}

void closeFile() {
  std::lock_guard lock(g_mu);
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

void setQuiet(bool quiet) {
  std::lock_guard lock(g_mu);
  g_quiet = quiet;
}

}  // namespace fark::log
