#include "Music.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Rng.h"

namespace forge {

namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kEighthsPerBar = 8;
constexpr int kThemeBars = 8;

// A pitch as a step of the major scale above the tonic; steps past 6 climb an octave.
int pitchOf(int tonic, int step) {
    int octave = step >= 0 ? step / 7 : -((6 - step) / 7);
    return tonic + 12 * octave + kMajor[step - 7 * octave];
}

int mod7(int x) { return ((x % 7) + 7) % 7; }

// Triads of the scale: the chord on degree d holds the steps d, d+2 and d+4.
bool inChord(int step, int degree) {
    int d = mod7(step - degree);
    return d == 0 || d == 2 || d == 4;
}

// The chord tone nearest to `step`, looking first the way the melody is moving.
int nearestTone(int step, int degree, int dir) {
    if (inChord(step, degree)) return step;
    if (dir == 0) dir = 1;
    for (int d = 1; d < 4; ++d) {
        if (inChord(step + dir * d, degree)) return step + dir * d;
        if (inChord(step - dir * d, degree)) return step - dir * d;
    }
    return step;
}

struct MelodyNote {
    int at = 0;   // eighths from the start of the phrase
    int len = 1;  // eighths
    int step = 0;
};
using Melody = std::vector<MelodyNote>;
using Rhythm = std::vector<std::pair<int, int>>;  // (at, len) in eighths

enum class Bass { Long, Roots, Pulse, Walk };
enum class Comp { None, Offbeats, Arpeggio };

struct Section {
    int bars = 8;
    std::vector<int> chords;  // scale degrees, one or two a bar
    int theme = -1;           // the theme the melody states or develops; -1: no melody
    int variation = 0;        // 0: as first stated; 1 and 2 develop it further
    Wave lead = Wave::Bell;
    int leadOctave = 0;       // in octaves above the theme
    double leadGain = 1;
    Bass bass = Bass::Roots;
    Comp comp = Comp::None;
    bool pad = false;
    int drums = 0;            // 0 none, 1 light, 2 groove, 3 full
    bool counter = false;     // a second, slower voice under the melody
    bool fill = false;        // a drum fill into what follows
};

struct Style {
    double bpm = 100;
    int tonic = 60;      // the melody's tonic
    double swing = 0;    // how late the off-beat eighths fall, in eighths
    double busy = 0.5;   // how many short notes the motifs use
    Wave arpeggio = Wave::Marimba;
    Wave chords = Wave::Keys;
    std::vector<Section> sections;
};

int chordAt(const Section& s, int eighth) {
    size_t i = size_t(std::max(0, eighth)) * s.chords.size() / size_t(s.bars * kEighthsPerBar);
    return s.chords[std::min(i, s.chords.size() - 1)];
}

// A two-bar rhythm built beat by beat from a few cells, with a breath at its end.
Rhythm motifRhythm(Rng& r, double busy) {
    Rhythm out;
    int at = 0;
    while (at < 2 * kEighthsPerBar) {
        double u = r.uni();
        bool halfBar = at % 4 == 0 && at + 4 <= 2 * kEighthsPerBar;
        if (halfBar && u < 0.16 * (1.2 - busy)) {
            out.push_back({at, 4});
            at += 4;
        } else if (halfBar && u < 0.3) {
            out.push_back({at, 3});
            out.push_back({at + 3, 1});
            at += 4;
        } else if (u < 0.42 + 0.35 * busy) {
            out.push_back({at, 1});
            out.push_back({at + 1, 1});
            at += 2;
        } else if (u < 0.92 || at == 0) {
            out.push_back({at, 2});
            at += 2;
        } else {
            at += 2;  // a rest
        }
    }
    while (out.size() > 3 && out.back().first >= 14 && r.chance(0.6)) out.pop_back();
    return out;
}

// Melodic moves for a rhythm: mostly steps, some repeats, a few leaps that step back after.
std::vector<int> walkMoves(Rng& r, size_t count, double up) {
    std::vector<int> moves(count, 0);
    int last = 0;
    for (size_t i = 1; i < count; ++i) {
        double u = r.uni();
        int size = u < 0.14 ? 0 : u < 0.68 ? 1 : u < 0.9 ? 2 : r.irange(3, 4);
        int dir = r.chance(up) ? 1 : -1;
        if (std::abs(last) >= 3) dir = last > 0 ? -1 : 1;
        moves[i] = size * dir;
        last = moves[i];
    }
    return moves;
}

// Lays a rhythm and its moves from `start`, holding the notes on strong beats and the long ones
// to the chords of the section it is heard over.
void place(Melody& out, const Section& over, const Rhythm& rhythm, const std::vector<int>& moves, int offset, int start,
           int low, int high) {
    int s = start;
    for (size_t i = 0; i < rhythm.size(); ++i) {
        int at = rhythm[i].first + offset, len = rhythm[i].second;
        if (i > 0) s += moves[i];
        if (s > high) s -= 2 * (s - high);
        if (s < low) s += 2 * (low - s);
        if (at % 4 == 0 || len >= 3) s = nearestTone(s, chordAt(over, at), i > 0 ? moves[i] : 0);
        out.push_back({at, len, s});
    }
}

// An eight-bar theme: a motif, its sequence a step away, a contrasting answer and a cadence
// built from the motif's head onto a long closing note.
Melody makeTheme(Rng& r, const Style& st, const Section& over) {
    const bool closes = chordAt(over, 56) == 0;
    Rhythm m1 = motifRhythm(r, st.busy), m2 = motifRhythm(r, st.busy);
    std::vector<int> up = walkMoves(r, m1.size(), 0.62), down = walkMoves(r, m2.size(), 0.38);
    const int low = -1, high = 10;
    Melody out;
    place(out, over, m1, up, 0, nearestTone(r.irange(2, 4), chordAt(over, 0), 1), low, high);
    int seq = r.chance(0.5) ? 1 : -1;
    place(out, over, m1, up, 16, out.front().step + seq * r.irange(1, 2), low, high);
    place(out, over, m2, down, 32, out.back().step + r.irange(-1, 2), low, high);
    Rhythm head;
    std::vector<int> headMoves;
    for (size_t i = 0; i < m1.size() && m1[i].first < 6; ++i) {
        head.push_back(m1[i]);
        headMoves.push_back(up[i]);
    }
    place(out, over, head, headMoves, 48, out.back().step + r.irange(-2, 1), low, high);
    // The last bar: one long note, home on the tonic when the phrase closes on the tonic chord,
    // else on a tone of the chord that leads on.
    int prev = out.back().step;
    int target = closes ? (prev > 3 ? 7 : 0) : nearestTone(prev + (r.chance(0.5) ? 1 : -1), chordAt(over, 56), 1);
    if (!inChord(target, chordAt(over, 56))) target = nearestTone(target, chordAt(over, 56), -1);
    out.push_back({56, 6, target});
    return out;
}

// A later statement of a theme over other chords: notes split into neighbours, weak notes
// moved, and at the second level the answer turned upside down.
Melody vary(const Melody& theme, Rng& r, int amount, const Section& over) {
    Melody out;
    const int answerFrom = 32, answerTo = 48;
    int pivot = -100;
    for (size_t i = 0; i < theme.size(); ++i) {
        MelodyNote n = theme[i];
        bool last = i + 1 == theme.size();
        if (amount >= 2 && n.at >= answerFrom && n.at < answerTo) {
            if (pivot == -100) pivot = n.step;
            n.step = pivot - (n.step - pivot);
        }
        if (amount >= 1 && !last && n.at % 2 == 1 && r.chance(0.3)) n.step += r.chance(0.5) ? 1 : -1;
        if (amount >= 1 && !last && n.len == 2 && r.chance(0.28)) {
            out.push_back({n.at, 1, n.step});
            n.at += 1;
            n.len = 1;
            n.step += r.chance(0.6) ? 1 : -1;
        }
        out.push_back(n);
    }
    for (MelodyNote& n : out) {
        n.step = std::clamp(n.step, -2, 11);
        if (n.at % 4 == 0 || n.len >= 3) n.step = nearestTone(n.step, chordAt(over, n.at), 1);
    }
    return out;
}

class Song {
public:
    Song(const Style& st, uint64_t seed) : st_(st), rng_(seed) {
        int bars = 0;
        for (const Section& s : st.sections) bars += s.bars;
        eighth_ = 60.0 / st.bpm / 2;
        synth_ = Synth(kMusicRate, bars * kEighthsPerBar * eighth_, true);
    }

