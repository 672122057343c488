// Pausing a level: the back key and the pause buttons toggle it by the clock's running flag;
// pausing fades the covers over both pictures and brings the pause popup down. Also leaving the
// level for the menu, after the confirmation panel.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace fark::game {

class TimerCountdown;

class PauseScript : public Behaviour<PauseScript> {
 public:
  static const char* kindName() { return "PauseScript"; }
  const char* className() const override { return "PauseScript"; }

  Ref<GameObject> PauseMenu;  // the pause popup's content
  Ref<GameObject> BackMenu;   // the leave-the-level confirmation
  Ref<TimerCountdown> tcd;
  bool isTek = false;         // this instance answers the back key
  bool inProcess = false;     // a back-key toggle is under way; presses are ignored

  void onFrame() override;
  void pauseIt();
  void PauseEt();
  Routine setProcess();
  void opengoMenu();
  void goMenu();
};

}  // namespace fark::game
