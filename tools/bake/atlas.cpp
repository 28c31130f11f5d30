/*
 * Cuts the frames of all drawings into pieces, packs these onto pages and writes the lot as one
 * binary file. Adding a drawing gives large pieces a page at once and leaves small ones waiting by
 * density; finishing packs those and joins header, records and pictures. Entries and waiting
 * pieces refer to pieces by index, so the list of pieces may only grow at its end. The order is
 * fixed: add every drawing, finish once, then check, since page numbers and offsets are final only
 * after finishing.
 */
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "fewer_colours.h"
#include "outputs.h"
#include "platform/atlas_rules.h"

namespace quibbins::bake {
namespace {

using atlas::kGutter;
using atlas::kLargestPiece;
using atlas::kPageSide;  // Small, so that no frame waits long for a page to load.
using atlas::kTileSide;

// Nothing is checked here: a value above 65,535 would wrap round, so callers have to stay below
// that.
std::uint16_t narrow(std::size_t value) { return static_cast<std::uint16_t>(value); }

// Records go out just as they lie in memory, so a reader needs the same struct layout and byte
// order.
template <class Record>
void append(std::string& bytes, const std::vector<Record>& records) {
  bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

class AtlasBuilder {
 public:
  void add(const Drawing& drawing) {
    // The entry notes where its run of pieces begins, and the count follows from the growth: with
    // 10 pieces before the frames and 14 after, it holds first_piece 10 and pieces 4.
    atlas::Entry entry{{}, static_cast<std::uint32_t>(pieces_.size()), 0};
    // The name field starts zeroed and a name must be shorter than it, so at least one zero ends
    // the name.
    if (drawing.name.size() >= entry.name.size()) {
      throw std::runtime_error(drawing.name + " is too long a name");
    }
    std::ranges::copy(drawing.name, entry.name.begin());
    for (int frame = 0; frame < drawing.frames; ++frame) add_frame(drawing, frame);
    entry.pieces = static_cast<std::uint32_t>(pieces_.size()) - entry.first_piece;
    entries_.push_back(entry);
  }

  std::string finish() {
    // This ends because place() lets only pieces that fit an empty page wait here, so each call
    // packs at least one.
    for (auto& [density, loose] : loose_) {
      while (!loose.empty()) pack_page(loose);
    }
    const std::size_t index_size = sizeof(atlas::Header) + entries_.size() * sizeof(atlas::Entry) +
                                   pieces_.size() * sizeof(atlas::Piece) +
                                   pages_.size() * sizeof(atlas::Page);
    // Until now the offsets counted from the first picture; here they become offsets from the
    // start of the file. A second call would shift them again.
    for (atlas::Page& page : pages_) page.offset += index_size;
    std::string bytes;
    append<atlas::Header>(
        bytes, {{static_cast<std::uint32_t>(entries_.size()), static_cast<std::uint32_t>(pieces_.size()),
                 static_cast<std::uint32_t>(pages_.size()),
                 static_cast<std::uint32_t>(index_size + pictures_.size())}});
    append(bytes, entries_);
    append(bytes, pieces_);
    append(bytes, pages_);
    return bytes + pictures_;
  }

  /// Throws where the game would refuse the atlas, with the rule that is broken and by what.
  void check(const std::vector<Drawing>& drawings, const Path& file) const {
    if (const auto broken = atlas::broken_by_pages(pages_, pieces_)) {
      throw std::runtime_error(file.string() + ": " + std::string(*broken));
    }
    // Drawings and entries are matched by position, so this needs the same drawings in the same
    // order as add() got them.
    for (std::size_t i = 0; i < drawings.size(); ++i) {
      const Area& area = drawings[i].box;
      const Box box{static_cast<double>(area.x), static_cast<double>(area.y),
                    static_cast<double>(area.x + area.width), static_cast<double>(area.y + area.height)};
      const auto pieces = std::span(pieces_).subspan(entries_[i].first_piece, entries_[i].pieces);
      if (const auto broken = atlas::broken_by_sprite(box, drawings[i].frames, pieces)) {
        throw std::runtime_error(drawings[i].name + ": " + std::string(*broken));
      }
    }
  }

 private:
  /// A piece's texels, gutter included, waiting for a place on a page.
  struct Loose {
    // An index and not a pointer, because pieces_ may move in memory while drawings are still
    // being added.
    std::size_t piece;
    Bitmap texels;
  };

  void add_frame(const Drawing& drawing, int frame) {
    Bitmap bitmap = drawing.render(frame);
    auto density = static_cast<float>(drawing.density);
    const float coarsest = atlas::coarsest_density(drawing.box.width, drawing.box.height);
    // Each round stores the frame at half the density of the last: from 4, with a coarsest of 1,
    // it stores 4, 2 and 1.
    while (density >= coarsest) {
      const bool tiled = std::max(bitmap.width(), bitmap.height()) > kLargestPiece;
      const int side = tiled ? kTileSide : kLargestPiece;
      for (int y = 0; y < bitmap.height(); y += side) {
        for (int x = 0; x < bitmap.width(); x += side) {
          const Area area =
              bitmap.trim({x, y, std::min(side, bitmap.width() - x), std::min(side, bitmap.height() - y)});
          if (area.width == 0) continue;
          // The position goes back from texels to room pixels: with the box at -10 and the area at
          // 6, a density of 2 gives -10 + 6 / 2 = -7. Page 0 is a placeholder, and the gutter
          // offsets hold for a piece with its own page; pack_page() replaces them for the others.
          pieces_.push_back({density, static_cast<float>(drawing.box.x + area.x / double{density}),
                             static_cast<float>(drawing.box.y + area.y / double{density}), narrow(frame), 0,
                             kGutter, kGutter, narrow(area.width), narrow(area.height)});
          // The gutter is cut from the whole frame, so beside a seam it holds the neighbouring
          // tile's texels.
          place(bitmap.crop({area.x - kGutter, area.y - kGutter, area.width + 2 * kGutter,
                             area.height + 2 * kGutter}),
                tiled);
        }
      }
      bitmap = bitmap.halved();
      density /= 2;
    }
  }

  /// Finds the newest piece its page. A tile or a large piece has one to itself, to be loaded only while it
  /// shows.
  void place(Bitmap texels, bool tiled) {
    if (tiled || std::max(texels.width(), texels.height()) > kPageSide) {
      pieces_.back().page = add_page(texels);
    } else {
      loose_[pieces_.back().density].push_back({pieces_.size() - 1, std::move(texels)});
    }
  }

  /// Moves as many loose pieces as fit onto one new page.
  void pack_page(std::vector<Loose>& loose) {
    std::vector<stbrp_rect> places;
    places.reserve(loose.size());
    for (const Loose& piece : loose) {
      places.push_back({0, piece.texels.width(), piece.texels.height(), 0, 0, 0});
    }
    // With a node for each texel of width the packer need not round widths up, which would waste
    // space.
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_context packer;
    stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()));

    Bitmap page(kPageSide, kPageSide);
    Area used{};
    std::vector<atlas::Piece*> packed;
    std::vector<Loose> left_over;
    for (std::size_t i = 0; i < loose.size(); ++i) {
      // The packer restores the order of its input, so places[i] still belongs to loose[i].
      const stbrp_rect& place = places[i];
      if (place.was_packed == 0) {
        left_over.push_back(std::move(loose[i]));
        continue;
      }
      page.paste(loose[i].texels, place.x, place.y);
      // The used part keeps its corner at (0, 0), so cropping the page to it leaves u and v valid.
      used = {0, 0, std::max(used.width, place.x + place.w), std::max(used.height, place.y + place.h)};
      atlas::Piece& piece = pieces_[loose[i].piece];
      packed.push_back(&piece);
      piece.u = narrow(place.x + kGutter);
      piece.v = narrow(place.y + kGutter);
    }
    const std::uint16_t number = add_page(page.crop(used));
    // The number is known only once the page is complete. The pointers still hold, as nothing is
    // added to pieces_ in between.
    for (atlas::Piece* piece : packed) piece->page = number;
    loose = std::move(left_over);
  }

