// The engine's log: plain lines on stderr and in the data folder's fark.log.
#pragma once
#include <string>
#include <string_view>

namespace fark::log {

void info(std::string_view line);
void warn(std::string_view line);
// An error line also reaches the trace as an "error" event, so scripted runs can see it.
void error(std::string_view line);

inline constexpr const char* kFileName = "fark.log";

// Opens DIR/fark.log for appending; before this, lines go to stderr only.
void openFile(const std::string& path);
void closeFile();
// Tests silence stderr to keep their output readable; the file and trace still get every line.
void setQuiet(bool quiet);

}  // namespace fark::log
