#include "platform/atlas_rules.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/page_codec.h"

namespace quibbins::atlas {
namespace {

using Pieces = std::span<const Piece>;

/// Whether a page is of a size that the build makes, and stored in no more bytes than its texels can need.
bool sized(const Page& page) {
  return page.width > 0 && page.width <= kLargestPageSide && page.height > 0 &&
         page.height <= kLargestPageSide &&
         page.size <= most_stored_bytes(std::size_t{page.width} * page.height);
}

/// Whether a piece lies on its page, and within reach of its sprite's origin at a density that can be drawn.
bool fits(const Piece& piece, std::span<const Page> pages) {
  constexpr float kFewestTexels = 1.0F / 64;
  constexpr float kMostTexels = 64;
  if (!within(piece.page, 1, pages.size())) return false;
  const Page& page = pages[piece.page];
  return within(piece.u, piece.width, page.width) && within(piece.v, piece.height, page.height) &&
         piece.density >= kFewestTexels && piece.density <= kMostTexels && std::abs(piece.left) <= kFar &&
         std::abs(piece.top) <= kFar;
}

/// A larger page than the build packs several pieces on holds one alone, so that no small piece loads it.
bool alone(const Piece& piece, std::span<const Page> pages) {
  const Page& page = pages[piece.page];
  return std::max(page.width, page.height) <= kPageSide ||
         (piece.u == kGutter && piece.v == kGutter && piece.width + 2 * kGutter == page.width &&
          piece.height + 2 * kGutter == page.height);
}

/// Whether each page is no larger than its pieces with their gutter, so that what a page costs is what is
/// drawn from it.
bool needed(std::span<const Page> pages, Pieces pieces) {
  std::vector<std::pair<int, int>> reach(pages.size());
  for (const Piece& piece : pieces) {
    auto& [right, bottom] = reach[piece.page];
    right = std::max(right, piece.u + piece.width + kGutter);
    bottom = std::max(bottom, piece.v + piece.height + kGutter);
  }
  return std::ranges::equal(pages, reach, [](const Page& page, const std::pair<int, int>& needs) {
    return page.width <= needs.first && page.height <= needs.second;
  });
}

/// Whether the pieces are in the order that the game looks for them in: by frame, and then from the finest
/// density to the coarsest, each half the one before.
bool in_order(Pieces pieces) {
  return std::ranges::adjacent_find(pieces, [](const Piece& one, const Piece& next) {
           if (one.frame != next.frame) return one.frame > next.frame;
           return next.density != one.density && next.density != one.density / 2;
         }) == pieces.end();
}

}  // namespace

std::optional<std::string_view> broken_by_pages(std::span<const Page> pages, Pieces pieces) {
  const auto fits_its_page = [&](const Piece& piece) { return fits(piece, pages); };
  const auto alone_if_large = [&](const Piece& piece) { return alone(piece, pages); };
  if (!std::ranges::all_of(pages, sized)) return "a page is larger than any, or stored in more than it needs";
  if (!std::ranges::all_of(pieces, fits_its_page)) return "a piece lies beyond its page or out of reach";
  if (!std::ranges::all_of(pieces, alone_if_large)) return "a large page holds more than one piece";
  if (!needed(pages, pieces)) return "a page is larger than its pieces";
  return std::nullopt;
}

std::optional<std::string_view> broken_by_sprite(const Box& box, int frames, Pieces pieces) {
  // Each lies within the box, to a texel of the halved pictures' rounding: none is larger than its sprite.
  const auto inside = [&](const Piece& piece) {
    const double slack = 1.0 / piece.density;
    return piece.frame < frames && piece.left >= box.left - slack && piece.top >= box.top - slack &&
           piece.left + piece.width / piece.density <= box.right + slack &&
           piece.top + piece.height / piece.density <= box.bottom + slack;
  };
  // Each frame goes down to the coarsest density, so that a sprite drawn small never needs a fine one.
  const float coarsest = coarsest_density(box.width(), box.height());
  const auto ends_fine = [&](const Piece& one, const Piece& next) {
    return one.frame != next.frame && one.density / 2 >= coarsest;
  };
  if (!in_order(pieces)) return "its pieces are out of order";
  if (!std::ranges::all_of(pieces, inside)) return "a piece lies beyond its box or its frames";
  if (std::ranges::adjacent_find(pieces, ends_fine) != pieces.end() ||
      (!pieces.empty() && pieces.back().density / 2 >= coarsest)) {
    return "a frame stops short of the coarsest density";
  }

  // A frame at a density is one piece, or the tiles that a larger picture is cut into, which together cover
  // no more than the picture: the box at that density, and a texel that halving rounds up.
  for (Pieces rest = pieces; !rest.empty();) {
    const Piece& first = rest.front();
    const double width = box.width() * first.density + 1;
    const double height = box.height() * first.density + 1;
    const double tiles = std::max(width, height) <= kLargestPiece
                             ? 1
                             : std::ceil(width / kTileSide) * std::ceil(height / kTileSide);
    std::size_t count = 0;
    double texels = 0;
    for (; count < rest.size() && rest[count].frame == first.frame && rest[count].density == first.density;
         ++count) {
      texels += static_cast<double>(rest[count].width) * rest[count].height;
    }
    if (static_cast<double>(count) > tiles) return "a frame holds more pieces than the tiles of its box";
    if (texels > width * height) return "a frame's pieces cover more than its box";
    rest = rest.subspan(count);
  }
  return std::nullopt;
}

}  // namespace quibbins::atlas
