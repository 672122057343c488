#include "app/Session.h"

#include "game/words/Translations.h"

#include "platform/services/LocalPushService.h"

#include <filesystem>

#include "game/daily/DailyPuzzle.h"
#include "game/scenes/GameScenes.h"
#include "game/services/ReviewDialogWords.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/ui/Notice.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/services/LocalPushService.h"
#include "platform/services/Services.h"
#if FARK_WEB
#include "platform/web/WebPlatform.h"
#endif

namespace fark::app {

Session::Session(const RunPlan& plan, bool headless, bool decodeNow) {
  const Options& o = plan.options;
  std::error_code ec;
  std::filesystem::create_directories(o.dataDir, ec);
  if (ec) throw StartError("--data-dir: cannot make the folder " + o.dataDir + ": " + ec.message());
  lock_.emplace(o.dataDir);
  if (lock_->takenByAnother())
    throw AlreadyRunning("another copy of the game is already running on the data folder " + o.dataDir +
                         (lock_->holder().empty() ? "" : " (" + lock_->holder() + ")") +
                         "; this copy does not start, so that neither loses progress. Close the other one first, "
                         "or give this one its own --data-dir");
  // The log first: a damaged preferences file is reported as the engine loads it.
  log::openFile((std::filesystem::path(o.dataDir) / log::kFileName).string());
  if (!o.traceFile.empty()) {
    try {
      Trace::get().open(o.traceFile);
    } catch (const std::runtime_error& e) {
      log::closeFile();
      throw StartError(std::string("--trace: ") + e.what());
    }
  }
  if (!lock_->problem().empty()) log::warn(lock_->problem() + "; another copy of the game could not be kept out");
  if (!std::filesystem::is_directory(o.assetDir, ec))
    log::warn("no asset folder at " + o.assetDir + "; pictures and sounds will be missing");

  EngineConfig config;
  config.screenWidth = o.screenWidth;
  config.screenHeight = o.screenHeight;
  config.dataDir = o.dataDir;
  config.assetDir = o.assetDir;
  config.language = o.language;
  engine_ = std::make_unique<Engine>(config);
  // A copy whose folder was deleted or replaced under it must not save over whoever holds the
  // new one.
  engine_->prefs().setSaveGuard([this] { return lock_->lost(); });
  game::registerScenes(*engine_);
  // The first screens' pictures decode on the workers while the sound and the window are set up.
  if (decodeNow) decodeFirstScenes();
  if (headless) {
    // No device to ask: the settings say whether the simulated network is up.
    engine_->setPlatform(std::make_unique<HeadlessPlatform>(o.language, plan.settings.internet));
  } else {
#if FARK_WEB
    engine_->setPlatform(std::make_unique<web::WebPlatform>(o.language));
#else
    engine_->setPlatform(makeSdlPlatform(o.language));
#endif
    engine_->setAudioDevice(openMixerAudioDeviceInBackground());  // none: stays silent
  }
  engine_->setServices(makeLocalServices(*engine_, plan.settings));
  // The scenes were registered before there were services to hand the rating dialog its words.
  game::giveReviewDialogItsWords(*engine_);
  if (auto* push = dynamic_cast<LocalPushService*>(engine_->services().push.get()))
    for (auto& text : o.pushMessages) push->queue(PushMessage{"command line", text});
  game::DailyPuzzle::setToday(o.date.empty() ? std::nullopt : game::CalendarDate::parse(o.date));
}

void Session::decodeFirstScenes() { game::decodeFirstScenes(*engine_); }

void Session::start() {
  engine_->loadScene(0);
  const std::string& notSaving = engine_->prefs().notSavingReason();
  if (!notSaving.empty())
    Notice::show(*engine_, game::Translations::text("notice.noSaving", engine_->systemLanguage()) + " (" +
                                std::filesystem::path(engine_->prefs().path()).filename().string() + ": " + notSaving + ")");
}

Session::~Session() {
  // Saved explicitly while the engine still exists, since the preferences are reached through it.
  if (engine_) engine_->prefs().flush();
  // The engine goes before the trace and log are closed, so both are still open during its
  // teardown. The folder lock is a member and is released last, after this body has ended.
  engine_.reset();
  Trace::get().close();
  log::closeFile();
}

}  // namespace fark::app
