/*
 * Counts every request, refused ones too; when neither Always nor impossible, requests 0, 2, 4
 * fill.
 */
#include "platform/services/LocalAdFill.h"

namespace fark {

bool LocalAdFill::next() {
  long n = requests_++;
  if (!possible()) return false;
  return mode_ == AdsMode::Always || n % 2 == 0;
}

}  // namespace fark
