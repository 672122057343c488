// The settings switches (music, sound effects, vibration) with their looks and `SettingsSwitches`,
// built under any panel: the menu's settings panel and the level's pause popup share them.
#pragma once

namespace fark {
class GameObject;
}

namespace fark::game {

class SettingsSwitches;

struct SettingsSwitchesDef {
  float width = 640;       // of each row, in the parent's units
  float rowHeight = 130;
  float firstRowY = 130;   // local y of the first row's centre; the others follow below
};

// Adds "MusicSwitch", "SoundSwitch" and "VibrationSwitch", each in a row with its icon and
// translated label, and the `SettingsSwitches` that binds them (on an object "SettingsSwitches").
SettingsSwitches& addSettingsSwitches(GameObject& parent, const SettingsSwitchesDef& def = {});

// A row of the same look with "RelaxedSwitch", the relaxed game's switch, its centre at `y`.
void addRelaxedModeSwitch(GameObject& parent, const SettingsSwitchesDef& def, float y);

}  // namespace fark::game
