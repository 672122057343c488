// Draws the whole asset set (or one level of it) into an output folder.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace forge {

struct GenOptions {
    std::string out;
    uint64_t seed = 1;
    int only = 0;  // 0: everything; N: redraw level N and what shows it (record, report, its page)
    int jobs = 0;  // 0: all cores
};

struct GenSummary {
    double seconds = 0;
    int levels = 0;
    int files = 0;
    std::vector<std::string> errors;
};

GenSummary generate(const GenOptions& opt, std::ostream& log);
// The UI sprites and sound clips alone; returns the problems met (empty when all were written).
std::vector<std::string> writeUiAndSounds(const std::string& out, int jobs);
// Both pictures of one level as PNG bytes: what determinism is judged on.
std::vector<uint8_t> levelPngBytes(uint64_t seed, int level, int which);

}  // namespace forge
