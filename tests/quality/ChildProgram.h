// Runs a program as a child process the way a player's launcher or CI runs it, with the power
// to kill it at a chosen moment: the crash-safety and real-window tests need exactly that.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace fark::quality {

class ChildProgram {
 public:
  // Starts `argv[0]` with the arguments; stdout and stderr go to `outputFile` (or are dropped).
  ChildProgram(const std::vector<std::string>& argv, const std::string& outputFile = "",
               const std::vector<std::string>& extraEnv = {});
  ~ChildProgram();  // kills the child if it still runs
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits up to `limit`; true when it ended (then status() and signalled() tell how).
  bool waitFor(std::chrono::milliseconds limit);
  // SIGKILL now, then reaps; true when the signal found it still running.
  bool kill();
  bool finished() const { return done_; }
  int exitCode() const { return exitCode_; }
  int signal() const { return signal_; }
  pid_t pid() const { return pid_; }

 private:
  bool reap(bool block);
  pid_t pid_ = -1;
  bool done_ = false;
  int exitCode_ = -1, signal_ = 0;
};

}  // namespace fark::quality
