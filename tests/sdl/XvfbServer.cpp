/*
 * Runs a private X server for a test and starts programs that draw on it. The constructor launches
 * Xvfb and waits until it reports its display number through a pipe; it ends with either number_
 * set or problem_ explaining why not. spawn and run then start programs with DISPLAY pointing at
 * that server, so they make sense only after a successful start. The destructor stops the server.
 */
#include "tests/sdl/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace fark::sdltest {

namespace {

// The pointers refer into v's strings, so v must outlive the result and stay unchanged. The
// closing null marks the end of the list for posix_spawn.
std::vector<char*> cstrings(std::vector<std::string>& v) {
  std::vector<char*> out;
  for (auto& s : v) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Copies this process's environment, leaving out the variables that `extra` sets, so that the
// child does not get two entries for one name. An inherited DISPLAY=:0 is dropped when `extra`
// holds DISPLAY=:99.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    std::string key = kv.substr(0, kv.find('='));
    bool replaced = false;
    for (auto& x : extra)
      if (x.substr(0, x.find('=')) == key) replaced = true;
    if (!replaced) env.push_back(kv);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

}  // namespace

// Tries the PATH folders in order and returns the first match, or an empty string. Empty entries
// are skipped and do not mean the current folder, as they would in a shell.
std::string XvfbServer::findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t colon = dirs.find(':', start);
    std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    std::string full = dir + "/" + name;
    if (!dir.empty() && ::access(full.c_str(), X_OK) == 0) return full;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return {};
}

XvfbServer::XvfbServer(int width, int height) {
  std::string xvfb = findProgram("Xvfb");
  if (xvfb.empty()) {
    problem_ = "Xvfb is not installed (Debian package xvfb)";
    return;
  }
  // Xvfb picks a free display itself and says which: two tests starting at once cannot both
  // take the same one, as they could choosing by the lock files.
  int fds[2];
  if (::pipe(fds) != 0) {
    problem_ = "no pipe for Xvfb";
    return;
  }
  std::vector<std::string> argv{xvfb, "-displayfd", "3", "-screen", "0",
                                std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  // Close the read end before the write end takes fd 3: the pipe's read end is often fd 3
  // itself, and closing it after the dup would close the write end Xvfb reports on.
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  // Descriptor 3 is the number given to -displayfd above, so the two must change together.
  posix_spawn_file_actions_adddup2(&fa, fds[1], 3);
  auto args = cstrings(argv);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, xvfb.c_str(), &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    problem_ = "Xvfb could not be started: " + std::string(std::strerror(rc));
    return;
  }
  pid_ = pid;
  // The number arrives as a line once the server listens.
  std::string line;
  pollfd p{fds[0], POLLIN, 0};
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
    // Waits in slices of 100 ms so that the ten-second limit is checked again even when nothing
    // arrives.
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[32];
    ssize_t n = ::read(fds[0], buf, sizeof buf);
    // Zero means the write end is closed, as when Xvfb exits early. This works only because our
    // own copy of that end was closed after the spawn; otherwise the loop would run to the time
    // limit.
    if (n <= 0) break;
    line.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  // The newline proves the number is complete: reads may split it, and "9" alone could be the
  // start of "99".
  if (line.find('\n') != std::string::npos) {
    number_ = std::atoi(line.c_str());
    return;
  }
  problem_ = "Xvfb did not come up";
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
  // Already stopped and reaped, so the destructor must not signal this id again.
  pid_ = -1;
}

// Waits after the signal, so the server is gone and leaves no zombie when the destructor returns.
XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

// Returns without waiting, with -1 if the program could not be started. No record of the child is
// kept here, so stopping and reaping it is up to the caller.
pid_t XvfbServer::spawn(const std::vector<std::string>& argvIn, const std::vector<std::string>& extraEnv) const {
  std::vector<std::string> argv = argvIn;
  std::vector<std::string> extra = extraEnv;
  extra.push_back("DISPLAY=" + display());
  auto env = environmentWith(extra);
  auto args = cstrings(argv);
  auto envp = cstrings(env);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), envp.data()) != 0) return -1;
  return pid;
}

// Runs a program to its end and returns its standard output; its error output is not captured. A
// program that cannot be started gives an empty string and status -1.
std::string XvfbServer::run(const std::vector<std::string>& argvIn, int* status) const {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  std::vector<std::string> argv = argvIn;
  auto env = environmentWith({"DISPLAY=" + display()});
  auto args = cstrings(argv);
  auto envp = cstrings(env);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0].c_str(), &fa, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[1]);
  std::string out;
  if (rc == 0) {
    char buf[4096];
    // Reads to the end before waiting: a child with more output than the pipe holds would block on
    // writing and never exit.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    int st = 0;
    ::waitpid(pid, &st, 0);
    // A child ended by a signal has no exit code and is reported as -1.
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  } else if (status) {
    *status = -1;
  }
  ::close(fds[0]);
  return out;
}

}  // namespace fark::sdltest
