// levelforge_bench [--jobs J] [--tsv] [--keep DIR]
// Times the whole asset build (every level, page, sprite and clip) and, in the same run, its
// floor: drawing and writing as many plain-shape PNGs of the same size on the same threads.
// The ratio of the two is what later changes are judged by, since it cancels the machine out.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "Generator.h"
#include "Image.h"
#include "Manifest.h"
#include "Png.h"
#include "Pool.h"
#include "Render.h"
#include "Scene.h"

namespace {

// Processor time of every thread so far: on a machine other work shares, wall time swings with
// the load, while the work itself barely does, so both ratios are printed.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Two level pictures' worth of plain shapes per level, at the level pictures' size: a
// gradient-free fill and a few discs.
double floorRun(const std::string& dir, int jobs) {
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::function<void()>> tasks;
    for (int i = 0; i < 2 * forge::kLevelCount; ++i)
        tasks.push_back([i, &dir] {
            forge::Image img = forge::blankPicture();
            cairo_t* cr = cairo_create(img.surface());
            cairo_scale(cr, forge::kPictureDensity, forge::kPictureDensity);
            cairo_set_source_rgb(cr, 0.55, 0.8, 0.95);
            cairo_paint(cr);
            for (int k = 0; k < 40; ++k) {
                cairo_arc(cr, 30 + (k * 97 + i * 13) % 1140, 30 + (k * 53 + i * 7) % 740, 20 + k % 30, 0, 6.2832);
                cairo_set_source_rgb(cr, (k % 3) / 2.0, ((k + 1) % 3) / 2.0, ((k + 2) % 3) / 2.0);
                cairo_fill(cr);
            }
            cairo_destroy(cr);
            img.flush();
            std::string err;
            forge::writePng(dir + "/" + std::to_string(i) + ".png", img, &err);
        });
    forge::runTasks(tasks, jobs);
    return seconds(t0);
}

}  // namespace

int main(int argc, char** argv) {
    int jobs = forge::defaultJobs();
    bool tsv = false;
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) jobs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--tsv") == 0) tsv = true;
        else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc) keep = argv[++i];
        else {
            std::fprintf(stderr, "usage: levelforge_bench [--jobs J] [--tsv] [--keep DIR]\n");
            return 2;
        }
    }
    if (jobs < 1) {
        std::fprintf(stderr, "levelforge_bench: --jobs must be at least 1\n");
        return 2;
    }
    namespace fs = std::filesystem;
    fs::path scratch = fs::temp_directory_path() / ("levelforge-bench-" + std::to_string(::getpid()));
    fs::path out = keep.empty() ? scratch / "assets" : fs::path(keep), flr = scratch / "floor";
    fs::create_directories(flr);

    const double c0 = cpuSeconds();
    auto t0 = std::chrono::steady_clock::now();
    forge::GenSummary s = forge::generate(forge::GenOptions{out.string(), 1, 0, jobs}, std::cerr);
    double full = seconds(t0);
    const double c1 = cpuSeconds();
    double floor = floorRun(flr.string(), jobs);
    const double cpuFull = c1 - c0, cpuFloor = cpuSeconds() - c1;
    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (!s.errors.empty()) {
        std::fprintf(stderr, "levelforge_bench: generation failed\n");
        return 1;
    }
    double perLevel = full / forge::kLevelCount, ratio = full / floor;
    if (tsv) {
        std::printf("levelforge\tjobs\t%d\n", jobs);
        std::printf("levelforge\tseconds_all\t%.3f\n", full);
        std::printf("levelforge\tseconds_per_level\t%.4f\n", perLevel);
        std::printf("levelforge\tfloor_seconds\t%.3f\n", floor);
        std::printf("levelforge\tratio\t%.2f\n", ratio);
        std::printf("levelforge\tcpu_seconds_all\t%.3f\n", cpuFull);
        std::printf("levelforge\tcpu_floor_seconds\t%.3f\n", cpuFloor);
        std::printf("levelforge\tcpu_ratio\t%.2f\n", cpuFull / cpuFloor);
    } else {
        std::printf("levelforge: all %d levels and assets in %.2f s (%.3f s a level) on %d threads; floor (%d plain PNGs) %.2f s; ratio %.2f;"
                    " processor time %.1f s against %.1f s, ratio %.2f\n",
                    forge::kLevelCount, full, perLevel, jobs, 2 * forge::kLevelCount, floor, ratio, cpuFull, cpuFloor, cpuFull / cpuFloor);
    }
    return 0;
}