    Synth compose() {
        // Themes first, each against the chords of the section that first states it.
        for (const Section& s : st_.sections) {
            if (s.theme < 0) continue;
            if (size_t(s.theme) >= themes_.size()) themes_.resize(size_t(s.theme) + 1);
            if (themes_[size_t(s.theme)].empty()) {
                Rng r = rng_.fork(uint64_t(100 + s.theme));
                themes_[size_t(s.theme)] = makeTheme(r, st_, s);
            }
        }
        int bar = 0;
        for (size_t i = 0; i < st_.sections.size(); ++i) {
            const Section& s = st_.sections[i];
            Rng r = rng_.fork(uint64_t(1000 + i));
            section(s, bar, r);
            bar += s.bars;
        }
        return std::move(synth_);
    }

private:
    double timeOf(int bar, double eighth) const {
        double e = bar * kEighthsPerBar + eighth;
        if (int(std::floor(eighth)) % 2 == 1) e += st_.swing;
        return e * eighth_;
    }
    int bassPitch(int step) const { return pitchOf(st_.tonic - 24, step); }

    void section(const Section& s, int bar0, Rng& r) {
        const int chordEighths = s.bars * kEighthsPerBar / int(s.chords.size());
        Melody melody;
        if (s.theme >= 0) {
            melody = vary(themes_[size_t(s.theme)], r, s.variation, s);
            std::erase_if(melody, [&](const MelodyNote& n) { return n.at >= s.bars * kEighthsPerBar; });
            lead(s, melody, bar0, r);
        }
        for (size_t c = 0; c < s.chords.size(); ++c) {
            int at = int(c) * chordEighths;
            int degree = s.chords[c];
            int next = s.chords[(c + 1) % s.chords.size()];
            if (s.pad) pad(bar0, at, chordEighths, degree);
            bass(s.bass, bar0, at, chordEighths, degree, next, r);
            comp(s.comp, bar0, at, chordEighths, degree, r);
            if (s.counter) counter(s, melody, bar0, at, chordEighths, degree);
        }
        for (int b = 0; b < s.bars; ++b) drums(s.drums, bar0 + b, s.fill && b == s.bars - 1, r);
    }

