#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace forge {

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for the given rate (these constants give the
// published 48 kHz coefficients exactly).
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
            (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -200; }

}  // namespace

std::vector<double> kWeighted(const std::vector<double>& samples, int rate) {
    Biquad a = shelf(rate), b = highPass(rate);
    std::vector<double> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = b.step(a.step(samples[i]));
    return out;
}

Loudness measureLoudness(const std::vector<double>& samples, int rate, bool loop) {
    Loudness r;
    if (samples.empty() || rate <= 0) return r;
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    r.peakDb = peak > 0 ? 20 * std::log10(peak) : -200;

    // A loop is filtered twice over so the filters have settled when the measured round starts.
    std::vector<double> w;
    const size_t n = samples.size();
    if (loop) {
        std::vector<double> twice(samples);
        twice.insert(twice.end(), samples.begin(), samples.end());
        auto k = kWeighted(twice, rate);
        w.assign(k.begin() + long(n), k.end());
    } else {
        // A one-shot rings on after its last sample: let the filters run out into silence.
        std::vector<double> padded(samples);
        padded.resize(n + size_t(rate * kLoudnessWindow), 0.0);
        w = kWeighted(padded, rate);
    }
    const size_t len = w.size();
    const size_t win = size_t(std::lround(rate * kLoudnessWindow));
    const size_t hop = std::max<size_t>(1, size_t(rate / 100));  // 10 ms
    std::vector<double> sq(len);
    for (size_t i = 0; i < len; ++i) sq[i] = w[i] * w[i];

    // Window energies: for a loop every start wraps; for a one-shot the windows slide in from
    // the silence before it, so a clip shorter than a window is measured whole.
    std::vector<double> energies, inside;  // inside: windows wholly within the clip
    auto at = [&](long i) -> double {
        if (loop) return sq[size_t(((i % long(len)) + long(len)) % long(len))];
        return i < 0 || i >= long(len) ? 0.0 : sq[size_t(i)];
    };
    long first = loop ? 0 : -long(win) + long(hop);
    long last = loop ? long(len) - 1 : long(len) - 1;
    double sum = 0;
    for (long i = first; i < first + long(win); ++i) sum += at(i);
    for (long s = first;; s += long(hop)) {
        energies.push_back(sum / double(win));
        if (loop || (s >= 0 && s + long(win) <= long(n))) inside.push_back(sum / double(win));
        if (s + long(hop) > last) break;
        for (long i = s; i < s + long(hop); ++i) sum += at(i + long(win)) - at(i);
    }
    double loudest = 0;
    for (double e : energies) loudest = std::max(loudest, e);
    r.loudest = lufs(loudest);

    // Gated mean over the windows within the clip: drop near-silence, then drop what sits 10 LU
    // below the mean of the rest. A clip shorter than a window has only its loudest one.
    if (inside.empty()) inside.push_back(loudest);
    auto gatedMean = [&](double gate) {
        double s = 0;
        size_t c = 0;
        for (double e : inside)
            if (lufs(e) > gate) {
                s += e;
                ++c;
            }
        return c ? s / double(c) : 0.0;
    };
    double ungated = gatedMean(-70);
    r.integrated = lufs(gatedMean(lufs(ungated) - 10));
    return r;
}

Loudness measureLoudness(const std::vector<int16_t>& samples, int rate, bool loop) {
    std::vector<double> d(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) d[i] = samples[i] / 32768.0;
    return measureLoudness(d, rate, loop);
}

}  // namespace forge
