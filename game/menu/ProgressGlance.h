// Progress at a glance on the level-select screen: the stars earned over all levels ("n/300")
// and a mark on the button of the first level not yet passed, wherever the pages are turned.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace fark {
class Prefs;
}

namespace fark::game {

class ProgressGlance : public Behaviour<ProgressGlance> {
 public:
  static const char* kindName() { return "ProgressGlance"; }
  const char* className() const override { return "ProgressGlance"; }

  Ref<Text> starTotal;      // "n/300"
  Ref<GameObject> buttons;  // the panel whose children are the level buttons, named by level
  Ref<GameObject> mark;     // placed over the first level not yet passed
  int levelCount = 100;
  float pulseSeconds = 1.2f;

  void onEnable() override;
  void onFrame() override;

  // Stored best stars over levels 1 to levelCount, each counted 0 to 3.
  static int starsEarned(const Prefs& prefs, int levelCount);
  // The first level whose passed mark is not "1"; 0 when every level is passed.
  static int firstNotPassed(const Prefs& prefs, int levelCount);
  static std::string totalText(int stars, int levelCount);

 private:
  void refresh();
};

}  // namespace fark::game