    void lead(const Section& s, const Melody& m, int bar0, Rng& r) {
        for (const MelodyNote& n : m) {
            double len = n.len * eighth_;
            Note note{.start = timeOf(bar0, n.at), .length = len * 0.82, .freq = midiFreq(pitchOf(st_.tonic + 12 * s.leadOctave, n.step)),
                      .gain = 0.24 * s.leadGain * r.range(0.85, 1.0), .wave = s.lead, .attack = 0.006, .release = 0.25};
            if (s.lead == Wave::Flute) {
                note.attack = 0.04;
                note.release = 0.18;
                note.gain *= 0.8;
                note.vibrato = len > 0.4 ? 0.18 : 0;
            }
            synth_.add(note);
        }
    }

    void pad(int bar0, int at, int len, int degree) {
        for (int k : {0, 2, 4}) {
            int step = degree + k;
            if (step > 6) step -= 7;  // keep the voicing close around the tonic
            double f = midiFreq(pitchOf(st_.tonic - 12, step));
            for (double detune : {1.0, 1.004})
                synth_.add({.start = timeOf(bar0, at), .length = len * eighth_, .freq = f * detune, .gain = 0.035,
                            .wave = Wave::Pad, .attack = 0.35, .release = 0.6});
        }
    }

    void bass(Bass kind, int bar0, int at, int len, int degree, int next, Rng& r) {
        auto hit = [&](double e, double l, int step, double g) {
            synth_.add({.start = timeOf(bar0, at + e), .length = l * eighth_ * 0.85, .freq = midiFreq(bassPitch(step)),
                        .gain = 0.3 * g, .wave = Wave::Pluck, .attack = 0.005, .release = 0.12});
        };
        switch (kind) {
            case Bass::Long: hit(0, len, degree, 1); break;
            case Bass::Roots:
                for (int e = 0; e < len; e += 4) hit(e, 3, e % 8 == 4 && r.chance(0.5) ? degree + 4 : degree, 1);
                break;
            case Bass::Pulse:
                for (int e = 0; e < len; ++e) hit(e, 0.9, e % 4 == 3 ? degree + 7 : degree, e % 2 ? 0.7 : 1);
                break;
            case Bass::Walk: {
                static const int line[3] = {0, 2, 4};
                for (int e = 0, k = 0; e < len; e += 2, ++k) {
                    int step = degree + line[k % 3];
                    if (e + 2 >= len) step = next + (r.chance(0.5) ? 1 : -1);  // lean into the next root
                    hit(e, 1.8, step, e % 4 ? 0.8 : 1);
                }
                break;
            }
        }
    }

