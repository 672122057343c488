// A tiny additive synthesiser for the game's clips: notes with envelopes mixed into a buffer.
// A buffer can be circular, so notes that ring past the end wrap to the start and a music
// loop joins without a click.
#pragma once
#include <cstdint>
#include <vector>

namespace forge {

// Square and Saw are bright and alias at low rates: effects only. The rest are soft enough for
// music at 22050 Hz.
enum class Wave { Sine, Triangle, Square, Saw, Bell, Pluck, Pad, Flute, Marimba, Keys };

struct Note {
    double start = 0;    // seconds
    double length = 0.2; // seconds until release
    double freq = 440;
    double gain = 0.3;
    Wave wave = Wave::Sine;
    double attack = 0.005, release = 0.08;
    double glide = 0;    // frequency multiplier reached at the end (0: none)
    double vibrato = 0;  // depth in semitones, fading in over the first quarter second
};

class Synth {
public:
    Synth(int rate, double seconds, bool circular);
    void add(const Note& n);
    void noise(double start, double length, double gain, double decay, uint32_t seed, double tone = 0.5);
    int rate() const { return rate_; }
    // Peak-normalised 16-bit samples.
    std::vector<int16_t> finish(double peak = 0.85) const;
    // Scaled so the loudest 400 ms window (a one-shot) or the gated mean of the loop (a
    // circular buffer) reads `lufs`.
    std::vector<int16_t> finishAtLoudness(double lufs) const;
    std::vector<double>& buffer() { return buf_; }

private:
    void put(long i, double v);
    int rate_;
    bool circular_;
    std::vector<double> buf_;
};

double midiFreq(int note);

}  // namespace forge
