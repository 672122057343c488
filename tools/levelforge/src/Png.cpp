#include "Png.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <algorithm>

namespace forge {

namespace {

void put32(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(uint8_t(x >> 24));
    v.push_back(uint8_t(x >> 16));
    v.push_back(uint8_t(x >> 8));
    v.push_back(uint8_t(x));
}

void chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t n) {
    put32(out, uint32_t(n));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (n) out.insert(out.end(), data, data + n);
    uint32_t crc = uint32_t(crc32(0, out.data() + start, uInt(n + 4)));
    put32(out, crc);
}

// Row in PNG byte order (RGB or straight-alpha RGBA) from cairo's native-endian premultiplied words.
void unpackRow(const uint32_t* src, int w, bool alpha, uint8_t* dst) {
    for (int x = 0; x < w; ++x) {
        uint32_t p = src[x];
        uint8_t a = uint8_t(p >> 24), r = uint8_t(p >> 16), g = uint8_t(p >> 8), b = uint8_t(p);
        if (alpha) {
            if (a != 0 && a != 255) {
                r = uint8_t((r * 255 + a / 2) / a);
                g = uint8_t((g * 255 + a / 2) / a);
                b = uint8_t((b * 255 + a / 2) / a);
            }
            *dst++ = r;
            *dst++ = g;
            *dst++ = b;
            *dst++ = a;
        } else {
            *dst++ = r;
            *dst++ = g;
            *dst++ = b;
        }
    }
}

int paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

constexpr int kFilters = 4;  // Sub, Up, Average, Paeth: PNG filter types 1 to 4

// Bytes [i0, i1) of row c filtered with filter f against the row above, p; b bytes a pixel.
// Only bytes from i0 - b up are read, so a caller may unpack just that part of the rows.
void filterSpan(int f, const uint8_t* c, const uint8_t* p, size_t b, size_t i0, size_t i1, uint8_t* out) {
    size_t i = i0;
    // The first pixel has no left neighbour: it counts as zero.
    for (; i < std::min(b, i1); ++i) {
        switch (f) {
            case 0: out[i] = c[i]; break;
            case 1: out[i] = uint8_t(c[i] - p[i]); break;
            case 2: out[i] = uint8_t(c[i] - (p[i] >> 1)); break;
            default: out[i] = uint8_t(c[i] - p[i]); break;
        }
    }
    switch (f) {
        case 0:
            for (; i < i1; ++i) out[i] = uint8_t(c[i] - c[i - b]);
            break;
        case 1:
            for (; i < i1; ++i) out[i] = uint8_t(c[i] - p[i]);
            break;
        case 2:
            for (; i < i1; ++i) out[i] = uint8_t(c[i] - ((c[i - b] + p[i]) >> 1));
            break;
        default:
            for (; i < i1; ++i) out[i] = uint8_t(c[i] - paeth(c[i - b], p[i], p[i - b]));
            break;
    }
}

long magnitude(const uint8_t* v, size_t i0, size_t i1) {
    long sum = 0;
    for (size_t i = i0; i < i1; ++i) sum += std::abs(int(int8_t(v[i])));
    return sum;
}

// Per row, the filter with the smallest sum of magnitudes (libpng's heuristic): it lets zlib
// run at a low level and still shrink flat art well. Ties go to the lower filter type.
int bestFilter(const long* sums) {
    int best = 0;
    for (int f = 1; f < kFilters; ++f)
        if (sums[f] < sums[best]) best = f;
    return best;
}

using Runs = std::vector<std::pair<int, int>>;  // half-open column ranges, in order

// The runs of columns where two rows differ, those closer than a few pixels joined: a row
// often crosses two edits far apart, and the columns between them need no work.
Runs changedRuns(const Image& a, const Image& b, int y) {
    constexpr int kJoin = 8;
    const uint32_t mask = a.hasAlpha() ? 0xFFFFFFFFu : 0x00FFFFFFu;
    const uint32_t* ra = a.row(y);
    const uint32_t* rb = b.row(y);
    const int w = a.width();
    Runs out;
    if (std::memcmp(ra, rb, size_t(w) * 4) == 0) return out;
    for (int x = 0; x < w; ++x) {
        if (((ra[x] ^ rb[x]) & mask) == 0) continue;
        if (!out.empty() && x - out.back().second < kJoin) out.back().second = x + 1;
        else out.push_back({x, x + 1});
    }
    return out;
}

// The columns whose filtered bytes row y can change through: its own runs and the row
// above's, each reaching one pixel further right (the next pixel filters against it).
Runs affectedRuns(const Runs& here, const Runs* above, int w) {
    Runs all = here;
    if (above) all.insert(all.end(), above->begin(), above->end());
    std::sort(all.begin(), all.end());
    Runs out;
    for (auto [x0, x1] : all) {
        x1 = std::min(w, x1 + 1);
        if (!out.empty() && x0 <= out.back().second) out.back().second = std::max(out.back().second, x1);
        else out.push_back({x0, x1});
    }
    return out;
}

struct Filtered {
    std::vector<uint8_t> raw;  // the filtered scanlines, filter byte first
    std::vector<long> sums;    // kFilters heuristic sums a row
};

size_t rowBytesOf(const Image& img) { return size_t(img.width()) * (img.hasAlpha() ? 4 : 3); }

// The filtered scanlines (filter byte first) that the IDAT stream compresses, with each row's
// heuristic sums.
// Rows y0..y1 of out, which is sized for the whole picture: each row depends only on itself
// and the row above, so ranges can be filtered apart.
void filterRowRange(const Image& img, int y0, int y1, Filtered& out) {
    const int w = img.width();
    const bool alpha = img.hasAlpha();
    const size_t b = alpha ? 4 : 3, n = size_t(w) * b;
    std::vector<uint8_t> prev(n, 0), cur(n);
    if (y0 > 0) unpackRow(img.row(y0 - 1), w, alpha, prev.data());
    std::vector<uint8_t> cand[kFilters];
    for (auto& c : cand) c.resize(n);
    for (int y = y0; y < y1; ++y) {
        uint8_t* dst = out.raw.data() + size_t(y) * (n + 1);
        unpackRow(img.row(y), w, alpha, cur.data());
        const uint8_t* c = cur.data();
        const uint8_t* p = prev.data();
        uint8_t *fs = cand[0].data(), *fu = cand[1].data(), *fa = cand[2].data(), *fp = cand[3].data();
        // All four in one pass over the row (filterSpan gives the same bytes, one filter a call).
        for (size_t i = 0; i < b; ++i) {
            fs[i] = c[i];
            fu[i] = uint8_t(c[i] - p[i]);
            fa[i] = uint8_t(c[i] - (p[i] >> 1));
            fp[i] = uint8_t(c[i] - p[i]);
        }
        for (size_t i = b; i < n; ++i) {
            fs[i] = uint8_t(c[i] - c[i - b]);
            fu[i] = uint8_t(c[i] - p[i]);
            fa[i] = uint8_t(c[i] - ((c[i - b] + p[i]) >> 1));
        }
        for (size_t i = b; i < n; ++i) fp[i] = uint8_t(c[i] - paeth(c[i - b], p[i], p[i - b]));
        long* sums = out.sums.data() + size_t(y) * kFilters;
        for (int f = 0; f < kFilters; ++f) sums[f] = magnitude(cand[f].data(), 0, n);
        const int f = bestFilter(sums);
        dst[0] = uint8_t(f + 1);
        std::memcpy(dst + 1, cand[f].data(), n);
        std::swap(prev, cur);
    }
}

// Splits count items into about kPieces runs for spread; one run when there is no spread.
constexpr int kPieces = 12;

template <typename Job>
void inPieces(int count, const Spread* spread, Job job) {
    if (!spread || !*spread || count < 2) return job(0, count);
    const int pieces = std::min(count, kPieces), each = (count + pieces - 1) / pieces;
    (*spread)((count + each - 1) / each, [&](int i) { job(i * each, std::min(count, (i + 1) * each)); });
}

Filtered filterRows(const Image& img, const Spread* spread = nullptr) {
    const size_t n = rowBytesOf(img);
    Filtered out;
    out.raw.resize((n + 1) * size_t(img.height()));
    out.sums.resize(size_t(img.height()) * kFilters);
    inPieces(img.height(), spread, [&](int y0, int y1) { filterRowRange(img, y0, y1, out); });
    return out;
}

// The second picture of a pair, filtered from the first one's rows: the two differ in five
// small areas only. A row whose own and upper row match the first picture's is copied. A row
// with a change is judged by the first picture's sums corrected over the changed spans alone;
// when it keeps the same filter, only those spans are filtered again. Either way the bytes
// are those a single write gives.
std::vector<uint8_t> filterRowsLike(const Image& img, const Image& like, const Filtered& likeRows) {
    const int w = img.width(), h = img.height();
    const bool alpha = img.hasAlpha();
    const size_t b = alpha ? 4 : 3, n = size_t(w) * b;
    std::vector<uint8_t> raw((n + 1) * size_t(h));
    std::vector<Runs> runs(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) runs[size_t(y)] = changedRuns(img, like, y);
    std::vector<uint8_t> curA(n), prevA(n), curB(n), prevB(n), spanA(n), spanB[kFilters];
    for (auto& c : spanB) c.resize(n);
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = raw.data() + size_t(y) * (n + 1);
        const uint8_t* src = likeRows.raw.data() + size_t(y) * (n + 1);
        const Runs spans = affectedRuns(runs[size_t(y)], y > 0 ? &runs[size_t(y) - 1] : nullptr, w);
        if (spans.empty()) {
            std::memcpy(dst, src, n + 1);
            continue;
        }
        const long* sumsA = likeRows.sums.data() + size_t(y) * kFilters;
        long sums[kFilters];
        std::copy_n(sumsA, kFilters, sums);
        for (const auto& span : spans) {
            // Plain names, not a structured binding: the lambda below captures them, which
            // clang before 16 refuses for bindings.
            const int x0 = span.first, x1 = span.second;
            // Each span reads the pixel before it.
            const int r0 = std::max(0, x0 - 1);
            const size_t i0 = size_t(x0) * b, i1 = size_t(x1) * b;
            auto unpack = [&](const Image& im, int row, std::vector<uint8_t>& to) {
                if (row < 0) std::fill(to.begin() + long(size_t(r0) * b), to.begin() + long(i1), uint8_t(0));
                else unpackRow(im.row(row) + r0, x1 - r0, alpha, to.data() + size_t(r0) * b);
            };
            unpack(like, y, curA);
            unpack(like, y - 1, prevA);
            unpack(img, y, curB);
            unpack(img, y - 1, prevB);
            for (int f = 0; f < kFilters; ++f) {
                filterSpan(f, curA.data(), prevA.data(), b, i0, i1, spanA.data());
                filterSpan(f, curB.data(), prevB.data(), b, i0, i1, spanB[f].data());
                sums[f] += magnitude(spanB[f].data(), i0, i1) - magnitude(spanA.data(), i0, i1);
            }
        }
        const int f = bestFilter(sums);
        if (f + 1 == src[0]) {
            std::memcpy(dst, src, n + 1);
            for (auto [x0, x1] : spans)
                std::memcpy(dst + 1 + size_t(x0) * b, spanB[f].data() + size_t(x0) * b, size_t(x1 - x0) * b);
            continue;
        }
        // Another filter wins: the whole row afresh.
        unpackRow(img.row(y), w, alpha, curB.data());
        if (y > 0) unpackRow(img.row(y - 1), w, alpha, prevB.data());
        else std::fill(prevB.begin(), prevB.end(), uint8_t(0));
        dst[0] = uint8_t(f + 1);
        filterSpan(f, curB.data(), prevB.data(), b, 0, n, dst + 1);
    }
    return raw;
}