    void comp(Comp kind, int bar0, int at, int len, int degree, Rng& r) {
        switch (kind) {
            case Comp::None: break;
            case Comp::Offbeats:
                for (int e = 1; e < len; e += 2)
                    for (int k : {0, 2, 4})
                        synth_.add({.start = timeOf(bar0, at + e), .length = eighth_ * 0.45,
                                    .freq = midiFreq(pitchOf(st_.tonic - 12, degree + k)), .gain = 0.05,
                                    .wave = st_.chords, .attack = 0.004, .release = 0.12});
                break;
            case Comp::Arpeggio: {
                static const int shapes[3][8] = {{0, 2, 4, 7, 4, 2, 4, 2}, {0, 4, 2, 4, 7, 4, 2, 4}, {7, 4, 2, 0, 2, 4, 2, 4}};
                const int* shape = shapes[r.irange(0, 2)];
                for (int e = 0; e < len; ++e)
                    synth_.add({.start = timeOf(bar0, at + e), .length = eighth_ * 0.6,
                                .freq = midiFreq(pitchOf(st_.tonic, degree + shape[e % 8] - 7)),
                                .gain = 0.085 * (e % 2 ? 0.8 : 1), .wave = st_.arpeggio, .attack = 0.003, .release = 0.2});
                break;
            }
        }
    }

    // A slow line of chord tones a third to a sixth under the melody.
    void counter(const Section& s, const Melody& m, int bar0, int at, int len, int degree) {
        int above = 4;
        for (const MelodyNote& n : m)
            if (n.at <= at) above = n.step;
        int step = nearestTone(above - 3, degree, -1);
        synth_.add({.start = timeOf(bar0, at), .length = len * eighth_ * 0.9,
                    .freq = midiFreq(pitchOf(st_.tonic + 12 * s.leadOctave, step)), .gain = 0.075, .wave = Wave::Flute,
                    .attack = 0.08, .release = 0.3, .vibrato = 0.12});
    }

    void drums(int level, int bar, bool fill, Rng& r) {
        if (level == 0 && !fill) return;
        auto kick = [&](double e, double g) {
            synth_.add({.start = timeOf(bar, e), .length = 0.05, .freq = 105, .gain = 0.42 * g, .wave = Wave::Sine,
                        .attack = 0.002, .release = 0.13, .glide = 0.45});
        };
        auto snare = [&](double e, double g) {
            synth_.noise(timeOf(bar, e), 0.16, 0.13 * g, 26, uint32_t(r.next()), 0.55);
            synth_.add({.start = timeOf(bar, e), .length = 0.02, .freq = 190, .gain = 0.12 * g, .wave = Wave::Sine,
                        .attack = 0.001, .release = 0.07, .glide = 0.8});
        };
        auto hat = [&](double e, double g) { synth_.noise(timeOf(bar, e), 0.05, 0.05 * g, 90, uint32_t(r.next()), 0.97); };
        if (level >= 1) {
            kick(0, 1);
            for (int e = 0; e < 8; e += 2) hat(e, e % 4 ? 0.6 : 0.9);
        }
        if (level >= 2) {
            kick(4, 0.9);
            if (r.chance(0.4)) kick(3, 0.6);
            for (int e = 1; e < 8; e += 2) hat(e, 0.5);
            if (!fill) {
                snare(2, 1);
                snare(6, 1);
            }
        }
        if (level >= 3)
            for (int e = 0; e < 16; ++e) hat(e * 0.5, e % 2 ? 0.35 : 0.2);
        if (fill) {
            if (level >= 2) snare(2, 1);
            for (int e = 8; e < 16; ++e) snare(e * 0.5, 0.35 + 0.06 * (e - 8));
        }
    }

    const Style& st_;
    Rng rng_;
    double eighth_ = 0.25;
    Synth synth_{kMusicRate, 1, true};
    std::vector<Melody> themes_;
};

}  // namespace

