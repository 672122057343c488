// The store review: the rate button's colour cycle and press, the rating dialog with its
// request and launch and its once-in-three-days rule, and the request after early wins.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/words/Translations.h"
#include "game/menu/MenuAnimations.h"
#include "game/services/RateButtonGlow.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/ReviewDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/services/LevelRun.h"

namespace fark {
namespace {

using test::LevelRun;

// A review service that answers as told and remembers what it was asked.
class FakeReview : public ReviewService {
 public:
  // Nothing completes by itself: the test sets `isDone`, so it decides on which frame the code
  // waiting for this operation may go on.
  struct Op : ReviewOperation {
    bool done() const override { return isDone; }
    std::string error() const override { return err; }
    std::shared_ptr<ReviewInfo> result() const override { return info; }
    bool isDone = false;
    std::string err;
    std::shared_ptr<ReviewInfo> info;
  };
  // The error is copied when the request is made, so `requestError` has to be set beforehand. A
  // refused request carries no info, and a granted one has it at once but is not done yet.
  std::shared_ptr<ReviewOperation> requestReviewFlow() override {
    request = std::make_shared<Op>();
    request->err = requestError;
    if (requestError.empty()) request->info = std::make_shared<ReviewInfo>(ReviewInfo{"token"});
    return request;
  }
  // Keeps the info it was given, so a test can check that it is the very object the request
  // returned.
  std::shared_ptr<ReviewOperation> launchReviewFlow(std::shared_ptr<ReviewInfo> info) override {
    launchedWith = info;
    launch = std::make_shared<Op>();
    return launch;
  }
  std::string requestError;
  // Both stay null until their flow is called, so testing the pointer tells whether the call was
  // made.
  std::shared_ptr<Op> request, launch;
  std::shared_ptr<ReviewInfo> launchedWith;
};

// A scene with nothing but the glowing button, starting from black. `ads` is declared last but is
// ready in the constructor's body, since members are built before it runs.
struct RateButton {
  explicit RateButton(std::vector<Color> colors, float approachRate = 1) {
    // The colours and the rate are captured by value, because the constructor's parameters are
    // gone once it returns while the scene's builder stays registered.
    ads.te->registerScene(5, SceneDef{"rate", [colors, approachRate](Scene& s) {
                                        GameObject& o = s.create("Rate");
                                        o.setSize({100, 100});
                                        o.add<Image>().color = Color::black();
                                        auto& c = o.add<game::RateButtonGlow>();
                                        c.palette = colors;
                                        c.approachRate = approachRate;
                                      }, {}});
    ads.te->loadScene(5);
    ads.te.step();
  }
  game::RateButtonGlow& script() { return ads.te->find("Rate")->require<game::RateButtonGlow>(); }
  test::AdsEngine ads;
};

TEST(RateButton, TheColourMovesOnToTheNextTargetOnceNineTenthsOfTheWayAreCovered) {
  const Color A{1, 0, 0, 1}, B{0, 0, 1, 0.5f};
  {
    // With a single colour there is no other target to move on to, so the index stays 0. After 8 s
    // at rate 1 about e^-8 = 0.0003 of the way is left, inside the tolerance of 0.001.
    RateButton single({A});
    single.ads.te.stepSeconds(8);
    EXPECT_EQ(single.script().colorIndex, 0);
    EXPECT_NEAR(single.script().image->color.r, 1.f, 1e-3) << "one colour: the image settles on it";
  }
  RateButton rate({A, B});
  game::RateButtonGlow& c = rate.script();
  std::vector<double> switches;
  int last = c.colorIndex;
  Color atSwitch;
  // Seven seconds hold three switches and no fourth: an approach at rate 1 leaves e^-t of the way,
  // so a tenth is left after ln 10, about 2.3 s, which puts the switches near 2.3, 4.6 and 6.9 s.
  for (int frame = 0; frame < 60 * 7; ++frame) {
    rate.ads.te.step();
    if (c.colorIndex != last) {
      // Only the colour at the first switch is kept. Red went from 0 toward 1 there, so nine
      // tenths of the way reads directly as 0.9.
      if (switches.empty()) atSwitch = c.image->color;
      switches.push_back(frame / 60.0);
      last = c.colorIndex;
    }
  }
  ASSERT_EQ(switches.size(), 3u) << "A, then B, then A again, without end";
  EXPECT_NEAR(switches[0], 2.3, 0.1);
  EXPECT_NEAR(switches[1] - switches[0], 2.3, 0.1);
  // From black toward red, never snapped onto it.
  EXPECT_NEAR(atSwitch.r, 0.9f, 0.02f);
  EXPECT_LT(atSwitch.r, 1.f);
  // Three switches from index 0 go 1, 0, 1.
  EXPECT_EQ(c.colorIndex, 1);

}

TEST(RateButton, APressRequestsThenLaunchesAndARefusedRequestNeverLaunches) {
  for (std::string refusal : {"", "quota"}) {
    RateButton rate({Color::white()});
    auto fake = std::make_unique<FakeReview>();
    // The service takes ownership in the move below, so this plain pointer is what the test keeps
    // to steer the fake; it is valid as long as the service holds it.
    FakeReview* review = fake.get();
    review->requestError = refusal;
    rate.ads.services->review = std::move(fake);
    game::RateButtonGlow& c = rate.script();
    c.rate();
    ASSERT_TRUE(review->request);
    // Several frames pass with the request still open, so a launch that does not wait for it would
    // show.
    rate.ads.te.step(3);
    EXPECT_FALSE(review->launch) << "nothing launches before the request completes";
    review->request->isDone = true;
    rate.ads.te.step(2);
    if (!refusal.empty()) {
      EXPECT_FALSE(review->launch) << "a refused request never launches the flow";
      continue;
    }
    ASSERT_TRUE(review->launch);
    EXPECT_EQ(review->launchedWith, review->request->info);
    EXPECT_EQ(c.reviewInfo, review->request->info) << "held until the launch ends";
    // Ending the launch is the signal for the button to drop the info it held.
    review->launch->isDone = true;
    rate.ads.te.step(2);
    EXPECT_EQ(c.reviewInfo, nullptr);
  }
}

TEST(ReviewDialog, ALaunchShowsTheDialogAndEndsWhenThePlayerLeavesIt) {
  test::TempDir dir;
  // The service reads this variable through its clock function, so the test moves time by changing
  // it.
  std::int64_t now = 1'700'000'000;
  std::string record = (dir.path() / "review.json").string();
  struct Case {
    const char* how;
    std::vector<std::string> taps;
  };
  for (const Case& c : {Case{"rated", {"ReviewSubmitButton", "ReviewStar4", "ReviewSubmitButton"}},
                        Case{"dismissed", {"ReviewLaterButton"}}}) {
    // The record of the first case would make the second one's request fail with "quota", so each
    // case starts without one.
    std::filesystem::remove(record);
    test::AdsEngine ads;
    test::TraceLog trace;
    Engine* e = &*ads.te;
    LocalReviewService review(*ads.te, record, [&] { return now; },
                              [e](std::function<void()> closed) { ReviewDialog::open(*e, std::move(closed)); });
    auto request = review.requestReviewFlow();
    ads.te.step();
    ASSERT_EQ(request->error(), "");
    auto launch = review.launchReviewFlow(request->result());
    EXPECT_TRUE(ReviewDialog::showing(*ads.te));
    EXPECT_TRUE(std::filesystem::exists(record)) << "the showing is recorded as it happens";
    ads.te.stepSeconds(2);
    EXPECT_FALSE(launch->done()) << "the launch lasts as long as the dialog";
    // Runs over all taps but the last, which must close the dialog. "rated" checks a submit
    // without a star and then the fourth star here; "dismissed" has one tap and skips the loop.
    // Writing i + 1 < size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) {
      ads.tapObject(c.taps[i]);
      EXPECT_TRUE(ReviewDialog::showing(*ads.te)) << c.how << ": submit needs a star first";
      if (c.taps[i] == ReviewDialog::kSubmitButton) {
        EXPECT_EQ(ads.te->find("ReviewText")->require<Text>().text(), ReviewDialogTexts{}.chooseStar)
            << "Submit without a star says to choose one";
      }
    }
    ASSERT_TRUE(ads.tapObject(c.taps.back()));
    EXPECT_FALSE(ReviewDialog::showing(*ads.te));
    EXPECT_TRUE(launch->done());
    EXPECT_EQ(launch->error(), "");
    auto events = trace.of("review");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["result"], c.how);

