/*
 * Forks and executes a program with its output sent to one file, then follows it through waitpid.
 * Waiting, killing and destruction all go through reap, which stores the exit code or signal once
 * and sets done_. After that the pid is not used again, since the system may give it to another
 * process.
 */
#include "tests/quality/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace fark::quality {

ChildProgram::ChildProgram(const std::vector<std::string>& argv, const std::string& outputFile,
                           const std::vector<std::string>& extraEnv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Built before the fork: the child may only make async-signal-safe calls.
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
  for (auto& e : extraEnv) envStore.push_back(e);
  std::vector<char*> env;
  // Pointers are taken only once envStore is full, because growing the vector would move its
  // strings.
  for (auto& e : envStore) env.push_back(e.data());
  env.push_back(nullptr);
  const char* out = outputFile.empty() ? "/dev/null" : outputFile.c_str();

  // A failed fork leaves -1 in pid_, so started() is false.
  pid_ = ::fork();
  if (pid_ == 0) {
    int fd = ::open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::close(fd);
    }
    ::execve(args[0], args.data(), env.data());
    ::_exit(127);
  }
}

ChildProgram::~ChildProgram() {
  if (started() && !done_) kill();
}

bool ChildProgram::reap(bool block) {
  if (done_) return true;
  int status = 0;
  pid_t r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  // 0 means still running and -1 an error; neither counts as ended.
  if (r != pid_) return false;
  done_ = true;
  if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) signal_ = WTERMSIG(status);
  return true;
}

bool ChildProgram::waitFor(std::chrono::milliseconds limit) {
  if (!started()) return false;
  auto end = std::chrono::steady_clock::now() + limit;
  // The child is polled before the clock is read, so even a zero limit checks once. A timeout
  // leaves it running.
  while (!reap(false)) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool ChildProgram::kill() {
  if (!started() || reap(false)) return false;
  ::kill(pid_, SIGKILL);
  reap(true);
  // The child may end by itself just before the signal arrives; the recorded status decides.
  return signal_ == SIGKILL;
}

}  // namespace fark::quality
