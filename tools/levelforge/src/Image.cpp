#include "Image.h"

#include <cstring>
#include <utility>

namespace forge {

Image::Image(int w, int h, bool alpha, int pixelsPerUnit) {
    adopt(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h));
    setPixelsPerUnit(pixelsPerUnit);
}

Image Image::copy() const {
    Image out(w_, h_, alpha_, ppu_);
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

Image downscale(const Image& src, int w, int h) {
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

}  // namespace forge
