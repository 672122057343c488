// What a fuzzer does when an input breaks a reader's promise: say which promise and stop, so
// libFuzzer keeps the input as a crash. A plain crash or a sanitizer report needs no help.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace fark::fuzz {

[[noreturn]] inline void broken(const std::string& promise) {
  std::fprintf(stderr, "\nbroken promise: %s\n", promise.c_str());
  std::abort();
}

inline void require(bool ok, const std::string& promise) {
  if (!ok) broken(promise);
}

// Readers promise one kind of error for bad input; anything else escaping is a fault, because
// the callers catch exactly that kind.
template <class Expected, class Fn>
void expectOnly(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const Expected&) {
  } catch (const std::exception& e) {
    broken(std::string(what) + " threw an unexpected kind of error: " + e.what());
  }
}

}  // namespace fark::fuzz
