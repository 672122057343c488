// The five edits of a level: what kinds there are, how an edit is proposed for a given
// difficulty, and how the second picture's scene is made from the first.
#pragma once
#include <string>
#include <vector>

#include "Box.h"
#include "Rng.h"
#include "Scene.h"

namespace forge {

enum class DiffKind { Missing, Added, Colour, Size, Shape, Part, Moved, Flipped, Count };
const char* diffKindName(DiffKind k);
// How much harder a player finds an edit of this kind, all else equal: 0 an object gone, 1 a
// part missing or a mirror image.
double kindHardness(DiffKind k);

struct Diff {
    DiffKind kind = DiffKind::Missing;
    int obj = -1;    // object edited (for Added: the object whose kind was copied)
    Obj after;       // the object as the second picture shows it (unused for Missing)
    Box influence;   // every pixel the edit can change, clipped to the picture
    Box ink;         // inkBox of after (for Missing: of the object gone)
};

// What every difference must be, as a phone shows the picture (Visibility.h has the screen's
// measures): big enough to see and tap, and not one kind of object over and over.
constexpr double kMinEditedSide = 45;   // units: square root of the edited object's drawn area
constexpr int kMaxEditsPerObjectKind = 2;  // of a level's five
// A mirror image must change this share of the object's screen pixels clearly: a nearly
// symmetric rock flipped looks the same, however big it is.
constexpr double kMinMirrorShare = 0.2;

// Difficulty 0 is the first level (big, bold), 1 the last (small, subtle, still fair).
struct Difficulty {
    double t = 0;
    double targetSize() const;     // preferred pixel height of the edited object
    double colourDeltaE() const;   // distance of a colour change
    double moveDistance() const;
    double sizeFactor() const;     // growth (or its inverse for shrinking)
    int minSeen() const;           // clearly changed pixels a difference needs at least
    int maxSeen() const;           // ... and at most, so late levels stay subtle
    double kindWeight(DiffKind k) const;
};

// ink: inkBox of the object as the scene holds it, when the caller has it (measuring an
// object's ink means drawing it).
bool proposeDiff(const Scene& s, int obj, DiffKind kind, const Difficulty& d, Rng& rng, Diff& out, const Box* ink = nullptr);
Scene applyDiffs(const Scene& base, const std::vector<Diff>& diffs);

}  // namespace forge