    // One hour later is well inside the three days, so the recorded showing must still refuse. The
    // hour is taken back afterwards, so both cases start at the same time.
    now += 3600;
    auto again = review.requestReviewFlow();
    ads.te.step();
    EXPECT_EQ(again->error(), "quota") << "at most once in three days";
    now -= 3600;
  }
}

// Plays the level to a win and returns how often the dialog was shown. The trace starts after the
// boot, so only entries from the play itself are counted.
int reviewsAfterWinning(int level) {
  LevelRun run(level);
  run.boot();
  test::TraceLog trace;
  for (int k = 0; k < 5; ++k) {
    run.tapDifference(k, 0);  // the upper copy: the Tutorial's card stands over the lower one's foot
    run.te.stepSeconds(1.1);  // the first level's Tutorial opens each difference in turn
  }
  // The win panel comes down and lights its stars one by one; the store's sheet waits for them.
  run.te.stepSeconds(3.5);
  int shown = 0;
  // Adds 1 for an entry that is both "shown" and about the dialog; other review entries, such as
  // those for a request, add 0.
  for (auto& e : trace.of("review")) shown += e["result"] == "shown" && e["action"] == "dialog";
  // Ties the trace to the screen: a showing that was logged must be visible, and a visible one
  // must have been logged.
  EXPECT_EQ(shown > 0, ReviewDialog::showing(*run.te));
  return shown;
}