Synth composeMenuMusic(uint64_t seed) {
    // F major, unhurried: an intro on the pad, theme A on the bell, theme B on the flute, a
    // bridge in D minor on the keys, theme A again an octave up with a second voice, and a
    // coda that settles on the dominant so the loop falls back into the intro.
    Style st;
    st.bpm = 88;
    st.tonic = 65;
    st.busy = 0.25;
    st.arpeggio = Wave::Keys;
    st.chords = Wave::Keys;
    st.sections = {
        {.bars = 4, .chords = {0, 3, 5, 4}, .bass = Bass::Long, .comp = Comp::Arpeggio, .pad = true},
        {.bars = 8, .chords = {0, 5, 3, 4, 0, 5, 1, 4}, .theme = 0, .lead = Wave::Bell, .bass = Bass::Roots, .pad = true,
         .drums = 1},
        {.bars = 8, .chords = {3, 4, 2, 5, 1, 4, 0, 0}, .theme = 1, .lead = Wave::Flute, .bass = Bass::Walk,
         .comp = Comp::Arpeggio, .drums = 2, .fill = true},
        {.bars = 8, .chords = {5, 2, 3, 0, 5, 2, 1, 4}, .theme = 2, .lead = Wave::Keys, .leadGain = 1.1, .bass = Bass::Long,
         .pad = true, .drums = 1, .counter = true},
        {.bars = 8, .chords = {0, 5, 3, 4, 0, 2, 1, 4}, .theme = 0, .variation = 2, .lead = Wave::Bell, .leadOctave = 1,
         .leadGain = 0.8, .bass = Bass::Roots, .comp = Comp::Arpeggio, .drums = 2, .counter = true},
        {.bars = 4, .chords = {3, 0, 1, 4}, .theme = 1, .variation = 1, .lead = Wave::Flute, .leadGain = 0.7,
         .bass = Bass::Long, .pad = true, .drums = 1, .fill = true},
    };
    return Song(st, seed).compose();
}

Synth composeLevelMusic(uint64_t seed) {
    // D major at a walking pace with a light swing: a pulse intro, theme A on the marimba then
    // on the flute, theme B on the bell over a walking bass, a drumless break, theme C on the
    // keys, and theme B once more, varied and fuller, ending on the dominant.
    Style st;
    st.bpm = 116;
    st.tonic = 62;
    st.swing = 0.12;
    st.busy = 0.6;
    st.arpeggio = Wave::Pluck;
    st.chords = Wave::Keys;
    st.sections = {
        {.bars = 4, .chords = {0, 0, 3, 4}, .bass = Bass::Pulse, .comp = Comp::Arpeggio, .drums = 1},
        {.bars = 8, .chords = {0, 4, 5, 3, 0, 4, 3, 4}, .theme = 0, .lead = Wave::Marimba, .leadGain = 1.2,
         .bass = Bass::Pulse, .comp = Comp::Offbeats, .drums = 2},
        {.bars = 8, .chords = {0, 4, 5, 3, 1, 4, 0, 4}, .theme = 0, .variation = 1, .lead = Wave::Flute,
         .bass = Bass::Pulse, .comp = Comp::Arpeggio, .drums = 2, .counter = false, .fill = true},
        {.bars = 8, .chords = {3, 4, 2, 5, 3, 4, 1, 1, 4, 4, 0, 5, 1, 1, 4, 4}, .theme = 1, .lead = Wave::Bell,
         .bass = Bass::Walk, .comp = Comp::Offbeats, .drums = 3},
        {.bars = 4, .chords = {5, 3, 5, 4}, .bass = Bass::Long, .comp = Comp::Arpeggio, .pad = true, .fill = true},
        {.bars = 8, .chords = {5, 3, 0, 4, 5, 3, 1, 4}, .theme = 2, .lead = Wave::Keys, .leadGain = 1.1,
         .bass = Bass::Roots, .pad = true, .drums = 2, .counter = true},
        {.bars = 8, .chords = {3, 4, 2, 5, 3, 4, 1, 1, 4, 4, 0, 5, 1, 1, 4, 4}, .theme = 1, .variation = 2,
         .lead = Wave::Bell, .leadOctave = 1, .leadGain = 0.75, .bass = Bass::Walk, .comp = Comp::Arpeggio, .drums = 3,
         .counter = true, .fill = true},
    };
    return Song(st, seed).compose();
}

}  // namespace forge