// The IDAT stream is deflated in bands of rows, each band on its own (fresh state, flushed to
// a byte boundary), so a band's compressed bytes depend on that band's bytes alone. A level's
// two pictures share most bands: the second picture takes those from the first instead of
// compressing them again. Bands of 16 rows cost well under 1 % in size.
constexpr int kBandRows = 16;

struct Bands {
    std::vector<std::vector<uint8_t>> z;  // compressed bytes per band
    std::vector<uint32_t> adler;          // Adler-32 of each band's raw bytes
    std::vector<size_t> rawLen;
};

class BandDeflater {
public:
    explicit BandDeflater(const PngOptions& opt) {
        deflateInit2(&zs_, opt.level, Z_DEFLATED, -15, 8, opt.rle ? Z_RLE : Z_DEFAULT_STRATEGY);
    }
    ~BandDeflater() { deflateEnd(&zs_); }
    BandDeflater(const BandDeflater&) = delete;
    BandDeflater& operator=(const BandDeflater&) = delete;

    std::vector<uint8_t> band(const uint8_t* data, size_t n, bool last) {
        deflateReset(&zs_);
        std::vector<uint8_t> out(compressBound(uLong(n)) + 64);
        zs_.next_in = const_cast<Bytef*>(data);  // zlib only reads it
        zs_.avail_in = uInt(n);
        size_t done = 0;
        for (;;) {
            zs_.next_out = out.data() + done;
            zs_.avail_out = uInt(out.size() - done);
            int rc = deflate(&zs_, last ? Z_FINISH : Z_FULL_FLUSH);
            done = out.size() - zs_.avail_out;
            if ((last && rc == Z_STREAM_END) || (!last && zs_.avail_in == 0 && zs_.avail_out > 0)) break;
            out.resize(out.size() * 2);
        }
        out.resize(done);
        return out;
    }

private:
    z_stream zs_{};
};

