#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/atlases.h"
#include "runtime/canvas.h"

namespace quibbins {

/// The largest 9:16 rectangle in the middle of an area of that size.
SDL_Rect letterbox(int width, int height);

/// Draws canvases into a window. Neighbouring marks that share a page go to SDL as one batch.
class Renderer {
 public:
  Renderer(SDL_Window* window, std::filesystem::path assets);

  /// Starts a picture, all black.
  void clear();
  /// Draws a canvas over the picture so far.
  void draw(const Canvas& canvas);
  void present();
  /// A copy of the picture so far.
  Surface capture();

  /// Each is made again when it is next drawn.
  void flush_textures();
  SDL_Renderer* sdl() const { return sdl_.get(); }

  /// Gives a picture from the web, or null.
  std::function<SDL_Surface*(int picture)> web_picture = [](int) { return nullptr; };

 private:
  /// Clockwise from the top left, in real pixels.
  using Corners = std::array<Point, 4>;

  void draw_mark(const Canvas::SpriteMark& mark, const Canvas& canvas);
  void draw_mark(const Canvas::RectangleMark& mark, const Canvas& canvas);
  void draw_mark(const Canvas::PictureMark& mark, const Canvas& canvas);
  void draw_mark(const Canvas::ParticleMark& mark, const Canvas& canvas);

  Point to_port(Point in_room) const { return (in_room - view_.corner()) * magnification_; }
  Corners to_port(const Box& in_room) const;
  bool shows(const Corners& corners) const;
  void add_quad(SDL_Texture* texture, SDL_BlendMode blend, const Corners& corners, const Box& source,
                SDL_Color colour);
  void send_batch();

  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_;
  Atlases atlases_;
  /// Those of the web pictures in this picture, and those of the last one that have not been drawn again.
  std::map<int, Texture> web_textures_, spare_web_textures_;
  SDL_Rect port_{};
  View view_;
  double magnification_ = 1;  ///< Real pixels per room pixel.

  SDL_Texture* batch_texture_ = nullptr;
  SDL_BlendMode batch_blend_ = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace quibbins
