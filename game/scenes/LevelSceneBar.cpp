// The in-level UI over the bars, on the overlay canvas so that crosses and flying stars draw
// above the pictures: pause button, clock and level/found panel in the top bar; the star row
// of tick slots and the two video buttons in the bottom bar.
#include <algorithm>

#include "game/level/LevelClock.h"
#include "game/progress/LevelProgress.h"
#include "game/words/Translations.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneKit.h"
#include "platform/Engine.h"
#include "platform/Fonts.h"

namespace fark::game::levelscene {

namespace {

constexpr int kPanelSlice = 120;
constexpr const char* kPauseWordKey = "level.pause";
constexpr const char* kCaptionFont = "DejaVuSans-Bold";
// The pill's round ends in the button picture's pixels: half its height.
constexpr int kPillEnds = 85;

// A video button: children 0 and 1 are the "video ready" and "no connection" indicators the
// rewarded-video script switches; the icon comes after them.
GameObject& videoButton(Scene& s, GameObject& parent, const char* name, Vec2 pos, float side, const char* icon,
                        const char* caption) {
  Button& b = kit::button(s, &parent, {name, pos, {side, side}});
  GameObject& o = b.gameObject();
  float badge = side * 0.42f;
  Vec2 corner{side * 0.36f, side * 0.36f};
  kit::image(s, &o, {"VideoBadge", corner, {badge, badge}, "UI/icon_video"});
  kit::image(s, &o, {"NoConnection", corner, {badge, badge}, "UI/icon_noconnection", Color::white(), 0, false, true, false});
  float iconSide = side * (caption ? 0.5f : 0.6f);
  kit::image(s, &o, {"Icon", {0, caption ? side * 0.1f : 0}, {iconSide, iconSide}, icon});
  if (caption)
    kit::label(s, &o, {"Caption", {0, -side * 0.28f}, {side * 0.66f, side * 0.26f}, caption, 10, 80, Color::white(), 4});
  return o;
}

// The room of the pause button's word: as wide as it likes, as high as the bar lets it.
constexpr float kWordHeight = 0.56f;
Vec2 pauseWordBox(float eh) { return {100000.f, eh * kWordHeight}; }

// The pause button says its word beside the icon, so that a player who does not read the
// icon still finds the pause. A pill as wide as the word needs at the bar's text size, from the
// left margin `span.x` to at most `span.y` (short of the clock); a word longer than that room
// is drawn smaller. Mirrored for right-to-left reading with the rest of the bar.
GameObject& pauseButton(Scene& s, GameObject& overlay, float eh, Vec2 span, float cy) {
  // In units of the bar's height: the icon's side and the room left of the caption (the
  // pill's round end and the icon), the room right of it, and the caption's height.
  constexpr float kIcon = 0.56f, kBeforeWord = 0.82f, kAfterWord = 0.22f;
  Engine& e = s.engine();
  const std::string word = Translations::text(kPauseWordKey, e.systemLanguage());
  const int size = e.fonts().bestFit(kCaptionFont, word, pauseWordBox(eh), 6, 90, false);
  // A little over the word's own width, for the outline drawn around it.
  const float wordW = e.fonts().measure(kCaptionFont, size, word).x + eh * 0.08f;
  const float pillW = std::clamp(wordW + eh * (kBeforeWord + kAfterWord), eh * 1.8f, std::max(eh * 1.8f, span.y - span.x));
  Button& b = kit::button(s, &overlay, {"PauseButton", {span.x + pillW / 2, cy}, {pillW, eh}, "UI/button",
                                        Color::white(), kPillEnds});
  GameObject& pause = b.gameObject();
  // The pill stretches between its round ends, whatever the word's length.
  pause.require<Image>().preserveAspect = false;
  kit::image(s, &pause, {"Icon", {-pillW / 2 + eh * 0.48f, 0}, {eh * kIcon, eh * kIcon}, "UI/icon_pause"});
  const float left = -pillW / 2 + eh * kBeforeWord, right = pillW / 2 - eh * kAfterWord;
  Text& caption = kit::label(s, &pause, {"Caption", {(left + right) / 2, 0}, {right - left, eh * kWordHeight}, " ", 6,
                                         90, Color::white(), 3, kit::colors::ink, Align::Center, kCaptionFont});
  Translations::attach(caption.gameObject(), kPauseWordKey);
  return pause;
}

}  // namespace

void fitBarWords(Wiring& w) {
  Engine& e = w.scene.engine();
  kit::fitInSteps(w.scene, kCaptionFont, Translations::text(kPauseWordKey, e.systemLanguage()),
                  pauseWordBox(w.bands.topItem), 6, 90, false);
}

void buildBar(Wiring& w) {
  Scene& s = w.scene;
  const float W = w.W, H = w.H;
  GameObject& overlay = kit::canvas(s, "OverlayCanvas", 20);
  w.overlay = &overlay;

  // --- top bar: pause, clock, level and found count ---------------------------------------
  float cy = (w.bands.topLow + w.bands.topHigh) / 2;
  // The clock sits in the middle, so half the width must hold half the clock and the whole
  // level panel: the layout bounds the height by the width.
  float eh = w.bands.topItem;
  float margin = std::max(W * 0.035f, w.bands.margin.x);

  float timerW = eh * 2.7f;
  w.pauseButton = &pauseButton(s, overlay, eh, {margin, W / 2 - timerW / 2 - eh * 0.15f}, cy);

  Image& timerPanel = kit::image(s, &overlay, {"TimerPanel", {W / 2, cy}, {timerW, eh}, "UI/panel", Color::white(), kPanelSlice});
  w.timerPanel = &timerPanel.gameObject();
  kit::image(s, w.timerPanel, {"ClockIcon", {-timerW / 2 + eh * 0.5f, 0}, {eh * 0.78f, eh * 0.78f}, "UI/icon_time"});
  Text& timer = kit::label(s, w.timerPanel,
                           {"Timer", {eh * 0.38f, 0}, {timerW - eh * 1.25f, eh * 0.7f}, "03:00", 8, 110, kit::colors::ink});
  w.timer = &timer.gameObject();
  w.clock = &w.timer->add<LevelClock>();

  float infoW = eh * 2.3f;
  Image& info = kit::image(s, &overlay, {"InfoPanel", {W - margin - infoW / 2, cy}, {infoW, eh}, "UI/panel", Color::white(), kPanelSlice});
  w.infoPanel = &info.gameObject();
  Image& badge = kit::image(s, w.infoPanel, {"LevelBadge", {-infoW / 2 + eh * 0.5f, 0}, {eh * 0.84f, eh * 0.84f}, "UI/level_button"});
  w.levelNumber = &kit::label(s, &badge.gameObject(), {"LevelNumber", {0, 0}, {eh * 0.78f, eh * 0.7f}, "", 6, 90, kit::colors::ink})
                       .gameObject();
  w.spotText = &kit::label(s, w.infoPanel, {"SpotText", {eh * 0.42f, 0}, {infoW - eh * 1.2f, eh * 0.6f}, "0/5", 6, 100, kit::colors::ink})
                    .gameObject();

  // --- bottom bar: the star row and the two video buttons ----------------------------------
  // Stacked, the row stands above the buttons, with padding under the buttons and over the
  // row and a smaller gap between them; in one row the buttons stand either side of it. The
  // whole is centred in the band.
  float bh = w.bands.bottomHigh - w.bands.bottomLow;
  float slot = w.bands.slot, side = w.bands.button;
  float buttonY = 0, rowY = 0, buttonDx = side * 1.1f;
  if (w.bands.bottomInOneRow) {
    buttonY = rowY = (w.bands.bottomLow + w.bands.bottomHigh) / 2;
    buttonDx = slot * 3.1f + side * 0.9f;
  } else {
    float pad = side * 0.2f, content = side * 1.4f + slot * 1.25f;
    float base = w.bands.bottomLow + std::max(0.f, (bh - content) / 2);
    buttonY = base + pad + side / 2;
    rowY = base + pad + side + slot * 0.25f + slot / 2;
  }

  // The relaxed game has no clock to add to: its "+30" stays away for the whole scene (the
  // setting is changed in the menu only), and a stacked bar centres the hint under the row.
  w.offersTime = !LevelProgress(s.engine().prefs()).relaxed();
  const float hintX = w.offersTime || w.bands.bottomInOneRow ? W / 2 - buttonDx : W / 2;
  w.hintButton = &videoButton(s, overlay, "HintButton", {hintX, buttonY}, side, "UI/icon_hint", nullptr);
  w.timeButton = &videoButton(s, overlay, "TimeButton", {W / 2 + buttonDx, buttonY}, side, "UI/icon_time", "+30");
  if (!w.offersTime) w.timeButton->setActive(false);

  for (int i = 0; i < 5; ++i) {
    float x = W / 2 + (static_cast<float>(i) - 2) * slot * 1.3f;
    Image& empty = kit::image(s, &overlay, {"Slot" + std::to_string(i + 1), {x, rowY}, {slot, slot}, "UI/tick_empty"});
    Image& tick = kit::image(s, &empty.gameObject(),
                             {"Tick", {0, 0}, {slot * 0.94f, slot * 0.94f}, "UI/tick_filled", Color::white(), 0, false, true, false});
    w.slots.push_back(&empty.gameObject());
    w.ticks.push_back(&tick.gameObject());
  }

  // --- what flies over the pictures ---------------------------------------------------------
  // The "-30" rises toward the clock from below, by a distance that grows with the screen,
  // and stops short of it: it is read beside the clock, never over it.
  Vec2 penalty{eh * 1.3f, eh * 0.6f};
  w.minus30 = &kit::label(s, &overlay, {"minus30", {W / 2, cy}, penalty, "-30", 6, 90,
                                        kit::colors::danger, 5, Color::white(), Align::Center, "DejaVuSans-Bold", false})
                   .gameObject();
  w.clock->penaltyRise = 2 * H / 1920;
  // The label stands at the panel's middle; the rise ends just under the panel.
  float endY = cy - eh / 2 - penalty.y / 2 - H * 0.004f;
  w.clock->penaltyOffset = {0, endY - 26 * w.clock->penaltyRise - cy, 0};
  // The Tutorial's texts and pages arrive with the first-level Tutorial.
  kit::group(s, &overlay, "Tutorial", {W / 2, H / 2}, {W, H});
  w.particles = &kit::group(s, &overlay, "UiParticles", {0, 0});

  // Templates are copied, never shown: their holder stays inactive. Sizes are for a screen
  // 1920 pixels high; the copies scale themselves by the screen height.
  w.templates = &kit::group(s, &overlay, "Templates", {0, 0});
  w.templates->setActive(false);
  float design = 1920 / H;
  w.cross = &kit::image(s, w.templates, {"Cross", {0, 0}, {120, 120}, "UI/cross"}).gameObject();
  w.flyingStar = &kit::image(s, w.templates, {"FlyingStar", {0, 0}, {slot * design, slot * design}, "UI/star"}).gameObject();
}

}  // namespace fark::game::levelscene
