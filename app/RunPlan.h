// Everything a run needs, settled before it starts: the options with their defaults filled in,
// the services' settings and the script. Any bad input is found here, before the game runs.
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ScriptCommand.h"
#include "platform/services/Settings.h"

namespace fark::app {

// A problem with the program's input; the program reports it and ends with status 2.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Another copy of the game runs on the same data folder; the program says so and ends with
// status 3, leaving that copy's progress alone.
class AlreadyRunning : public StartError {
 public:
  using StartError::StartError;
};

struct RunPlan {
  Options options;  // dataDir and assetDir always set
  Settings settings;
  std::vector<ScriptCommand> script;

  // Never changes once chosen: it names the folder that holds every player's progress.
  static constexpr const char* kOrg = "Fark";
  static constexpr const char* kApp = "Fark";

  // Fills in the default folders, reads DATA/settings.json and the script. Throws StartError.
  static RunPlan make(const Options& options);
};

}  // namespace fark::app
