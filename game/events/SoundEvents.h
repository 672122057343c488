// Mute All was pressed: everything is silenced, or heard again. The switches that show what
// is heard listen.
#pragma once

namespace fark::game {

struct AllMuted {
  bool muted = false;
};

}  // namespace fark::game
