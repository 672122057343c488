// The game's sound clips, synthesised: find clicks that climb a pentatonic scale, a soft wrong-tap
// bonk, a button click, a win jingle, a time-up buzzer, a ticking loop and the two music tracks.
// Every effect is scaled to one loudness and the music to a set distance under it, so none
// stands out from the rest whatever its length or timbre.
#include <algorithm>
#include <cmath>

#include "Manifest.h"
#include "Music.h"
#include "Rng.h"
#include "Synth.h"

namespace forge {

namespace {

constexpr int kFxRate = 44100;

int click(std::vector<int16_t>& out, int step) {
    static const int notes[5] = {84, 86, 88, 91, 93};  // C6 D6 E6 G6 A6
    Synth s(kFxRate, 0.32, false);
    double f = midiFreq(notes[step]);
    s.add({.start = 0, .length = 0.03, .freq = f * 0.75, .gain = 0.5, .wave = Wave::Sine, .attack = 0.002, .release = 0.2, .glide = 1.34});
    s.add({.start = 0.035, .length = 0.02, .freq = f, .gain = 0.45, .wave = Wave::Bell, .attack = 0.002, .release = 0.24});
    s.add({.start = 0.035, .length = 0.02, .freq = f * 2, .gain = 0.12, .wave = Wave::Sine, .attack = 0.002, .release = 0.16});
    out = s.finishAtLoudness(kEffectLoudness);
    return kFxRate;
}
int click1(std::vector<int16_t>& o) { return click(o, 0); }
int click2(std::vector<int16_t>& o) { return click(o, 1); }
int click3(std::vector<int16_t>& o) { return click(o, 2); }
int click4(std::vector<int16_t>& o) { return click(o, 3); }
int click5(std::vector<int16_t>& o) { return click(o, 4); }

// Short and soft: two muted notes falling a fourth over a faint thud, no buzz. A wrong tap
// already costs time; the sound only has to say so.
int wrong(std::vector<int16_t>& out) {
    Synth s(kFxRate, 0.22, false);
    s.add({.start = 0, .length = 0.03, .freq = 392, .gain = 0.3, .wave = Wave::Marimba, .attack = 0.003, .release = 0.07, .glide = 0.94});
    s.add({.start = 0.075, .length = 0.04, .freq = 294, .gain = 0.34, .wave = Wave::Marimba, .attack = 0.003, .release = 0.09, .glide = 0.92});
    s.add({.start = 0, .length = 0.02, .freq = 140, .gain = 0.25, .wave = Wave::Sine, .attack = 0.002, .release = 0.05, .glide = 0.7});
    out = s.finishAtLoudness(kEffectLoudness - 1.5);
    return kFxRate;
}

// A soft wooden tock for every button: a short rounded tone, a touch of its octave and a dull
// trace of noise, spread over a tenth of a second so it needs no sharp peak to be heard.
int button(std::vector<int16_t>& out) {
    Synth s(kFxRate, 0.14, false);
    s.add({.start = 0, .length = 0.012, .freq = 660, .gain = 0.4, .wave = Wave::Marimba, .attack = 0.002, .release = 0.11, .glide = 0.97});
    s.add({.start = 0, .length = 0.006, .freq = 1320, .gain = 0.08, .wave = Wave::Sine, .attack = 0.002, .release = 0.05});
    s.noise(0, 0.01, 0.06, 400, 21, 0.3);
    out = s.finishAtLoudness(kEffectLoudness - 2.5);
    return kFxRate;
}

int win(std::vector<int16_t>& out) {
    Synth s(kFxRate, 2.0, false);
    const int arp[6] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i)
        s.add({.start = i * 0.09, .length = 0.08, .freq = midiFreq(arp[i]), .gain = 0.3, .wave = Wave::Bell, .attack = 0.003, .release = 0.5});
    for (int n : {72, 76, 79, 84})
        s.add({.start = 0.6, .length = 0.7, .freq = midiFreq(n), .gain = 0.22, .wave = Wave::Bell, .attack = 0.004, .release = 0.6});
    s.add({.start = 0.6, .length = 0.6, .freq = midiFreq(48), .gain = 0.3, .wave = Wave::Pluck, .attack = 0.004, .release = 0.5});
    for (int i = 0; i < 8; ++i) s.noise(0.6 + i * 0.05, 0.05, 0.05, 60, uint32_t(100 + i), 0.9);
    out = s.finishAtLoudness(kEffectLoudness);
    return kFxRate;
}

int timeup(std::vector<int16_t>& out) {
    Synth s(kFxRate, 1.1, false);
    for (int i = 0; i < 3; ++i) {
        double t = i * 0.3, len = i == 2 ? 0.35 : 0.18;
        s.add({.start = t, .length = len, .freq = 110, .gain = 0.35, .wave = Wave::Saw, .attack = 0.006, .release = 0.05});
        s.add({.start = t, .length = len, .freq = 116.5, .gain = 0.3, .wave = Wave::Saw, .attack = 0.006, .release = 0.05});
        s.add({.start = t, .length = len, .freq = 220, .gain = 0.15, .wave = Wave::Square, .attack = 0.006, .release = 0.05});
    }
    out = s.finishAtLoudness(kEffectLoudness);
    return kFxRate;
}

// One second, tick on the beat and tock on the half, struck like a wood block: both die away
// well before the end, so the clip loops with silence at the seam.
int tick(std::vector<int16_t>& out) {
    Synth s(kFxRate, 1.0, false);
    s.add({.start = 0.0, .length = 0.012, .freq = 1568, .gain = 0.35, .wave = Wave::Marimba, .attack = 0.001, .release = 0.12});
    s.noise(0.0, 0.02, 0.12, 220, 11, 0.6);
    s.add({.start = 0.5, .length = 0.012, .freq = 1175, .gain = 0.35, .wave = Wave::Marimba, .attack = 0.001, .release = 0.13});
    s.noise(0.5, 0.02, 0.1, 220, 12, 0.45);
    out = s.finishAtLoudness(kEffectLoudness - 1);
    out.front() = 0;
    out.back() = 0;
    return kFxRate;
}

// The music loop starts on a rising zero crossing, so the first sample is silent and the seam
// (already joined by the circular buffer) sits where the wave is quiet.
void startAtZeroCrossing(Synth& s) {
    auto& buf = s.buffer();
    size_t n = buf.size(), cut = 0;
    for (size_t i = 0; i + 1 < std::min(n, size_t(s.rate() / 20)); ++i)
        if (buf[i] <= 0 && buf[i + 1] > 0) {
            cut = i + 1;
            break;
        }
    std::rotate(buf.begin(), buf.begin() + long(cut), buf.end());
}

constexpr uint64_t kMenuMusicSeed = 3, kLevelMusicSeed = 5;

int menuMusic(std::vector<int16_t>& out) {
    Synth s = composeMenuMusic(kMenuMusicSeed);
    startAtZeroCrossing(s);
    out = s.finishAtLoudness(kMusicLoudness);
    return s.rate();
}

int levelMusic(std::vector<int16_t>& out) {
    Synth s = composeLevelMusic(kLevelMusicSeed);
    startAtZeroCrossing(s);
    out = s.finishAtLoudness(kMusicLoudness);
    return s.rate();
}

}  // namespace

