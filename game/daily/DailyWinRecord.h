// Stores a won daily puzzle's stars and the run of days, when the level says it was won.
#pragma once
#include "platform/Component.h"

namespace fark::game {

class DailyWinRecord : public Behaviour<DailyWinRecord> {
 public:
  static const char* kindName() { return "DailyWinRecord"; }
  const char* className() const override { return "DailyWinRecord"; }

  void onCreate() override;
};

}  // namespace fark::game
