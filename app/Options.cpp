/*
 * Turns the command line into an Options value, or into a message and exit code for the caller to
 * act on. CLI11 stores the plain options directly and runs their checks while it parses; values
 * that need converting wait in local strings until parsing has succeeded. Checks that CLI11 cannot
 * express, such as ranges and pairs, follow after that. Errors go through fail(), which gives them
 * one form.
 */
#include "app/Options.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/Numbers.h"
#include "game/daily/CalendarDate.h"
#include "game/menu/Translations.h"
#include "platform/Platform.h"

namespace fark::app {

namespace {

namespace fs = std::filesystem;

// The screens the game is laid out for: from a small old phone (320x480, either way up) to a
// large tablet.
constexpr int kMinShortSide = 320, kMinLongSide = 480, kMaxSide = 4096;
constexpr double kMinStepSeconds = 0.001;

// CLI11 validators return "" for a good value, else what is wrong with it.
CLI::Validator seconds(double min, bool inclusive, const std::string& what) {
  // Captures by copy, because the check runs during app.parse(), after this function has returned
  // and its arguments are gone.
  return CLI::Validator(
      [=](std::string& s) -> std::string {
        // The text is only checked here; parseOptions() converts it again once parsing is over.
        auto v = parseNumber(s);
        if (!v) return "expected " + what + " in seconds, got \"" + s + "\"";
        // With a minimum of 0, --quit-after accepts 0 while --step does not.
        if (inclusive ? *v < min : *v <= min)
          return "expected " + what + (inclusive ? " of at least " : " above ") + CLI::detail::to_string(min) +
                 " seconds, got " + s;
        return "";
      },
      "SECONDS");
}

std::string parseScreen(const std::string& s, Options& o) {
  // At most five digits a side, so stoi below cannot overflow.
  static const std::regex form("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch m;
  if (!std::regex_match(s, m, form)) return "--screen: expected WxH in pixels, such as 1080x1920, got \"" + s + "\"";
  int w = std::stoi(m[1]), h = std::stoi(m[2]);
  // The sides are compared by length, not by position: 320x480 and 480x320 both pass, while
  // 400x400 fails because its longer side is under 480.
  if (std::min(w, h) < kMinShortSide || std::max(w, h) < kMinLongSide || std::max(w, h) > kMaxSide)
    return "--screen: expected a screen from " + std::to_string(kMinShortSide) + "x" + std::to_string(kMinLongSide) +
           " (either way up) to " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) + " pixels, got " + s;
  o.screenWidth = w;
  o.screenHeight = h;
  o.screenGiven = true;
  return "";
}

// One --screenshot S FILE; the option may be given several times.
std::string parseScreenshot(const std::string& second, const std::string& file, Options& o) {
  auto at = parseNumber(second);
  if (!at || *at < 0) return "--screenshot: expected the second of the run (0 or more) first, got \"" + second + "\"";
  fs::path parent = fs::path(file).parent_path();
  std::error_code ec;
  if (file.empty() || fs::is_directory(file, ec)) return "--screenshot: expected a PNG file name, got \"" + file + "\"";
  // A bare file name has an empty parent and lands in the current folder, so there is no folder to
  // check.
  if (!parent.empty() && !fs::is_directory(parent, ec))
    return "--screenshot: the folder " + parent.string() + " does not exist";
  o.screenshots.push_back(ScreenshotRequest{*at, file});
  return "";
}

// The options stay at their defaults, since a caller that sees exit set does not run the game.
ParsedOptions fail(const std::string& message) {
  ParsedOptions r;
  r.exit = true;
  r.exitCode = 2;
  r.message = "fark: " + message + "\nRun with --help for more information.";
  return r;
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
  Options o;
  CLI::App app("Fark, a spot-the-difference game: find the five differences between two pictures.", "fark");
  app.set_version_flag("--version", std::string("fark ") + FARK_VERSION, "Print the version and exit");
  app.footer(
      "Without --assets the pictures and sounds are looked for in ../share/fark beside the program (an installed\n"
      "game), then in ../assets (a build folder). Progress is kept in the per-user data folder unless --data-dir\n"
      "names another. See fark(6).");
  std::string screen, ads, step, quitAfter;
  std::vector<std::string> shot;

  app.add_option("--screen", screen, "The screen size the game sees, WxH pixels (default 1080x1920)")->type_name("WxH");
  app.add_option("--data-dir", o.dataDir, "Where prefs.json, analytics.jsonl and the log go")->type_name("DIR");
  app.add_option("--assets", o.assetDir, "The generated asset folder")->type_name("DIR")->check(CLI::ExistingDirectory);
  app.add_option("--lang", o.language, "System language override: English, Turkish, ...")
      ->type_name("NAME")
      ->check(CLI::Validator(
          [](std::string& name) { return game::Translations::refusal(name); }, "NAME"));
  app.add_option("--ads", ads, "Simulated ad fill (default always)")
      ->type_name("MODE")
      ->check(CLI::IsMember({"always", "never", "flaky"}));
  app.add_option("--script", o.scriptFile, "Timed input, one command a line")->type_name("FILE")->check(CLI::ExistingFile);
  app.add_option("--trace", o.traceFile, "Write JSON lines of what the game did")->type_name("FILE");
  app.add_option("--quit-after", quitAfter, "Quit after S seconds of the run")
      ->type_name("S")
      ->check(seconds(0, true, "a time"));
  // Each use takes two values and TakeAll keeps those of every use, in one flat list:
  // "--screenshot 1 a.png --screenshot 2 b.png" leaves 1, a.png, 2, b.png in shot.
  app.add_option("--screenshot", shot, "Write the frame drawn at second S of the run as a PNG (repeatable)")
      ->type_name("S FILE")
      ->expected(2)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("--push", o.pushMessages, "Deliver a push message with this text while the game runs (repeatable)")
      ->type_name("TEXT");
  app.add_option("--date", o.date, "The day the daily puzzle is made for, YYYY-MM-DD (default: today)")
      ->type_name("YYYY-MM-DD");
  auto* headless = app.add_flag("--headless", o.headless, "Run without a window or sound, as fast as possible");
  // A windowed run has no fixed step, so CLI11 refuses --step when --headless is absent.
  app.add_option("--step", step, "Seconds per frame when headless (default 1/60)")
      ->type_name("S")
      ->check(seconds(0, false, "a step"))
      ->needs(headless);

  // CLI11 also reports help and version requests by throwing. Their types derive from ParseError,
  // so they are caught before it; otherwise --help would end as an error with code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return ParsedOptions{o, true, 0, app.help()};
  } catch (const CLI::CallForAllHelp&) {
    return ParsedOptions{o, true, 0, app.help("", CLI::AppFormatMode::All)};
  } catch (const CLI::CallForVersion& e) {
    return ParsedOptions{o, true, 0, e.what()};
  } catch (const CLI::ParseError& e) {
    return fail(e.what());
  }

