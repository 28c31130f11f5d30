/*
 * Checks that encode and decode undo each other, and that decode gives nothing for a page that is
 * cut short, is asked for with the wrong texel count or holds longer lists than its texels need.
 * Whole pages come from encode, while the overlong ones are put together by hand from three lists,
 * each packed by zstd on its own.
 */
#include "platform/page_codec.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <bit>
#include <random>

namespace quibbins::atlas {
namespace {

TEST(PageCodec, GivesBackEveryTexelAndRefusesADamagedPage) {
  std::vector<Rgba> texels(20'000, {255, 255, 255, 255});
  // The 300 runs are 1, 2 and 3 texels long in turn, 600 texels in all. 299 * 14'000'029 is still
  // below 2^32, so no two of them share a colour.
  for (std::uint32_t i = 0; i < 300; ++i)
    texels.insert(texels.end(), 1 + i % 3, std::bit_cast<Rgba>(i * 14'000'029));
  const std::string bytes = encode(texels);
  EXPECT_EQ(decode(bytes, texels.size()), texels);

  EXPECT_FALSE(decode(bytes, texels.size() - 1));
  EXPECT_FALSE(decode(bytes, texels.size() + 1));
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    EXPECT_FALSE(decode(bytes.substr(0, at), texels.size())) << "cut at " << at;
    std::string damaged = bytes;
    damaged[at] ^= 0x41;
    // A changed byte may be refused or may make no difference, so a refusal counts as equal here.
    // What fails is a page that decodes to other texels.
    EXPECT_EQ(decode(damaged, texels.size()).value_or(texels), texels) << "changed at " << at;
  }
}

TEST(PageCodec, TheLargestPageOfItsSizeFitsTheBound) {
  std::vector<Rgba> texels(1 << 16);
  std::mt19937 random(7);
  // Random colours leave hardly a run or a repeat to save on, which brings the page near its
  // largest.
  for (Rgba& texel : texels) texel = std::bit_cast<Rgba>(static_cast<std::uint32_t>(random()));
  const std::string bytes = encode(texels);
  EXPECT_LE(bytes.size(), most_stored_bytes(texels.size()));
  EXPECT_EQ(decode(bytes, texels.size()), texels);
}

/// A page of those three lists of numbers, each given as its plain bytes.
std::string page_of(const std::array<std::string, 3>& lists) {
  std::string page;
  for (const std::string& plain : lists) {
    std::string packed(ZSTD_compressBound(plain.size()), 0);
    packed.resize(ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), 1));
    page += packed;
  }
  return page;
}

std::string times(std::size_t count, std::string_view bytes) {
  std::string all;
  for (std::size_t i = 0; i < count; ++i) all += bytes;
  return all;
}

TEST(PageCodec, RefusesListsLongerThanThePageCanNeed) {
  constexpr std::size_t kTexels = 4096;
  constexpr std::string_view kZero("\0", 1);
  // 0x80 gives seven low bits of 0 and says that more follow; 0x20 then adds 32 * 128.
  const std::string one_run = "\x80\x20";  // 4096 in two bytes
  ASSERT_TRUE(decode(page_of({std::string(kZero), one_run, std::string(kZero)}), kTexels));

  // In each case the run lengths still add up to 4096, as in 4096 ones and 16384 zeros, so a wrong
  // sum cannot be what gets the page refused.
  const struct {
    std::string_view what;
    std::array<std::string, 3> lists;
  } kCases[] = {
      {"a colour more than texels",
       {times(kTexels + 1, kZero), times(kTexels, "\x01"), times(kTexels, kZero)}},
      {"five numbers a texel in each list",
       {times(5 * kTexels, kZero), times(kTexels, "\x01") + times(4 * kTexels, kZero),
        times(5 * kTexels, kZero)}},
      {"runs each padded to two bytes",
       {std::string(kZero), times(kTexels, std::string_view("\x81\x00", 2)), times(kTexels, kZero)}},
      {"places each padded to four bytes",
       {std::string(kZero), times(kTexels, "\x01"), times(kTexels, std::string_view("\x80\x80\x80\x00", 4))}},
  };
  for (const auto& [what, lists] : kCases) EXPECT_FALSE(decode(page_of(lists), kTexels)) << what;
}

}  // namespace
}  // namespace quibbins::atlas
