// Reads an input script. Every line is checked before the run starts, so a typo never surfaces
// halfway through a long scripted run; a bad line is reported as "FILE:LINE: what is wrong".
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"

namespace fark::app {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptReader {
 public:
  // The screen size bounds the coordinates a line may name; 0 leaves them unchecked.
  explicit ScriptReader(int screenWidth = 0, int screenHeight = 0) : width_(screenWidth), height_(screenHeight) {}
  // Throws ScriptError naming `fileName` and the line.
  std::vector<ScriptCommand> parse(const std::string& text, const std::string& fileName) const;
  std::vector<ScriptCommand> readFile(const std::string& path) const;

 private:
  ScriptCommand parseLine(const std::string& line, int number, const std::string& fileName) const;
  int width_, height_;
};

}  // namespace fark::app
