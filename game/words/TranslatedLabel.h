// Fills one label with its text in the device's language, at once or typed in over 1.5 seconds.
// Each label carries its own translations, in the order of its language names.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace fark::game {

class TranslatedLabel : public Behaviour<TranslatedLabel> {
 public:
  static const char* kindName() { return "TranslatedLabel"; }
  const char* className() const override { return "TranslatedLabel"; }

  Ref<Text> label;
  std::vector<std::string> languages;  // language names as the platform reports them
  std::vector<std::string> texts;      // the texts, in the order of languages
  bool typewriter = false;
  int languageIndex = 0;

  void onFirstFrame() override;
  void onEnable() override;
  void remap(const CloneMap& map) override;

  // Types the chosen text in, one 16-bit text unit after another, over 1.5 seconds.
  Routine typeIn();

 private:
  std::u16string typedSoFar;
  std::size_t i = 0;
  bool shown_ = false;  // the first frame has chosen the language
};

}  // namespace fark::game
