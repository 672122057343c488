// bench_program start|memory --bin DIR --assets DIR [--rounds N]
// Whole-program benchmarks: `fark --headless` run as a player's launcher runs it, beside the
// bare program (bench/floors/fark_bare) run the same way, rounds interleaved so both see the
// same machine.
//   start   wall time from exec to the first interactive frame of level 1 (a fresh install
//           goes straight there), against starting SDL, decoding the two pictures and drawing
//           one frame;
//   memory  peak resident memory of a headless level in play, against the bare program
//           holding the same decoded pictures.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/floors/Figures.h"
#include "bench/floors/LevelPictures.h"

namespace fark::bench {
namespace {

namespace fs = std::filesystem;

struct Args {
  std::string mode, bin, assets;
  int rounds = 0;
};

struct RunResult {
  double ms = 0;
  long maxRssKb = 0;
  int status = -1;
};

// fork, exec, wait4: wall time and the child's own peak resident set.
RunResult run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  rusage use{};
  ::wait4(pid, &status, 0, &use);
  RunResult r;
  r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  r.maxRssKb = use.ru_maxrss;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (r.status != 0) throw std::runtime_error(argv[0] + std::string(" ended with status ") + std::to_string(r.status));
  return r;
}

std::vector<std::string> farkArgs(const Args& a, const fs::path& data, double quitAfter, const std::string& trace = "") {
  std::vector<std::string> v = {a.bin + "/fark", "--headless", "--data-dir", data.string(), "--assets", a.assets,
                                "--quit-after", std::to_string(quitAfter)};
  if (!trace.empty()) v.insert(v.end(), {"--trace", trace});
  return v;
}

// The run second of the first frame that takes a tap in a fresh install's level 1: the level
// scene activates in frame F and places its areas at the end of F; F + 1 reads input.
double firstInteractiveSecond(const Args& a) {
  fs::path d = freshDir("probe");
  run(farkArgs(a, d, 10, (d / "trace.jsonl").string()));
  std::ifstream in(d / "trace.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.value("ev", "") == "scene" && j.value("action", "") == "loaded" && j.value("index", -1) == 2) {
      fs::remove_all(d);
      return j.value("t", 0.0) + 1.0 / 60;
    }
  }
  throw std::runtime_error("the level scene never loaded in a fresh run");
}

std::string picture(const Args& a, int side) { return a.assets + "/Levels/new1/" + std::to_string(side) + ".png"; }

int start(const Args& a) {
  const double interactive = firstInteractiveSecond(a);
  const int rounds = a.rounds > 0 ? a.rounds : 21;
  std::vector<double> game, floor;
  for (int i = 0; i < rounds; ++i) {
    fs::path d = freshDir("start");
    game.push_back(run(farkArgs(a, d, interactive)).ms);
    fs::remove_all(d);
    floor.push_back(run({a.bin + "/fark_bare", picture(a, 1), picture(a, 2)}).ms);
  }
  report("cold_start", median(game), median(floor), "ms", 1.5);
  return 0;
}

int memory(const Args& a) {
  const double settled = firstInteractiveSecond(a) + 3;
  std::vector<std::string> bare = {a.bin + "/fark_bare", "--no-draw"};
  for (auto& p : levelPictures(a.bin, a.assets)) bare.push_back(p);
  const int rounds = a.rounds > 0 ? a.rounds : 5;
  std::vector<double> game, floor;
  for (int i = 0; i < rounds; ++i) {
    fs::path d = freshDir("memory");
    game.push_back(static_cast<double>(run(farkArgs(a, d, settled)).maxRssKb) / 1024);
    fs::remove_all(d);
    floor.push_back(static_cast<double>(run(bare).maxRssKb) / 1024);
  }
  report("peak_memory", median(game), median(floor), "MiB", 1.5);
  std::fprintf(stderr, "bench_program memory: the floor holds %zu pictures\n", bare.size() - 2);
  return 0;
}

}  // namespace
}  // namespace fark::bench

int main(int argc, char** argv) {
  fark::bench::Args a;
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    if (s == "--bin" && i + 1 < argc) a.bin = argv[++i];
    else if (s == "--assets" && i + 1 < argc) a.assets = argv[++i];
    else if (s == "--rounds" && i + 1 < argc) a.rounds = std::atoi(argv[++i]);
    else if (a.mode.empty()) a.mode = s;
  }
  if (a.bin.empty() || a.assets.empty() || (a.mode != "start" && a.mode != "memory")) {
    std::fprintf(stderr, "usage: bench_program start|memory --bin DIR --assets DIR [--rounds N]\n");
    return 2;
  }
  try {
    return a.mode == "start" ? fark::bench::start(a) : fark::bench::memory(a);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_program %s: %s\n", a.mode.c_str(), e.what());
    return 1;
  }
}
