#include "Image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace forge {

namespace {

// Level pictures are made and dropped by the dozen on every worker (copies per round, pictures
// kept for writing). Fresh memory of that size costs a page fault per page, zeroing by the
// kernel, and the address-space lock every worker shares; pixel buffers that large are kept
// for reuse instead, up to a bound.
constexpr size_t kPooledFrom = size_t(1) << 20;
constexpr size_t kPoolBytes = size_t(512) << 20;

class BufferPool {
public:
    uint8_t* take(size_t bytes) {
        {
            std::lock_guard<std::mutex> l(m_);
            for (size_t i = 0; i < free_.size(); ++i)
                if (free_[i].bytes == bytes) {
                    uint8_t* p = free_[i].data;
                    held_ -= bytes;
                    free_[i] = free_.back();
                    free_.pop_back();
                    return p;
                }
        }
        return static_cast<uint8_t*>(std::aligned_alloc(64, (bytes + 63) / 64 * 64));
    }
    void give(uint8_t* p, size_t bytes) {
        {
            std::lock_guard<std::mutex> l(m_);
            if (held_ + bytes <= kPoolBytes) {
                free_.push_back({p, bytes});
                held_ += bytes;
                return;
            }
        }
        std::free(p);
    }

private:
    struct Block {
        uint8_t* data;
        size_t bytes;
    };
    std::mutex m_;
    std::vector<Block> free_;
    size_t held_ = 0;
};

BufferPool& pool() {
    static BufferPool* p = new BufferPool;  // lives as long as any surface may give back
    return *p;
}

struct PooledBuffer {
    uint8_t* data;
    size_t bytes;
};

const cairo_user_data_key_t kPooledKey{};

void giveBack(void* p) {
    auto* b = static_cast<PooledBuffer*>(p);
    pool().give(b->data, b->bytes);
    delete b;
}

// A surface on pooled memory; its bytes are whatever the last user left unless zeroed.
cairo_surface_t* surfaceFor(int w, int h, bool alpha, bool zeroed) {
    const cairo_format_t f = alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    const int stride = cairo_format_stride_for_width(f, w);
    const size_t bytes = size_t(stride) * size_t(std::max(h, 0));
    if (w <= 0 || h <= 0 || stride <= 0 || bytes < kPooledFrom) return cairo_image_surface_create(f, w, h);
    uint8_t* data = pool().take(bytes);
    if (!data) return cairo_image_surface_create(f, w, h);
    if (zeroed) std::memset(data, 0, bytes);
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, f, w, h, stride);
    auto* owner = new PooledBuffer{data, bytes};
    if (cairo_surface_set_user_data(s, &kPooledKey, owner, giveBack) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        pool().give(data, bytes);
        delete owner;
        return cairo_image_surface_create(f, w, h);
    }
    return s;
}

}  // namespace

Image::Image(int w, int h, bool alpha, double pixelsPerUnit) {
    adopt(surfaceFor(w, h, alpha, true));
    setPixelsPerUnit(pixelsPerUnit);
}

Image Image::copy() const {
    Image out(surfaceFor(w_, h_, alpha_, false));
    out.setPixelsPerUnit(ppu_);
    if (out.valid() && valid()) {
        std::memcpy(out.data_, data_, size_t(stride_) * size_t(h_));
        out.markDirty();
    }
    return out;
}

Image::Image(cairo_surface_t* s) { adopt(s); }

void Image::adopt(cairo_surface_t* s) {
    if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) {
        if (s) cairo_surface_destroy(s);
        return;
    }
    cairo_format_t f = cairo_image_surface_get_format(s);
    if (f != CAIRO_FORMAT_ARGB32 && f != CAIRO_FORMAT_RGB24) {
        // Normalise odd formats (grey, palette PNGs come in as RGB24 already, but be safe).
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_surface_t* c = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(c);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        s = c;
        f = CAIRO_FORMAT_ARGB32;
    }
    s_ = s;
    alpha_ = f == CAIRO_FORMAT_ARGB32;
    mask_ = alpha_ ? 0xFFFFFFFFu : 0x00FFFFFFu;
    w_ = cairo_image_surface_get_width(s);
    h_ = cairo_image_surface_get_height(s);
    stride_ = cairo_image_surface_get_stride(s);
    cairo_surface_flush(s);
    data_ = cairo_image_surface_get_data(s);
}

