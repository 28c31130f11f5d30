#include "platform/page_codec.h"

#include <gtest/gtest.h>

#include <bit>

namespace quibbins::atlas {
namespace {

TEST(PageCodec, GivesBackEveryTexelAndRefusesADamagedPage) {
  std::vector<Rgba> texels(20'000, {255, 255, 255, 255});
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
    EXPECT_EQ(decode(damaged, texels.size()).value_or(texels), texels) << "changed at " << at;
  }
}

}  // namespace
}  // namespace quibbins::atlas
