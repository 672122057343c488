#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fark {

namespace {

// "process 1234" from the lock file, or "" when it does not say.
std::string holderNamedIn(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return "";
  char buf[32] = {};
  ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  ::close(fd);
  if (n <= 0) return "";
  std::string pid(buf, static_cast<std::size_t>(n));
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return "";
  return "process " + pid;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : folder_(folder) {
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  // The folder's own lock first: it holds however the files inside are deleted or replaced.
  folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ >= 0 && ::flock(folderFd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      busy_ = true;
      holder_ = holderNamedIn(path);
    }
    ::close(folderFd_);
    folderFd_ = -1;
    if (busy_) return;
  }
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) {
    // The folder's lock alone keeps a second copy out; only the holder's name is missing.
    if (folderFd_ < 0) problem_ = "cannot open " + path + ": " + std::strerror(errno);
    held_ = folderFd_ >= 0;
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      busy_ = true;
      char buf[32] = {};
      ssize_t n = ::pread(fd_, buf, sizeof buf - 1, 0);
      if (n > 0) {
        std::string pid(buf, static_cast<std::size_t>(n));
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos) holder_ = "process " + pid;
      }
    } else {
      problem_ = "cannot lock " + path + ": " + std::strerror(errno);
    }
    ::close(fd_);
    fd_ = -1;
    if (folderFd_ >= 0) {
      ::close(folderFd_);
      folderFd_ = -1;
    }
    return;
  }
  held_ = true;
  // Only for the message a second copy prints; the lock itself is the flock.
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
    // A lock file that cannot say who holds it still locks.
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
  if (folderFd_ >= 0) ::close(folderFd_);
}

std::string DataFolderLock::lost() const {
  if (folderFd_ < 0) return "";
  struct stat held {}, now {};
  if (::fstat(folderFd_, &held) != 0) return "";
  if (::stat(folder_.c_str(), &now) != 0)
    return "the data folder " + folder_ + " was deleted while the game ran (" + std::strerror(errno) + ")";
  if (held.st_dev != now.st_dev || held.st_ino != now.st_ino)
    return "the data folder " + folder_ + " was replaced by another while the game ran; saving there could "
           "overwrite another copy's progress";
  return "";
}

}  // namespace fark
