#include "game/daily/DailyPuzzle.h"

#include <array>
#include <stdexcept>
#include <deque>
#include <functional>
#include <future>
#include <utility>

#include "game/daily/DailyProgress.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/RunSoon.h"
#include "platform/Trace.h"
#if FARK_WEB
#include "game/daily/DailyLevelBytes.h"
#include "platform/web/WorkerCall.h"
#endif

namespace fark::game {

std::optional<CalendarDate> DailyPuzzle::today_;
std::optional<CalendarDate> DailyPuzzle::chosen_;

namespace {

struct Making {
  CalendarDate date;
  std::shared_future<std::shared_ptr<const DailyLevel>> level;
  std::array<std::shared_future<SpritePtr>, 2> pictures;
#if FARK_SINGLE_THREAD
  // Makes the level at once if its turn between frames has not come yet; then does nothing.
  std::shared_ptr<std::function<void()>> makeNow;
#endif
};

// Two days' levels at most: today's, and the one before when the clock passes midnight.
constexpr std::size_t kKeptDays = 2;

std::deque<Making>& made() {
  static std::deque<Making> days;
  return days;
}

Making* find(const CalendarDate& date) {
  for (Making& m : made())
    if (m.date == date) return &m;
  return nullptr;
}

Making start(const CalendarDate& date) {
  auto promises = std::make_shared<std::array<std::promise<SpritePtr>, 2>>();
  Making m;
  m.date = date;
  for (std::size_t i = 0; i < 2; ++i) m.pictures[i] = (*promises)[i].get_future().share();
  // The made level's pictures go to whoever waits for them (the loading bar, the scene).
  auto deliver = [promises](std::shared_ptr<DailyLevel> level) -> std::shared_ptr<const DailyLevel> {
    for (std::size_t i = 0; i < 2; ++i) {
      SpritePtr sprite;
      if (level->ok()) {
        auto s = std::make_shared<Sprite>();
        s->image = level->pictures[i];
        s->path = level->pictures[i]->path;
        sprite = std::move(s);
      }
      (*promises)[i].set_value(std::move(sprite));
    }
    return level;
  };
  auto make = [date, deliver]() -> std::shared_ptr<const DailyLevel> {
    return deliver(std::make_shared<DailyLevel>(makeDailyLevelReporting(date)));
  };
#if FARK_SINGLE_THREAD
  auto made = std::make_shared<std::promise<std::shared_ptr<const DailyLevel>>>();
  m.level = made->get_future().share();
  // The level is settled once: by whichever comes first of its making and a scene that cannot
  // wait for it any longer.
  auto settle = [made, once = std::make_shared<bool>(false)](const std::function<std::shared_ptr<const DailyLevel>()>& produce) {
    if (*once) return;
    *once = true;
    made->set_value(produce());
  };
  m.makeNow = std::make_shared<std::function<void()>>([settle, make] { settle(make); });
#if FARK_WEB
  // The generator's second or so in one piece would stop the page's frames and input: a worker
  // of its own makes the level (the same code, so the same bytes), while the loading bar moves.
  // A browser where the worker cannot run gets the level made on the page, as before.
  const std::string day = date.text();
  web::callWorker("fark-daily.js", "fark_daily_make", std::vector<std::uint8_t>(day.begin(), day.end()),
                  [date, settle, make, deliver](std::optional<std::vector<std::uint8_t>> answer) {
                    std::optional<DailyLevel> got = answer ? dailyLevelFromBytes(*answer) : std::nullopt;
                    if (answer && (!got || got->date != date)) log::warn("the daily worker's answer is unreadable: making the level here");
                    const bool inWorker = got && got->date == date;
                    if (inWorker)
                      settle([&] { return deliver(std::make_shared<DailyLevel>(std::move(*got))); });
                    else
                      settle(make);
                    Trace::get().event(DailyPuzzle::kTraceEvent,
                                       {{"date", date.text()}, {"action", "made"}, {"in", inWorker ? "worker" : "page"}});
                  });
#else
  // No threads: the generator runs on the main thread after the frame that asked, under the
  // loading bar.
  runSoon([run = m.makeNow] { (*run)(); });
#endif
#else
  m.level = std::async(std::launch::async, make).share();
#endif
  return m;
}

}  // namespace

CalendarDate DailyPuzzle::today() { return today_ ? *today_ : CalendarDate::today(); }

void DailyPuzzle::setToday(std::optional<CalendarDate> date) { today_ = date; }

// Must match the path makeDailyLevel writes into the pictures; number 1 here is pictures[0] there.
std::string DailyPuzzle::picturePath(const CalendarDate& date, int which) {
  return "Daily/" + date.text() + "/" + std::to_string(which);
}

void DailyPuzzle::prepare(Resources& resources, const CalendarDate& date) {
  Making* m = find(date);
  if (!m) {
    made().push_back(start(date));
    // A day let go here may still be drawn by a scene being unloaded; the sprites it handed
    // out keep their own pixels.
    while (made().size() > kKeptDays) made().pop_front();
    m = &made().back();
  }
  for (int which = 1; which <= 2; ++which)
    resources.supply(picturePath(date, which), m->pictures[static_cast<std::size_t>(which - 1)]);
}

std::shared_ptr<const DailyLevel> DailyPuzzle::level(const CalendarDate& date) {
  Making* m = find(date);
  if (!m) return nullptr;
#if FARK_SINGLE_THREAD
  (*m->makeNow)();
#endif
  return m->level.get();
}

void DailyPuzzle::begin(Engine& engine) { begin(engine, today()); }

void DailyPuzzle::begin(Engine& engine, const CalendarDate& day) {
  DailyProgress(engine.prefs()).notePlayed(day);
  choose(day);
  prepare(engine.resources(), day);
  Trace::get().event(kTraceEvent, {{"date", day.text()}, {"action", "start"}});
}

int DailyPuzzle::recordWin(Engine& engine, int stars) {
  if (!chosen_) throw std::logic_error("a daily win without a chosen day");
  const int streak = DailyProgress(engine.prefs()).recordWin(*chosen_, stars, today());
  Trace::get().event(kTraceEvent, {{"date", chosen_->text()}, {"action", "won"}, {"stars", stars}, {"streak", streak}});
  return streak;
}

}  // namespace fark::game
