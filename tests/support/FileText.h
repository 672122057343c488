// A whole file as text and back, for tests that look into or prepare the game's data folder.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fark::test {

// "" when the file is missing or cannot be read.
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void put(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

}  // namespace fark::test
