// Fits the two picture cameras ("üstkamera" above, "altkamera" below) and the two UI bars to
// the screen, once, when the level scene starts: `setiayarla` for screens up to 1280 pixels
// tall, `setiayarla2` for taller ones. Both slide the pictures into place and end by starting
// the bars' entrance.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace fark::game {

class setCamera : public Behaviour<setCamera> {
 public:
  static const char* kindName() { return "setCamera"; }
  const char* className() const override { return "setCamera"; }

  Ref<GameObject> ustkamera;
  Ref<GameObject> altkamera;
  Ref<GameObject> ustpanel;       // the top bar
  Ref<GameObject> altpanel;       // the bottom bar
  Ref<GameObject> ustpanelrect;   // the objects whose UI rects the layout sizes
  Ref<GameObject> altpanelrect;
  float altpanelrectsizedeltax = 0, altpanelrectsizedeltay = 0;  // bottom bar size at creation
  float width = 0, height = 0;
  float oran = 0;                 // (W / H) / 0.5625: 1 on a 9:16 screen

  void onCreate() override;
  void setiayarla();
  void setiayarla2();

 private:
  void begin();
};

}  // namespace fark::game
