// Push messaging: the ad scene subscribes the device to the game's topic, and a message that
// arrives while the game runs, from the inbox or handed over by the program, reaches
// `handleMessage`, which notes its sender in the log.
#include <gtest/gtest.h>

#include <fstream>

#include "game/services/PushMessages.h"
#include "platform/Log.h"
#include "platform/services/LocalPushService.h"
#include "tests/support/FileText.h"
#include "tests/services/LevelRun.h"

namespace fark {
namespace {

using test::slurp;


TEST(Push, TheDeviceJoinsTheTopicAndMessagesReachTheGameWhileItRuns) {
  test::TempDir logDir;
  std::filesystem::path logFile = logDir.path() / "fark.log";
  log::openFile(logFile.string());
  {
    test::LevelRun run(2);
    run.te->loadScene(3);
    run.te.step();
    auto& push = dynamic_cast<LocalPushService&>(*run.ads.services->push);
    EXPECT_EQ(push.topics(), std::set<std::string>{game::PushMessages::kTopic});

    std::filesystem::path inbox = run.data.path() / "inbox";
    std::filesystem::create_directories(inbox);
    std::ofstream(inbox / "m1.json") << R"({"from": "/topics/Malvoreth", "body": "New levels!"})";
    push.queue({"1234567890", "from the command line"});
    // The inbox is looked at once a second.
    run.te.step(2);
    run.te.stepSeconds(LocalPushService::kScanIntervalUs / 1e6);
    EXPECT_FALSE(std::filesystem::exists(inbox / "m1.json")) << "each message is delivered once";
  }
  log::closeFile();
  std::string lines = slurp(logFile);
  EXPECT_NE(lines.find("Received a new message from: /topics/Malvoreth"), std::string::npos) << lines;
  EXPECT_NE(lines.find("Received a new message from: 1234567890"), std::string::npos) << lines;
}

}  // namespace
}  // namespace fark
