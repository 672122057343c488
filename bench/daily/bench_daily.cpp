// bench_daily [--days N]
// How long the daily puzzle's level takes to make, generator and checks, on one core: the
// worst of N consecutive days (two weeks by default, so every weekday's difficulty is in),
// in CPU seconds of the making thread, against the one second it may take under the loading bar.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/floors/Figures.h"
#include "game/daily/DailyLevel.h"

namespace {

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr double kBudgetSeconds = 1.0;

}  // namespace

int main(int argc, char** argv) {
  int days = 14;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc) {
      days = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: bench_daily [--days N]\n");
      return 2;
    }
  }
  using fark::game::CalendarDate;
  const long first = CalendarDate::parse("2026-12-21")->dayNumber();
  double worst = 0;
  std::string worstDay;
  for (long n = first; n < first + days; ++n) {
    const CalendarDate d = CalendarDate::fromDayNumber(n);
    const double t0 = threadSeconds();
    fark::game::DailyLevel level = fark::game::makeDailyLevel(d);
    const double t = threadSeconds() - t0;
    if (!level.ok()) {
      std::fprintf(stderr, "bench_daily: no level for %s: %s\n", d.text().c_str(), level.problems.front().c_str());
      return 1;
    }
    std::fprintf(stderr, "bench_daily: %s difficulty %d, %d attempt(s), %s: %.3f s\n", d.text().c_str(),
                 level.difficultyLevel, level.attempts, level.theme.c_str(), t);
    if (t > worst) {
      worst = t;
      worstDay = d.text();
    }
  }
  std::fprintf(stderr, "bench_daily: worst %s, %.3f s of one core\n", worstDay.c_str(), worst);
  fark::bench::report("daily_level", worst, kBudgetSeconds, "s", 1);
  return 0;
}
