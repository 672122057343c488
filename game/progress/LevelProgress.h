// What the player has done with the hundred levels, read and written in one place: the stored
// keys are data that earlier runs wrote, and every part that shows or changes progress goes
// through here rather than spelling them out.
#pragma once

namespace fark {
class Prefs;
}

namespace fark::game {

class LevelProgress {
 public:
  explicit LevelProgress(Prefs& prefs) : prefs_(prefs) {}

  int activeLevel() const;
  void setActiveLevel(int level);
  // The last level started: the level menu opens on its page.
  int lastStarted() const;
  void setLastStarted(int level);

  bool passed(int level) const;
  int bestStars(int level) const;
  // A win of `level` with `stars`: every win is counted, the level once at its first win, and
  // its best stars only ever rise.
  void recordWin(int level, int stars);

  // The relaxed game is chosen (a settings switch); the timed one is the default.
  bool relaxed() const;
  void setRelaxed(bool on);

  // The first level whose passed mark is not "1"; 0 when every one of `levelCount` is passed.
  static int firstNotPassed(const Prefs& prefs, int levelCount);

  // A stored counter one higher, stopping at the largest value it can hold.
  static void countOneMore(Prefs& prefs, const char* key);

 private:
  Prefs& prefs_;
};

}  // namespace fark::game