  /// Frames and tiles that are alike share a page.
  std::uint16_t add_page(const Bitmap& texels) {
    const std::string picture = atlas::encode(with_fewer_colours(texels.straight_rgba(), texels.width()));
    // The width is part of the key, since the same encoded texels in rows of another length are
    // another picture. A known picture keeps its old number and adds no bytes.
    const auto [known, is_new] = page_numbers_.try_emplace({texels.width(), picture}, narrow(pages_.size()));
    if (is_new) {
      pages_.push_back({static_cast<std::uint32_t>(pictures_.size()),
                        static_cast<std::uint32_t>(picture.size()), narrow(texels.width()),
                        narrow(texels.height()), texels.opaque()});
      pictures_ += picture;
    }
    return known->second;
  }

  std::vector<atlas::Entry> entries_;
  std::vector<atlas::Piece> pieces_;
  std::vector<atlas::Page> pages_;
  std::string pictures_;
  std::map<std::pair<int, std::string>, std::uint16_t> page_numbers_;  ///< By width and picture.
  std::map<float, std::vector<Loose>> loose_;  ///< By density: a screen mostly shows one.
};

}  // namespace

void write_atlas(const std::vector<Drawing>& drawings, const Path& file) {
  AtlasBuilder builder;
  for (const Drawing& drawing : drawings) builder.add(drawing);
  const std::string bytes = builder.finish();
  // The old atlas goes before the check, so that a check that throws leaves none behind.
  remove(file);
  builder.check(drawings, file);
  write_if_changed(file, bytes);
}

}  // namespace quibbins::bake
