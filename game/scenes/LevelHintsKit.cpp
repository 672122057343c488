#include "game/scenes/LevelHintsKit.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/level/DifferenceCounter.h"
#include "game/level/Hint.h"
#include "game/level/Tutorial.h"
#include "game/progress/LevelProgress.h"
#include "game/words/Translations.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneKit.h"
#include "game/services/AdManager.h"
#include "game/services/NoVideoNotice.h"
#include "game/services/VideoButtons.h"
#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Notice.h"

namespace fark::game {

namespace {

GameObject& named(Scene& scene, const std::string& name, GameObject* within = nullptr) {
  GameObject* found = nullptr;
  if (within) {
    found = within->findChild(name);
  } else {
    scene.forEach([&](GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
  }
  if (!found) throw MissingObject("level scene: no \"" + name + "\" for the hints and the tutorial");
  return *found;
}

// A full-screen dark image on the back canvas: it dims the bars while the pictures, drawn by
// their cameras above it, stay bright. Inactive until a hint or the Tutorial shows it.
Image& darkImage(Scene& s, GameObject& parent, const std::string& name, Vec2 pos, float W, float H, float alpha) {
  Color shade = kit::colors::shade;
  shade.a = alpha;
  return kit::image(s, &parent, {name, pos, {W, H}, "", shade});
}

// --- the hint -----------------------------------------------------------------------------

void addHint(Scene& s, float W, float H) {
  GameObject& hint = named(s, "Hint");
  Hint& script = hint.add<Hint>();

  // Templates are copied, never drawn: their holder stays inactive.
  GameObject& templates = s.create("HintTemplates", &hint);
  templates.setActive(false);
  GameObject& spotlight = s.create("Spotlight", &templates);
  GameObject& halo = s.create("SpotlightHalo", &spotlight);
  SpriteRenderer& sr = halo.add<SpriteRenderer>();
  sr.sprite = kit::sprite(s, "UI/spotlight");
  // In a difference area's units (picture pixels): the halo's ring sits about 150 pixels out,
  // around the largest areas the levels have.
  sr.unitsPerPixel = 0.9f;
  sr.sortingOrder = 25;
  script.spotlight = &spotlight;

  // The hint's dark layer carries its image on child 0.
  GameObject& dark = kit::group(s, &named(s, "HudCanvas"), "HintDarkness", {W / 2, H / 2}, {W, H});
  darkImage(s, dark, "HintDarknessImage", {0, 0}, W, H, 0.6f);
  dark.setActive(false);
  script.darkBackground = &dark;
}

// --- the Tutorial -----------------------------------------------------------------------------

Text& textLine(Scene& s, GameObject& parent, const char* name, const char* key, float W, bool active) {
  Color backing = kit::colors::shade;
  backing.a = 0.55f;
  Image& back = kit::image(s, &parent, {name, {0, 0}, {W, W / 7.8f}, "", backing, 0, false, false, active});
  GameObject& o = back.gameObject();
  Text& t = o.add<Text>();
  t.bestFit = true;
  t.minSize = 6;
  t.maxSize = 60;
  t.wrap = true;
  t.outline = 3;
  t.outlineColor = kit::colors::ink;
  Translations::attach(o, key, true);
  return t;
}

constexpr const char* kPageFont = "DejaVuSans-Bold";

// The card stands on the bottom bar, over the foot of the lower picture: the star row and
// the video buttons stay in sight and in reach. Only its next button takes taps; a tap
// anywhere else on it goes through to the picture, where it costs nothing while a page is
// up, and a difference under the card can still be found.
struct PageCard {
  float cardW = 0, cardH = 0, cardY = 0, next = 0;
  Vec2 pageBox;
  const char* keys[4] = {};

  PageCard(Scene& s, const levelscene::Bands& bands, float W) {
    float bandH = bands.bottomHigh - bands.bottomLow;
    // Side by side, the band is lower and the screen wide: the card keeps a readable shape
    // in the middle rather than a strip across both pictures.
    cardH = bandH * (bands.sideBySide ? 0.62f : 0.5f);
    cardW = W * (bands.sideBySide ? 0.6f : 0.94f);
    cardY = bands.bottomHigh + bandH * 0.04f + cardH / 2;
    // The relaxed game has no clock: its first page does not tell the player to hurry.
    const bool relaxed = LevelProgress(s.engine().prefs()).relaxed();
    keys[0] = relaxed ? "tutorial.page1.relaxed" : "tutorial.page1";
    keys[1] = "tutorial.page2";
    keys[2] = "tutorial.page3";
    keys[3] = "tutorial.page4";
    next = cardH * 0.5f;
    pageBox = {cardW - next * 1.6f, cardH * 0.7f};
  }

  std::string pageText(Engine& e, int page) const { return Translations::text(keys[page], e.systemLanguage()); }
  // The size at which one page fits the card; the card takes the smallest of the four, so that
  // its text does not jump from page to page.
  int pageFit(Engine& e, int page) const { return e.fonts().bestFit(kPageFont, pageText(e, page), pageBox, 6, 64, true); }
};

void addPages(Scene& s, GameObject& holder, Tutorial& t, const PageCard& card, int pageSize) {
  const float cardW = card.cardW, cardH = card.cardH, cardY = card.cardY, next = card.next;
  const char* const* keys = card.keys;
  const Vec2 pageBox = card.pageBox;
  // Child 0 of the Tutorial: shown by the set-up on level 1 only.
  GameObject& panel = kit::image(s, &holder,
                                 {"TutorialPages", {0, cardY - holder.localPosition().y}, {cardW, cardH}, "UI/panel",
                                  Color::white(), 120, false, false, false})
                          .gameObject();
  panel.setTraceActive(true);
  for (int i = 0; i < 4; ++i) {
    Text& page = kit::label(s, &panel,
                            {"TutorialPage" + std::to_string(i + 1), {-next * 0.55f, 0}, pageBox, "", 6, pageSize,
                             kit::colors::ink, 0, kit::colors::ink, Align::Center, kPageFont, i == 0});
    page.wrap = true;
    Translations::attach(page.gameObject(), keys[i]);
    page.gameObject().setTraceActive(true);
    t.pages.push_back(&page.gameObject());
  }
  // The last entry is the card itself: the page after the last one puts the card away.
  t.pages.push_back(&panel);
  Ref<Tutorial> self(&t);
  kit::button(s, &panel, {"TutorialNextButton", {cardW / 2 - next * 0.75f, 0}, {next, next}, "UI/button_round",
                          Color::white(), 0, "UI/icon_next"},
              [self] { self->nextPage(); });
}

void addTutorial(Scene& s, const PageCard& card, int pageSize, float W, float H) {
  GameObject& holder = named(s, "Tutorial");
  Tutorial& t = holder.add<Tutorial>();
  addPages(s, holder, t, card, pageSize);

  // Moved by the Tutorial onto the lower picture's top edge.
  GameObject& edge = kit::group(s, &holder, "TutorialTextHolder", {0, 0});
  t.textTransform = &edge;
  // As wide as the Tutorial makes it when it starts: the line keeps clear of the screen's
  // sides, where phones round their corners, and on wider screens spans about the pictures.
  float lineW = std::min((W / H) / 0.5625f <= 1 ? W : W * 0.7f, W * 0.94f);
  t.findText = &textLine(s, edge, "TutorialText", "tutorial.find", lineW, true).gameObject();
  t.timeText = &textLine(s, edge, "TimeTutorialText", "tutorial.time", lineW, false).gameObject();

  GameObject& templates = s.create("TutorialTemplates", &holder);
  templates.setActive(false);
  GameObject& mask = s.create("TutorialMask", &templates);
  SpriteRenderer& sr = mask.add<SpriteRenderer>();
  sr.sprite = kit::sprite(s, "UI/tutorial_mask");
  // At the guided scale of 3.8 the mask's hole is about 180 picture pixels wide around the
  // difference; the dark edge reaches past the picture however far the view is panned.
  sr.unitsPerPixel = 0.37f;
  sr.extendEdges = true;
  sr.sortingOrder = 20;
  t.maskTemplate = &mask;

  t.level = &named(s, "templateLevel");
  GameObject& dark = darkImage(s, named(s, "HudCanvas"), "TutorialDarkness", {W / 2, H / 2}, W, H, 0.55f).gameObject();
  dark.setActive(false);
  t.darkBackground = &dark;

  GameObject& timerPanel = named(s, "TimerPanel");
  auto img = [&](GameObject& o) { return Ref<Image>(&o.require<Image>()); };
  t.uiImages = {img(named(s, "TopBar")), img(named(s, "BottomBar")), img(named(s, "ClockIcon", &timerPanel)),
                img(timerPanel), img(named(s, "InfoPanel")), img(named(s, "LevelBadge")),
                img(named(s, "PauseButton")), img(named(s, "HintButton")), img(named(s, "TimeButton"))};
  for (int i = 1; i <= 5; ++i) t.uiImages.push_back(img(named(s, "Slot" + std::to_string(i))));
  t.uiTexts = {Ref<Text>(&named(s, "Caption", &named(s, "TimeButton")).require<Text>()),
               Ref<Text>(&named(s, "Caption", &named(s, "PauseButton")).require<Text>())};

  // Each find while the Tutorial runs takes its next step. A tap on a difference found before
  // is no find: the step goes only with a count that rose during this tap.
  Ref<Tutorial> self(&t);
  for (const char* side : {"UpperPicture", "LowerPicture"}) {
    GameObject& parent = named(s, side);
    for (int k = 1; k <= 5; ++k) {
      Button& b = named(s, "Area" + std::to_string(k), &parent).require<Button>();
      auto before = std::make_shared<int>(0);
      b.onClick.insert(b.onClick.begin(), [before] { *before = DifferenceCounter::count; });
      b.addClick([before, self] {
        if (DifferenceCounter::count > *before)
          if (auto* tut = self.tryGet()) tut->markNextDifference();
      });
    }
  }
}

// --- the video buttons --------------------------------------------------------------------------

void bindVideo(GameObject& button, bool indicators, const std::string& reward, bool retry) {
  VideoButtons& ads = button.add<VideoButtons>();
  Button& b = button.require<Button>();
  if (indicators) {
    ads.hintButton = &b;
    ads.hintButtonPays = reward;
  } else {
    ads.retryButton = &b;
  }
  Ref<VideoButtons> self(&ads);
  // Not interactable means no video to show, or a hint already showing: the tap is answered
  // all the same.
  b.onRefusedClick.push_back([self] {
    Engine& e = self->engine();
    if (self->refusedForShownHint())
      Notice::show(e, Translations::text("level.hintShowing", e.systemLanguage()), NoVideoNotice::kSeconds);
    else
      NoVideoNotice::show(e);
  });
  b.addClick([self, reward] { self->setReward(reward); });
  if (retry)
    b.addClick([self] { self->askForRetryVideo(); });
  else
    b.addClick([self] { self->askForHintVideo(); });
}

}  // namespace

void addLevelHints(Scene& scene) {
  Engine& e = scene.engine();
  const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
  auto card = std::make_shared<PageCard>(scene, levelscene::barBands(W, H), W);
  // The pages are the scene's longest texts: they are measured a size a step, before
  // anything of the Tutorial is made.
  for (int page = 0; page < 4; ++page)
    kit::fitInSteps(scene, kPageFont, card->pageText(e, page), card->pageBox, 6, 64, true);
  Scene* s = &scene;
  scene.thenBuild([s, card, W, H] {
    // One text size for the whole card: the size at which its longest page fits.
    int pageSize = 64;
    for (int page = 0; page < 4; ++page) pageSize = std::min(pageSize, card->pageFit(s->engine(), page));
    addHint(*s, W, H);
    addTutorial(*s, *card, pageSize, W, H);
    bindVideo(named(*s, "HintButton"), true, AdManager::kHintReward, false);
    bindVideo(named(*s, "TimeButton"), true, AdManager::kTimeReward, false);
    bindVideo(named(*s, "LoseResumeButton"), false, AdManager::kResumeReward, true);
  });
}

}  // namespace fark::game
