#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// How a page's texels are stored: as a palette and runs of its colours, compressed with Zstandard. It loses
/// nothing, and is the smaller the fewer colours a page has.
namespace quibbins::atlas {

/// Red, green, blue and alpha; the colours are not multiplied by the opacity.
using Rgba = std::array<std::uint8_t, 4>;

std::string encode(std::span<const Rgba> texels);
/// The most bytes that a page of that many texels can take: no page that is stored in more is whole.
std::size_t most_stored_bytes(std::size_t texel_count);
/// Nothing, unless the bytes are whole and hold that many texels.
std::optional<std::vector<Rgba>> decode(std::string_view bytes, std::size_t texel_count);

}  // namespace quibbins::atlas
