// The names and sizes of everything levelforge ships, shared by the generator and the checker.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace forge {

constexpr int kLevelCount = 100;
constexpr int kLevelsPerPage = 9;
constexpr int kPageCount = (kLevelCount + kLevelsPerPage - 1) / kLevelsPerPage;
constexpr int kPageSize = 1000;

std::string levelPicturePath(int level, int which);  // "Levels/new12/1.png"
std::string pagePicturePath(int page);               // "fakeLevels/sayfa3.png"
int pageOfLevel(int level);

struct SpriteSpec {
    const char* name;
    int w, h;
    const char* use;
    void (*draw)(cairo_t* cr, int w, int h);
};
const std::vector<SpriteSpec>& uiSprites();

// Effects are balanced by their loudest 400 ms window, music by its mean over the loop (see
// Loudness.h); the music sits under the effects so it never masks them.
constexpr double kEffectLoudness = -16;                 // LUFS
constexpr double kMusicLoudness = kEffectLoudness - 6;  // LUFS

enum class ClipKind { Effect, EffectLoop, Music };

struct ClipSpec {
    const char* name;
    double minSeconds;
    ClipKind kind;
    const char* use;
    // Fills samples (mono) at the clip's rate; returns the rate.
    int (*synth)(std::vector<int16_t>& samples);
};
const std::vector<ClipSpec>& soundClips();

}  // namespace forge
