#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace quibbins {

/// The game's only source of chance. A seed gives the same draws on every machine (SplitMix64).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// A real from 0 up to `limit`.
  double below(double limit) { return static_cast<double>(next() >> 11U) * 0x1p-53 * limit; }
  double between(double low, double high) { return low + below(high - low); }
  /// A whole number from 0 to `count` - 1.
  int index(std::size_t count) { return static_cast<int>(next() % count); }

  /// One of the values, each with the same chance.
  template <class T>
  T pick(std::initializer_list<T> values) {
    return values.begin()[index(values.size())];
  }
  template <class Table>
  const auto& pick(const Table& values) {
    return values[index(std::size(values))];
  }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
  }

  std::uint64_t state_;
};

}  // namespace quibbins