const std::vector<ClipSpec>& soundClips() {
    // Music first: it is the longest to make, and the generator starts the first clip first.
    static const std::vector<ClipSpec> clips = {
        {"menu-music.wav", 90, ClipKind::Music, "music of the menus, 109 s, loops seamlessly (mono 22050 Hz)", menuMusic},
        {"level-music.wav", 90, ClipKind::Music, "music of the levels, 99 s, loops seamlessly (mono 22050 Hz)", levelMusic},
        {"click1.wav", 0.2, ClipKind::Effect, "first difference found", click1},
        {"click2.wav", 0.2, ClipKind::Effect, "second difference found", click2},
        {"click3.wav", 0.2, ClipKind::Effect, "third difference found", click3},
        {"click4.wav", 0.2, ClipKind::Effect, "fourth difference found", click4},
        {"click5.wav", 0.2, ClipKind::Effect, "fifth difference found", click5},
        {"wrong.wav", 0.15, ClipKind::Effect, "wrong tap", wrong},
        {"button.wav", 0.05, ClipKind::Effect, "any button pressed", button},
        {"win.wav", 1.5, ClipKind::Effect, "level won jingle", win},
        {"timeup.wav", 0.9, ClipKind::Effect, "time-up buzzer", timeup},
        {"tick.wav", 0.99, ClipKind::EffectLoop, "ticking of the last seconds, 1 s loop", tick},
    };
    return clips;
}

}  // namespace forge
