// What every fuzzer does with one input: run a reader's promise check and stop on a broken
// promise, so libFuzzer keeps the input as a crash.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fark::fuzz {

inline int fuzzOne(std::string (*check)(const std::string&), const std::uint8_t* data, std::size_t size) {
  const std::string broken = check(std::string(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "\nbroken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace fark::fuzz
