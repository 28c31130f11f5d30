#pragma once

#include <filesystem>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "platform/atlas_format.h"
#include "platform/sdl.h"
#include "runtime/catalogue.h"

namespace quibbins {

/// The baked pictures. A page is loaded when it is first drawn, and dropped when others need its memory.
class Atlases {
 public:
  struct Page {
    atlas::Page stored;
    const std::filesystem::path* file;
    Texture texture{};
    long last_drawn = 0;
  };
  /// One sub-image at one density.
  struct Frame {
    std::span<const atlas::Piece> pieces;
    std::span<Page> pages;  ///< Those of its atlas.
  };

  Atlases(SDL_Renderer* renderer, std::filesystem::path assets);

  /// The coarsest form of a sub-image that is sharp when a room pixel covers `magnification` real ones.
  Frame frame(Sprite sprite, int index, double magnification);
  /// Makes sure that the page has its texture, which then lasts until the next picture is started.
  void load(Page& page);

  void start_picture() { ++picture_; }
  void flush();

 private:
  struct Atlas {
    std::filesystem::path file;
    std::vector<atlas::Piece> pieces{};
    std::vector<Page> pages{};
  };

  void open(std::string_view name);
  void make_room();

  SDL_Renderer* renderer_;
  std::filesystem::path assets_;
  std::list<Atlas> atlases_;
  std::vector<std::optional<Frame>> sprites_;  ///< All the pieces of each, once its atlas is opened.
  std::vector<Page*> loaded_;
  long picture_ = 0;
};

}  // namespace quibbins
