// Builds the level in `activeLevel` on the level builder object: the level label and both
// pictures at once, the five difference areas of each picture from the level record at the end
// of the frame. Children by index: 0 the upper holder, 1 the lower one; in each, child 0 the
// picture parent holding the picture (child 0) and the areas (children 1 to 5).
//
// A level that cannot be played (no record, or one that cannot place five areas) is not built:
// a blank level with its clock running could only be lost. The player is told on screen, the
// clock stops and the game goes back to the menu.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace fark::game {

class LevelClock;

// A level made elsewhere (the daily puzzle's): its record, its two pictures, and the width of
// the record space the pictures are drawn over.
struct SuppliedLevel {
  std::string record;
  std::array<std::string, 2> pictures;  // upper, lower
  float recordWidth = 0;
  std::string problem;  // empty when the level can be played; else why not
};

class LevelBuilder : public Behaviour<LevelBuilder> {
 public:
  static const char* kindName() { return "LevelBuilder"; }
  const char* className() const override { return "LevelBuilder"; }

  static Ref<LevelBuilder> instance;

  Ref<Text> levelLabel;              // the level label
  std::vector<std::string> records;  // the level records; entry N - 1 belongs to level N
  std::string recordsFile;           // where they came from, for messages
  std::string recordsProblem;        // why that file could not be read; "" when it was
  Ref<LevelClock> clock;             // stopped when the level cannot be played
  // The daily puzzle of a day ("YYYY-MM-DD"): the scene hands the daily puzzle's maker in.
  std::function<SuppliedLevel(const std::string& day)> dailyLevel;

  void onCreate() override;
  // Throws, after telling the player and starting the way back to the menu, when the level
  // cannot be played: whatever was to follow the build (a restart) must not run.
  void buildLevel();
  int currentLevel() const;
  // The daily puzzle of `day`, made by the level generator, instead of a stored level.
  void buildDailyLevel(const std::string& day);
  // Why level N cannot be played, "" when it can.
  std::string unplayableBecause(int level) const;
  Routine placeDifferenceAreas(std::vector<std::string> numbers, Ref<GameObject> upper, Ref<GameObject> lower);

  // "Levels/new12/1" and "Levels/new12/2" for level 12.
  static std::string picturePath(int level, int which);

 private:
  Routine leaveForTheMenu();
  void letGoOfPicturesAhead();
};

}  // namespace fark::game
