#include "platform/ui/Text.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LocalForms.h"
#include "platform/Trace.h"

namespace fark {

void Text::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  // The trace keeps ASCII digits whatever digits the label shows: the scripts that read it
  // look for "2/5" and "02:41" in every language.
  if (Trace::get().enabled())
    Trace::get().event("text", {{"object", gameObject().name()}, {"text", asciiDigits(text_)}});
}

int Text::resolvedFontSize() const {
  if (!bestFit) return fontSize;
  Vec2 box = gameObject().size();
  // Best fit is measured once per (text, font, box, bounds) and remembered, so an unchanged
  // label costs nothing per frame.
  std::string key = text_ + '\x1f' + font + '\x1f' + std::to_string(box.x) + 'x' + std::to_string(box.y) + '\x1f' +
                    std::to_string(minSize) + '-' + std::to_string(maxSize) + (wrap ? "w" : "");
  if (key != fitKey_) {
    fitKey_ = key;
    fitSize_ = text_.empty() ? maxSize : engine().fonts().bestFit(font, text_, box, minSize, maxSize, wrap);
  }
  return fitSize_;
}

}  // namespace fark
