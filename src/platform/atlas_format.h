#pragma once

#include <array>
#include <cstdint>

#include "runtime/geometry.h"

/// An atlas file, as the build writes it for each folder of art: the header, then its sprites, pieces and
/// pages, then each page's texels (page_codec.h). It is built on the machine that reads it.
namespace quibbins::atlas {

struct Header {
  std::uint32_t sprites;
  std::uint32_t pieces;
  std::uint32_t pages;
  std::uint32_t file_size;
};

/// A sprite's pieces lie together, ordered by frame and then from the finest density to the coarsest.
struct Entry {
  std::array<char, 56> name;
  std::uint32_t first_piece;
  std::uint32_t pieces;
};

/// A rectangle of texels on a page: a whole frame, or one tile of a large one.
struct Piece {
  float density;    ///< Texels per room pixel.
  float left, top;  ///< Room pixels from the sprite's origin.
  std::uint16_t frame;
  std::uint16_t page;
  std::uint16_t u, v, width, height;
};

/// Texels around each piece on its page that continue it, so that no edge bleeds when it is scaled.
constexpr int kGutter = 1;

/// No page is wider or taller: the build cuts larger pictures into tiles.
constexpr int kLargestPageSide = 1024;
/// The side of a page that holds several pieces. A piece that is larger, or a tile, has a page to itself.
constexpr int kPageSide = 256;
/// The largest piece that a page holds with its gutter. A larger picture is cut into tiles of `kTileSide`,
/// each alone on a page of `kPageSide`.
constexpr int kLargestPiece = kLargestPageSide - 2 * kGutter;
constexpr int kTileSide = kPageSide - 2 * kGutter;

/// The build halves each frame's density for as long as it stays at or above this. A picture as long as the
/// screen is never drawn small.
constexpr float coarsest_density(double width, double height) {
  return width >= kScreenHeight || height >= kScreenHeight ? 0.5F : 0.25F;
}

struct Page {
  std::uint32_t offset;
  std::uint32_t size;
  std::uint16_t width, height;
  std::uint32_t opaque;  ///< 1 when no texel is see-through, so that it draws without blending.
};

}  // namespace quibbins::atlas
