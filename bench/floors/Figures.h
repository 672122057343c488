// How the benchmarks measure and report: medians of interleaved samples, and one TSV row per
// figure, "name, figure, floor, unit, ratio, goal", that bench/run turns into its table.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace fark::bench {

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class Fn>
double millisecondsOf(Fn&& fn) {
  auto t0 = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The ratio is figure / floor; `goal` is the largest ratio that meets it.
inline void report(const std::string& name, double figure, double floor, const char* unit, double goal) {
  std::printf("%s\t%.4g\t%.4g\t%s\t%.4g\t%.4g\n", name.c_str(), figure, floor, unit, floor > 0 ? figure / floor : 0.0, goal);
  std::fflush(stdout);
}

}  // namespace fark::bench
