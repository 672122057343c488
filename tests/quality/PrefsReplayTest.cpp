// The crash test's oracle must refuse every file a faulty store could leave and accept exactly
// the two a sound one may: otherwise fifty clean kills would prove nothing.
#include <gtest/gtest.h>

#include "tests/quality/PrefsReplay.h"

namespace fark::quality {
namespace {

using nlohmann::json;

json write(long frame, const char* key, json value) {
  return {{"ev", "pref"}, {"frame", frame}, {"key", key}, {"value", std::move(value)}};
}

TEST(CrashOracle, AcceptsTheLastTwoFrameStatesAndNothingElse) {
  // Writes before the first frame (frame 0) are flushed with frame 1's.
  PrefsReplay replay;
  replay.add({write(0, "activeLevel", 1), write(1, "aciksahne", 0), write(3, "1", 2), write(3, "1passed", "1"),
              write(5, "1", 3), write(5, "oynanan_Bolum", 2), {{"ev", "tap"}, {"frame", 6}}});
  const PrefValues atFour = {{"activeLevel", 1}, {"aciksahne", 0}, {"1", 2}, {"1passed", "1"}};
  const PrefValues atFive = {{"activeLevel", 1}, {"aciksahne", 0}, {"1", 3}, {"1passed", "1"}, {"oynanan_Bolum", 2}};
  struct Case {
    const char* what;
    PrefValues file;
    long lastFrame;
    bool sound;
  };
  const Case cases[] = {
      {"killed in frame 5 before its flush", atFour, 5, true},
      {"killed in frame 5 after its flush", atFive, 5, true},
      {"killed in frame 6: frame 5 must be saved", atFive, 6, true},
      {"frame 5's writes lost although frame 6 began", atFour, 6, false},
      {"half of frame 5 saved: torn", {{"activeLevel", 1}, {"aciksahne", 0}, {"1", 3}, {"1passed", "1"}}, 5, false},
      {"a value nobody wrote", {{"activeLevel", 1}, {"aciksahne", 0}, {"1", 2}, {"1passed", "1"}, {"2", 1}}, 4, false},
      {"the write made before the first frame lost", {{"aciksahne", 0}}, 2, false},
      {"an empty file after frame 1 ended", {}, 2, false},
      {"no file yet, killed in frame 1", {}, 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(crashedFileProblem(c.file, replay, c.lastFrame).empty(), c.sound) << c.what;
}

}  // namespace
}  // namespace fark::quality
