// The promises each outside-facing reader makes about any input whatsoever, checked the same way
// by the fuzzers and by the corpus replay in tests/quality. Each check returns the promise the
// input broke, or "" when the reader kept them all. Crashes and undefined behaviour are left to
// the sanitizers.
#pragma once
#include <string>

namespace fark::fuzz {

// Prefs::parse: values or std::runtime_error; good values survive serialize and parse unchanged.
std::string prefsPromises(const std::string& text);
// Settings::parse: settings in range or a std::runtime_error that names the file.
std::string settingsPromises(const std::string& text);
// ScriptReader::parse: commands a run can carry out, or a ScriptError naming file and line.
std::string scriptPromises(const std::string& text);
// LevelRecord: a record splits back into itself; each number reads finite or not at all, and
// the same whichever decimal mark, sign place or decoration the lenient style allows.
std::string levelRecordPromises(const std::string& text);

}  // namespace fark::fuzz
