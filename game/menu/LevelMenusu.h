// The level-select screen: pages of nine level buttons, the page number and the page picture.
// The nine buttons are made once and moved from level to level as the pages turn.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fark::game {

class selectlevel;

class LevelMenusu : public Behaviour<LevelMenusu> {
 public:
  static const char* kindName() { return "LevelMenusu"; }
  const char* className() const override { return "LevelMenusu"; }

  static Ref<LevelMenusu> instance;
  Ref<GameObject> LevelPanel;  // parent of the nine buttons
  Ref<Text> indexText;         // the page number, counting from 1
  Ref<Image> fakePanel;        // the page's picture
  int index = 0;               // the page, counting from 0
  Color passedColor;
  Color lockedColor;
  Ref<selectlevel> selectLevel;
  Ref<GameObject> levelButton;  // the template copied nine times
  std::vector<Ref<GameObject>> buttonList;
  int maxLevelCount = 100;
  bool someLevelsInactive = false;

  void onCreate() override;
  void onEnable() override;

  void ileriPanelYukle();
  void geriPanelYukle();
  void loadLevelButtons();
  void setLevelBorders(int gelenIndex, Image& levelBorder);

 private:
  void showPage();
  void placeButton(GameObject& button, int level);
};

}  // namespace fark::game
