/*
 * Chooses a text by the device's language on the first frame and either sets it whole or starts
 * typeIn, which onEnable starts again at later enablings. typeIn shows the whole text first to
 * learn its fitted font size, fixes that size, then adds one UTF-16 unit at a time, turning the
 * typed part back into UTF-8 for each redraw.
 */
#include "game/words/TranslatedLabel.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/CloneMap.h"
#include "platform/Engine.h"
#include "platform/TextScript.h"

namespace fark::game {

namespace {

// Lengths and positions of a typed text count 16-bit units, so a character outside the basic
// plane takes two steps to appear.
std::u16string toUtf16(const std::string& s) {
  std::u16string out;
  for (std::size_t at = 0; at < s.size();) {
    std::uint32_t cp = text::nextCodepoint(s, at);
    // U+1F600 less 0x10000 is 0xF600: its upper bits give 0xD83D and its lower ten 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Half of a pair typed so far cannot be drawn; it is left out until its other half arrives.
std::string toUtf8(const std::u16string& s) {
  std::string out;
  for (std::size_t k = 0; k < s.size(); ++k) {
    char16_t u = s[k];
    if (u >= 0xD800 && u < 0xDC00) {
      if (k + 1 < s.size() && s[k + 1] >= 0xDC00 && s[k + 1] < 0xE000) {
        appendUtf8(out, 0x10000 + ((static_cast<std::uint32_t>(u) - 0xD800) << 10) + (s[k + 1] - 0xDC00u));
        ++k;
      }
    } else if (u < 0xDC00 || u >= 0xE000) {
      appendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace

void TranslatedLabel::onFirstFrame() {
  shown_ = true;
  const std::string language = engine().systemLanguage();
  // With no match languageIndex keeps its value, 0 unless set elsewhere.
  for (std::size_t k = 0; k < languages.size(); ++k)
    if (languages[k] == language) languageIndex = static_cast<int>(k);
  if (!typewriter)
    label->setText(texts.at(static_cast<std::size_t>(languageIndex)));
  else
    startRoutine(typeIn(), "typeIn");
}

void TranslatedLabel::onEnable() {
  // Before the first frame no language is chosen, and onFirstFrame starts the typing itself.
  if (shown_ && typewriter) startRoutine(typeIn(), "typeIn");
}

void TranslatedLabel::remap(const CloneMap& map) { map(label); }

Routine TranslatedLabel::typeIn() {
  typedSoFar.clear();
  const std::string whole = texts.at(static_cast<std::size_t>(languageIndex));
  label->setText(whole);
  // Three frame ends give the label time to lay the whole text out with best fit.
  co_await endOfFrame();
  co_await endOfFrame();
  co_await endOfFrame();

  GameObject* p = gameObject().parent();
  GameObject* third = p && p->parent() ? p->parent()->parent() : nullptr;
  if (!third) throw MissingObject("\"" + gameObject().name() + "\" has no third ancestor to size its typing by");
  double size = std::trunc(label->resolvedFontSize() / static_cast<double>(third->localScale().x));
  // Written as a negated range so that NaN fails it too; a zero scale would otherwise reach the
  // cast to int, which is undefined for such values.
  if (!(size >= INT_MIN && size <= INT_MAX))
    throw std::runtime_error("\"" + third->name() + "\" has an x scale of " + std::to_string(third->localScale().x) +
                             "; the typed label cannot be sized by it");
  // Best fit must be off while typing, or the few first letters would be fitted at a larger size
  // than the whole text.
  label->bestFit = false;
  label->fontSize = static_cast<int>(size);
  label->setText(toUtf8(typedSoFar));

  const std::u16string units = toUtf16(whole);
  // A text of 30 units waits 0.05 seconds after each; an empty one skips the loop, so its infinite
  // step is not used.
  const double step = 1.5 / static_cast<double>(units.size());
  for (i = 0; i < units.size(); ++i) {
    typedSoFar.insert(i, 1, units[i]);
    label->setText(toUtf8(typedSoFar));
    co_await seconds(step);
  }
}

}  // namespace fark::game
