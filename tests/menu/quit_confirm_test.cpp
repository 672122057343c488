// Leaving the game from the main screen: Quit and the back key ask once, in a popup of the
// menu's own; Yes leaves, No or the back key keeps the player in the game. Where the platform
// cannot quit, the back key asks nothing.
#include <gtest/gtest.h>

#include "game/menu/QuitConfirm.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/menu/MenuFixture.h"

namespace fark::game {
namespace {

using menutest::Menu;

QuitConfirm& confirm(Menu& m) { return m.object("QuitQuestionAnswer").require<QuitConfirm>(); }

// The question is on screen, as the player sees it: down in the middle, over the dark.
bool questionShown(Menu& m) {
  const float y = m.object("QuitConfirm").position().y;
  return confirm(m).isAsking() && std::abs(y - m.te->screenHeight() / 2.f) < 2;
}

TEST(QuitConfirmation, QuitAndTheBackKeyAskOnceAndOnlyYesLeaves) {
  FARK_NEED_ASSETS();
  struct Case {
    const char* how;
    void (*ask)(Menu&);
    void (*answerNo)(Menu&);
  };
  const Case cases[] = {
      {"Quit, then No", [](Menu& m) { m.tap("QuitButton"); }, [](Menu& m) { m.tap("QuitNoButton"); }},
      {"Quit, then back", [](Menu& m) { m.tap("QuitButton"); }, [](Menu& m) { m.te.back(); }},
      {"back, then No", [](Menu& m) { m.te.back(); }, [](Menu& m) { m.tap("QuitNoButton"); }},
      {"back, then back", [](Menu& m) { m.te.back(); }, [](Menu& m) { m.te.back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Menu m({{"activeLevel", 3}});
    m.settle();
    ASSERT_FALSE(confirm(m).isAsking());
    c.ask(m);
    m.te.stepSeconds(1);
    EXPECT_TRUE(questionShown(m));
    EXPECT_FALSE(m.te->quitRequested()) << "asking is not leaving";
    EXPECT_EQ(m.object("QuitQuestion").require<Text>().text(), "Leave the game?");
    c.answerNo(m);
    m.te.stepSeconds(1);
    EXPECT_FALSE(confirm(m).isAsking());
    EXPECT_GT(m.object("QuitConfirm").position().y, m.te->screenHeight()) << "gone up, out of sight";
    EXPECT_FALSE(m.te->quitRequested());
    // The main screen still answers: Play opens the level menu.
    m.tap("PlayButton");
    m.settle();
    EXPECT_TRUE(m.object("LevelSelect").activeInHierarchy());
  }
  for (void (*ask)(Menu&) : {+[](Menu& m) { m.tap("QuitButton"); }, +[](Menu& m) { m.te.back(); }}) {
    Menu m({{"activeLevel", 3}});
    m.settle();
    ask(m);
    m.te.stepSeconds(1);
    m.tap("QuitYesButton");
    EXPECT_TRUE(m.te->quitRequested()) << "Yes leaves";
  }
}

TEST(QuitConfirmation, TheBackKeyAsksNothingOffTheMainScreenOrUnderAnotherPopup) {
  FARK_NEED_ASSETS();
  {
    Menu m(menutest::onLevelSelect());
    m.settle();
    m.te.back();
    m.te.stepSeconds(1);
    EXPECT_FALSE(confirm(m).isAsking()) << "on the level menu";
  }
  {
    Menu m({{"activeLevel", 3}});
    m.settle();
    m.tap("SettingsButton");
    m.te.stepSeconds(1);
    m.te.back();
    m.te.stepSeconds(1);
    EXPECT_FALSE(confirm(m).isAsking()) << "with the settings down";
  }
}

// A browser page: the program cannot end itself.
class PageWithoutQuit : public HeadlessPlatform {
 public:
  bool canQuit() const override { return false; }
};

TEST(QuitConfirmation, WhereThePlatformCannotQuitTheBackKeyAsksNothing) {
  FARK_NEED_ASSETS();
  Menu m({{"activeLevel", 3}});
  m.te->setPlatform(std::make_unique<PageWithoutQuit>());
  m.settle();
  m.te.back();
  m.te.stepSeconds(1);
  EXPECT_FALSE(confirm(m).isAsking());
  EXPECT_FALSE(m.te->quitRequested());
}

TEST(QuitConfirmation, TheQuestionSpeaksTheRunsLanguage) {
  FARK_NEED_ASSETS();
  for (auto [language, question] : {std::pair{"German", "Spiel verlassen?"}, {"Turkish", "Oyundan çıkılsın mı?"}}) {
    Menu m({{"activeLevel", 3}}, 1080, 1920, language);
    m.settle();
    m.tap("QuitButton");
    m.te.stepSeconds(1);
    EXPECT_EQ(m.object("QuitQuestion").require<Text>().text(), question) << language;
  }
}

}  // namespace
}  // namespace fark::game
