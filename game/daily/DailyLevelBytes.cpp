/*
 * Writes a daily level as one flat run of bytes and reads it back. Nothing in the bytes names a
 * field, so both functions must go through the fields in the same order. Damaged input gives
 * nullopt, never a half-filled level.
 */
#include "game/daily/DailyLevelBytes.h"

#include <cstring>
#include <limits>
#include <string>

namespace fark::game {

namespace {

// The first bytes, changed whenever the layout does: a worker of another version is not read.
constexpr char kTag[8] = {'F', 'a', 'r', 'k', 'D', 'a', 'y', '1'};

// Strings and pixel blocks go out behind their byte count, which is how Reader knows where they
// end.
struct Writer {
  std::vector<std::uint8_t> out;
  void u32(std::uint32_t v) {
    // Lowest byte first whatever the machine's own order: 258 goes out as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void text(const std::string& s) {
    u32(static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }
  void bytes(const std::vector<std::uint8_t>& b) {
    u32(static_cast<std::uint32_t>(b.size()));
    out.insert(out.end(), b.begin(), b.end());
  }
};

// Failure sticks: once a read runs short, ok stays false and later reads give 0 or empty, so a
// caller may read several fields and test ok once. It refers to the input without copying it, so
// the input must outlive it.
struct Reader {
  const std::vector<std::uint8_t>& in;
  std::size_t at = 0;
  bool ok = true;
  bool has(std::size_t n) {
    // Since at never passes the end, the subtraction cannot wrap, while at + n might. With 10
    // bytes and at = 8, asking for 4 fails because 2 < 4.
    if (!ok || in.size() - at < n) ok = false;
    return ok;
  }
  std::uint32_t u32() {
    if (!has(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[at++]) << (8 * i);
    return v;
  }
  std::string text() {
    const std::uint32_t n = u32();
    if (!has(n)) return {};
    std::string s(reinterpret_cast<const char*>(in.data() + at), n);
    at += n;
    return s;
  }
  std::vector<std::uint8_t> bytes() {
    const std::uint32_t n = u32();
    if (!has(n)) return {};
    std::vector<std::uint8_t> b(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
    return b;
  }
};

}  // namespace

std::vector<std::uint8_t> dailyLevelBytes(const DailyLevel& level) {
  Writer w;
  w.out.insert(w.out.end(), kTag, kTag + sizeof kTag);
  w.text(level.date.text());
  w.u32(static_cast<std::uint32_t>(level.difficultyLevel));
  w.u32(static_cast<std::uint32_t>(level.attempts));
  w.text(level.theme);
  w.text(level.record);
  w.u32(static_cast<std::uint32_t>(level.problems.size()));
  for (const std::string& p : level.problems) w.text(p);
  for (const auto& picture : level.pictures) {
    // The flag keeps an absent picture's place, so a lone second picture is not read back as the
    // first.
    w.u32(picture ? 1 : 0);
    if (!picture) continue;
    w.u32(static_cast<std::uint32_t>(picture->width));
    w.u32(static_cast<std::uint32_t>(picture->height));
    w.text(picture->path);
    w.bytes(picture->pixels);
  }
  // A member of a local is not moved on return by itself; without the move the pixels would be
  // copied.
  return std::move(w.out);
}

std::optional<DailyLevel> dailyLevelFromBytes(const std::vector<std::uint8_t>& bytes) {
  // The size is tested first, so memcmp never reads past a short input.
  if (bytes.size() < sizeof kTag || std::memcmp(bytes.data(), kTag, sizeof kTag) != 0) return std::nullopt;
  Reader r{bytes, sizeof kTag};
  DailyLevel level;
  std::optional<CalendarDate> date = CalendarDate::parse(r.text());
  level.difficultyLevel = static_cast<int>(r.u32());
  level.attempts = static_cast<int>(r.u32());
  level.theme = r.text();
  level.record = r.text();
  const std::uint32_t problems = r.u32();
  // Each problem takes at least its length's four bytes: a count past that is damage.
  if (!r.ok || !date || problems > (bytes.size() - r.at) / 4) return std::nullopt;
  level.date = *date;
  // A text that runs short ends the loop, and the ok test in the picture loop then refuses the
  // level.
  for (std::uint32_t i = 0; i < problems && r.ok; ++i) level.problems.push_back(r.text());
  for (auto& picture : level.pictures) {
    const std::uint32_t present = r.u32();
    if (!r.ok || present > 1) return std::nullopt;
    if (!present) continue;
    auto image = std::make_shared<ImageData>();
    const std::uint32_t w = r.u32(), h = r.u32();
    image->path = r.text();
    image->pixels = r.bytes();
    // The sides are capped at 32768 and the pixels must fill them at four bytes each: 1200 by 800
    // needs exactly 3840000. Widening w first keeps the product out of 32-bit arithmetic where
    // size_t is wider.
    if (!r.ok || w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15 ||
        image->pixels.size() != static_cast<std::size_t>(w) * h * 4)
      return std::nullopt;
    image->width = static_cast<int>(w);
    image->height = static_cast<int>(h);
    picture = std::move(image);
  }
  // Bytes left over after the last picture are refused as well.
  if (!r.ok || r.at != bytes.size()) return std::nullopt;
  return level;
}

}  // namespace fark::game
