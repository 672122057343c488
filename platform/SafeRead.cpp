#include "platform/SafeRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fark {

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

FileRead failure(FileRead::Status status, std::string reason) {
  FileRead r;
  r.status = status;
  r.reason = std::move(reason);
  return r;
}

// Shortages of the moment (descriptors, memory, a signal): worth a second try before the file
// is called unreadable and the run plays without saving.
bool passing(int err) { return err == EINTR || err == EMFILE || err == ENFILE || err == ENOMEM || err == EAGAIN; }

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
  int fd = -1;
  for (int attempt = 0; attempt < 3; ++attempt) {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || !passing(errno)) break;
  }
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT) {
      // "No file" must be true before a caller starts afresh over it: an open can fail with
      // ENOENT for a file that is there (a faulty disk or file system), and taking that for a
      // first run would save the defaults over the player's progress.
      struct stat st {};
      bool there = ::lstat(path.c_str(), &st) == 0 && (!S_ISLNK(st.st_mode) || ::stat(path.c_str(), &st) == 0);
      if (there)
        return failure(FileRead::Status::Failed,
                       "it is there, yet opening it failed with \"" + std::string(std::strerror(err)) + "\"");
      if (errno != ENOENT && errno != ENOTDIR) return failure(FileRead::Status::Failed, std::strerror(errno));
      return failure(FileRead::Status::Missing, "no such file");
    }
    // A folder cannot be opened for reading with some flags; it is still just "not a file".
    if (err == EISDIR) return failure(FileRead::Status::NotRegular, "a folder, not a file");
    return failure(FileRead::Status::Failed, std::strerror(err));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return failure(FileRead::Status::Failed, std::strerror(err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return failure(FileRead::Status::NotRegular, std::string(kindOf(st.st_mode)) + ", not a file");
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return failure(FileRead::Status::TooLarge, std::to_string(st.st_size) + " bytes, over the limit of " +
                                                   std::to_string(maxBytes));
  }
  FileRead r;
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      return failure(FileRead::Status::Failed, std::strerror(err));
    }
    if (n == 0) break;
    // The file may grow while it is read: the limit holds for what is read, not what was seen.
    if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return failure(FileRead::Status::TooLarge, "grew over the limit of " + std::to_string(maxBytes) + " bytes");
    }
    r.bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  r.status = FileRead::Status::Ok;
  return r;
}

std::FILE* openRegularForAppend(const std::string& path, std::string& reason) {
  // The mode 0644 applies just when the file is created, and the umask still narrows it.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = S_ISREG(st.st_mode) ? std::strerror(errno) : std::string(kindOf(st.st_mode)) + ", not a file";
    ::close(fd);
    return nullptr;
  }
  // On success the stream owns the descriptor, and the caller's fclose closes both. On failure the
  // descriptor is still ours to close.
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) {
    reason = std::strerror(errno);
    ::close(fd);
  }
  return f;
}

bool rotateWhenPast(const std::string& path, std::size_t maxBytes) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) <= maxBytes)
    return false;
  return std::rename(path.c_str(), (path + ".1").c_str()) == 0;
}

}  // namespace fark
