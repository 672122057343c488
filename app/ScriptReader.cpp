/*
 * Turns script text into checked ScriptCommands, or throws ScriptError at the first bad line, so a
 * caller never gets part of a script. readFile loads the text and hands it to parse, which drops
 * comments and blank lines and gives the rest to parseLine one by one. There the time is checked
 * first, then the command word is looked up in the grammar table, then the arguments are counted
 * and each is held to its range. Commands come back in file order, not time order.
 */
#include "app/ScriptReader.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Numbers.h"

namespace fark::app {

namespace {

using Kind = ScriptCommand::Kind;

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

constexpr double kMaxSeconds = 24 * 3600;
constexpr float kMaxGestureSeconds = 600;
constexpr float kMaxWheel = 100;

// Every kind of blank the word splitting skips, so a line of form feeds counts as blank too.
constexpr const char* kBlank = " \t\r\n\f\v";

// Text of nothing but blanks gives an empty string, which parse uses to skip a line and tap-object
// to notice a missing name.
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(kBlank);
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(kBlank);
  return s.substr(b, e - b + 1);
}

struct Grammar {
  Kind kind;
  int args;           // -1: the rest of the line is one argument
  const char* usage;  // for messages
};

// Built on the first call and kept for the whole program, so references into it stay valid. The
// map is ordered by name, which also puts the known commands in the unknown-command message in
// alphabetical order.
const std::map<std::string, Grammar>& grammar() {
  static const std::map<std::string, Grammar> g = {
      {"tap", {Kind::Tap, 2, "tap X Y"}},
      {"drag", {Kind::Drag, 5, "drag X1 Y1 X2 Y2 DURATION"}},
      {"pinch", {Kind::Pinch, 5, "pinch CX CY FROM TO DURATION"}},
      {"wheel", {Kind::Wheel, 1, "wheel D"}},
      {"back", {Kind::Back, 0, "back"}},
      {"tap-diff", {Kind::TapDiff, 2, "tap-diff upper|lower K"}},
      {"tap-picture", {Kind::TapPicture, 3, "tap-picture upper|lower X Y"}},
      {"tap-object", {Kind::TapObject, -1, "tap-object NAME"}},
      {"quit", {Kind::Quit, 0, "quit"}},
  };
  return g;
}

}  // namespace

std::vector<ScriptCommand> ScriptReader::readFile(const std::string& path) const {
  // Binary mode leaves line ends as they are; the carriage return of a CRLF file is removed later
  // by trim.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError(path + ": cannot read the script");
  std::ostringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path);
}

std::vector<ScriptCommand> ScriptReader::parse(const std::string& text, const std::string& fileName) const {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank and comment lines are skipped, so the number matches what an editor
    // shows.
    ++number;
    // Without a '#', find gives npos and the whole line is kept. A '#' starts a comment anywhere,
    // so an object name cannot contain one.
    line = trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    out.push_back(parseLine(line, number, fileName));
  }
  return out;
}

