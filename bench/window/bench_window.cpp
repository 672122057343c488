// bench_window --bin DIR --assets DIR [--rounds N] [start] [menu]
// The game in a real window (run it under an X server: bench/run starts its own Xvfb), beside
// the bare window program (bench/floors/fark_bare_window) run in the same rounds on the same
// display. Rows:
//   window_cold_start   exec to level 1 taking taps on a fresh install, against the bare program
//                       opening its window, decoding and drawing the two level pictures, quitting;
//   window_memory       peak resident memory three seconds into that level, against the bare
//                       program holding the same pictures as textures;
//   window_menu_level   from the tap on level 2's button in the menu to the level taking taps,
//                       against the 0.2 s a player may wait;
//   window_frame        CPU (every thread: the GL rasteriser's too) of one frame of that level
//                       in play, against a bare frame of its two pictures.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/floors/Figures.h"
#include "bench/floors/LevelPictures.h"

namespace fark::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

struct Args {
  std::string bin, assets;
  int rounds = 0;
};

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct Child {
  pid_t pid = -1;
  Clock::time_point started;
};

Child spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  Child c;
  c.started = Clock::now();
  c.pid = ::fork();
  if (c.pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  if (c.pid < 0) throw std::runtime_error("fork failed");
  return c;
}

struct Ended {
  double ms = 0;
  long maxRssKb = 0;
  double cpuMs = 0;
  int status = -1;
};

Ended reap(const Child& c) {
  int status = 0;
  rusage use{};
  ::wait4(c.pid, &status, 0, &use);
  Ended e;
  e.ms = msSince(c.started);
  e.maxRssKb = use.ru_maxrss;
  e.cpuMs = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000 +
            static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000;
  e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return e;
}

// Asks the game to close its window (SDL turns SIGTERM into a quit) and waits for it.
Ended stop(const Child& c) {
  ::kill(c.pid, SIGTERM);
  for (int i = 0; i < 500; ++i) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(c.pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(c.pid, SIGKILL);  // harmless once it has ended: it stays a zombie until reaped
  return reap(c);
}

// The child's CPU so far, every thread, from /proc (clock ticks).
double cpuMsOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  auto close = all.rfind(')');
  if (close == std::string::npos) throw std::runtime_error("no /proc stat for the game");
  std::istringstream rest(all.substr(close + 2));
  std::vector<std::string> f;
  for (std::string w; rest >> w;) f.push_back(w);
  // Fields after the name: state is the first; utime and stime are the 12th and 13th.
  if (f.size() < 13) throw std::runtime_error("short /proc stat");
  return (std::stod(f[11]) + std::stod(f[12])) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

long peakKbOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Follows the game's trace as it is written, one JSON object a line.
class TraceTail {
 public:
  explicit TraceTail(fs::path p) : path_(std::move(p)) {}
  // Waits (up to `limitMs`) for a line that `match` accepts; the line, or nothing.
  std::optional<Json> waitFor(const std::function<bool(const Json&)>& match, double limitMs) {
    auto t0 = Clock::now();
    while (msSince(t0) < limitMs) {
      if (auto j = next(match)) return j;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
  }

 private:
  std::optional<Json> next(const std::function<bool(const Json&)>& match) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string chunk((std::istreambuf_iterator<char>(in)), {});
    pending_ += chunk;
    offset_ += chunk.size();
    for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      Json j = Json::parse(line, nullptr, false);
      if (!j.is_discarded() && match(j)) return j;
    }
    return std::nullopt;
  }
  fs::path path_;
  std::size_t offset_ = 0;
  std::string pending_;
};

bool levelLoaded(const Json& j) {
  return j.value("ev", "") == "scene" && j.value("action", "") == "loaded" && j.value("index", -1) == 2;
}
bool timerTick(const Json& j) { return j.value("ev", "") == "text" && j.value("object", "") == "Timer"; }

std::string picture(const Args& a, int level, int side) {
  return a.assets + "/Levels/new" + std::to_string(level) + "/" + std::to_string(side) + ".png";
}

std::vector<std::string> game(const Args& a, const fs::path& data, const std::string& script = "") {
  std::vector<std::string> v = {a.bin + "/fark", "--data-dir", data.string(), "--assets", a.assets, "--trace",
                                (data / "trace.jsonl").string()};
  if (!script.empty()) v.insert(v.end(), {"--script", script});
  return v;
}

std::vector<std::string> bare(const Args& a, int frames, const std::vector<std::string>& pictures) {
  std::vector<std::string> v = {a.bin + "/fark_bare_window", "--frames", std::to_string(frames)};
  v.insert(v.end(), pictures.begin(), pictures.end());
  return v;
}

constexpr double kLimitMs = 30000;

// A fresh install: level 1 opens at once. The start is timed to the level taking taps, and
// the peak memory read three clock ticks into it.
void coldStartAndMemory(const Args& a, int rounds) {
  std::vector<std::string> pics = levelPictures(a.bin, a.assets);
  std::vector<double> start, startFloor, mem, memFloor;
  for (int i = 0; i < rounds; ++i) {
    fs::path d = freshDir("window-start");
    Child c = spawn(game(a, d));
    TraceTail tail(d / "trace.jsonl");
    auto loaded = tail.waitFor(levelLoaded, kLimitMs);
    // The frame after the one the level appears in is the first to read taps.
    double ms = msSince(c.started) + 1000.0 / 60;
    bool ticked = true;
    for (int tick = 0; loaded && ticked && tick < 3; ++tick) ticked = tail.waitFor(timerTick, 3000).has_value();
    long kb = peakKbOf(c.pid);
    stop(c);
    fs::remove_all(d);
    if (!loaded || !ticked || kb <= 0) throw std::runtime_error("level 1 never came up in the window");
    start.push_back(ms);
    mem.push_back(static_cast<double>(kb) / 1024);
    Ended b = reap(spawn(bare(a, 1, {pics[0], pics[1]})));
    if (b.status != 0) throw std::runtime_error("fark_bare_window failed");
    startFloor.push_back(b.ms);
    Ended m = reap(spawn(bare(a, 30, pics)));
    if (m.status != 0) throw std::runtime_error("fark_bare_window failed");
    memFloor.push_back(static_cast<double>(m.maxRssKb) / 1024);
  }
  report("window_cold_start", median(start), median(startFloor), "ms", 1.5);
  report("window_memory", median(mem), median(memFloor), "MiB", 1.2);
}

