// What the win menu says about the attempt: the time it took, the wrong taps, and the best
// stars so far (this win's included), written when the level says it was won.
#pragma once
#include <string>

#include "game/events/LevelEvents.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace fark::game {

class WinSummary : public Behaviour<WinSummary> {
 public:
  static const char* kindName() { return "WinSummary"; }
  const char* className() const override { return "WinSummary"; }

  Ref<Text> summary;

  void onCreate() override;

  // "Time 01:23 · Wrong taps 2 · Best ★★☆" in `language`.
  static std::string text(const std::string& language, int secondsTaken, int wrongTaps, int bestStars);

 private:
  int bestSoFar(const LevelWon& won) const;
};

}  // namespace fark::game
