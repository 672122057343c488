// ALSA writes to stderr from inside its own code. On a machine without a sound card that is
// eight lines of probing ("cannot find card '0'", "Unknown PCM default") ahead of the game's
// one line that says the same. Its messages are taken in here instead: while the device opens
// they go to the log file only, and once it is open whatever ALSA says is a real fault and
// shows as a warning.
#pragma once

namespace fark::sdl {

// Brackets the opening of the audio device; the first call also takes ALSA's messages over.
void audioOpeningStarts();
void audioOpeningEnds();

}  // namespace fark::sdl
