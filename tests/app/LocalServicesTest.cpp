// The review, push and analytics services kept on the device.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalPushService.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/Services.h"
#include "tests/support/TestEngine.h"

namespace fark {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class LocalServicesTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::TestEngine te;
  test::TraceLog trace;
};

TEST_F(LocalServicesTest, AReviewIsGrantedNextFrameThenRefusedForThreeDays) {
  std::int64_t now = 1'700'000'000;
  std::string record = (dir.path() / "review.json").string();
  LocalReviewService review(*te, record, [&] { return now; });

  auto request = review.requestReviewFlow();
  EXPECT_FALSE(request->done()) << "completes on a later frame, as the store's call does";
  te.step();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->error(), "");
  ASSERT_NE(request->result(), nullptr);

  auto launch = review.launchReviewFlow(request->result());
  EXPECT_FALSE(launch->done());
  te.step();
  ASSERT_TRUE(launch->done());
  EXPECT_EQ(launch->error(), "");
  EXPECT_TRUE(fs::exists(record));

  struct Later {
    std::int64_t after;
    const char* error;
  };
  for (Later l : {Later{3600, "quota"}, Later{LocalReviewService::kQuotaSeconds - 1, "quota"},
                  Later{LocalReviewService::kQuotaSeconds, ""}}) {
    now = 1'700'000'000 + l.after;
    // A new service reads the record: the limit holds across runs.
    LocalReviewService again(*te, record, [&] { return now; });
    auto r = again.requestReviewFlow();
    te.step();
    ASSERT_TRUE(r->done());
    EXPECT_EQ(r->error(), l.error) << l.after;
    EXPECT_EQ(r->result() != nullptr, std::string(l.error).empty());
  }
}

TEST_F(LocalServicesTest, ADamagedReviewRecordOnlyLetsTheDialogShow) {
  std::string record = (dir.path() / "review.json").string();
  put(record, "{\"lastShown\": ");
  LocalReviewService review(*te, record, [] { return std::int64_t{5}; });
  auto r = review.requestReviewFlow();
  te.step();
  EXPECT_EQ(r->error(), "");
  auto launch = review.launchReviewFlow(nullptr);
  te.step();
  EXPECT_FALSE(launch->error().empty()) << "a launch needs the request's info";
}

TEST_F(LocalServicesTest, InboxMessagesAreDeliveredOnceInNameOrderAndRemoved) {
  fs::path inbox = dir.path() / "inbox";
  fs::create_directories(inbox);
  LocalPushService push(*te, inbox.string());
  std::vector<std::string> tokens;
  std::vector<PushMessage> got;
  push.addTokenReceived([&](const std::string& t) { tokens.push_back(t); });
  push.addMessageReceived([&](const PushMessage& m) { got.push_back(m); });
  push.subscribe("/topics/Malvoreth");
  ASSERT_EQ(trace.of("push").size(), 1u);
  EXPECT_EQ(trace.of("push")[0]["topic"], "/topics/Malvoreth");
  EXPECT_TRUE(tokens.empty());
  te.step();
  EXPECT_EQ(tokens, std::vector<std::string>{LocalPushService::kToken});

  put(inbox / "b.json", R"({"from": "/topics/Malvoreth", "body": "second"})");
  put(inbox / "a.json", R"({"from": "/topics/Malvoreth", "body": "first"})");
  put(inbox / "c.json.tmp", R"({"from": "x", "body": "still being written"})");
  put(inbox / "bad.json", R"({"from": 3})");
  push.update();
  push.update();
  ASSERT_EQ(got.size(), 2u) << "each message once";
  EXPECT_EQ(got[0].body, "first");
  EXPECT_EQ(got[1].body, "second");
  EXPECT_EQ(got[0].from, "/topics/Malvoreth");
  EXPECT_FALSE(fs::exists(inbox / "a.json"));
  EXPECT_FALSE(fs::exists(inbox / "b.json"));
  EXPECT_TRUE(fs::exists(inbox / "c.json.tmp")) << "only *.json files are messages";
  EXPECT_TRUE(fs::exists(inbox / "bad.json.bad")) << "a bad message is set aside, not lost";
  ASSERT_EQ(trace.of("error").size(), 1u);
  EXPECT_NE(trace.of("error")[0]["message"].get<std::string>().find("bad.json"), std::string::npos);
}

TEST_F(LocalServicesTest, AFailingMessageHandlerDoesNotStopTheOthersNorRepeatTheMessage) {
  fs::path inbox = dir.path() / "inbox";
  fs::create_directories(inbox);
  LocalPushService push(*te, inbox.string());
  int later = 0;
  push.addMessageReceived([](const PushMessage&) { throw std::runtime_error("handler broke"); });
  push.addMessageReceived([&](const PushMessage&) { ++later; });
  put(inbox / "m.json", R"({"from": "me", "body": "hi"})");
  push.update();
  push.update();
  EXPECT_EQ(later, 1);
}

TEST_F(LocalServicesTest, AnalyticsAppendOneJsonLinePerEventAndTraceIt) {
  fs::path file = dir.path() / "analytics.jsonl";
  put(file, "{\"name\":\"earlier\",\"params\":{}}\n");
  {
    LocalAnalytics analytics(file.string());
    analytics.logEvent("level_complete", {{"level_index", 7}});
    analytics.logEvent("level_start", {{"level_index", 8}});
    // Written as it happens, not when the service goes.
    EXPECT_NE(slurp(file).find("level_start"), std::string::npos);
  }
  std::istringstream in(slurp(file));
  std::vector<nlohmann::json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "earlier");
  EXPECT_EQ(lines[1], (nlohmann::json{{"name", "level_complete"}, {"params", {{"level_index", 7}}}}));
  EXPECT_EQ(lines[2]["params"]["level_index"], 8);
  auto events = trace.of("analytics");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["name"], "level_complete");
  EXPECT_EQ(events[0]["params"]["level_index"], 7);
}

TEST_F(LocalServicesTest, LocalServicesKeepTheirFilesInTheDataFolder) {
  EngineConfig cfg;
  cfg.dataDir = dir.str();
  test::TestEngine engine(cfg);
  Settings settings;
  settings.gameId = "7654321";
  auto s = makeLocalServices(*engine, settings);
  EXPECT_EQ(s->settings.gameId, "7654321");
  EXPECT_EQ(s->settings.inbox, (dir.path() / "inbox").string());
  ASSERT_TRUE(s->adUnits && s->placements && s->mediation && s->review && s->push && s->analytics);
  s->analytics->logEvent("level_start", {{"level_index", 1}});
  EXPECT_TRUE(fs::exists(dir.path() / "analytics.jsonl"));
  auto r = s->review->requestReviewFlow();
  engine.step();
  s->review->launchReviewFlow(r->result());
  EXPECT_TRUE(fs::exists(dir.path() / "review.json"));
}

}  // namespace
}  // namespace fark
