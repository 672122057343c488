// One game per data folder. Two copies saving into the same prefs.json race on its temporary
// file and one copy's wins are lost, so a copy holds an exclusive lock for as long as it runs.
// The lock is the kernel's (flock): it goes with the process, however the process ends, so a
// crash never leaves a stale lock behind. It is taken on the folder itself, so deleting
// DATA/fark.lock (which only says who holds it) cannot hand the folder to a second copy; and
// a folder deleted or replaced under a running copy is noticed before each save.
#pragma once
#include <string>

namespace fark {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "fark.lock";

  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False when another process holds the folder; `holder()` then names it when it can.
  bool held() const { return held_; }
  bool takenByAnother() const { return busy_; }
  // "process 1234", or "" when the lock file does not say.
  const std::string& holder() const { return holder_; }
  // Why no lock could be taken at all (a read-only folder), "" otherwise.
  const std::string& problem() const { return problem_; }
  // "" while the folder at the path is still the one locked; else why this copy no longer
  // holds it (it was deleted or another took its place), so saving there would overwrite
  // another copy's progress.
  std::string lost() const;

 private:
  std::string folder_;
  int folderFd_ = -1;
  int fd_ = -1;
  bool held_ = false, busy_ = false;
  std::string holder_, problem_;
};

}  // namespace fark
