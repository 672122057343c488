#include <cstring>

#include "Objects.h"
#include "Scene.h"

namespace forge {

namespace {
const KindInfo kKinds[] = {
#define KIND(name, fn, variants, parts, flip, shadow, aspect) {#name, fn, variants, parts, flip, shadow, aspect},
#include "KindList.h"
#undef KIND
};
}  // namespace

int kindCount() { return int(sizeof kKinds / sizeof kKinds[0]); }
const KindInfo& kindInfo(int id) { return kKinds[id]; }
int kindId(const std::string& name) {
    for (int i = 0; i < kindCount(); ++i)
        if (name == kKinds[i].name) return i;
    return -1;
}

}  // namespace forge
