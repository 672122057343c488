// The preferences file is the player's progress: whatever bytes are on disk (a torn write from
// another program, a hand edit, a disk fault), reading must either give values that save and
// read back the same, or fail with the error the store turns into "kept aside, start clean".
#include <cstdint>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fark::Prefs;
  using namespace fark::fuzz;
  const std::string text(reinterpret_cast<const char*>(data), size);
  expectOnly<std::runtime_error>("Prefs::parse", [&] {
    auto values = Prefs::parse(text);
    std::string saved = Prefs::serialize(values);
    std::map<std::string, Prefs::Value> again;
    try {
      again = Prefs::parse(saved);
    } catch (const std::exception& e) {
      broken(std::string("what Prefs::serialize wrote does not read back: ") + e.what());
    }
    require(again == values, "values changed on the way through serialize and parse");
    require(Prefs::serialize(again) == saved, "serialize is not stable");
  });
  return 0;
}