TEST(ReviewAfterWins, OnlyTheFirstFourLevelsAskForAReview) {
  FARK_NEED_ASSETS();
  // Levels 4 and 5 stand on the two sides of the limit; 12 checks that a later level does not ask
  // again.
  for (int level : {1, 2, 3, 4, 5, 12}) EXPECT_EQ(reviewsAfterWinning(level), level <= 4 ? 1 : 0) << "level " << level;
}

// The sheet never covers the win panel: it opens once the panel is down and all its stars lit.
TEST(ReviewAfterWins, TheDialogWaitsUntilTheWinPanelsStarsHaveShown) {
  FARK_NEED_ASSETS();
  LevelRun run(2);
  run.boot();
  for (int k = 0; k < 5; ++k) run.tapDifference(k);
  double waited = 0;
  // Steps frame by frame to catch the moment the sheet opens, adding 1/60 s each time, and gives
  // up after ten seconds.
  while (!ReviewDialog::showing(*run.te) && waited < 10) {
    run.te.step();
    waited += 1.0 / 60;
  }
  ASSERT_TRUE(ReviewDialog::showing(*run.te)) << "the sheet opens after the win";
  EXPECT_GE(waited, 2.5) << "the sheet opened " << waited << " s after the win, before the stars had shown";
  EXPECT_TRUE(game::MenuAnimations::instance->isDown(run.obj("Winmenu")));
}

TEST(ReviewAfterWins, TheDialogSpeaksThePlayersLanguage) {
  FARK_NEED_ASSETS();
  // The texts of a key are in the same order as this list, with English at 0, so one column number
  // picks the right text for every key.
  const std::vector<std::string>& languages = game::Translations::languages();
  struct Line {
    const char* object;
    const char* key;
  };
  const Line lines[] = {{"ReviewTitle", "review.title"},
                        {"ReviewText", "review.ask"},
                        {"ReviewLaterButtonText", "review.later"},
                        {"ReviewSubmitButtonText", "review.submit"}};
  for (const std::string language : {"English", "Turkish", "Japanese", "Arabic"}) {
    LevelRun run(2, test::adSettings(), 1080, 1920, language);
    run.boot();
    for (int k = 0; k < 5; ++k) run.tapDifference(k);
    // The win panel's stars first: the sheet follows them.
    for (int i = 0; i < 8 * 60 && !ReviewDialog::showing(*run.te); ++i) run.te.step();
    ASSERT_TRUE(ReviewDialog::showing(*run.te)) << language;
    std::size_t column = static_cast<std::size_t>(
        std::find(languages.begin(), languages.end(), language) - languages.begin());
    // A language that is not in the list gives a column equal to its size; stopping here keeps the
    // lookups below in range.
    ASSERT_LT(column, languages.size());
    for (const Line& l : lines) {
      std::string shown = run.obj(l.object).require<Text>().text();
      EXPECT_EQ(shown, game::Translations::texts(l.key).at(column)) << language << ", " << l.object;
      if (language != "English") {
        // Equality with the table alone would pass if the table repeated the English text, so the
        // other languages must also differ from it.
        EXPECT_NE(shown, game::Translations::texts(l.key).at(0)) << language << ", " << l.object;
      }
    }
    // Submit before a star is chosen says to choose one, in the same language.
    run.tapObject(ReviewDialog::kSubmitButton);
    EXPECT_TRUE(ReviewDialog::showing(*run.te)) << language;
    EXPECT_EQ(run.obj("ReviewText").require<Text>().text(), game::Translations::texts("review.chooseStar").at(column))
        << language;
  }
}

TEST(ReviewAfterWins, TheMenusRateButtonOpensTheDialog) {
  FARK_NEED_ASSETS();
  LevelRun run(3);
  // The level is never booted here: the ad scene is loaded first and the menu, with its rate
  // button, after it.
  run.te->loadScene(3);
  run.te->loadScene(1);
  run.te.stepSeconds(2);
  GameObject& button = run.obj("RateButton");
  ASSERT_NE(button.get<game::RateButtonGlow>(), nullptr);
  Color before = button.require<Image>().color;
  run.te.stepSeconds(0.5);
  EXPECT_NE(button.require<Image>().color, before) << "the colour keeps moving";
  // Two quick presses: two requests, but the store shows one sheet.
  button.require<Button>().click();
  button.require<Button>().click();
  run.te.step(3);
  ASSERT_TRUE(ReviewDialog::showing(*run.te));
  int dialogs = 0;
  // The dialog lives in the kept scene, not in the menu's, so that is where every object is
  // searched. A second sheet lying under the first would be counted too.
  run.te->keptScene().forEach([&](GameObject& o) { dialogs += o.get<ReviewDialog>() != nullptr; });
  EXPECT_EQ(dialogs, 1);
  run.tapObject(ReviewDialog::kLaterButton);
  run.te.step(3);
  EXPECT_FALSE(ReviewDialog::showing(*run.te));
}

}  // namespace
}  // namespace fark
