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

// Rows y - 1 and y of both pictures hold the same colours, so row y filters to the same bytes.
bool sameRows(const Image& a, const Image& b, int y) {
    const uint32_t mask = a.hasAlpha() ? 0xFFFFFFFFu : 0x00FFFFFFu;
    for (int yy = std::max(0, y - 1); yy <= y; ++yy) {
        const uint32_t* ra = a.row(yy);
        const uint32_t* rb = b.row(yy);
        for (int x = 0; x < a.width(); ++x)
            if ((ra[x] ^ rb[x]) & mask) return false;
    }
    return true;
}

// The filtered scanlines (filter byte first) that the IDAT stream compresses. With like and
// likeRaw, rows the picture shares with like, and whose row above it shares too, are copied
// from like's filtered rows instead of filtered again: the two pictures of a level differ in
// five small areas only.
std::vector<uint8_t> filterRows(const Image& img, const Image* like, const std::vector<uint8_t>* likeRaw) {
    const int w = img.width(), h = img.height();
    const bool alpha = img.hasAlpha();
    const int bpp = alpha ? 4 : 3;
    const size_t rowBytes = size_t(w) * size_t(bpp);

    std::vector<uint8_t> raw((rowBytes + 1) * size_t(h));
    std::vector<uint8_t> prev(rowBytes, 0), cur(rowBytes);
    std::vector<uint8_t> cand[4];
    for (auto& c : cand) c.resize(rowBytes);
    const size_t n = rowBytes, b = size_t(bpp);
    bool prevReady = true;  // prev holds row y - 1 unpacked
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = raw.data() + size_t(y) * (rowBytes + 1);
        if (like && sameRows(img, *like, y)) {
            const uint8_t* src = likeRaw->data() + size_t(y) * (rowBytes + 1);
            std::memcpy(dst, src, rowBytes + 1);
            prevReady = false;
            continue;
        }
        if (!prevReady) unpackRow(img.row(y - 1), w, alpha, prev.data());
        prevReady = true;
        unpackRow(img.row(y), w, alpha, cur.data());
        const uint8_t* c = cur.data();
        const uint8_t* p = prev.data();
        uint8_t *fs = cand[0].data(), *fu = cand[1].data(), *fa = cand[2].data(), *fp = cand[3].data();
        // Per row, the filter with the smallest sum of magnitudes (libpng's heuristic): it lets
        // zlib run at a low level and still shrink flat art well.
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
        int bestF = 0;
        long best = -1;
        for (int f = 0; f < 4; ++f) {
            const int8_t* v = reinterpret_cast<const int8_t*>(cand[f].data());
            long sum = 0;
            for (size_t i = 0; i < n; ++i) sum += std::abs(int(v[i]));
            if (best < 0 || sum < best) {
                best = sum;
                bestF = f;
            }
        }
        dst[0] = uint8_t(bestF + 1);  // Sub=1, Up=2, Average=3, Paeth=4
        std::memcpy(dst + 1, cand[bestF].data(), rowBytes);
        std::swap(prev, cur);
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
                    const std::vector<uint8_t>* likeRaw = nullptr, const Bands* like = nullptr) {
    Bands out;
    BandDeflater z(opt);
    const size_t bandBytes = (rowBytes + 1) * kBandRows;
    for (size_t at = 0; at < raw.size(); at += bandBytes) {
        const size_t n = std::min(bandBytes, raw.size() - at);
        const size_t k = at / bandBytes;
        if (like && likeRaw && likeRaw->size() == raw.size() && std::memcmp(raw.data() + at, likeRaw->data() + at, n) == 0) {
            out.z.push_back(like->z[k]);
            out.adler.push_back(like->adler[k]);
        } else {
            out.z.push_back(z.band(raw.data() + at, n, at + n == raw.size()));
            out.adler.push_back(uint32_t(adler32(adler32(0, nullptr, 0), raw.data() + at, uInt(n))));
        }
        out.rawLen.push_back(n);
    }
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

size_t rowBytesOf(const Image& img) { return size_t(img.width()) * (img.hasAlpha() ? 4 : 3); }

}  // namespace

std::vector<uint8_t> encodePng(const Image& img, const PngOptions& opt) {
    return assemble(img, compressBands(filterRows(img, nullptr, nullptr), rowBytesOf(img), opt));
}

void encodePngPair(const Image& a, const Image& b, std::vector<uint8_t>& outA, std::vector<uint8_t>& outB,
                   const PngOptions& opt) {
    std::vector<uint8_t> rawA = filterRows(a, nullptr, nullptr);
    const bool alike = a.width() == b.width() && a.height() == b.height() && a.hasAlpha() == b.hasAlpha();
    std::vector<uint8_t> rawB = filterRows(b, alike ? &a : nullptr, alike ? &rawA : nullptr);
    Bands bandsA = compressBands(rawA, rowBytesOf(a), opt);
    Bands bandsB = compressBands(rawB, rowBytesOf(b), opt, alike ? &rawA : nullptr, alike ? &bandsA : nullptr);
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

bool writePng(const std::string& path, const Image& img, std::string* err, const PngOptions& opt) {
    return writeFile(path, encodePng(img, opt), err);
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
}

}  // namespace forge
