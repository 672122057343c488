// The game's label texts in every language it speaks, by key. Scene builders copy a key's texts
// into the label's own TranslatedLabel; the few texts shown outside a scene's labels (a notice,
// the rating dialog) are taken from here in the run's language.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fark {
class GameObject;
}

namespace fark::game {

class TranslatedLabel;

class Translations {
 public:
  // Language names in the order of every key's texts; the first is each label's default.
  // These are the languages the game offers: each has every text translated.
  static const std::vector<std::string>& languages();
  // Empty for a language the game offers; else why it is refused, naming those it offers.
  static std::string refusal(const std::string& language);
  // True for a language written from right to left: the screens are mirrored for it.
  static bool isRightToLeft(const std::string& language);
  static std::vector<std::string_view> keys();
  static bool has(std::string_view key);
  // A key's texts in the order of languages(). An unknown key is logged once and gives the key
  // itself in every language, so a missing text shows up on screen instead of an empty label.
  static std::vector<std::string> texts(std::string_view key);
  // A key's text in one language, as a label would show it.
  static std::string text(std::string_view key, const std::string& language);
  // A key's text in one language with each "{name}" replaced by its value (a notice's level
  // number or date).
  static std::string format(std::string_view key, const std::string& language,
                            const std::vector<std::pair<std::string, std::string>>& values);
  // Puts a TranslatedLabel filled with the key's texts on a label object (it needs a Text).
  static TranslatedLabel& attach(GameObject& label, std::string_view key, bool typewriter = false);
};

}  // namespace fark::game
