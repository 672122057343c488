// The preferences file is the player's progress: whatever bytes are on disk (a torn write by
// another program, a hand edit, a disk fault), reading must give values that save and read back
// the same, or fail with the error the store turns into "kept aside, start clean".
#include <stdexcept>

#include "fuzz/ReaderPromises.h"
#include "platform/Prefs.h"

namespace fark::fuzz {

std::string prefsPromises(const std::string& text) {
  std::map<std::string, Prefs::Value> values;
  try {
    values = Prefs::parse(text);
  } catch (const std::runtime_error&) {
    return "";
  } catch (const std::exception& e) {
    return std::string("Prefs::parse threw something other than std::runtime_error: ") + e.what();
  }
  const std::string saved = Prefs::serialize(values);
  std::map<std::string, Prefs::Value> again;
  try {
    again = Prefs::parse(saved);
  } catch (const std::exception& e) {
    return std::string("what Prefs::serialize wrote does not read back: ") + e.what();
  }
  if (again != values) return "values changed on the way through serialize and parse";
  if (Prefs::serialize(again) != saved) return "serialize gives a different text for the same values";
  return "";
}

}  // namespace fark::fuzz
