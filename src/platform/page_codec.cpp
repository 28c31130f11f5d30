#include "platform/page_codec.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <numeric>
#include <unordered_map>
#include <utility>

// A page is three lists of numbers, each a Zstandard frame: the palette, the runs' lengths, and their places
// in the palette.
namespace quibbins::atlas {
namespace {

using Numbers = std::vector<std::uint32_t>;

constexpr int kEffort = 16;
constexpr unsigned kMore = 128;  ///< A number takes seven bits of a byte; the eighth says that more follow.

std::string pack(const Numbers& numbers) {
  std::string plain;
  for (std::uint32_t number : numbers) {
    for (; number >= kMore; number /= kMore) plain += static_cast<char>(number % kMore + kMore);
    plain += static_cast<char>(number);
  }
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> zstd(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_compressionLevel, kEffort);
  ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_checksumFlag, 1);
  std::string packed(ZSTD_compressBound(plain.size()), 0);
  packed.resize(ZSTD_compress2(zstd.get(), packed.data(), packed.size(), plain.data(), plain.size()));
  return packed;
}

/// The most that one list of a page can hold: as many numbers, in as many bytes.
struct Bound {
  std::size_t numbers;
  std::size_t bytes;
};

/// How many bytes the number takes.
constexpr std::size_t bytes_of(std::uint64_t number) {
  std::size_t bytes = 1;
  for (; number >= kMore; number /= kMore) ++bytes;
  return bytes;
}

/// A page of that many texels has no more runs than texels, nor more colours than runs. A run of n texels
/// takes at most n bytes, and each run's place in the palette is a number below the texels.
std::array<Bound, 3> bounds(std::size_t texel_count) {
  return {{{texel_count, texel_count * bytes_of(std::numeric_limits<std::uint32_t>::max())},
           {texel_count, texel_count},
           {texel_count, texel_count * bytes_of(texel_count)}}};
}

/// Takes a list off the front of the bytes. It is empty when they are damaged or hold more than the bound.
Numbers unpack(std::string_view& bytes, Bound bound) {
  const std::size_t packed_size = ZSTD_findFrameCompressedSize(bytes.data(), bytes.size());
  const unsigned long long plain_size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
  if (ZSTD_isError(packed_size) != 0 || plain_size > bound.bytes) return {};
  // Unpacking stops at the end of what the frame declares: one that holds more is refused there.
  std::vector<std::uint8_t> plain(plain_size);
  if (ZSTD_decompress(plain.data(), plain.size(), bytes.data(), packed_size) != plain.size()) return {};
  bytes.remove_prefix(packed_size);
  const auto count =
      static_cast<std::size_t>(std::ranges::count_if(plain, [](std::uint8_t byte) { return byte < kMore; }));
  if (count > bound.numbers) return {};

  Numbers numbers;
  numbers.reserve(count);
  std::uint32_t number = 0;
  std::uint32_t weight = 1;
  for (const std::uint8_t byte : plain) {
    number += byte % kMore * weight;
    weight *= kMore;
    if (byte >= kMore) continue;
    numbers.push_back(std::exchange(number, 0));
    weight = 1;
  }
  return numbers;
}

}  // namespace

std::string encode(std::span<const Rgba> texels) {
  Numbers colours;
  Numbers lengths;
  std::unordered_map<std::uint32_t, int> uses;
  Numbers palette;
  for (const Rgba& texel : texels) {
    const auto colour = std::bit_cast<std::uint32_t>(texel);
    if (colours.empty() || colour != colours.back()) {
      colours.push_back(colour);
      lengths.push_back(0);
      if (++uses[colour] == 1) palette.push_back(colour);
    }
    ++lengths.back();
  }

  // The commonest colours get the shortest numbers.
  std::ranges::stable_sort(palette, std::greater{}, [&](std::uint32_t colour) { return uses[colour]; });
  std::unordered_map<std::uint32_t, std::uint32_t> places;
  for (const std::uint32_t colour : palette) places.emplace(colour, places.size());
  for (std::uint32_t& colour : colours) colour = places[colour];
  return pack(palette) + pack(lengths) + pack(colours);
}

std::size_t most_stored_bytes(std::size_t texel_count) {
  std::size_t most = 0;
  for (const Bound& bound : bounds(texel_count)) most += ZSTD_compressBound(bound.bytes);
  return most;
}

std::optional<std::vector<Rgba>> decode(std::string_view bytes, std::size_t texel_count) {
  const auto [palette_bound, lengths_bound, places_bound] = bounds(texel_count);
  const Numbers palette = unpack(bytes, palette_bound);
  const Numbers lengths = unpack(bytes, lengths_bound);
  const Numbers places = unpack(bytes, places_bound);
  // All is checked before the texels are made: damaged bytes make no picture.
  const bool whole = bytes.empty() && places.size() == lengths.size() &&
                     std::reduce(lengths.begin(), lengths.end(), std::uint64_t{0}) == texel_count &&
                     std::ranges::all_of(places, [&](std::uint32_t place) { return place < palette.size(); });
  if (!whole) return std::nullopt;

  std::vector<Rgba> texels;
  texels.reserve(texel_count);
  for (std::size_t run = 0; run < lengths.size(); ++run) {
    texels.insert(texels.end(), lengths[run], std::bit_cast<Rgba>(palette[places[run]]));
  }
  return texels;
}

}  // namespace quibbins::atlas