// Bands of raw; with like (the bands of likeRaw), bands whose bytes match are taken from it.
Bands compressBands(const std::vector<uint8_t>& raw, size_t rowBytes, const PngOptions& opt,
                    const std::vector<uint8_t>* likeRaw = nullptr, const Bands* like = nullptr,
                    const Spread* spread = nullptr) {
    const size_t bandBytes = (rowBytes + 1) * kBandRows;
    const size_t count = (raw.size() + bandBytes - 1) / bandBytes;
    Bands out;
    out.z.resize(count);
    out.adler.resize(count);
    out.rawLen.resize(count);
    // Every band starts from a reset deflater, so a band's bytes never depend on which
    // deflater made it or what it made before.
    inPieces(int(count), spread, [&](int k0, int k1) {
        BandDeflater z(opt);
        for (size_t k = size_t(k0); k < size_t(k1); ++k) {
            const size_t at = k * bandBytes;
            const size_t n = std::min(bandBytes, raw.size() - at);
            if (like && likeRaw && likeRaw->size() == raw.size() && std::memcmp(raw.data() + at, likeRaw->data() + at, n) == 0) {
                out.z[k] = like->z[k];
                out.adler[k] = like->adler[k];
            } else {
                out.z[k] = z.band(raw.data() + at, n, at + n == raw.size());
                out.adler[k] = uint32_t(adler32(adler32(0, nullptr, 0), raw.data() + at, uInt(n)));
            }
            out.rawLen[k] = n;
        }
    });
    return out;
}

