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

// A flood (a damaged file of a quarter million keys, a stuck input) must not fill the disk:
// repeats are counted, and past the run's budget lines are only counted.
std::string g_last;
long g_repeats = 0, g_unwritten = 0;
std::size_t g_written = 0;

void emit(const char* level, std::string_view line) {
  g_written += line.size() + 16;
  if (!g_quiet) std::fprintf(stderr, "fark %s: %.*s\n", level, static_cast<int>(line.size()), line.data());
  if (g_file) {
    std::fprintf(g_file, "%s: %.*s\n", level, static_cast<int>(line.size()), line.data());
    // Flushed per line: the log is read most after a crash.
    std::fflush(g_file);
  }
}

void settleRepeats() {
  if (g_repeats > 0) {
    std::string note = "(the line above came " + std::to_string(g_repeats) + " more time" + (g_repeats == 1 ? "" : "s") + ")";
    g_repeats = 0;
    emit("info", note);
  }
}

void settleUnwritten() {
  if (g_unwritten > 0) {
    std::string note = std::to_string(g_unwritten) + " more log lines were not written: this run's log reached " +
                       std::to_string(kMaxLogBytes) + " bytes";
    g_unwritten = 0;
    emit("warning", note);
  }
}

void write(const char* level, std::string_view line) {
  std::lock_guard lock(g_mu);
  std::string whole = std::string(level) + ": " + std::string(line);
  if (whole == g_last) {
    ++g_repeats;
    return;
  }
  settleRepeats();
  g_last = std::move(whole);
  if (g_written + line.size() > kMaxLogBytes) {
    ++g_unwritten;
    return;
  }
  emit(level, line);
}

}  // namespace

void info(std::string_view line) { write("info", line); }

void detail(std::string_view line) {
  std::lock_guard lock(g_mu);
  if (!g_file) return;
  std::fprintf(g_file, "detail: %.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(g_file);
}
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
  rotateWhenPast(file, kMaxLogBytes);
  std::FILE* f = openRegularForAppend(file, why);
  {
    std::lock_guard lock(g_mu);
    if (g_file) std::fclose(g_file);
    g_file = f;
    g_written = 0;
    g_last.clear();
  }
  if (!f) warn("cannot open the log file " + file + " (" + why + "); logging to stderr only");
}

void closeFile() {
  std::lock_guard lock(g_mu);
  settleRepeats();
  settleUnwritten();
  g_last.clear();
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

void setQuiet(bool quiet) {
  std::lock_guard lock(g_mu);
  g_quiet = quiet;
}

}  // namespace fark::log
