// A simulated video ad: it covers the screen and holds the game still for its length of real
// time, then reports whether it was watched to the end. Only a dark cover is drawn for now; the
// countdown and close button belong here too.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/Engine.h"

namespace fark {

class LocalVideoOverlay : public Engine::Overlay {
 public:
  using Ended = std::function<void(bool watched)>;
  // Puts a video of `seconds` over the game. False (and nothing shown) while another video is up.
  // `ended` runs on the frame loop, through Engine::post, after the game resumes.
  static bool play(Engine& engine, double seconds, Ended ended);

  LocalVideoOverlay(std::int64_t endUs, Ended ended) : endUs_(endUs), ended_(std::move(ended)) {}
  void frame(Engine& e) override;
  void draw(Engine& e, DrawList& list) override;
  bool tap(Engine&, Vec2) override { return true; }  // the video covers everything
  bool done() const override { return done_; }
  // The player closed the video before its end.
  void skip(Engine& e) { finish(e, false); }
  double secondsLeft(const Engine& e) const;

 private:
  void finish(Engine& e, bool watched);
  std::int64_t endUs_;
  Ended ended_;
  bool done_ = false;
};

}  // namespace fark
