// End-menu buttons: they reach the level's counter through its tag at every press, so they
// work whichever level object the scene holds.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace fark::game {

class spotcount;

class restartscript : public Behaviour<restartscript> {
 public:
  static const char* kindName() { return "restartscript"; }
  const char* className() const override { return "restartscript"; }

  Ref<spotcount> spotcountsc;

  void restartgame(bool isResume);
  void nextlevel();
};

}  // namespace fark::game
