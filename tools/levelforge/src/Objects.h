// Drawing functions of the object kinds. Each draws into a 100-unit-tall box standing on the
// origin (y from -100 to 0), centred in x, using the Ctx house style.
#pragma once
#include "Draw.h"
#include "Scene.h"

namespace forge {

#define KIND(name, fn, variants, parts, flip, shadow, aspect) void fn(Ctx& c, const Obj& o);
#include "KindList.h"
#undef KIND

}  // namespace forge
