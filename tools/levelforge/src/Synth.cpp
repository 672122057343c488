/*
 * Mixes notes and noise bursts into one buffer of doubles, then turns that buffer into 16-bit
 * samples. add and noise work out one sample at a time and pass it to put, which adds to what is
 * there, so sounds may overlap and be added in any order. put also decides what happens outside
 * the buffer: wrap around or drop. The two finish methods only read the buffer, and each applies a
 * single gain to all of it, so the balance between sounds stays as mixed.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Loudness.h"
#include "Rng.h"

namespace forge {

// Note 69 gives 440 Hz and each 12 steps double it: 81 gives 880, 57 gives 220.
double midiFreq(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Synth::Synth(int rate, double seconds, bool circular)
    : rate_(rate), circular_(circular), buf_(size_t(std::lround(seconds * rate)), 0.0) {}

void Synth::put(long i, double v) {
    long n = long(buf_.size());
    // The remainder of a negative number is negative in C++, hence the second step: with n = 10, i
    // = -3 gives -3, then 7.
    if (circular_) i = ((i % n) + n) % n;
    else if (i < 0 || i >= n) return;
    buf_[size_t(i)] += v;
}

namespace {
// ln 2 / 12: a semitone as a small change of frequency, close enough for a vibrato.
constexpr double kSemitoneRatio = 0.05776;

// `limit`: partials at this multiple of the fundamental and above would pass half the sample
// rate and fold back as noise, so they are left out.
double wave(Wave w, double ph, double t, double limit) {
    double x = ph - std::floor(ph);
    // A factor of 1 or 0, so a partial that is too high drops out of the sum without a branch.
    auto keep = [limit](double k) { return k < limit ? 1.0 : 0.0; };
    switch (w) {
        case Wave::Sine: return std::sin(2 * M_PI * x);
        case Wave::Triangle: return 4 * std::abs(x - 0.5) - 1;
        // The weights 0.6 and 0.4 add up to 1, which keeps the mix within -1 to 1; Saw does the
        // same with 0.7 and 0.3.
        case Wave::Square: return (x < 0.5 ? 1.0 : -1.0) * 0.6 + std::sin(2 * M_PI * x) * 0.4;
        case Wave::Saw: return (2 * x - 1) * 0.7 + std::sin(2 * M_PI * x) * 0.3;
        case Wave::Bell:
            return std::sin(2 * M_PI * x) + 0.45 * keep(2.76) * std::exp(-t * 6) * std::sin(2 * M_PI * x * 2.76) +
                   0.25 * keep(5.4) * std::exp(-t * 9) * std::sin(2 * M_PI * x * 5.4);
        case Wave::Pluck:
            // Upper partials die away faster than the lower ones, so the tone starts bright and
            // turns mellow: after 0.1 s the second has fallen from 0.5 to about 0.18.
            return std::sin(2 * M_PI * x) + 0.5 * keep(2) * std::exp(-t * 10) * std::sin(4 * M_PI * x) +
                   0.25 * keep(3) * std::exp(-t * 16) * std::sin(6 * M_PI * x);
        case Wave::Pad:
            return std::sin(2 * M_PI * x) + 0.3 * keep(2) * std::sin(4 * M_PI * x) + 0.12 * keep(3) * std::sin(6 * M_PI * x);
        case Wave::Flute:
            return std::sin(2 * M_PI * x) + 0.18 * keep(2) * std::sin(4 * M_PI * x) + 0.06 * keep(3) * std::sin(6 * M_PI * x);
        case Wave::Marimba:
            return std::sin(2 * M_PI * x) + 0.35 * keep(3.93) * std::exp(-t * 24) * std::sin(2 * M_PI * x * 3.93);
        case Wave::Keys:
            return std::sin(2 * M_PI * x) + 0.3 * keep(2) * std::exp(-t * 5) * std::sin(4 * M_PI * x) +
                   0.12 * keep(7) * std::exp(-t * 14) * std::sin(2 * M_PI * x * 7);
    }
    return 0;
}
}  // namespace

void Synth::add(const Note& n) {
    const long start = std::lround(n.start * rate_);
    // The release comes on top of the length: 0.2 s plus 0.08 s at 22050 Hz makes 6174 samples.
    const double total = n.length + n.release;
    const long count = std::lround(total * rate_);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = double(i) / rate_;
        double env;
        // An attack of 0 never enters this branch, and with a release of 0 the samples run out
        // before the last one, so neither division meets a zero.
        if (t < n.attack) env = t / n.attack;
        else if (t < n.length) env = 1;
        else env = std::max(0.0, 1 - (t - n.length) / n.release);
        env *= env;  // softer tails
        double f = n.freq;
        // The pitch moves by equal ratios, reaches the full multiplier at the end of the length
        // and holds it through the release. With a glide of 2, a 440 Hz note is at about 622 Hz
        // halfway.
        if (n.glide > 0) f *= std::pow(n.glide, std::min(1.0, t / std::max(1e-3, n.length)));
        if (n.vibrato > 0) f *= 1 + n.vibrato * kSemitoneRatio * std::min(1.0, t * 4) * std::sin(2 * M_PI * 5.2 * t);
        // Phase is summed in cycles because the frequency can change at every sample; computing it
        // as frequency times time would make the wave jump.
        phase += f / rate_;
        double decay = 1;
        switch (n.wave) {
            case Wave::Bell:
            case Wave::Pluck: decay = std::exp(-t * 3.0); break;
            case Wave::Marimba: decay = std::exp(-t * 6.0); break;
            case Wave::Keys: decay = std::exp(-t * 1.5); break;
            default: break;
        }
        // The limit follows the current pitch. At 22050 Hz a 2000 Hz note gets about 4.96, so Keys
        // keeps its second partial and loses its seventh.
        put(start + i, n.gain * env * decay * wave(n.wave, phase, t, 0.45 * rate_ / f));
    }
}

void Synth::noise(double start, double length, double gain, double decay, uint32_t seed, double tone) {
    Rng r(seed);
    const long s = std::lround(start * rate_);
    const long count = std::lround(length * rate_);
    double lp = 0;
    for (long i = 0; i < count; ++i) {
        double t = double(i) / rate_;
        double x = r.range(-1, 1);
        lp += (x - lp) * tone;  // one-pole low-pass: lower tone, duller hit
        // The 1.5 ms ramp, about 33 samples at 22050 Hz, starts the burst from zero so it doesn't
        // click.
        double env = std::exp(-t * decay) * std::min(1.0, t / 0.0015);
        put(s + i, gain * env * lp);
    }
}

std::vector<int16_t> Synth::finish(double peak) const {
    // The tiny floor stops a silent buffer from dividing by zero; its samples simply come out as
    // 0.
    double mx = 1e-9;
    for (double v : buf_) mx = std::max(mx, std::abs(v));
    std::vector<int16_t> out(buf_.size());
    double k = peak * 32767 / mx;
    for (size_t i = 0; i < buf_.size(); ++i) out[i] = int16_t(std::lround(std::clamp(buf_[i] * k, -32767.0, 32767.0)));
    return out;
}

std::vector<int16_t> Synth::finishAtLoudness(double lufs) const {
    Loudness l = measureLoudness(buf_, rate_, circular_);
    double now = circular_ ? l.integrated : l.loudest;
    // Turns a difference in decibels into a factor: 6 dB too quiet gives about 2.
    double k = std::pow(10.0, (lufs - now) / 20) * 32768;
    std::vector<int16_t> out(buf_.size());
    // A gain chosen for loudness takes no account of peaks, so samples beyond the 16-bit range are
    // flattened here instead of overflowing.
    for (size_t i = 0; i < buf_.size(); ++i) out[i] = int16_t(std::lround(std::clamp(buf_[i] * k, -32767.0, 32767.0)));
    return out;
}

}  // namespace forge
