/*
 * Turns pixel areas into a text record and back: formatRecord writes the line, parseRecord splits
 * and checks it, and areasOf rebuilds rectangles from the numbers. The record does not hold the
 * picture size, so both directions need the same picW and picH. Fractions are rounded to two
 * decimals, so a round trip can shift an area slightly.
 */
#include "Record.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace forge {

std::string formatNumber(double v) {
    if (std::abs(v - std::round(v)) < 1e-9) return std::to_string(long(std::lround(v)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    // "%.2f" puts two digits after the mark, so stripping zeros stops there: 12.50 becomes 12.5
    // and 3.00 becomes 3.
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string formatRecord(const std::array<Area, kDiffs>& areas, int picW, int picH) {
    std::string out;
    for (const Area& a : areas) {
        double cx = a.x + a.w / 2 - picW / 2.0;
        // In an 800 x 600 picture, the area (100, 50, 40, 20) is written as -280 240 40 20 1 1 1.
        double cy = picH / 2.0 - (a.y + a.h / 2);
        for (double v : {cx, cy, a.w, a.h, 1.0, 1.0, 1.0}) {
            if (!out.empty()) out += ' ';
            out += formatNumber(v);
        }
    }
    return out;
}

bool parseRecord(const std::string& line, std::array<double, kRecordNumbers>& out, std::string* err) {
    std::string s = line;
    if (!s.empty() && s.back() == '\r') s.pop_back();
    size_t pos = 0;
    for (int i = 0; i < kRecordNumbers; ++i) {
        size_t end = s.find(' ', pos);
        std::string tok = s.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // Exactly one space separates numbers, so a doubled or leading space yields an empty token
        // and fails here. Numbers already stored in out stay there.
        if (tok.empty()) {
            if (err) *err = "number " + std::to_string(i + 1) + " is missing (record has " + std::to_string(i) + " numbers, needs 35)";
            return false;
        }
        for (char& ch : tok)
            if (ch == ',') ch = '.';
        char* stop = nullptr;
        double v = std::strtod(tok.c_str(), &stop);
        if (stop == tok.c_str() || *stop != '\0' || !std::isfinite(v)) {
            if (err) *err = "number " + std::to_string(i + 1) + " \"" + tok + "\" is not a number";
            return false;
        }
        out[size_t(i)] = v;
        if (end == std::string::npos) {
            if (i + 1 < kRecordNumbers) {
                if (err) *err = "record has " + std::to_string(i + 1) + " numbers, needs 35";
                return false;
            }
            pos = s.size();
        } else {
            pos = end + 1;
        }
    }
    // One trailing space leaves pos at s.size() and passes; anything beyond it is refused.
    if (pos < s.size()) {
        if (err) *err = "record has more than 35 numbers";
        return false;
    }
    return true;
}

std::array<Area, kDiffs> areasOf(const std::array<double, kRecordNumbers>& rec, int picW, int picH) {
    std::array<Area, kDiffs> a{};
    for (int k = 0; k < kDiffs; ++k) {
        const double* g = rec.data() + 7 * k;
        // A negative scale mirrors without changing the covered area, hence the absolute size; the
        // z scale is ignored.
        double w = std::abs(g[2] * g[4]), h = std::abs(g[3] * g[5]);
        double cx = g[0] + picW / 2.0, cy = picH / 2.0 - g[1];
        a[size_t(k)] = {cx - w / 2, cy - h / 2, w, h};
    }
    return a;
}

}  // namespace forge
