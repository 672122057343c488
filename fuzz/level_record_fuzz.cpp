/*
 * Hands the fuzzer's bytes to levelRecordPromises by way of fuzzOne.
 */
#include "fuzz/FuzzMain.h"
#include "fuzz/ReaderPromises.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fark::fuzz::fuzzOne(fark::fuzz::levelRecordPromises, data, size);
}
