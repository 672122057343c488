// What the program benchmarks share: a scratch folder per run, and the pictures a playing
// level holds decoded, which the floors load so they hold the same pixels.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fark::bench {

// An empty folder of this process's own under the temporary folder.
inline std::filesystem::path freshDir(const std::string& what) {
  namespace fs = std::filesystem;
  fs::path d = fs::temp_directory_path() / ("fark-bench-" + what + "-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The picture files a playing level holds decoded, as the game itself reports them (through
// `bench_level pictures`), the two level pictures first: the bare programs draw their first two.
inline std::vector<std::string> levelPictures(const std::string& bin, const std::string& assets) {
  namespace fs = std::filesystem;
  fs::path d = freshDir("pictures");
  fs::path list = d / "pictures.txt";
  std::string cmd = "'" + bin + "/bench_level' pictures --assets '" + assets + "' > '" + list.string() + "'";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("bench_level pictures failed");
  std::vector<std::string> out;
  std::ifstream in(list);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  fs::remove_all(d);
  std::stable_partition(out.begin(), out.end(), [](const std::string& p) { return p.find("/Levels/") != std::string::npos; });
  if (out.size() < 2) throw std::runtime_error("a level holds fewer than two pictures?");
  return out;
}

}  // namespace fark::bench