Image::~Image() {
    if (s_) cairo_surface_destroy(s_);
}

Image::Image(Image&& o) noexcept { *this = std::move(o); }

Image& Image::operator=(Image&& o) noexcept {
    if (this != &o) {
        if (s_) cairo_surface_destroy(s_);
        s_ = std::exchange(o.s_, nullptr);
        data_ = std::exchange(o.data_, nullptr);
        w_ = o.w_;
        h_ = o.h_;
        stride_ = o.stride_;
        alpha_ = o.alpha_;
        ppu_ = o.ppu_;
        mask_ = o.mask_;
    }
    return *this;
}

namespace {

// Each output pixel the mean of a 2x2 block, per premultiplied channel: exact, and a fraction
// of the cost of a filtered scale from a dense picture. One output row of it.
void halveRow(const Image& src, Image& out, int y) {
    const uint32_t* r0 = src.row(2 * y);
    const uint32_t* r1 = src.row(2 * y + 1);
    uint32_t* d = out.row(y);
    for (int x = 0; x < out.width(); ++x) {
        const uint32_t a = r0[2 * x], b = r0[2 * x + 1], c = r1[2 * x], e = r1[2 * x + 1];
        // Two channels at a time in 16-bit lanes: no lane overflows with four 8-bit values.
        const uint32_t lo = ((a & 0x00FF00FFu) + (b & 0x00FF00FFu) + (c & 0x00FF00FFu) + (e & 0x00FF00FFu) + 0x00020002u) >> 2;
        const uint32_t hi = (((a >> 8) & 0x00FF00FFu) + ((b >> 8) & 0x00FF00FFu) + ((c >> 8) & 0x00FF00FFu) +
                             ((e >> 8) & 0x00FF00FFu) + 0x00020002u) >> 2;
        d[x] = (lo & 0x00FF00FFu) | ((hi & 0x00FF00FFu) << 8);
    }
}

Image halved(const Image& src) {
    Image out(src.width() / 2, src.height() / 2, src.hasAlpha());
    for (int y = 0; y < out.height(); ++y) halveRow(src, out, y);
    out.markDirty();
    return out;
}

// Turns half = halved(like) into halved(src) in place: an output row is worked out again only
// where the two rows under it differ from like's.
void rehalveLike(const Image& src, const Image& like, Image& half) {
    const size_t bytes = size_t(half.width()) * 2 * 4;
    for (int y = 0; y < half.height(); ++y)
        if (std::memcmp(src.row(2 * y), like.row(2 * y), bytes) != 0 || std::memcmp(src.row(2 * y + 1), like.row(2 * y + 1), bytes) != 0)
            halveRow(src, half, y);
    half.markDirty();
}

bool halvesFirst(const Image& src, int w, int h) { return src.width() >= 4 * w && src.height() >= 4 * h; }

}  // namespace

Image downscale(const Image& src, int w, int h) {
    if (halvesFirst(src, w, h)) {
        Image half = halved(src);
        return downscale(half, w, h);
    }
    Image out(w, h, src.hasAlpha());
    cairo_t* cr = cairo_create(out.surface());
    cairo_scale(cr, double(w) / src.width(), double(h) / src.height());
    cairo_set_source_surface(cr, src.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_destroy(cr);
    out.flush();
    return out;
}

void downscalePair(const Image& a, const Image& b, int w, int h, Image& outA, Image& outB) {
    const bool alike = a.width() == b.width() && a.height() == b.height() && a.hasAlpha() == b.hasAlpha();
    if (!alike || !halvesFirst(a, w, h)) {
        outA = downscale(a, w, h);
        outB = downscale(b, w, h);
        return;
    }
    Image half = halved(a);
    outA = downscale(half, w, h);
    rehalveLike(b, a, half);
    outB = downscale(half, w, h);
}

}  // namespace forge
