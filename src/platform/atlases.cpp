#include "platform/atlases.h"

#include <algorithm>
#include <cmath>

#include "platform/folders.h"
#include "platform/page_codec.h"
#include "runtime/geometry.h"

namespace quibbins {
namespace {

constexpr int kBytesPerTexel = sizeof(atlas::Rgba);
constexpr long kMemoryBudget = 40L << 20U;
/// A picture may be stretched this much before the next density is worth its memory.
constexpr double kAllowedStretch = 1.15;

/// Whether the `count` from `first` lie within the `total` that there are. Each range that an atlas gives, of
/// bytes in the file or of records in a table, is checked by it before anything is read or found by it.
constexpr bool within(std::uint64_t first, std::uint64_t count, std::uint64_t total) {
  return first <= total && count <= total - first;
}

template <class Record>
std::vector<Record> read_records(AssetFile& file, std::size_t count) {
  std::vector<Record> records(count);
  file.read({reinterpret_cast<char*>(records.data()), count * sizeof(Record)});
  return records;
}

using Pieces = std::span<const atlas::Piece>;

/// Those whose `field` has the value, of pieces that are sorted by it in that order.
template <class Field, class Value, class Order>
Pieces with(Pieces pieces, Field atlas::Piece::*field, Value value, Order order) {
  return {std::ranges::lower_bound(pieces, value, order, field),
          std::ranges::upper_bound(pieces, value, order, field)};
}

/// The tables of an atlas file.
struct Index {
  std::vector<atlas::Entry> entries{};
  std::vector<atlas::Piece> pieces{};
  std::vector<atlas::Page> pages{};
};

/// Whether a piece lies on its page, and within reach of its sprite's origin at a density that can be drawn.
bool fits(const atlas::Piece& piece, std::span<const atlas::Page> pages) {
  constexpr float kFewestTexels = 1.0F / 64;
  constexpr float kMostTexels = 64;
  if (!within(piece.page, 1, pages.size())) return false;
  const atlas::Page& page = pages[piece.page];
  // A larger page than the build packs several pieces on holds one alone, so that no small piece loads it.
  const bool alone =
      std::max(page.width, page.height) <= atlas::kPageSide ||
      (piece.u == atlas::kGutter && piece.v == atlas::kGutter &&
       piece.width + 2 * atlas::kGutter == page.width && piece.height + 2 * atlas::kGutter == page.height);
  return within(piece.u, piece.width, page.width) && within(piece.v, piece.height, page.height) && alone &&
         piece.density >= kFewestTexels && piece.density <= kMostTexels && std::abs(piece.left) <= kFar &&
         std::abs(piece.top) <= kFar;
}

/// Whether a sprite's pieces are as the build makes them from its box and frames.
bool drawable(const SpriteInfo& sprite, Pieces pieces) {
  const Box& box = sprite.box;
  // Each lies within the box, to a texel of the halved pictures' rounding: none is larger than its sprite.
  const auto inside = [&](const atlas::Piece& piece) {
    const double slack = 1.0 / piece.density;
    return piece.frame < sprite.frames && piece.left >= box.left - slack && piece.top >= box.top - slack &&
           piece.left + piece.width / piece.density <= box.right + slack &&
           piece.top + piece.height / piece.density <= box.bottom + slack;
  };
  // Each frame goes down to the coarsest density, so that a sprite drawn small never needs a fine one.
  const float coarsest = atlas::coarsest_density(box.right - box.left, box.bottom - box.top);
  const auto ends_fine = [&](const atlas::Piece& one, const atlas::Piece& next) {
    return one.frame != next.frame && one.density / 2 >= coarsest;
  };
  // A frame is one piece at each density, or the tiles that a larger picture is cut into: as many pieces as
  // that cost no more memory than the picture.
  const auto tiles = [&](float density) {
    const double width = (box.right - box.left) * density + 1;
    const double height = (box.bottom - box.top) * density + 1;
    if (std::max(width, height) <= atlas::kLargestPiece) return 1.0;
    return std::ceil(width / atlas::kTileSide) * std::ceil(height / atlas::kTileSide);
  };
  const auto few_enough = [&](const atlas::Piece& piece) {
    const Pieces frame = with(pieces, &atlas::Piece::frame, piece.frame, std::less{});
    return static_cast<double>(with(frame, &atlas::Piece::density, piece.density, std::greater{}).size()) <=
           tiles(piece.density);
  };
  return std::ranges::all_of(pieces, inside) && std::ranges::all_of(pieces, few_enough) &&
         std::ranges::adjacent_find(pieces, ends_fine) == pieces.end() &&
         (pieces.empty() || pieces.back().density / 2 < coarsest);
}

/// Whether each page is no larger than its pieces with their gutter, so that what a page costs is what is
/// drawn from it.
bool needed(std::span<const atlas::Page> pages, Pieces pieces) {
  std::vector<std::pair<int, int>> reach(pages.size());
  for (const atlas::Piece& piece : pieces) {
    auto& [right, bottom] = reach[piece.page];
    right = std::max(right, piece.u + piece.width + atlas::kGutter);
    bottom = std::max(bottom, piece.v + piece.height + atlas::kGutter);
  }
  return std::ranges::equal(pages, reach, [](const atlas::Page& page, const std::pair<int, int>& needs) {
    return page.width <= needs.first && page.height <= needs.second;
  });
}

/// Whether a sprite's pieces are in the order that `Atlases::frame` looks for them in: by frame, and then
/// from the finest density to the coarsest, each half the one before.
bool in_order(Pieces pieces) {
  return std::ranges::adjacent_find(pieces, [](const atlas::Piece& one, const atlas::Piece& next) {
           if (one.frame != next.frame) return one.frame > next.frame;
           return next.density != one.density && next.density != one.density / 2;
         }) == pieces.end();
}

/// Reads the tables of an atlas of that many sprites. Throws unless each number agrees with the file and with
/// the others, each count before its table is read: the sprites' pieces follow each other and are all the
/// pieces, no page is without one, and none is stored in more bytes than its texels can need.
Index read_index(const std::filesystem::path& file, std::size_t sprites) {
  const auto require = [&](bool holds) {
    if (!holds) damaged_asset(file);
  };
  AssetFile reader(file);
  const atlas::Header header = read_records<atlas::Header>(reader, 1).front();
  const std::uint64_t pictures = sizeof(header) + std::uint64_t{header.sprites} * sizeof(atlas::Entry) +
                                 std::uint64_t{header.pieces} * sizeof(atlas::Piece) +
                                 std::uint64_t{header.pages} * sizeof(atlas::Page);
  require(reader && header.file_size == file_size(file) && within(0, pictures, header.file_size) &&
          header.sprites == sprites && header.pages <= header.pieces);

  Index index{read_records<atlas::Entry>(reader, header.sprites)};
  std::uint64_t pieces = 0;
  for (const atlas::Entry& entry : index.entries) {
    require(entry.first_piece == pieces);
    pieces += entry.pieces;
  }
  require(pieces == header.pieces);
  index.pieces = read_records<atlas::Piece>(reader, header.pieces);
  index.pages = read_records<atlas::Page>(reader, header.pages);

  const auto page_fits = [&](const atlas::Page& page) {
    return page.offset >= pictures && within(page.offset, page.size, header.file_size) && page.width > 0 &&
           page.width <= atlas::kLargestPageSide && page.height > 0 &&
           page.height <= atlas::kLargestPageSide &&
           page.size <= atlas::most_stored_bytes(std::size_t{page.width} * page.height);
  };
  const auto piece_fits = [&](const atlas::Piece& piece) { return fits(piece, index.pages); };
  const auto entry_in_order = [&](const atlas::Entry& entry) {
    return in_order(Pieces(index.pieces).subspan(entry.first_piece, entry.pieces));
  };
  require(reader && std::ranges::all_of(index.pages, page_fits) &&
          std::ranges::all_of(index.pieces, piece_fits) && needed(index.pages, index.pieces) &&
          std::ranges::all_of(index.entries, entry_in_order));
  return index;
}

/// Up to the first null character, which need not be there.
std::string_view name_of(const atlas::Entry& entry) {
  return {entry.name.begin(), std::ranges::find(entry.name, '\0')};
}

}  // namespace

Atlases::Atlases(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)), sprites_(all_sprites().size()) {}

