// Fits the two picture cameras ("üstkamera" above, "altkamera" below) and the two UI bars to
// the screen, once, when the level scene starts, as SplitScreen plans them: the counter calls
// `layOutShortScreen` for screens up to 1280 pixels tall and `layOutTallScreen` for taller ones,
// and both lay out whatever screen they are on. The pictures slide into place and the bars'
// entrance starts.
#pragma once
#include "game/view/SplitScreen.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class PictureLayout : public Behaviour<PictureLayout> {
 public:
  static const char* kindName() { return "PictureLayout"; }
  const char* className() const override { return "PictureLayout"; }

  Ref<GameObject> upperCamera;
  Ref<GameObject> lowerCamera;
  Ref<GameObject> topBar;      // the top bar
  Ref<GameObject> bottomBar;   // the bottom bar
  Ref<GameObject> topBarRect;  // the objects whose UI rects the layout sizes
  Ref<GameObject> bottomBarRect;
  float bottomBarWidth = 0, bottomBarHeight = 0;  // bottom bar size at creation
  float topBarHeight = 0;                         // top bar height at creation
  int sceneUpperPixelHeight = -1;  // the upper camera's pixel height before the first layout
  float width = 0, height = 0;
  float aspect = 0;                 // (W / H) / 0.5625: 1 on a 9:16 screen

  void onCreate() override;
  void layOutShortScreen();
  void layOutTallScreen();
  void layOut();
  // The screen's size changed: the bars and viewports go to their places on the new screen at
  // once, with no slide and no second entrance of the bars. The bars' sizes at creation are
  // read again (the scene's layout for the new size has just set them).
  void layOutAgain();

  SplitScreen plan;  // the last layout's plan
 private:
  void begin();
  void place(bool slide);
  bool laidOut_ = false;
};

}  // namespace fark::game
