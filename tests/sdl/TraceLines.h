// The game's trace file as the window tests read it while the game still writes it: one JSON
// object a line, a line cut short by the writer left out.
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fark::sdltest {

inline std::vector<nlohmann::json> readTrace(const std::string& path) {
  std::vector<nlohmann::json> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded()) out.push_back(j);
  }
  return out;
}

}  // namespace fark::sdltest
