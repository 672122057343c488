// Fits the two picture cameras ("üstkamera" above, "altkamera" below) and the two UI bars to
// the screen, once, when the level scene starts: `layOutShortScreen` for screens up to 1280 pixels
// tall, `layOutTallScreen` for taller ones. Both slide the pictures into place and end by starting
// the bars' entrance.
#pragma once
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
  float width = 0, height = 0;
  float aspect = 0;                 // (W / H) / 0.5625: 1 on a 9:16 screen

  void onCreate() override;
  void layOutShortScreen();
  void layOutTallScreen();

 private:
  void begin();
};

}  // namespace fark::game
