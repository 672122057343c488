// How a level looks at its theme's scene: as laid out, mirrored (every feature on the other
// side), or from closer in (the ground nearer, fewer and bigger things). Objects are moved by
// the camera once, when the scene is made; the background is painted through the same
// transform, so the two always agree.
#pragma once
#include <cairo.h>

#include "Scene.h"

namespace forge {

struct Camera {
    bool mirror = false;
    double zoom = 1;
    double cx = kPicW / 2.0;  // column the close-up centres on, at mid height
};

Camera cameraOf(const Scene& s);
// Moves the laid-out objects, keep-out ground and horizon into the camera's view.
void applyCamera(Scene& s);
// Sets up cr so that a background painted in laid-out coordinates lands where the camera puts it.
void cameraTransform(cairo_t* cr, const Scene& s);

}  // namespace forge
