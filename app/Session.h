// One run of the game: the log and trace opened, the engine built with its services and the
// game's scenes, scene 0 loaded. Ending the session saves the preferences and closes the files.
#pragma once
#include <memory>
#include <optional>

#include "app/RunPlan.h"

#include "platform/DataFolderLock.h"

namespace fark {
class Engine;
}

namespace fark::app {

class Session {
 public:
  // Throws StartError when the data folder or the trace file cannot be made, AlreadyRunning
  // when another copy of the game holds the data folder.
  // `decodeNow` false leaves the first screens' pictures for decodeFirstScenes(), for a caller
  // that starts in short steps (the page).
  Session(const RunPlan& plan, bool headless, bool decodeNow = true);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  Engine& engine() { return *engine_; }
  // Starts decoding the pictures of the first screens.
  void decodeFirstScenes();
  // Builds scene 0; separate so a caller can install a renderer first.
  void start();

 private:
  // Held for the whole run, before anything in the folder is touched.
  std::optional<DataFolderLock> lock_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace fark::app
