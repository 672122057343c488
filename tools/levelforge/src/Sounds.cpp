// The game's sound clips, synthesised: find clicks that climb a pentatonic scale, a wrong-tap
// thud, a win jingle, a time-up buzzer, a ticking loop and the background music.
#include <algorithm>
#include <cmath>

#include "Manifest.h"
#include "Rng.h"
#include "Synth.h"

namespace forge {

namespace {

constexpr int kFxRate = 44100;
constexpr int kMusicRate = 22050;

int click(std::vector<int16_t>& out, int step) {
    static const int notes[5] = {84, 86, 88, 91, 93};  // C6 D6 E6 G6 A6
    Synth s(kFxRate, 0.32, false);
    double f = midiFreq(notes[step]);
    s.add({.start = 0, .length = 0.03, .freq = f * 0.75, .gain = 0.5, .wave = Wave::Sine, .attack = 0.002, .release = 0.2, .glide = 1.34});
    s.add({.start = 0.035, .length = 0.02, .freq = f, .gain = 0.45, .wave = Wave::Bell, .attack = 0.002, .release = 0.24});
    s.add({.start = 0.035, .length = 0.02, .freq = f * 2, .gain = 0.12, .wave = Wave::Sine, .attack = 0.002, .release = 0.16});
    out = s.finish(0.8);
    return kFxRate;
}
int click1(std::vector<int16_t>& o) { return click(o, 0); }
int click2(std::vector<int16_t>& o) { return click(o, 1); }
int click3(std::vector<int16_t>& o) { return click(o, 2); }
int click4(std::vector<int16_t>& o) { return click(o, 3); }
int click5(std::vector<int16_t>& o) { return click(o, 4); }

int wrong(std::vector<int16_t>& out) {
    Synth s(kFxRate, 0.45, false);
    s.add({.start = 0, .length = 0.12, .freq = 233, .gain = 0.35, .wave = Wave::Square, .attack = 0.004, .release = 0.05, .glide = 0.85});
    s.add({.start = 0.15, .length = 0.18, .freq = 174, .gain = 0.4, .wave = Wave::Square, .attack = 0.004, .release = 0.08, .glide = 0.8});
    s.noise(0, 0.08, 0.25, 40, 7, 0.2);
    out = s.finish(0.75);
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
    out = s.finish(0.85);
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
    out = s.finish(0.8);
    return kFxRate;
}

// One second, tick on the beat and tock on the half: both die away well before the end, so
// the clip loops with silence at the seam.
int tick(std::vector<int16_t>& out) {
    Synth s(kFxRate, 1.0, false);
    s.noise(0.0, 0.06, 0.5, 120, 11, 0.7);
    s.add({.start = 0.0, .length = 0.005, .freq = 2200, .gain = 0.35, .wave = Wave::Sine, .attack = 0.001, .release = 0.04});
    s.noise(0.5, 0.06, 0.4, 120, 12, 0.45);
    s.add({.start = 0.5, .length = 0.005, .freq = 1500, .gain = 0.35, .wave = Wave::Sine, .attack = 0.001, .release = 0.05});
    out = s.finish(0.7);
    out.front() = 0;
    out.back() = 0;
    return kFxRate;
}

// 32 seconds: sixteen bars at 120 beats a minute over C G Am F, with bass, off-beat chords, a
// bell melody and soft drums. Notes are mixed into a circular buffer so the tails of the last
// bar ring on into the first, and the loop point is then moved to a rising zero crossing.
int music(std::vector<int16_t>& out) {
    const double beat = 0.5;
    const int bars = 16;
    Synth s(kMusicRate, bars * 4 * beat, true);
    const int roots[4] = {48, 43, 45, 41};  // C G A F
    const int third[4] = {4, 4, 3, 4};
    // Melody in scale steps of C major pentatonic, one phrase per four bars, eighth notes
    // (-1 = rest).
    const int scale[10] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81};
    const int phrase[4][8] = {{4, -1, 5, 4, 2, -1, 1, 2}, {3, -1, 2, 1, 0, -1, -1, 1},
                              {2, -1, 4, 5, 6, -1, 5, 4}, {3, 2, 1, -1, 2, -1, -1, -1}};
    for (int bar = 0; bar < bars; ++bar) {
        int c = bar % 4;
        double t0 = bar * 4 * beat;
        int r = roots[c];
        for (int b : {0, 2})
            s.add({.start = t0 + b * beat, .length = beat * 0.8, .freq = midiFreq(r - 12 + (b == 2 ? 7 : 0)), .gain = 0.34,
                   .wave = Wave::Pluck, .attack = 0.004, .release = 0.15});
        for (int b : {1, 3})
            for (int iv : {0, third[c], 7})
                s.add({.start = t0 + b * beat, .length = beat * 0.45, .freq = midiFreq(r + 12 + iv), .gain = 0.08,
                       .wave = Wave::Triangle, .attack = 0.01, .release = 0.2});
        const int* ph = phrase[(bar / 4 + c) % 4];
        int lift = (bar / 4) % 2 ? 2 : 0;
        for (int e = 0; e < 8; ++e) {
            if (ph[e] < 0) continue;
            int n = scale[std::min(9, ph[e] + lift)];
            s.add({.start = t0 + e * beat / 2, .length = beat * 0.35, .freq = midiFreq(n), .gain = 0.16, .wave = Wave::Bell,
                   .attack = 0.004, .release = 0.3});
        }
        for (int b = 0; b < 4; ++b) {
            if (b % 2 == 0)
                s.add({.start = t0 + b * beat, .length = 0.05, .freq = 110, .gain = 0.35, .wave = Wave::Sine, .attack = 0.002,
                       .release = 0.12, .glide = 0.45});
            for (int h = 0; h < 2; ++h)
                s.noise(t0 + b * beat + h * beat / 2, 0.05, h ? 0.04 : 0.06, 90, uint32_t(bar * 8 + b * 2 + h), 0.95);
        }
    }
    auto& buf = s.buffer();
    size_t n = buf.size(), cut = 0;
    for (size_t i = 0; i + 1 < std::min(n, size_t(kMusicRate / 20)); ++i)
        if (buf[i] <= 0 && buf[i + 1] > 0) {
            cut = i + 1;
            break;
        }
    std::rotate(buf.begin(), buf.begin() + long(cut), buf.end());
    out = s.finish(0.8);
    return kMusicRate;
}

}  // namespace

const std::vector<ClipSpec>& soundClips() {
    // music first: it is the longest to make, and the generator starts the first clip first.
    static const std::vector<ClipSpec> clips = {
        {"music.wav", 30, "background music, 32 s, loops seamlessly (mono 22050 Hz)", music},
        {"click1.wav", 0.2, "first difference found", click1},
        {"click2.wav", 0.2, "second difference found", click2},
        {"click3.wav", 0.2, "third difference found", click3},
        {"click4.wav", 0.2, "fourth difference found", click4},
        {"click5.wav", 0.2, "fifth difference found", click5},
        {"wrong.wav", 0.3, "wrong tap", wrong},
        {"win.wav", 1.5, "level won jingle", win},
        {"timeup.wav", 0.9, "time-up buzzer", timeup},
        {"tick.wav", 0.99, "ticking of the last seconds, 1 s loop", tick},
    };
    return clips;
}

}  // namespace forge
