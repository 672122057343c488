// Pausing a level: the back key and the pause buttons toggle it by the clock's running flag;
// pausing fades the covers over both pictures and brings the pause popup down. Also leaving the
// level for the menu, after the confirmation panel.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace fark::game {

class LevelClock;

class PauseControl : public Behaviour<PauseControl> {
 public:
  static const char* kindName() { return "PauseControl"; }
  const char* className() const override { return "PauseControl"; }

  Ref<GameObject> pauseMenu;  // the pause popup's content
  Ref<GameObject> leaveMenu;  // the leave-the-level confirmation
  Ref<LevelClock> clock;
  bool answersBackKey = false;  // this instance answers the back key
  bool backKeyBusy = false;     // a back-key toggle is under way; presses are ignored

  void onFrame() override;
  void togglePause();
  void pause();
  Routine releaseBackKey();
  void askToLeave();
  void leaveToMenu();
};

}  // namespace fark::game
