// The faults the fuzzers found, stated as the behaviour a player or a CI script should see.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/ScriptReader.h"
#include "platform/Prefs.h"
#include "platform/services/Settings.h"

namespace fark {
namespace {

// A script number past the range of the coordinates it becomes must be refused with its line,
// like "nan" and "inf" are, not turned into an infinite finger position or wheel turn.
TEST(HostileScript, NumbersBeyondFloatRangeAreRefusedWithTheirLine) {
  const char* cases[] = {
      "at 1 wheel -1e39",
      "at 1 pinch 540 960 1e39 100 1",
      "at 1 pinch 540 960 100 200 1e39",
      "at 1 drag 10 10 1e39 10 0.5",
      "at 1 tap-picture upper 3.5e38 0",
  };
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    try {
      app::ScriptReader(0, 0).parse(std::string("at 0 back\n") + line + "\n", "run.txt");
      ADD_FAILURE() << "accepted";
    } catch (const app::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("run.txt:2:", 0), 0u) << e.what();
    }
  }
}

// Lines of nothing but white space other than blanks and tabs (a form feed pasted from an
// editor, a vertical tab) must be skipped or refused, never read past the end.
TEST(HostileScript, LinesOfOtherWhiteSpaceDoNotCrash) {
  for (const char* text : {"\f\n", "at 1 back\n\v\n", " \f \t\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    try {
      auto commands = app::ScriptReader(1080, 1920).parse(text, "run.txt");
      for (auto& c : commands) EXPECT_EQ(c.kind, app::ScriptCommand::Kind::Back);
    } catch (const app::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("run.txt:", 0), 0u) << e.what();
    }
  }
}

// A number too large for a double is a damaged file like any other: the reason comes as the
// reader's own error (the caller turns it into "kept aside" or a start error naming the file).
TEST(HostileJson, NumbersTooLargeForADoubleAreTheReadersOwnError) {
  for (const char* text : {R"({"activeLevel": 1e400})", R"({"x": -1E999})", "1e400"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Prefs::parse(text), std::runtime_error);
  }
  try {
    Settings::parse(R"({"adSeconds": 1e400})", "DATA/settings.json");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("DATA/settings.json"), std::string::npos) << e.what();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "not the reader's own error: " << e.what();
  }
}

}  // namespace
}  // namespace fark
