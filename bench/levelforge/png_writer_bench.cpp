// png_writer_bench [--levels N]
// Compares levelforge's own PNG writer with libspng on real level pictures: time to encode on
// one thread (best of three) and bytes written, each at its best settings and at the same zlib
// settings. Every libspng file is read back and checked against the picture.
#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

#include "LevelBuilder.h"
#include "Png.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drops the top byte of each pixel and writes the rest as R, G, B with no row padding, the layout
// libspng is handed: 0xff336699 becomes 33 66 99.
std::vector<uint8_t> rgbRows(const forge::Image& img) {
    std::vector<uint8_t> out(size_t(img.width()) * size_t(img.height()) * 3);
    uint8_t* d = out.data();
    for (int y = 0; y < img.height(); ++y) {
        const uint32_t* r = img.row(y);
        for (int x = 0; x < img.width(); ++x) {
            *d++ = uint8_t(r[x] >> 16);
            *d++ = uint8_t(r[x] >> 8);
            *d++ = uint8_t(r[x]);
        }
    }
    return out;
}

// Level and strategy are zlib's values; filters is a mask of SPNG_FILTER_CHOICE bits from which
// libspng picks row by row.
struct SpngSettings {
    int level, strategy, filters;
};

// Returns an empty vector if encoding fails. The conversion to RGB happens inside, so its time
// counts towards libspng's figures.
std::vector<uint8_t> encodeSpng(const forge::Image& img, const SpngSettings& s) {
    std::vector<uint8_t> rgb = rgbRows(img);
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    // Without this option there is no internal buffer for spng_get_png_buffer to hand over.
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, s.level);
    spng_set_option(ctx, SPNG_IMG_COMPRESSION_STRATEGY, s.strategy);
    spng_set_option(ctx, SPNG_FILTER_CHOICE, s.filters);
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(img.width());
    ihdr.height = uint32_t(img.height());
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(ctx, &ihdr);
    std::vector<uint8_t> out;
    // SPNG_FMT_PNG means the input already has the header's layout, so rgb must be exactly width x
    // height x 3 bytes. Finalizing writes the closing chunk.
    if (spng_encode_image(ctx, rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
        size_t len = 0;
        int err = 0;
        void* buf = spng_get_png_buffer(ctx, &len, &err);
        if (buf) {
            out.assign(static_cast<uint8_t*>(buf), static_cast<uint8_t*>(buf) + len);
            // Taking the buffer passes its ownership to the caller; freeing the context would not
            // release it.
            std::free(buf);
        }
    }
    spng_ctx_free(ctx);
    return out;
}

// Goes through a temporary file because readPng takes a path. Failing to create, write or read
// that file also counts as a mismatch.
bool samePixels(const std::vector<uint8_t>& png, const forge::Image& img) {
    char path[] = "/tmp/png-writer-bench-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return false;
    close(fd);
    std::string err;
    bool ok = forge::writeFile(path, png, &err);
    forge::Image back = ok ? forge::readPng(path, &err) : forge::Image();
    std::remove(path);
    // Sizes are compared first, since the loop below uses one picture's bounds to index both.
    if (!back.valid() || back.width() != img.width() || back.height() != img.height()) return false;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (back.pixel(x, y) != img.pixel(x, y)) return false;
    return true;
}

// The huge starting time lets the first run replace it in std::min.
struct Result {
    double seconds = 1e9;
    size_t bytes = 0;
};

// Keeps the fastest of three runs, the one least disturbed by other work, and the byte count of
// the last.
Result time(const std::function<size_t()>& encodeAll) {
    Result r;
    for (int rep = 0; rep < 3; ++rep) {
        auto t0 = Clock::now();
        r.bytes = encodeAll();
        r.seconds = std::min(r.seconds, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int levels = 4;
    if (argc == 3 && std::strcmp(argv[1], "--levels") == 0) levels = std::max(1, std::atoi(argv[2]));
    std::vector<forge::LevelResult> built;
    for (int i = 0; i < levels; ++i) {
        // Spreads the picks evenly from the first level to the last: with 100 levels and 4 picks,
        // 1, 34, 67 and 100. A single pick gives level 1, and the inner max avoids dividing by
        // zero.
        int level = 1 + i * (forge::kLevelCount - 1) / std::max(1, levels - 1);
        built.push_back(forge::buildLevel(1, level));
        if (!built.back().error.empty()) {
            std::fprintf(stderr, "png_writer_bench: level %d: %s\n", level, built.back().error.c_str());
            return 1;
        }
    }
    // Takes the first picture's size for all of them, two pictures to a level; used only for the
    // throughput column.
    const double pixels = double(built.size()) * 2 * built[0].a.width() * built[0].a.height();

    struct Row {
        std::string name;
        Result r;
    };
    std::vector<Row> rows;
    // This row must stay first: the last printed column divides each time by rows[0]. The lambda
    // borrows built, which is fine as time() runs it before returning.
    rows.push_back({"own writer, pair (as levelforge writes)", time([&] {
                        size_t n = 0;
                        for (auto& l : built) {
                            std::vector<uint8_t> a, b;
                            forge::encodePngPair(l.a, l.b, a, b);
                            n += a.size() + b.size();
                        }
                        return n;
                    })});
    rows.push_back({"own writer, one picture at a time", time([&] {
                        size_t n = 0;
                        for (auto& l : built) n += forge::encodePng(l.a).size() + forge::encodePng(l.b).size();
                        return n;
                    })});
    const SpngSettings settings[] = {
        {3, Z_RLE, SPNG_FILTER_CHOICE_ALL},
        {1, Z_DEFAULT_STRATEGY, SPNG_FILTER_CHOICE_ALL},
        {6, Z_DEFAULT_STRATEGY, SPNG_FILTER_CHOICE_ALL},
        {3, Z_RLE, SPNG_FILTER_CHOICE_SUB | SPNG_FILTER_CHOICE_UP | SPNG_FILTER_CHOICE_AVG | SPNG_FILTER_CHOICE_PAETH},
    };
    for (const SpngSettings& s : settings) {
        // Checked outside time(), so reading back costs the measurement nothing.
        for (auto& l : built)
            if (!samePixels(encodeSpng(l.a, s), l.a)) {
                std::fprintf(stderr, "png_writer_bench: libspng output does not read back\n");
                return 1;
            }
        char name[128];
        // The label knows two strategies and two filter sets; a new kind of setting would need its
        // own wording here.
        std::snprintf(name, sizeof name, "libspng, zlib level %d, %s, filters %s", s.level, s.strategy == Z_RLE ? "RLE" : "default",
                      s.filters == SPNG_FILTER_CHOICE_ALL ? "all" : "no None");
        rows.push_back({name, time([&] {
                            size_t n = 0;
                            for (auto& l : built) n += encodeSpng(l.a, s).size() + encodeSpng(l.b, s).size();
                            return n;
                        })});
    }
    std::printf("%zu level pictures of %dx%d, one thread, best of 3\n", built.size() * 2, built[0].a.width(), built[0].a.height());
    // 16 million pixels in 2 s print as 8.0 Mpx/s. In the last column the first row is 1.00x and
    // larger means slower.
    for (const Row& row : rows)
        std::printf("%-62s %8.3f s %8.1f Mpx/s %10.2f MB  %5.2fx own pair time\n", row.name.c_str(), row.r.seconds,
                    pixels / row.r.seconds / 1e6, row.r.bytes / 1e6, row.r.seconds / rows[0].r.seconds);
    return 0;
}
