// The level-select screen: pages of nine level buttons, the page number and the page picture.
// The nine buttons are made once and moved from level to level as the pages turn.
#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark::game {


class LevelSelect : public Behaviour<LevelSelect> {
 public:
  static const char* kindName() { return "LevelSelect"; }
  const char* className() const override { return "LevelSelect"; }

  static Ref<LevelSelect> instance;
  Ref<GameObject> buttonPanel;  // parent of the nine buttons
  Ref<Text> pageLabel;          // the page number, counting from 1
  Ref<Image> pagePicture;       // the page's picture
  int index = 0;                // the page, counting from 0
  Color passedColor;
  Color lockedColor;
  std::function<void(int level)> startLevel;  // a level button's press: the scene's level starter
  Ref<GameObject> levelButton;  // the template copied nine times
  std::vector<Ref<GameObject>> buttons;
  int levelCount = 100;
  bool someLevelsInactive = false;

  void onCreate() override;
  void onEnable() override;

  void nextPage();
  void previousPage();
  void loadLevelButtons();
  void setLevelBorder(int buttonLevel, Image& levelBorder);
  // The page (from 0) holding level `level` (from 1), as the stored lastLevel names it.
  static int pageOf(int level);

 private:
  void showPage();
  void placeButton(GameObject& button, int level);
};

}  // namespace fark::game