// A store in which level 1 has been won, so the next start shows the menu and level 2 is open.
fs::path wonLevelOne(const Args& a) {
  fs::path d = freshDir("window-played");
  fs::path script = d / "win.txt";
  {
    // The first level's tutorial guides the differences one at a time, a second apart.
    std::ofstream out(script);
    out << "at 2.5 tap-diff upper 1\nat 3.5 tap-diff lower 2\nat 4.5 tap-diff upper 3\n"
           "at 5.5 tap-diff upper 4\nat 6.5 tap-diff lower 5\nat 10 quit\n";
  }
  Ended e = reap(spawn({a.bin + "/fark", "--headless", "--data-dir", d.string(), "--assets", a.assets, "--script", script.string()}));
  if (e.status != 0) throw std::runtime_error("the headless run winning level 1 failed");
  fs::remove(script);
  return d;
}

// From the menu: Play, then level 2's button. Timed from that tap to the level taking taps;
// then the CPU of the level's frames, counted between clock ticks (the intro is over by then).
void menuLevelAndFrame(const Args& a, int rounds) {
  fs::path seed = wonLevelOne(a);
  fs::path script = fs::temp_directory_path() / ("fark-bench-window-menu-" + std::to_string(::getpid()) + ".txt");
  {
    // The menu's intro has played by 3 s, the level page has slid in by 4.5 s.
    std::ofstream out(script);
    out << "at 3.0 tap-object PlayButton\nat 4.5 tap-object 2\n";
  }
  std::vector<double> menu, frame, frameFloor;
  for (int i = 0; i < rounds; ++i) {
    fs::path d = freshDir("window-menu");
    fs::copy(seed, d, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(d / "trace.jsonl");
    Child c = spawn(game(a, d, script.string()));
    TraceTail tail(d / "trace.jsonl");
    auto tap = tail.waitFor([](const Json& j) { return j.value("ev", "") == "tap" && j.value("target", "") == "2"; }, kLimitMs);
    auto loaded = tap ? tail.waitFor(levelLoaded, kLimitMs) : std::nullopt;
    std::optional<Json> first, last;
    double cpu0 = 0, cpu1 = 0;
    for (int tick = 0; loaded && tick < 5; ++tick) {
      auto t = tail.waitFor(timerTick, 3000);
      if (!t) break;
      if (tick == 2) first = t, cpu0 = cpuMsOf(c.pid);
      if (tick == 4) last = t, cpu1 = cpuMsOf(c.pid);
    }
    stop(c);
    fs::remove_all(d);
    if (!tap || !loaded) throw std::runtime_error("the level button's tap did not open the level");
    if (!first || !last) throw std::runtime_error("the level clock did not tick in the window");
    // Both on the game's clock; the level takes taps from the frame after.
    menu.push_back((loaded->value("t", 0.0) - tap->value("t", 0.0)) * 1000 + 1000.0 / 60);
    long frames = last->value("frame", 0L) - first->value("frame", 0L);
    if (frames <= 0) throw std::runtime_error("no frames between two clock ticks");
    frame.push_back((cpu1 - cpu0) / static_cast<double>(frames));
    // The bare frame: the CPU of 240 more frames at the same pacing.
    std::vector<std::string> pics = {picture(a, 2, 1), picture(a, 2, 2)};
    Ended shortRun = reap(spawn(bare(a, 60, pics))), longRun = reap(spawn(bare(a, 300, pics)));
    frameFloor.push_back((longRun.cpuMs - shortRun.cpuMs) / 240);
  }
  fs::remove_all(seed);
  fs::remove(script);
  report("window_menu_level", median(menu), 200, "ms", 1);
  report("window_frame", median(frame), median(frameFloor), "ms", 2);
}

}  // namespace
}  // namespace fark::bench

int main(int argc, char** argv) {
  fark::bench::Args a;
  std::vector<std::string> only;
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    if (s == "--bin" && i + 1 < argc) a.bin = argv[++i];
    else if (s == "--assets" && i + 1 < argc) a.assets = argv[++i];
    else if (s == "--rounds" && i + 1 < argc) a.rounds = std::atoi(argv[++i]);
    else only.push_back(s);
  }
  if (a.bin.empty() || a.assets.empty()) {
    std::fprintf(stderr, "usage: bench_window --bin DIR --assets DIR [--rounds N] [start] [menu]\n");
    return 2;
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "bench_window: no DISPLAY; run it under an X server (bench/run starts Xvfb)\n");
    return 1;
  }
  auto wanted = [&](const char* m) { return only.empty() || std::find(only.begin(), only.end(), m) != only.end(); };
  try {
    const int r = a.rounds > 0 ? a.rounds : 5;
    if (wanted("start")) fark::bench::coldStartAndMemory(a, r);
    if (wanted("menu")) fark::bench::menuLevelAndFrame(a, r);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_window: %s\n", e.what());
    return 1;
  }
  return 0;
}
