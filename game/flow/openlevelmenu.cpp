/*
 * Toggles the konseptSecme panel; closing it also activates MainMenu, while opening it leaves
 * MainMenu as it was.
 */
#include "game/flow/openlevelmenu.h"

#include "platform/Engine.h"

namespace fark::game {

void openlevelmenu::openLevelMenu() { konseptSecme->setActive(true); }

void openlevelmenu::closeLevelMenu() {
  konseptSecme->setActive(false);
  MainMenu->setActive(true);
}

void openlevelmenu::exitgame() { engine().quit(); }

}  // namespace fark::game
