#include "game/level/LevelBuilder.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "game/events/LevelEvents.h"
#include "game/progress/PlayedPuzzle.h"
#include "game/level/LevelClock.h"
#include "game/level/LevelRecord.h"
#include "game/words/Translations.h"
#include "game/progress/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/LocalForms.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Notice.h"

namespace fark::game {

Ref<LevelBuilder> LevelBuilder::instance;

namespace {

// The day as the player's language writes it; a day that is not YYYY-MM-DD is shown as it is.
std::string dayInWords(const std::string& day, const std::string& language) {
  int year = 0, month = 0, dayOfMonth = 0;
  char tail = 0;
  if (std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &year, &month, &dayOfMonth, &tail) != 3) return day;
  return formatDate(year, month, dayOfMonth, language);
}

std::string shortDayInWords(const std::string& day, const std::string& language) {
  int year = 0, month = 0, dayOfMonth = 0;
  char tail = 0;
  if (std::sscanf(day.c_str(), "%4d-%2d-%2d%c", &year, &month, &dayOfMonth, &tail) != 3) return day;
  return formatDayMonth(year, month, dayOfMonth, language);
}

// The found marker (the area's child 0) is drawn as a ring around the whole area, so it
// follows the area's rect whenever a record resizes the area.
void fitFoundMarker(GameObject& area) {
  if (area.childCount() == 0) return;
  GameObject& marker = area.child(0);
  auto* ring = marker.get<SpriteRenderer>();
  if (!ring || !ring->sprite || ring->sprite->width() == 0 || ring->sprite->height() == 0) return;
  Vec2 size = area.size();
  marker.setLocalScale({size.x / (static_cast<float>(ring->sprite->width()) * ring->unitsPerPixel),
                        size.y / (static_cast<float>(ring->sprite->height()) * ring->unitsPerPixel), 1});
}

// Places the five areas (children 1 to 5) of one picture parent. A number that does not
// parse, or a short record, stops the placement there: what was set before it stays.
void placeAreas(GameObject& parent, const std::vector<std::string>& v) {
  auto at = [&](std::size_t i) {
    if (i >= v.size())
      throw std::runtime_error("the level record has " + std::to_string(v.size()) + " numbers, " +
                               std::to_string(LevelRecord::kNumbers) + " are needed");
    return LevelRecord::number(v[i]);
  };
  for (int k = 1; k <= 5; ++k) {
    GameObject& area = parent.child(k);
    std::size_t i = static_cast<std::size_t>(LevelRecord::kGroup * (k - 1));
    float x = at(i), y = at(i + 1);
    area.setLocalPosition({x, y, 0});
    float w = at(i + 2), h = at(i + 3);
    area.setSize({w, h});
    float sx = at(i + 4), sy = at(i + 5), sz = at(i + 6);
    area.setLocalScale({sx, sy, sz});
    fitFoundMarker(area);
  }
}

// Records place the areas in units of a picture 1200 wide, whatever the picture's own
// resolution: the shipped pictures are drawn denser, for sharp zoom, at the same size on screen.
constexpr float kPictureUnitsWide = 1200;

void showPicture(SpriteRenderer& r, SpritePtr picture) {
  r.sprite = std::move(picture);
  if (r.sprite && r.sprite->width() > 0) r.unitsPerPixel = kPictureUnitsWide / static_cast<float>(r.sprite->width());
}

}  // namespace

std::string LevelBuilder::picturePath(int level, int which) {
  return "Levels/new" + std::to_string(level) + "/" + std::to_string(which);
}

void LevelBuilder::onCreate() {
  instance = this;
  if (gameObject().name() == "templateLevel") buildLevel();
}

int LevelBuilder::currentLevel() const { return engine().prefs().getInt(StoredKeys::kActiveLevel); }

std::string LevelBuilder::unplayableBecause(int n) const {
  if (!recordsProblem.empty()) return "the level records " + recordsFile + " cannot be read (" + recordsProblem + ")";
  if (n < 1 || n > static_cast<int>(records.size()))
    return "there is no level record for level " + std::to_string(n) + " (" + std::to_string(records.size()) +
           " in " + recordsFile + ")";
  if (std::string f = LevelRecord::fault(records[static_cast<std::size_t>(n - 1)]); !f.empty())
    return "its record, " + recordsFile + " line " + std::to_string(n) + ": " + f;
  return "";
}

