// A rewarded video on screen: it covers the game with real objects ("AdOverlay" and its
// buttons), counts down in real time, then offers "AdCloseButton", which completes the video;
// "AdSkipButton" before the end gives it up. While it is up the game stands still, as an app
// does behind a video on a phone: focus is lost and neither game time nor the scenes advance.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Ref.h"

namespace fark {

class Text;
class Slider;

class AdOverlay : public Engine::Overlay, public std::enable_shared_from_this<AdOverlay> {
 public:
  // Runs on the frame loop as the video closes, after the game has resumed.
  using Ended = std::function<void(bool watched)>;

  static constexpr const char* kRoot = "AdOverlay";
  static constexpr const char* kCloseButton = "AdCloseButton";
  static constexpr const char* kSkipButton = "AdSkipButton";
  static constexpr const char* kCountdown = "AdCountdown";
  static constexpr const char* kTitle = "AdTitle";
  static constexpr const char* kNote = "AdNote";
  // Above every scene canvas, so the video takes the whole screen and every tap.
  static constexpr int kCanvasOrder = 1000;

  // Puts a video of `seconds` over the game, speaking the services' video screen texts;
  // nullptr (nothing shown) while another video is up.
  static std::shared_ptr<AdOverlay> open(Engine& engine, double seconds, Ended ended);
  static bool videoShowing(const Engine& engine);

  void frame(Engine& e) override;
  void draw(Engine&, DrawList&) override {}
  bool tap(Engine& e, Vec2 screen) override;
  bool done() const override { return done_; }
  // The screen changed size while the video is up.
  void layOut(Engine& e);

  double secondsLeft(const Engine& e) const;
  bool countdownOver() const { return over_; }
  // The buttons' actions: close completes a video whose countdown is over, skip gives it up.
  void close(Engine& e);
  void skip(Engine& e);

  AdOverlay(std::int64_t endUs, Ended ended) : endUs_(endUs), ended_(std::move(ended)) {}

 private:
  void build(Engine& e);
  void showSecondsLeft(Engine& e);
  void finish(Engine& e, bool watched);

  std::int64_t startUs_ = 0, endUs_;
  Ended ended_;
  bool done_ = false, over_ = false;
  int shownSeconds_ = -1;
  Ref<GameObject> root_, cover_, video_, title_, close_, skip_, countdown_, picture_, note_;
  Ref<Text> countdownText_;
  Ref<Slider> progress_;
};

}  // namespace fark
