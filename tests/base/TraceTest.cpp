/*
 * Checks the trace, which writes events as JSON lines to a file and hands them to listeners, and
 * the log, whose errors also become trace events. A test opens a file or adds a listener, sets the
 * clock, sends events and then reads back what arrived. Trace and log state is shared by the whole
 * process, so the fixture puts it back after each test; without that, a later test would start
 * with an open file or an old clock.
 */
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/Log.h"
#include "tests/base/TempDir.h"

namespace fark {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::TraceRecorder;

// The newline that ends the last event adds no empty entry, so the size of the result is the
// number of events.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setQuiet(true); }
  // Runs before dir is destroyed, so both files are closed by the time their folder is removed.
  void TearDown() override {
    Trace::get().close();
    Trace::get().setClock(0, 0);
    log::closeFile();
    log::setQuiet(false);
  }
  TempDir dir;
};

TEST_F(TraceTest, EachEventIsOneLineWrittenAtOnceWithTheClockFirst) {
  std::string path = dir.file("trace.jsonl");
  Trace::get().open(path);
  EXPECT_TRUE(Trace::get().enabled());
  Trace::get().setClock(1.5, 90);
  Trace::get().event("tap", {{"x", 10}, {"y", 20}, {"target", "none"}});
  // Read while the file is still open: a crash right after must not lose the line.
  auto got = lines(readFile(path));
  ASSERT_EQ(got.size(), 1u);
  // The order is checked on the raw text, because a parsed nlohmann::json object sorts its keys
  // and would hide it.
  EXPECT_EQ(got[0].rfind("{\"t\":1.5,\"frame\":90,\"ev\":\"tap\",", 0), 0u) << got[0];
  auto j = nlohmann::json::parse(got[0]);
  EXPECT_EQ(j["x"], 10);
  EXPECT_EQ(j["target"], "none");

  Trace::get().setClock(2, 120);
  Trace::get().event("vibrate");
  got = lines(readFile(path));
  ASSERT_EQ(got.size(), 2u);
  // Comparing the whole object also proves that an event without fields adds nothing beyond the
  // clock and its kind.
  EXPECT_EQ(nlohmann::json::parse(got[1]), (nlohmann::json{{"t", 2.0}, {"frame", 120}, {"ev", "vibrate"}}));
}

TEST_F(TraceTest, FieldsCannotOverrideTheClockOrKindAndBadTextDoesNotCostTheLine) {
  std::string path = dir.file("trace.jsonl");
  Trace::get().open(path);
  Trace::get().setClock(3, 7);
  // The byte 0xff is never valid UTF-8, and a strict JSON dump would throw on it. Only the "ab"
  // before it is checked, so how the bad byte is replaced stays open.
  Trace::get().event("text", {{"t", 99}, {"ev", "other"}, {"text", std::string("ab\xff")}});
  auto got = lines(readFile(path));
  ASSERT_EQ(got.size(), 1u);
  auto j = nlohmann::json::parse(got[0]);
  EXPECT_EQ(j["t"], 3.0);
  EXPECT_EQ(j["ev"], "text");
  EXPECT_EQ(j["text"].get<std::string>().substr(0, 2), "ab");
}

TEST_F(TraceTest, ListenersSeeEventsWithoutAFileAndStopWhenRemoved) {
  // With neither a file nor a listener the trace is off; this also relies on earlier tests having
  // cleaned up.
  EXPECT_FALSE(Trace::get().enabled());
  std::vector<nlohmann::json> seen;
  int id = Trace::get().addListener([&](const nlohmann::json& e) { seen.push_back(e); });
  EXPECT_TRUE(Trace::get().enabled());
  Trace::get().setClock(0.25, 15);
  Trace::get().event("reward", {{"name", "hint"}});
  Trace::get().removeListener(id);
  Trace::get().event("reward", {{"name", "time"}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0]["name"], "hint");
  EXPECT_EQ(seen[0]["frame"], 15);
  EXPECT_FALSE(Trace::get().enabled());
}

TEST_F(TraceTest, OpeningAnUnwritableFileThrowsNamingIt) {
  std::string path = dir.file("no/such/folder/trace.jsonl");
  try {
    Trace::get().open(path);
    FAIL() << "opened " << path;
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

TEST_F(TraceTest, LogLinesReachTheFileAndErrorsReachTheTrace) {
  TraceRecorder trace;
  log::openFile(dir.path());  // a folder gets its fark.log
  log::info("started");
  log::warn("slow frame");
  log::error("no object named \"Hint\"");
  auto got = lines(readFile(dir.file("fark.log")));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NE(got[0].find("started"), std::string::npos);
  EXPECT_NE(got[2].find("no object named \"Hint\""), std::string::npos);
  auto errors = trace.of("error");
  ASSERT_EQ(errors.size(), 1u) << "only errors reach the trace";
  EXPECT_EQ(errors[0]["message"], "no object named \"Hint\"");

  log::closeFile();
  log::openFile(dir.file("fark.log"));  // reopening appends
  log::info("again");
  // Three lines from before plus one new one. The folder given first and the file path given now
  // lead to the same log.
  EXPECT_EQ(lines(readFile(dir.file("fark.log"))).size(), 4u);
}

}  // namespace
}  // namespace fark