std::vector<uint8_t> assemble(const Image& img, const Bands& bands) {
    const int w = img.width(), h = img.height();
    const bool alpha = img.hasAlpha();
    std::vector<uint8_t> idat = {0x78, 0x01};  // zlib header: deflate, 32 KiB window
    uLong adler = adler32(0, nullptr, 0);
    for (size_t k = 0; k < bands.z.size(); ++k) {
        idat.insert(idat.end(), bands.z[k].begin(), bands.z[k].end());
        adler = adler32_combine(adler, bands.adler[k], z_off_t(bands.rawLen[k]));
    }
    put32(idat, uint32_t(adler));

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(w));
    put32(ihdr, uint32_t(h));
    ihdr.push_back(8);
    ihdr.push_back(alpha ? 6 : 2);
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    chunk(out, "IHDR", ihdr.data(), ihdr.size());
    chunk(out, "IDAT", idat.data(), idat.size());
    chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& img, const PngOptions& opt, const Spread& spread) {
    return assemble(img, compressBands(filterRows(img, &spread).raw, rowBytesOf(img), opt, nullptr, nullptr, &spread));
}

void encodePngPair(const Image& a, const Image& b, std::vector<uint8_t>& outA, std::vector<uint8_t>& outB,
                   const PngOptions& opt, const Spread& spread) {
    Filtered rowsA = filterRows(a, &spread);
    const std::vector<uint8_t>& rawA = rowsA.raw;
    const bool alike = a.width() == b.width() && a.height() == b.height() && a.hasAlpha() == b.hasAlpha();
    std::vector<uint8_t> rawB = alike ? filterRowsLike(b, a, rowsA) : filterRows(b, &spread).raw;
    Bands bandsA = compressBands(rawA, rowBytesOf(a), opt, nullptr, nullptr, &spread);
    Bands bandsB = compressBands(rawB, rowBytesOf(b), opt, alike ? &rawA : nullptr, alike ? &bandsA : nullptr, &spread);
    outA = assemble(a, bandsA);
    outB = assemble(b, bandsB);
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* err) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Write beside the target and rename, so an interrupted build never leaves half a picture
    // that a later run would take for a finished one.
    std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        if (err) *err = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        if (err) *err = "cannot write " + path + ": disk full or I/O error";
        std::remove(tmp.c_str());
        return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        if (err) *err = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

bool writePng(const std::string& path, const Image& img, std::string* err, const PngOptions& opt, const Spread& spread) {
    return writeFile(path, encodePng(img, opt, spread), err);
}

bool readFile(const std::string& path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return true;
}

Image readPng(const std::string& path, std::string* err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (err) *err = "cannot read " + path + ": no such file";
        return Image();
    }
#if !CAIRO_HAS_PNG_FUNCTIONS
    // The web build's cairo reads no PNG: the game there only draws, it never reads pictures back.
    if (err) *err = "cannot read " + path + ": this build reads no PNG pictures";
    return Image();
#else
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t st = cairo_surface_status(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        if (err) {
            *err = "cannot read " + path + ": ";
            *err += st == CAIRO_STATUS_READ_ERROR ? "not a readable PNG picture" : cairo_status_to_string(st);
        }
        return Image();
    }
    return Image(s);
#endif
}

}  // namespace forge
