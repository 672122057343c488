// Deterministic random numbers. The standard distributions differ between library versions, so
// levelforge draws everything from this one generator to keep a seed's output byte-identical.
#pragma once
#include <cstdint>
#include <cmath>
#include <vector>

namespace forge {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }
    // inclusive on both ends
    int irange(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
    bool chance(double p) { return uni() < p; }
    double sign() { return chance(0.5) ? 1.0 : -1.0; }
    template <class T> const T& pick(const std::vector<T>& v) { return v[size_t(next() % v.size())]; }
    // An independent stream, so adding draws in one part of a level never shifts another part.
    Rng fork(uint64_t salt) { return Rng(next() ^ (salt * 0xD6E8FEB86659FD93ull)); }

    template <class T> void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[size_t(next() % i)]);
    }
    // Index drawn in proportion to non-negative weights; -1 when all are zero.
    int weighted(const std::vector<double>& w) {
        double sum = 0;
        for (double x : w) sum += x;
        if (sum <= 0) return -1;
        double r = uni() * sum;
        for (size_t i = 0; i < w.size(); ++i) {
            r -= w[i];
            if (r < 0) return int(i);
        }
        return int(w.size()) - 1;
    }

private:
    uint64_t state_;
};

inline uint64_t mixSeed(uint64_t a, uint64_t b) {
    Rng r(a * 0x100000001B3ull + b);
    r.next();
    return r.next();
}

}  // namespace forge