  if (!screen.empty())
    if (auto err = parseScreen(screen, o); !err.empty()) return fail(err);
  // The loop below walks the list in pairs and would silently skip a second left without its file.
  if (shot.size() % 2 != 0) return fail("--screenshot: expected the second and the file, S FILE");
  for (std::size_t i = 0; i + 1 < shot.size(); i += 2)
    if (auto err = parseScreenshot(shot[i], shot[i + 1], o); !err.empty()) return fail(err);
  // The option's check lets through only the three listed modes, so no other word arrives here.
  if (!ads.empty()) o.ads = parseAdsMode(ads);
  if (!quitAfter.empty()) o.quitAfter = parseNumber(quitAfter);
  if (!step.empty()) {
    // Dereferenced without a test because the option's check has already refused text that is not
    // a number.
    o.step = *parseNumber(step);
    // The check on the option knows only a lower bound, so the upper one is applied here; exactly
    // 1 is still accepted.
    if (o.step > 1) return fail("--step: expected at most 1 second a frame, got " + step);
    // The clocks count whole microseconds: a step far below one frame of any display would
    // leave them standing, and --quit-after would never come.
    if (o.step < kMinStepSeconds)
      return fail("--step: expected at least " + CLI::detail::to_string(kMinStepSeconds) + " seconds a frame, got " + step);
  }
  // Without --date the text stays empty, which stands for the local clock's day and must not be
  // parsed as a date.
  if (app.count("--date") && !game::CalendarDate::parse(o.date))
    return fail("--date: expected a real day written YYYY-MM-DD, such as 2026-12-25, got \"" + o.date + "\"");
  // An empty name means "not given" to the rest of the program, so "--data-dir" with an empty
  // value would quietly use the per-user folder. Counting the option tells the two apart.
  if (o.dataDir.empty() && app.count("--data-dir")) return fail("--data-dir: expected a folder, got an empty name");
  // In the same way, an empty trace name would run the game without writing the trace that was
  // asked for.
  if (o.traceFile.empty() && app.count("--trace")) return fail("--trace: expected a file name, got an empty name");
  return ParsedOptions{o, false, 0, ""};
}

}  // namespace fark::app
