#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Rng.h"

namespace forge {

double midiFreq(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Synth::Synth(int rate, double seconds, bool circular)
    : rate_(rate), circular_(circular), buf_(size_t(std::lround(seconds * rate)), 0.0) {}

void Synth::put(long i, double v) {
    long n = long(buf_.size());
    if (circular_) i = ((i % n) + n) % n;
    else if (i < 0 || i >= n) return;
    buf_[size_t(i)] += v;
}

namespace {
double wave(Wave w, double ph, double t) {
    double x = ph - std::floor(ph);
    switch (w) {
        case Wave::Sine: return std::sin(2 * M_PI * x);
        case Wave::Triangle: return 4 * std::abs(x - 0.5) - 1;
        case Wave::Square: return (x < 0.5 ? 1.0 : -1.0) * 0.6 + std::sin(2 * M_PI * x) * 0.4;
        case Wave::Saw: return (2 * x - 1) * 0.7 + std::sin(2 * M_PI * x) * 0.3;
        case Wave::Bell:
            return std::sin(2 * M_PI * x) + 0.45 * std::exp(-t * 6) * std::sin(2 * M_PI * x * 2.76) +
                   0.25 * std::exp(-t * 9) * std::sin(2 * M_PI * x * 5.4);
        case Wave::Pluck:
            return std::sin(2 * M_PI * x) + 0.5 * std::exp(-t * 10) * std::sin(4 * M_PI * x) +
                   0.25 * std::exp(-t * 16) * std::sin(6 * M_PI * x);
    }
    return 0;
}
}  // namespace

void Synth::add(const Note& n) {
    const long start = std::lround(n.start * rate_);
    const double total = n.length + n.release;
    const long count = std::lround(total * rate_);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = double(i) / rate_;
        double env;
        if (t < n.attack) env = t / n.attack;
        else if (t < n.length) env = 1;
        else env = std::max(0.0, 1 - (t - n.length) / n.release);
        env *= env;  // softer tails
        double f = n.freq;
        if (n.glide > 0) f *= std::pow(n.glide, std::min(1.0, t / std::max(1e-3, n.length)));
        phase += f / rate_;
        double decay = (n.wave == Wave::Bell || n.wave == Wave::Pluck) ? std::exp(-t * 3.0) : 1.0;
        put(start + i, n.gain * env * decay * wave(n.wave, phase, t));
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
        double env = std::exp(-t * decay) * std::min(1.0, t / 0.0015);
        put(s + i, gain * env * lp);
    }
}

std::vector<int16_t> Synth::finish(double peak) const {
    double mx = 1e-9;
    for (double v : buf_) mx = std::max(mx, std::abs(v));
    std::vector<int16_t> out(buf_.size());
    double k = peak * 32767 / mx;
    for (size_t i = 0; i < buf_.size(); ++i) out[i] = int16_t(std::lround(std::clamp(buf_[i] * k, -32767.0, 32767.0)));
    return out;
}

}  // namespace forge
