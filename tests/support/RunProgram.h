// Runs a program to its end, for tests that judge a whole run by its exit status and output.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace fark::test {

struct ProgramResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

inline ProgramResult runProgram(const std::string& program, const std::string& args) {
  std::string cmd = program + " " + args + " 2>&1";
  ProgramResult r;
  std::FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.output.append(buf.data(), n);
  int st = ::pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

}  // namespace fark::test
