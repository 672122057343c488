/*
 * Feeds script text to ScriptReader and checks the commands it returns or the ScriptError it
 * throws. One long script covers the accepted forms, and a table of bad lines covers the rejected
 * ones, each planted in an otherwise good script so that the reported position can be checked too.
 * The reader's optional screen size decides whether points also have an upper limit.
 */
#include "app/ScriptReader.h"

#include <gtest/gtest.h>

namespace fark::app {
namespace {

using Kind = ScriptCommand::Kind;
using Side = ScriptCommand::Side;

TEST(ScriptReaderTest, ReadsEveryCommandSkippingCommentsAndBlankLines) {
  // Thirteen lines give ten commands. Among them are an indented line, a trailing comment, a CRLF
  // ending and a line of form feed, vertical tab and space, none of which may leak into an
  // argument.
  const std::string text =
      "# a whole level, scripted\n"
      "\n"
      "at 0.5 tap 540 960\n"
      "  at 1 drag 100 200 300 400 0.25   # pan\n"
      "at 2 pinch 540 960 100 300 0.5\n"
      "at 2.5 wheel -0.1\n"
      "at 3 back\r\n"
      "at 3.5 tap-diff upper 1\n"
      "at 4 tap-diff lower 5\n"
      "at 4.5 tap-picture lower -120.5 33\n"
      "at 5 tap-object Next Level Button\n"
      "\f\v \n"  // blanks of every kind
      "at 6 quit\n";
  auto cmds = ScriptReader(1080, 1920).parse(text, "level.script");
  ASSERT_EQ(cmds.size(), 10u);

  EXPECT_EQ(cmds[0].kind, Kind::Tap);
  EXPECT_DOUBLE_EQ(cmds[0].at, 0.5);
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_FLOAT_EQ(cmds[0].x1, 540);
  EXPECT_FLOAT_EQ(cmds[0].y1, 960);

  EXPECT_EQ(cmds[1].kind, Kind::Drag);
  EXPECT_EQ(cmds[1].line, 4);
  EXPECT_FLOAT_EQ(cmds[1].x2, 300);
  EXPECT_FLOAT_EQ(cmds[1].y2, 400);
  EXPECT_DOUBLE_EQ(cmds[1].duration, 0.25);

  EXPECT_EQ(cmds[2].kind, Kind::Pinch);
  EXPECT_FLOAT_EQ(cmds[2].from, 100);
  EXPECT_FLOAT_EQ(cmds[2].to, 300);
  EXPECT_DOUBLE_EQ(cmds[2].duration, 0.5);

  EXPECT_EQ(cmds[3].kind, Kind::Wheel);
  EXPECT_FLOAT_EQ(cmds[3].amount, -0.1f);
  EXPECT_EQ(cmds[4].kind, Kind::Back);

  EXPECT_EQ(cmds[5].kind, Kind::TapDiff);
  EXPECT_EQ(cmds[5].side, Side::Upper);
  EXPECT_EQ(cmds[5].area, 1);
  EXPECT_EQ(cmds[6].side, Side::Lower);
  EXPECT_EQ(cmds[6].area, 5);

  EXPECT_EQ(cmds[7].kind, Kind::TapPicture);
  EXPECT_EQ(cmds[7].side, Side::Lower);
  // Picture points are in the picture's own space, so a negative value is accepted here although a
  // plain tap would refuse it.
  EXPECT_FLOAT_EQ(cmds[7].x1, -120.5f);
  EXPECT_FLOAT_EQ(cmds[7].y1, 33);

  EXPECT_EQ(cmds[8].kind, Kind::TapObject);
  // The name runs to the end of the line, so it may contain spaces and needs no quotes.
  EXPECT_EQ(cmds[8].name, "Next Level Button");
  EXPECT_EQ(cmds[9].kind, Kind::Quit);
  EXPECT_EQ(cmds[9].line, 13);
}

TEST(ScriptReaderTest, EachKindOfBadLineIsRejectedWithItsFileAndLine) {
  struct Case {
    const char* line;
    const char* mentions;  // a piece of the message
  };
  // Several entries sit just past a limit: x 1081 on a screen 1080 wide, areas 0 and 6 around the
  // range 1 to 5, a duration of 0. "nan" has to be refused by name, since no comparison with a
  // bound would catch it, and TAP shows that commands are case-sensitive.
  const Case cases[] = {
      {"tap 1 2", "expected \"at SECONDS COMMAND\""},
      {"at", "needs the second"},
      {"at soon tap 1 2", "second of the run"},
      {"at -1 tap 1 2", "before the start"},
      {"at nan tap 1 2", "second of the run"},
      {"at 1", "no command"},
      {"at 1 click 1 2", "unknown command \"click\""},
      {"at 1 TAP 1 2", "unknown command \"TAP\""},
      {"at 1 tap 1", "tap takes 2 arguments"},
      {"at 1 tap 1 2 3", "tap takes 2 arguments"},
      {"at 1 tap one 2", "X must be a number"},
      {"at 1 tap 1 2px", "Y must be a number"},
      {"at 1 tap 1081 5", "off the 1080x1920 screen"},
      {"at 1 tap 5 -1", "off the 1080x1920 screen"},
      {"at 1 wheel 1e300", "out of range"},  // a double, but no float
      {"at 1 drag 1 2 3 4", "drag takes 5 arguments"},
      {"at 1 drag 1 2 3 4 0", "DURATION must be above 0"},
      {"at 1 drag 1 2 3 4 -1", "DURATION must be above 0"},
      {"at 1 pinch 540 960 0 300 1", "FROM and TO"},
      {"at 1 pinch 540 960 100 300", "pinch takes 5 arguments"},
      {"at 1 wheel", "wheel takes 1 argument"},
      {"at 1 wheel up", "D must be a number"},
      {"at 1 back now", "back takes 0 arguments"},
      {"at 1 quit 1", "quit takes 0 arguments"},
      {"at 1 tap-diff middle 1", "expected upper or lower"},
      {"at 1 tap-diff upper 0", "from 1 to 5"},
      {"at 1 tap-diff upper 6", "from 1 to 5"},
      {"at 1 tap-diff upper 2.5", "from 1 to 5"},
      {"at 1 tap-diff upper", "tap-diff takes 2 arguments"},
      {"at 1 tap-picture Upper 1 2", "expected upper or lower"},
      {"at 1 tap-picture upper 1", "tap-picture takes 3 arguments"},
      {"at 1 tap-object", "needs the NAME"},
      {"at 1 tap-object   # only a comment", "needs the NAME"},
  };
  for (const Case& c : cases) {
    // The bad line sits on line 3, after a comment and a good line.
    std::string text = std::string("# script\nat 0 tap 1 1\n") + c.line + "\nat 9 quit\n";
    try {
      ScriptReader(1080, 1920).parse(text, "run.script");
      // Reaching this point means parse() threw nothing. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScriptError& e) {
      std::string msg = e.what();
      // Searching backwards from position 0 can only match at the very start, so this checks that
      // the message begins with file and line.
      EXPECT_EQ(msg.rfind("run.script:3: ", 0), 0u) << c.line << " -> " << msg;
      EXPECT_NE(msg.find(c.mentions), std::string::npos) << c.line << " -> " << msg;
    }
  }
}

TEST(ScriptReaderTest, AMissingFileIsNamed) {
  try {
    ScriptReader().readFile("/no/such/run.script");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/run.script"), std::string::npos) << e.what();
  }
}

TEST(ScriptReaderTest, WithoutAScreenSizeCoordinatesAreOnlyKeptNonNegative) {
  // Without a size there is no right or bottom edge to test against, so 5000 passes; below 0 is
  // off any screen and still throws.
  auto cmds = ScriptReader().parse("at 0 tap 5000 5000\n", "s");
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_FLOAT_EQ(cmds[0].x1, 5000);
  EXPECT_THROW(ScriptReader().parse("at 0 tap -1 0\n", "s"), ScriptError);
}

}  // namespace
}  // namespace fark::app
