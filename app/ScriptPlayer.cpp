/*
 * Turns timed commands into finger, wheel, back and quit events pushed to the engine's input. The
 * constructor sorts the commands, and feed walks them once with next_, so frame times must not run
 * backwards. Wheel, back and quit are one event each; the rest press a finger and leave a Gesture
 * that later frames move and lift. Since every gesture uses finger 0 and a busy finger refuses a
 * command, at most one gesture is alive at a time.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/ScriptTargets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"

namespace fark::app {

namespace {

using Kind = ScriptCommand::Kind;

InputEvent event(InputEvent::Kind kind, int finger = 0, Vec2 pos = {}) {
  InputEvent e{kind};
  e.finger = finger;
  e.position = pos;
  return e;
}

Vec2 lerp2(Vec2 a, Vec2 b, float f) { return {lerp(a.x, b.x, f), lerp(a.y, b.y, f)}; }

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {
  // A script may list its lines out of order; lines with the same time keep theirs.
  std::stable_sort(commands_.begin(), commands_.end(), [](auto& a, auto& b) { return a.at < b.at; });
}

void ScriptPlayer::feed(Engine& engine, double frameTime) {
  // Running gestures go first: a finger lifted in this frame is free for a command due now, and a
  // gesture begun below gets its first move or release only in the next frame.
  continueGestures(engine, frameTime);
  // A hair of slack so that "at 0.5" lands on the frame stepped to 0.5, not one frame later.
  while (next_ < commands_.size() && commands_[next_].at <= frameTime + 1e-9) start(engine, commands_[next_++], frameTime);
}

void ScriptPlayer::continueGestures(Engine& engine, double t) {
  Input& in = engine.input();
  for (auto it = gestures_.begin(); it != gestures_.end();) {
    Gesture& g = *it;
    // Taps leave here before the division below, because their duration is 0.
    if (g.tap || g.releasing) {
      for (int f = 0; f < g.fingers; ++f) in.push(event(InputEvent::Kind::Up, f, g.to[f]));
      it = gestures_.erase(it);
      continue;
    }
    // A drag begun at 2.0 s lasting 0.5 s is at 0.5 of its way at 2.25 s; a late frame clamps to
    // 1, so the last move lands exactly on the end point.
    float frac = static_cast<float>(std::clamp((t - g.start) / g.duration, 0.0, 1.0));
    for (int f = 0; f < g.fingers; ++f) in.push(event(InputEvent::Kind::Move, f, lerp2(g.from[f], g.to[f], frac)));
    if (frac >= 1) g.releasing = true;
    ++it;
  }
}

// Gestures take fingers from 0 upwards, so comparing with the count is enough: a pinch holds 0 and
// 1, a tap or drag only 0.
bool ScriptPlayer::fingerBusy(int finger) const {
  return std::any_of(gestures_.begin(), gestures_.end(), [&](const Gesture& g) { return finger < g.fingers; });
}

void ScriptPlayer::fail(const ScriptCommand& c, const std::string& why) {
  failedLines_.push_back(c.line);
  log::error("script line " + std::to_string(c.line) + " (" + c.text + "): " + why);
}

void ScriptPlayer::start(Engine& engine, const ScriptCommand& c, double t) {
  Input& in = engine.input();
  const int H = engine.screenHeight();
  auto traceStart = [&](std::optional<Vec2> input) {
    nlohmann::json f = {{"line", c.line}, {"command", c.text}};
    if (input) {
      // Reported like the engine's taps: script pixels, origin top-left.
      f["x"] = std::lround(input->x);
      f["y"] = std::lround(static_cast<float>(H) - input->y);
    }
    Trace::get().event("script", f);
  };

  // These three need no finger, so they are handled before the busy check and work even in the
  // middle of a drag.
  switch (c.kind) {
    case Kind::Wheel: {
      InputEvent e = event(InputEvent::Kind::Wheel);
      e.wheel = c.amount;
      in.push(e);
      traceStart(std::nullopt);
      return;
    }
    case Kind::Back:
      in.push(event(InputEvent::Kind::Back));
      traceStart(std::nullopt);
      return;
    case Kind::Quit:
      in.push(event(InputEvent::Kind::Quit));
      traceStart(std::nullopt);
      return;
    default: break;
  }

  const bool twoFingers = c.kind == Kind::Pinch;
  // Two taps due in the same frame meet here: the first holds finger 0 until the next frame, so
  // the second fails rather than waits.
  if (fingerBusy(0) || (twoFingers && fingerBusy(1)))
    return fail(c, "a finger it needs is still down from an earlier command");

  Gesture g;
  g.line = c.line;
  g.start = t;
  g.duration = c.duration;
  switch (c.kind) {
    case Kind::Tap: g.from[0] = toInput({c.x1, c.y1}, H); break;
    case Kind::TapDiff:
    case Kind::TapPicture:
    case Kind::TapObject: {
      TargetPoint p = c.kind == Kind::TapDiff      ? ScriptTargets::differenceArea(engine, c.side, c.area)
                      : c.kind == Kind::TapPicture ? ScriptTargets::picturePoint(engine, c.side, {c.x1, c.y1})
                                                   : ScriptTargets::uiObject(engine, c.name);
      // Targets are looked up when the command is due, and a failure returns before any Down is
      // pushed, so no finger stays pressed.
      if (!p.ok) return fail(c, p.error);
      g.from[0] = p.screen;
      break;
    }
    case Kind::Drag:
      g.from[0] = toInput({c.x1, c.y1}, H);
      g.to[0] = toInput({c.x2, c.y2}, H);
      break;
    case Kind::Pinch: {
      Vec2 centre = toInput({c.x1, c.y1}, H);
      g.fingers = 2;
      g.from[0] = centre - Vec2{c.from / 2, 0};
      g.from[1] = centre + Vec2{c.from / 2, 0};
      g.to[0] = centre - Vec2{c.to / 2, 0};
      g.to[1] = centre + Vec2{c.to / 2, 0};
      break;
    }
    default: return;
  }
  g.tap = c.kind == Kind::Tap || c.kind == Kind::TapDiff || c.kind == Kind::TapPicture || c.kind == Kind::TapObject;
  // The release is sent at g.to, so a tap needs it set to lift where it pressed.
  if (g.tap) g.to[0] = g.from[0];
  for (int f = 0; f < g.fingers; ++f) in.push(event(InputEvent::Kind::Down, f, g.from[f]));
  traceStart(c.kind == Kind::Pinch ? std::optional<Vec2>{} : std::optional<Vec2>{g.from[0]});
  gestures_.push_back(g);
}

}  // namespace fark::app
