// Reading a file the game depends on without trusting what sits at its path. A named pipe would
// hold the game up forever and a link to /dev/zero would fill the memory, so only a regular
// file under a size limit is read, and the open itself never waits on a special file.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace fark {

struct FileRead {
  enum class Status {
    Ok,
    Missing,     // nothing at the path (or a link to nothing)
    NotRegular,  // a folder, pipe, device or socket
    TooLarge,    // a regular file over the limit; `bytes` stays empty
    Failed,      // the system refused (permissions, I/O): `reason` is its own word for it
  };
  Status status = Status::Failed;
  std::string bytes;
  std::string reason;  // empty when Ok; otherwise a short phrase, e.g. "Permission denied"
  bool ok() const { return status == Status::Ok; }
};

FileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// Opens PATH for appending (creating it) only when it is a regular file: a pipe planted at the
// log's or the analytics' name would otherwise hold the game up at its first line. nullptr
// with the reason in `reason` otherwise.
std::FILE* openRegularForAppend(const std::string& path, std::string& reason);

// A file the game only ever appends to (the log, analytics) is moved to PATH.1 (over the older
// one) once it is past `maxBytes`, so that it never grows without end. True when it moved.
bool rotateWhenPast(const std::string& path, std::size_t maxBytes);

}  // namespace fark