ScriptCommand ScriptReader::parseLine(const std::string& line, int number, const std::string& fileName) const {
  // Builds the error but does not throw it; writing throw at each call lets the compiler see that
  // the path ends there.
  auto fail = [&](const std::string& what) -> ScriptError {
    return ScriptError(fileName + ":" + std::to_string(number) + ": " + what);
  };
  auto w = words(line);
  if (w.empty()) throw fail("expected \"at SECONDS COMMAND\", got a blank line");
  if (w[0] != "at") throw fail("expected \"at SECONDS COMMAND\", got \"" + line + "\"");
  if (w.size() < 2) throw fail("\"at\" needs the second of the run and a command");
  auto at = parseNumber(w[1]);
  if (!at) throw fail("expected the second of the run after \"at\", got \"" + w[1] + "\"");
  if (*at < 0) throw fail("the time " + w[1] + " lies before the start of the run");
  if (*at > kMaxSeconds) throw fail("the time " + w[1] + " lies past a day of play (" + std::to_string(kMaxSeconds) + " s)");
  if (w.size() < 3) throw fail("no command after \"at " + w[1] + "\"");

  auto g = grammar().find(w[2]);
  if (g == grammar().end()) {
    std::string known;
    for (auto& [name, gr] : grammar()) known += (known.empty() ? "" : ", ") + name;
    throw fail("unknown command \"" + w[2] + "\" (known: " + known + ")");
  }
  const Grammar& gr = g->second;
  ScriptCommand c;
  c.at = *at;
  c.line = number;
  c.kind = gr.kind;
  std::vector<std::string> args(w.begin() + 3, w.end());
  c.text = w[2];
  // Joined again with single spaces, so messages and the trace may show different spacing from the
  // file.
  for (auto& a : args) c.text += " " + a;

  // A count of -1 skips this check, which leaves tap-object to test its own name. For the others
  // it must come before the switch, whose cases index args without looking at its size.
  if (gr.args >= 0 && static_cast<int>(args.size()) != gr.args)
    throw fail(w[2] + " takes " + std::to_string(gr.args) + " argument" + (gr.args == 1 ? "" : "s") + " (" + gr.usage +
               "), got " + std::to_string(args.size()));

  auto number_ = [&](std::size_t i, const char* what) -> float {
    auto v = parseNumber(args[i]);
    if (!v) throw fail(std::string(w[2]) + ": " + what + " must be a number, got \"" + args[i] + "\"");
    auto f = static_cast<float>(*v);
    // Tested after narrowing, because a value such as 1e39 fits a double but not a float.
    if (!std::isfinite(f)) throw fail(std::string(w[2]) + ": " + what + " " + args[i] + " is out of range");
    return f;
  };
  auto onScreen = [&](float x, float y, const char* what) {
    // The far edges count as on screen: x may equal the width. A size of 0 lifts only the upper
    // bound, and negative coordinates are still refused. The message quotes args[0] and args[1],
    // so this suits only commands whose point comes first.
    if (x < 0 || y < 0 || (width_ > 0 && x > static_cast<float>(width_)) || (height_ > 0 && y > static_cast<float>(height_)))
      throw fail(w[2] + ": " + what + " (" + args[0] + ", " + args[1] + ") lies off the " + std::to_string(width_) +
                 "x" + std::to_string(height_) + " screen");
  };
  auto duration = [&](std::size_t i) {
    float d = number_(i, "DURATION");
    // ScriptPlayer divides by the duration, so zero must not get through.
    if (d <= 0) throw fail(w[2] + ": DURATION must be above 0 seconds, got " + args[i]);
    if (d > kMaxGestureSeconds)
      throw fail(w[2] + ": DURATION must be at most " + std::to_string(static_cast<int>(kMaxGestureSeconds)) +
                 " seconds, got " + args[i]);
    return static_cast<double>(d);
  };
  // Every number is held to what a finger on this screen can do: values near the float limit
  // overflow the engine's sums to infinity and NaN (a pinch of 3e38 left the pictures gone).
  auto within = [&](float v, float limit, const char* what, std::size_t i) {
    if (std::fabs(v) > limit)
      throw fail(w[2] + ": " + what + " " + args[i] + " is out of range (at most " +
                 std::to_string(static_cast<long>(limit)) + ")");
  };
  // Drag ends and finger distances may leave the screen, but only this far: a 1280x720 screen
  // gives 2 * (1280 + 720) = 4000 pixels. An unknown side counts as 4096.
  const float reach = 2.f * static_cast<float>((width_ > 0 ? width_ : 4096) + (height_ > 0 ? height_ : 4096));
  auto side = [&](const std::string& s) {
    if (s == "upper") return ScriptCommand::Side::Upper;
    if (s == "lower") return ScriptCommand::Side::Lower;
    throw fail(w[2] + ": expected upper or lower, got \"" + s + "\"");
  };

  switch (gr.kind) {
    case Kind::Tap:
      c.x1 = number_(0, "X");
      c.y1 = number_(1, "Y");
      onScreen(c.x1, c.y1, "the point");
      break;
    case Kind::Drag:
      c.x1 = number_(0, "X1");
      c.y1 = number_(1, "Y1");
      c.x2 = number_(2, "X2");
      c.y2 = number_(3, "Y2");
      c.duration = duration(4);
      onScreen(c.x1, c.y1, "the start");
      within(c.x2, reach, "X2", 2);
      within(c.y2, reach, "Y2", 3);
      break;
    case Kind::Pinch:
      c.x1 = number_(0, "CX");
      c.y1 = number_(1, "CY");
      c.from = number_(2, "FROM");
      c.to = number_(3, "TO");
      c.duration = duration(4);
      // The limit below compares absolute values and would let a negative distance pass, so the
      // sign is tested here.
      if (c.from <= 0 || c.to <= 0) throw fail("pinch: the finger distances FROM and TO must be above 0 pixels");
      within(c.from, reach, "FROM", 2);
      within(c.to, reach, "TO", 3);
      onScreen(c.x1, c.y1, "the centre");
      break;
    case Kind::Wheel:
      c.amount = number_(0, "D");
      within(c.amount, kMaxWheel, "D", 0);
      break;
    case Kind::TapDiff: {
      c.side = side(args[0]);
      auto k = parseInt(args[1]);
      if (!k || *k < 1 || *k > 5) throw fail("tap-diff: K must be a difference from 1 to 5, got \"" + args[1] + "\"");
      c.area = *k;
      break;
    }
    case Kind::TapPicture:
      c.side = side(args[0]);
      c.x1 = number_(1, "X");
      c.y1 = number_(2, "Y");
      // A picture is 1200x800 units about its centre; twice that reaches well past its edge.
      within(c.x1, 1200, "X", 1);
      within(c.y1, 800, "Y", 2);
      break;
    case Kind::TapObject: {
      // Everything after the command is the name, so names with spaces work.
      auto pos = line.find("tap-object") + std::string("tap-object").size();
      // Cut from the line instead of joined from args, so several spaces inside a name survive.
      // The first match is the command itself, as only "at" and a number stand before it.
      c.name = trim(line.substr(pos));
      if (c.name.empty()) throw fail("tap-object needs the NAME of a UI object");
      break;
    }
    case Kind::Back:
    case Kind::Quit: break;
  }
  return c;
}

}  // namespace fark::app

