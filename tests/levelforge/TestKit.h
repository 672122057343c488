// Small helpers the levelforge tests share: scratch folders and hand-drawn test pictures.
#pragma once
#include <cairo.h>

#include <filesystem>
#include <string>

#include "Color.h"
#include "Image.h"
#include "Scene.h"

namespace forge::test {

// A fresh empty folder under the system temp dir, removed when the object goes.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name);
    ~ScratchDir();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

private:
    std::string path_;
};

Image plainImage(int w, int h, Rgb fill);
// A level picture's size and density, in one colour.
Image plainLevelPicture(Rgb fill);
// fillRect with the box in units of img's density.
void fillUnits(Image& img, double x, double y, double w, double h, Rgb c);
void fillRect(Image& img, double x, double y, double w, double h, Rgb c);
void fillCircle(Image& img, double cx, double cy, double r, Rgb c);
// One object of a kind, for a hand-made scene: layer, centre and size in units.
Obj sceneObject(const char* kind, int layer, double x, double y, double size);
// Runs the levelforge program; returns its exit status and what it printed.
int runLevelforge(const std::string& args, std::string* output = nullptr);

}  // namespace forge::test
