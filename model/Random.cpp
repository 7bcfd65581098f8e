/*
 * Makes seeds by reading the clock's tick count since its epoch.
 */
#include "model/Random.h"

#include <chrono>

namespace vorlund {

uint64_t ClockSeed() {
  return static_cast<uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace vorlund