Routine LevelBuilder::leaveForTheMenu() {
  // A frame later, when the level scene's own switcher has taken over.
  co_await nextFrame();
  if (auto* c = clock.tryGet()) c->running = false;
  engine().events().publish(LevelLeft{{PlayedPuzzle::isDaily() ? 0 : currentLevel(), PlayedPuzzle::isDaily()}});
}

void LevelBuilder::buildLevel() {
  if (PlayedPuzzle::isDaily()) {
    buildDailyLevel(PlayedPuzzle::day());
    return;
  }
  int n = currentLevel();
  if (std::string why = unplayableBecause(n); !why.empty()) {
    if (auto* c = clock.tryGet()) c->running = false;
    Notice::show(engine(), Translations::format(recordsProblem.empty() ? "notice.levelDamaged" : "notice.levelsUnreadable",
                                                engine().systemLanguage(), {{"n", localNumber(n, engine().systemLanguage())}}));
    startRoutine(leaveForTheMenu(), "leaveForTheMenu");
    throw std::runtime_error("level " + std::to_string(n) + " cannot be played: " + why + "; back to the menu");
  }
  std::vector<std::string> numbers = LevelRecord::split(records[static_cast<std::size_t>(n - 1)]);
  GameObject& upper = gameObject().child(0).child(0);
  GameObject& lower = gameObject().child(1).child(0);
  startRoutine(placeDifferenceAreas(std::move(numbers), &upper, &lower), "placeDifferenceAreas");
  levelLabel->wrap = false;
  levelLabel->setText(localNumber(n, engine().systemLanguage()));
  Resources& res = engine().resources();
  // The lower picture decodes on a worker while this thread decodes the upper one. A missing
  // picture is logged by the resources and shows nothing; the build goes on.
  res.preload(picturePath(n, 2));
  showPicture(upper.child(0).require<SpriteRenderer>(), res.loadSprite(picturePath(n, 1)));
  showPicture(lower.child(0).require<SpriteRenderer>(), res.loadSprite(picturePath(n, 2)));
  // The previous level's pictures are held now only by the frame drawn last, and a guess made
  // in the menu by nothing once it is let go; a hundred levels in a row must not keep a hundred
  // levels of pixels.
  letGoOfPicturesAhead();
}

void LevelBuilder::buildDailyLevel(const std::string& day) {
  SuppliedLevel level = dailyLevel ? dailyLevel(day) : SuppliedLevel{{}, {}, 0, "no maker of daily puzzles"};
  if (!level.problem.empty()) {
    // Never expected: the generator has several tries at a fair level for each day.
    if (auto* c = clock.tryGet()) c->running = false;
    Notice::show(engine(), Translations::format("notice.dailyUnplayable", engine().systemLanguage(),
                                                {{"date", dayInWords(day, engine().systemLanguage())}}));
    startRoutine(leaveForTheMenu(), "leaveForTheMenu");
    throw std::runtime_error("no daily puzzle for " + day + ": " + level.problem + "; back to the menu");
  }
  GameObject& upper = gameObject().child(0).child(0);
  GameObject& lower = gameObject().child(1).child(0);
  startRoutine(placeDifferenceAreas(LevelRecord::split(level.record), &upper, &lower), "placeDifferenceAreas");
  // The label names the day in the language's short form ("Dec 25", "25. Dez."), on two lines
  // when it has a space, so it reads at the badge's size.
  levelLabel->wrap = true;
  levelLabel->setText(shortDayInWords(day, engine().systemLanguage()));
  Resources& res = engine().resources();
  GameObject* pictures[2] = {&upper.child(0), &lower.child(0)};
  for (int which = 1; which <= 2; ++which) {
    auto& sprite = pictures[which - 1]->require<SpriteRenderer>();
    sprite.sprite = res.loadSprite(level.pictures[static_cast<std::size_t>(which - 1)]);
    // Drawn at whatever density the generator chose, shown over the record space.
    if (sprite.sprite && sprite.sprite->width() > 0)
      sprite.unitsPerPixel = level.recordWidth / static_cast<float>(sprite.sprite->width());
  }
  letGoOfPicturesAhead();
}

void LevelBuilder::letGoOfPicturesAhead() {
  // The level scene holds what it shows: whatever the menu decoded ahead goes.
  Resources& res = engine().resources();
  if (!res.keptAhead().empty()) res.keepAhead({});
  engine().trimPicturesAfterFrame();
}

Routine LevelBuilder::placeDifferenceAreas(std::vector<std::string> numbers, Ref<GameObject> upper, Ref<GameObject> lower) {
  co_await endOfFrame();
  placeAreas(upper.get(), numbers);
  placeAreas(lower.get(), numbers);
}

}  // namespace fark::game
