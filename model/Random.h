// Where the mine layer's choices come from. The game seeds its own generator from the clock for
// every field; a caller that needs known fields (a test, a benchmark) passes its own source.
#pragma once

#include <array>
#include <cstdint>

namespace vorlund {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number in [0, n), every value equally likely; n is at least 1.
  virtual int Below(int n) = 0;
};

// xoshiro256**: small, fast and statistically strong; seeding it costs next to nothing, which
// matters because every field gets a fresh seed. Defined here so the mine layer's loop inlines
// it.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) {
    for (uint64_t& word : state_) word = SplitMix64(seed);
  }
  // Multiply and reject: the high half of (32 random bits) x n, drawn again in the rare case
  // that would favour some values, so every value below n is exactly as likely.
  int Below(int n) override {
    const auto range = static_cast<uint32_t>(n);
    uint64_t product = ((*this)() >> 32) * range;
    if (static_cast<uint32_t>(product) < range) {
      const uint32_t threshold = (0u - range) % range;
      while (static_cast<uint32_t>(product) < threshold) product = ((*this)() >> 32) * range;
    }
    return static_cast<int>(product >> 32);
  }

  // The raw 64-bit stream, so it also serves as a standard uniform random bit generator.
  using result_type = uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~uint64_t{0}; }
  result_type operator()() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::array<uint64_t, 4> state_{};
};

// A seed that differs from one call to the next.
uint64_t ClockSeed();

}  // namespace vorlund
