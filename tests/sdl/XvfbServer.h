// An X server of the test's own: Xvfb on the first free display number, ended with the test.
// Tests that need a real window skip themselves when Xvfb is not installed.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace fark::sdltest {

class XvfbServer {
 public:
  XvfbServer(int width, int height);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool running() const { return pid_ > 0; }
  // Why it is not running, for the skip message.
  const std::string& problem() const { return problem_; }
  std::string display() const { return ":" + std::to_string(number_); }

  // The full path of a program on PATH, or "".
  static std::string findProgram(const std::string& name);
  // Starts a program with DISPLAY set to this server; returns its pid, or -1.
  pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {}) const;
  // Runs a program to its end and returns what it printed; exit status in `status`.
  std::string run(const std::vector<std::string>& argv, int* status = nullptr) const;

 private:
  pid_t pid_ = -1;
  int number_ = -1;
  std::string problem_;
};

}  // namespace fark::sdltest