void Atlases::open(std::string_view name) {
  std::vector<std::size_t> its_sprites;
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    if (all_sprites()[i].atlas == name) its_sprites.push_back(i);
  }
  const std::filesystem::path file = atlas_file(assets_, name);
  Index index = read_index(file, its_sprites.size());
  std::vector<const atlas::Entry*> entries;
  for (const std::size_t sprite : its_sprites) {
    const auto entry = std::ranges::find(index.entries, all_sprites()[sprite].name, name_of);
    if (entry == index.entries.end() ||
        !drawable(all_sprites()[sprite], Pieces(index.pieces).subspan(entry->first_piece, entry->pieces))) {
      damaged_asset(file);
    }
    entries.push_back(&*entry);
  }

  Atlas& opened = atlases_.emplace_back(Atlas{file, std::move(index.pieces)});
  for (const atlas::Page& page : index.pages) opened.pages.push_back({page, &opened.file});
  for (std::size_t i = 0; i < its_sprites.size(); ++i) {
    const Pieces pieces = Pieces(opened.pieces).subspan(entries[i]->first_piece, entries[i]->pieces);
    sprites_[its_sprites[i]] = Frame{pieces, opened.pages};
  }
}

Atlases::Frame Atlases::frame(Sprite sprite, int index, double magnification) {
  const std::optional<Frame>& all = sprites_[static_cast<std::size_t>(sprite)];
  if (!all) open(info(sprite).atlas);

  const Pieces forms = with(all->pieces, &atlas::Piece::frame, index % info(sprite).frames, std::less{});
  if (forms.empty()) return {};
  float density = forms.front().density;
  while (density > forms.back().density && density / 2 * kAllowedStretch >= magnification) density /= 2;
  return {with(forms, &atlas::Piece::density, density, std::greater{}), all->pages};
}

