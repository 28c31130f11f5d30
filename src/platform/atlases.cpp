#include "platform/atlases.h"

#include <algorithm>
#include <fstream>

#include "platform/folders.h"
#include "platform/page_codec.h"

namespace quibbins {
namespace {

constexpr int kBytesPerTexel = sizeof(atlas::Rgba);
constexpr long kMemoryBudget = 40L << 20U;
/// A picture may be stretched this much before the next density is worth its memory.
constexpr double kAllowedStretch = 1.15;

[[noreturn]] void damaged(const std::filesystem::path& file) {
  throw std::runtime_error("an asset is damaged: " + file.string());
}

template <class Record>
std::vector<Record> read_records(std::istream& file, std::size_t count) {
  std::vector<Record> records(count);
  file.read(reinterpret_cast<char*>(records.data()), static_cast<std::streamsize>(count * sizeof(Record)));
  return records;
}

using Pieces = std::span<const atlas::Piece>;

/// Those whose `field` has the value, of pieces that are sorted by it in that order.
template <class Field, class Value, class Order>
Pieces with(Pieces pieces, Field atlas::Piece::*field, Value value, Order order) {
  return {std::ranges::lower_bound(pieces, value, order, field),
          std::ranges::upper_bound(pieces, value, order, field)};
}

}  // namespace

Atlases::Atlases(SDL_Renderer* renderer, std::filesystem::path assets)
    : renderer_(renderer), assets_(std::move(assets)), sprites_(all_sprites().size()) {}

void Atlases::open(std::string_view name) {
  Atlas& opened = atlases_.emplace_back(Atlas{atlas_file(assets_, name)});
  std::ifstream file(opened.file, std::ios::binary);
  const atlas::Header header = read_records<atlas::Header>(file, 1).front();
  if (!file || header.file_size != file_size(opened.file)) damaged(opened.file);
  const auto entries = read_records<atlas::Entry>(file, header.sprites);
  opened.pieces = read_records<atlas::Piece>(file, header.pieces);
  for (const atlas::Page& page : read_records<atlas::Page>(file, header.pages)) {
    opened.pages.push_back({page, &opened.file});
  }

  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const SpriteInfo& sprite = all_sprites()[i];
    if (sprite.atlas != name) continue;
    const auto entry =
        std::ranges::find_if(entries, [&](const auto& one) { return one.name.data() == sprite.name; });
    if (entry == entries.end()) damaged(opened.file);
    sprites_[i] = {std::span(opened.pieces).subspan(entry->first_piece, entry->pieces), opened.pages};
  }
}

Atlases::Frame Atlases::frame(Sprite sprite, int index, double magnification) {
  const Frame& all = sprites_[static_cast<std::size_t>(sprite)];
  if (all.pages.empty()) open(info(sprite).atlas);

  const Pieces forms = with(all.pieces, &atlas::Piece::frame, index % info(sprite).frames, std::less{});
  if (forms.empty()) return {};
  float density = forms.front().density;
  while (density > forms.back().density && density / 2 * kAllowedStretch >= magnification) density /= 2;
  return {with(forms, &atlas::Piece::density, density, std::greater{}), all.pages};
}

void Atlases::load(Page& page) {
  page.last_drawn = picture_;
  if (page.texture) return;
  make_room();

  std::ifstream file(*page.file, std::ios::binary);
  const auto bytes = read_records<char>(file.seekg(page.stored.offset), page.stored.size);
  const int width = page.stored.width;
  const int height = page.stored.height;
  const auto texels = atlas::decode({bytes.data(), bytes.size()}, static_cast<std::size_t>(width) * height);
  if (!texels) damaged(*page.file);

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
