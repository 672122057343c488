// An owned cairo image surface: what every picture in levelforge is drawn into and read back as.
#pragma once
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace forge {

class Image {
public:
    Image() = default;
    Image(int w, int h, bool alpha, double pixelsPerUnit = 1);
    explicit Image(cairo_surface_t* adopt);  // takes ownership
    ~Image();
    Image(Image&& o) noexcept;
    Image& operator=(Image&& o) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool valid() const { return s_ != nullptr; }
    int width() const { return w_; }
    int height() const { return h_; }
    bool hasAlpha() const { return alpha_; }
    // Level pictures are drawn denser than the 1200x800 units their records and analysis use:
    // a unit is pixelsPerUnit pixels across, not always a whole number. Other pictures use one
    // pixel a unit.
    double pixelsPerUnit() const { return ppu_; }
    void setPixelsPerUnit(double ppu) { ppu_ = ppu > 0 ? ppu : 1; }
    int unitWidth() const { return int(std::lround(w_ / ppu_)); }
    int unitHeight() const { return int(std::lround(h_ / ppu_)); }
    // A second picture with the same pixels and density.
    Image copy() const;
    cairo_surface_t* surface() const { return s_; }
    int stride() const { return stride_; }
    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    const uint32_t* row(int y) const { return reinterpret_cast<const uint32_t*>(data_ + size_t(y) * size_t(stride_)); }
    uint32_t* row(int y) { return reinterpret_cast<uint32_t*>(data_ + size_t(y) * size_t(stride_)); }
    // Pixel with the unused byte cleared for opaque surfaces, so pixels compare by value.
    uint32_t pixel(int x, int y) const { return row(y)[x] & mask_; }
    // Call after drawing with cairo and before reading the bytes.
    void flush() { cairo_surface_flush(s_); }
    void markDirty() { cairo_surface_mark_dirty(s_); }

private:
    void adopt(cairo_surface_t* s);
    cairo_surface_t* s_ = nullptr;
    uint8_t* data_ = nullptr;
    int w_ = 0, h_ = 0, stride_ = 0;
    bool alpha_ = false;
    double ppu_ = 1;
    uint32_t mask_ = 0xFFFFFFFFu;
};

// A unit coordinate as pixel edges at a density, rounded outward: a box from pixelFloor(x0) to
// pixelCeil(x1) holds every pixel the unit box touches. The slack keeps exact multiples (five
// units at 2.2 pixels a unit are 11 pixels) from spilling into a neighbour through rounding.
inline int pixelFloor(double units, double ppu) { return int(std::floor(units * ppu + 1e-7)); }
inline int pixelCeil(double units, double ppu) { return int(std::ceil(units * ppu - 1e-7)); }
// And back: the units a pixel edge falls in, rounded outward the same way.
inline int unitFloor(double pixels, double ppu) { return int(std::floor(pixels / ppu + 1e-7)); }
inline int unitCeil(double pixels, double ppu) { return int(std::ceil(pixels / ppu - 1e-7)); }

// Scaled copy drawn with a box filter (good enough for thumbnails and collages).
Image downscale(const Image& src, int w, int h);
// downscale of both pictures of a level, which differ in a few small areas: the first halving
// of the second is taken from the first's wherever their pixels match.
void downscalePair(const Image& a, const Image& b, int w, int h, Image& outA, Image& outB);

}  // namespace forge
