#include "platform/atlases.h"

#include <algorithm>

#include "platform/atlas_rules.h"
#include "platform/folders.h"
#include "platform/page_codec.h"
#include "runtime/geometry.h"

namespace quibbins {
namespace {

constexpr int kBytesPerTexel = sizeof(atlas::Rgba);
constexpr long kMemoryBudget = 40L << 20U;
/// A picture may be stretched this much before the next density is worth its memory.
constexpr double kAllowedStretch = 1.15;

template <class Record>
std::vector<Record> read_records(AssetFile& file, std::size_t count) {
  std::vector<Record> records(count);
  file.read({reinterpret_cast<char*>(records.data()), count * sizeof(Record)});
  return records;
}

using atlas::with;
using atlas::within;
using Pieces = std::span<const atlas::Piece>;

/// The tables of an atlas file.
struct Index {
  std::vector<atlas::Entry> entries{};
  std::vector<atlas::Piece> pieces{};
  std::vector<atlas::Page> pages{};
};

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
  require(reader && header.file_size == reader.size() && within(0, pictures, header.file_size) &&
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

  const auto in_the_file = [&](const atlas::Page& page) {
    return page.offset >= pictures && within(page.offset, page.size, header.file_size);
  };
  require(reader && std::ranges::all_of(index.pages, in_the_file) &&
          !atlas::broken_by_pages(index.pages, index.pieces));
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
    const SpriteInfo& info = all_sprites()[sprite];
    if (entry == index.entries.end() ||
        atlas::broken_by_sprite(info.box, info.frames,
                                Pieces(index.pieces).subspan(entry->first_piece, entry->pieces))) {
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
