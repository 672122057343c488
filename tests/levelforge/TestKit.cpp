/*
 * Makes what the levelforge tests work on: scratch folders, flat pictures with shapes painted on
 * them, single scene objects, and runs of the real program. The picture helpers build on each
 * other, with fillUnits scaling to pixels and handing on to fillRect, which paints through a
 * short-lived cairo context.
 */
#include "TestKit.h"

#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <unistd.h>

#include "Render.h"

namespace forge::test {

ScratchDir::ScratchDir(const std::string& name) {
    // The process id separates test programs running at once, and the counter separates folders of
    // one name within a process.
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("levelforge-test-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

Image plainImage(int w, int h, Rgb fill) {
    Image img(w, h, false);
    fillRect(img, 0, 0, w, h, fill);
    return img;
}

Image plainLevelPicture(Rgb fill) {
    Image img = blankPicture();
    fillRect(img, 0, 0, img.width(), img.height(), fill);
    return img;
}

void fillUnits(Image& img, double x, double y, double w, double h, Rgb c) {
    const double s = img.pixelsPerUnit();
    fillRect(img, x * s, y * s, w * s, h * s, c);
}

void fillRect(Image& img, double x, double y, double w, double h, Rgb c) {
    cairo_t* cr = cairo_create(img.surface());
    // Without antialiasing each pixel is either fully painted or untouched, so tests can place
    // single-pixel differences.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
    cairo_destroy(cr);
    img.flush();
}

void fillCircle(Image& img, double cx, double cy, double r, Rgb c) {
    cairo_t* cr = cairo_create(img.surface());
    cairo_arc(cr, cx, cy, r, 0, 6.283185307);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
    cairo_destroy(cr);
    img.flush();
}

int runLevelforge(const std::string& args, std::string* output) {
    // The shell splits args, so callers must quote spaces themselves.
    std::string cmd = std::string(LEVELFORGE_BIN) + " " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf{};
    std::string out;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    // The output is read to its end first, so the child cannot stall on a full pipe.
    int status = ::pclose(p);
    if (output) *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Obj sceneObject(const char* kind, int layer, double x, double y, double size) {
    Obj o;
    o.kind = kindId(kind);
    o.layer = layer;
    o.x = x;
    o.y = y;
    o.size = size;
    return o;
}

}  // namespace forge::test
