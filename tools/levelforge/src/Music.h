// The two music tracks, composed rather than looped: each is a song in sections (an intro,
// themes, a bridge, their returns) whose melodies grow from short motifs drawn from a seed, are
// sequenced, varied and re-harmonised, with instruments entering and leaving by section. The
// buffer is circular, so the last bar's tails ring into the first and the loop has no seam.
#pragma once
#include <cstdint>

#include "Synth.h"

namespace forge {

constexpr int kMusicRate = 22050;

// Calm, for the menus: 40 bars at 88 beats a minute, 109 s.
Synth composeMenuMusic(uint64_t seed);
// Livelier, for play: 48 bars at 116 beats a minute, 99 s.
Synth composeLevelMusic(uint64_t seed);

}  // namespace forge
