// The engine's log: plain lines on stderr and in the data folder's fark.log.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace fark::log {

void info(std::string_view line);
void warn(std::string_view line);
// An error line also reaches the trace as an "error" event, so scripted runs can see it.
void error(std::string_view line);

// Into fark.log only: what a library says while the game probes (it would only repeat, at
// length, the one line the game itself prints).
void detail(std::string_view line);

inline constexpr const char* kFileName = "fark.log";

// The file is moved to fark.log.1 as it is opened when it is past this size, and one run writes
// at most this much into it (and as much to stderr); lines past that are only counted.
inline constexpr std::size_t kMaxLogBytes = 1u << 20;

// Opens DIR/fark.log for appending; before this, lines go to stderr only. A line that repeats
// the one before is counted, not written again.
void openFile(const std::string& path);
void closeFile();
// Tests silence stderr to keep their output readable; the file and trace still get every line.
void setQuiet(bool quiet);

}  // namespace fark::log
