// The screens the game is checked on: phones from 3:5 to 9:20, tablets from 3:4, and desktop
// windows and tablets in landscape.
#pragma once
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace fark::test {

struct ScreenSize {
  int w, h;
};

inline const ScreenSize kMatrix[] = {{480, 800},   {540, 960},   {600, 1280},  {720, 1280},  {768, 1024},
                                     {1080, 1920}, {1080, 2340}, {1080, 2400}, {1440, 3200}, {1536, 2048},
                                     {1620, 2160}, {2048, 2732}, {1280, 720},
                                     {1920, 1080}, {2560, 1440}, {2048, 1536}, {1024, 768}};

inline std::string sizeText(const ScreenSize& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }
inline void PrintTo(const ScreenSize& s, std::ostream* os) { *os << sizeText(s); }
inline std::string screenName(const testing::TestParamInfo<ScreenSize>& info) { return sizeText(info.param); }

}  // namespace fark::test
