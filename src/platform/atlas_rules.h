#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "platform/atlas_format.h"

/// What an atlas may hold: what the build makes of each sprite, and nothing that costs more. The build
/// refuses to write an atlas that breaks a rule, and the game to read one, so that the game never refuses its
/// own.
namespace quibbins::atlas {

/// Whether the `count` from `first` lie within the `total` that there are.
constexpr bool within(std::uint64_t first, std::uint64_t count, std::uint64_t total) {
  return first <= total && count <= total - first;
}

/// Those whose `field` has the value, of pieces that are sorted by it in that order.
template <class Field, class Value, class Order>
std::span<const Piece> with(std::span<const Piece> pieces, Field Piece::*field, Value value, Order order) {
  return {std::ranges::lower_bound(pieces, value, order, field),
          std::ranges::upper_bound(pieces, value, order, field)};
}

/// The rule that the pages break, or that a piece breaks on its page: nothing if they hold. Each piece's page
/// is one of them.
std::optional<std::string_view> broken_by_pages(std::span<const Page> pages, std::span<const Piece> pieces);

/// The rule that a sprite's pieces break, by its box and frames: nothing if they hold.
std::optional<std::string_view> broken_by_sprite(const Box& box, int frames, std::span<const Piece> pieces);

}  // namespace quibbins::atlas
