// levelforge: draws every asset Fark ships (level pictures and records, page pictures, UI
// sprites, sound clips), checks a drawn set, and turns a pair of pictures into a level record.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "AppIcon.h"
#include "Generator.h"
#include "Import.h"
#include "Manifest.h"
#include "Pool.h"
#include "Verify.h"

namespace {

// Exit status for a command line that cannot be used: a parse error, import mixed with another
// mode, or no mode at all. Work that was started and failed returns 1 instead, so a calling script
// can tell the two apart.
constexpr int kBadUsage = 2;

// Only the record goes to stdout and the reason for a failure goes to stderr, so the output can be
// redirected straight into a file.
int runImport(const std::string& a, const std::string& b, const forge::ImportOptions& opt) {
    forge::ImportResult r = forge::importFiles(a, b, opt);
    if (!r.ok) {
        std::cerr << "levelforge import: cannot make a level from " << a << " and " << b << ": " << r.message << "\n";
        return 1;
    }
    std::cout << r.record << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"levelforge: draws Fark's levels, art and sounds"};
    app.set_help_flag("-h,--help", "Show this help");
    std::string out, verify, icons;
    uint64_t seed = 1;
    // For both, 0 stands for "not given". The range checks below start at 1, so a user cannot type
    // it.
    int only = 0, jobs = 0;
    auto* outOpt = app.add_option("--out", out, "Draw the whole asset set into DIR")->type_name("DIR");
    auto* verifyOpt = app.add_option("--verify", verify, "Check an asset set drawn earlier")->type_name("DIR");
    auto* iconsOpt = app.add_option("--icons", icons, "Draw the program's desktop icon, every size, into DIR")->type_name("DIR");
    app.add_option("--seed", seed, "Seed the levels are drawn from (same seed, same bytes)")->type_name("S");
    auto* onlyOpt = app.add_option("--only", only, "Redraw level N only (with its record, report rows and page)")
                        ->type_name("N")
                        ->check(CLI::Range(1, forge::kLevelCount));
    app.add_option("--jobs", jobs, "Worker threads (default: all cores)")->type_name("J")->check(CLI::Range(1, 1024));
    // CLI11 enforces these while parsing, so a clash such as --out with --verify, or --only
    // without --out, ends as a ParseError with kBadUsage. They do not cover import, which checks
    // for the other modes itself further down.
    outOpt->excludes(verifyOpt);
    iconsOpt->excludes(outOpt)->excludes(verifyOpt);
    onlyOpt->needs(outOpt);

    auto* imp = app.add_subcommand("import", "Find the five differences between two same-sized pictures (PNG or JPEG) and print the level record");
    std::string picA, picB;
    forge::ImportOptions iopt;
    imp->add_option("A", picA, "First picture (PNG or JPEG)")->required();
    imp->add_option("B", picB, "Second picture, with the edits (PNG or JPEG)")->required();
    imp->add_option("--threshold", iopt.threshold,
                    "Channel change that counts as different (1-254; default: from the pair's noise floor)")
        ->check(CLI::Range(0, 254));
    imp->add_option("--margin", iopt.margin, "Units added around each difference")->check(CLI::Range(0, 200));
    // The delimiter splits one argument such as 1,3,4,6,7 into five numbers, and the check is
    // applied to each of them.
    imp->add_option("--pick", iopt.pick, "The five candidates to use, by the numbers of the candidates picture (1,3,4,6,7)")
        ->delimiter(',')
        ->check(CLI::PositiveNumber);
    imp->add_option("--candidates", iopt.candidatesPath,
                    "Where to draw the numbered candidates when there are not five (default: beside B, B-candidates.png)")
        ->type_name("FILE");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first. Otherwise -h would be
        // reported as an error rather than printing the help and returning 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "levelforge: " << e.what() << "\n" << "Run levelforge --help for usage.\n";
        return kBadUsage;
    }

    if (imp->parsed()) {
        if (!out.empty() || !verify.empty() || !icons.empty()) {
            std::cerr << "levelforge: import takes no --out, --verify or --icons\n";
            return kBadUsage;
        }
        // For pics/B.jpg this gives pics/B-candidates.png. A bare B.jpg has an empty parent path,
        // so the picture lands in the current folder.
        if (iopt.candidatesPath.empty()) {
            std::filesystem::path p(picB);
            iopt.candidatesPath = (p.parent_path() / (p.stem().string() + "-candidates.png")).string();
        }
        return runImport(picA, picB, iopt);
    }
    // The call returns a count of failures, which is folded into 0 or 1 because an exit status
    // keeps only its low eight bits: 256 failures would read as success.
    if (!icons.empty()) return forge::writeAppIcons(icons, std::cerr) == 0 ? 0 : 1;
    if (!verify.empty()) {
        const int workers = jobs > 0 ? jobs : forge::defaultJobs();
        // The folder holds pictures, records and the report; how the scenes were composed is
        // judged again from the seed they were drawn from.
        int problems = forge::verifyDir(verify, std::cout, workers) + forge::verifyPlan(seed, std::cout, workers);
        // Both checks have run by now, so one run reports the problems of both. verifyPlan gets
        // the seed and not the folder: a set drawn with --seed 7 has to be verified with --seed 7
        // too.
        if (problems) {
            std::cout << "levelforge --verify " << verify << ": " << problems << " problems\n";
            return 1;
        }
        std::cout << "levelforge --verify " << verify << ": all " << forge::kLevelCount << " levels and every asset are sound\n";
        return 0;
    }
    // No mode was chosen, for example when only --seed was given.
    if (out.empty()) {
        std::cerr << "levelforge: say --out DIR, --verify DIR, --icons DIR or import A.png B.png\nRun levelforge --help for usage.\n";
        return kBadUsage;
    }
    // The values are positional and must follow the field order of GenOptions. An only or jobs of
    // 0 is passed on as it is.
    forge::GenOptions opt{out, seed, only, jobs};
    forge::GenSummary s = forge::generate(opt, std::cerr);
    if (!s.errors.empty()) {
        std::cerr << "levelforge: failed with " << s.errors.size() << " errors\n";
        return 1;
    }
    std::cout << "levelforge: " << s.files << " files (" << s.levels << (s.levels == 1 ? " level" : " levels") << ") in "
              << out << " in " << s.seconds << " s\n";
    return 0;
}
