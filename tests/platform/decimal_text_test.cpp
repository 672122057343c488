// The strtod path (the web build's libc++ has no floating-point from_chars) must answer every
// text as from_chars does: same values, same refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/DecimalText.h"

namespace fark {
namespace {

struct Case {
  const char* text;
  bool accepted;
};

const Case kCases[] = {
    {"0", true},       {"-1.5", true},     {"2e3", true},      {"2E-3", true},     {".5", true},
    {"5.", true},      {"-0", true},       {"1e+2", true},     {"123456789.125", true},
    {"inf", true},     {"-Infinity", true}, {"nan", true},
    {"", false},       {"+1", false},      {" 1", false},      {"1 ", false},      {"0x10", false},
    {"1,5", false},    {"1e", false},      {"1e+", false},     {".", false},       {"-", false},
    {"--1", false},    {"1.2.3", false},   {"e5", false},      {"1e400", false},   {"1e-400", false},
    {"abc", false},    {"1f", false},
};

TEST(DecimalText, StrtodPathAgreesWithFromChars) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    auto fast = parseDecimal(c.text);
    auto portable = parseDecimalByStrtod(c.text);
    EXPECT_EQ(fast.has_value(), c.accepted);
    ASSERT_EQ(portable.has_value(), fast.has_value());
    if (fast && !std::isnan(*fast)) EXPECT_EQ(*portable, *fast);
    if (fast && std::isnan(*fast)) EXPECT_TRUE(std::isnan(*portable));
  }
}

TEST(DecimalText, FloatRangeIsTheFloatsOwn) {
  // In range for a double, not for a float: both paths refuse it as a float.
  for (const char* text : {"1e39", "-1e39", "1e-50"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(parseDecimal(text).has_value());
    EXPECT_FALSE(parseDecimalFloat(text).has_value());
    EXPECT_FALSE(parseDecimalFloatByStrtod(text).has_value());
  }
  EXPECT_EQ(parseDecimalFloatByStrtod("0.1"), parseDecimalFloat("0.1"));
  EXPECT_EQ(*parseDecimalFloatByStrtod("3.25"), 3.25f);
}

}  // namespace
}  // namespace fark