void Atlases::load(Page& page) {
  page.last_drawn = picture_;
  if (page.texture) return;
  make_room();

  AssetFile file(*page.file);
  const auto bytes = read_records<char>(file.from(page.stored.offset), page.stored.size);
  const int width = page.stored.width;
  const int height = page.stored.height;
  const auto texels = atlas::decode({bytes.data(), bytes.size()}, static_cast<std::size_t>(width) * height);
  if (!file || !texels) damaged_asset(*page.file);

  page.texture.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!page.texture) fail_in_sdl("cannot load a picture");
  SDL_UpdateTexture(page.texture.get(), nullptr, texels->data(), width * kBytesPerTexel);
  SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeLinear);
  loaded_.push_back(&page);
}

/// Drops the pages that have gone undrawn the longest, but none of this picture or the one before.
void Atlases::make_room() {
  std::ranges::sort(loaded_, std::greater{}, &Page::last_drawn);
  long bytes = 0;
  for (Page* page : loaded_) {
    bytes += long{page->stored.width} * page->stored.height * kBytesPerTexel;
    if (bytes > kMemoryBudget && page->last_drawn < picture_ - 1) page->texture.reset();
  }
  std::erase_if(loaded_, [](const Page* page) { return !page->texture; });
}

void Atlases::flush() {
  for (Page* page : loaded_) page->texture.reset();
  loaded_.clear();
}

}  // namespace quibbins
