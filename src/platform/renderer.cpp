/*
 * Turns a canvas into textured quads and hands them to SDL in batches. A picture begins with
 * clear(), which sets the port that draw() scales to, and ends with present() or capture(). Each
 * mark becomes quads in the port's pixels, which gather in one pair of vertex and index lists
 * until the texture or the blend mode changes, or the canvas ends. Since present() drops the
 * viewport, clear() has to come again before the next draw().
 */
#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quibbins {
namespace {

constexpr Rgb kUntinted{255, 255, 255};
constexpr Box kWholeTexture{0, 0, 1, 1};

SDL_Renderer* open_renderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) fail_in_sdl("cannot draw in the window");
  return renderer;
}

SDL_Color with_alpha(Rgb colour, double alpha) {
  // An alpha above 1 counts as 1. Without that, 1.5 would become 383 and wrap round to 127 in the
  // byte.
  return {colour.red, colour.green, colour.blue, static_cast<Uint8>(std::lround(std::min(alpha, 1.0) * 255))};
}

std::array<Point, 4> corners_of(const Box& box) {
  return {{{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
}

Box intersection(const Box& a, const Box& b) {
  // Boxes that do not meet give a negative width or height, which the drawing of sprites tests
  // for.
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

/// What a piece covers, from its sprite's origin.
Box extent_of(const atlas::Piece& piece) {
  // The side of one texel in the sprite's units: at a density of 2, a piece 100 texels wide covers
  // 50 units.
  const double texel = 1 / piece.density;
  return {piece.left, piece.top, piece.left + piece.width * texel, piece.top + piece.height * texel};
}

/// A part of that extent, cut to the nearest whole pixels: it is drawn from `origin`, `stretch` times as
/// large.
Box on_whole_pixels(const Box& part, Point origin, Point stretch) {
  const auto snap = [](double edge, double from, double times) {
    // Rounds the edge where it lands and works back from there. From 10.3, an edge of 5 at 2 times
    // lands on 20.3; it becomes 4.85, which lands on 20. A stretch of 0 is left alone, as it
    // cannot be divided by.
    return times == 0 ? edge : (std::round(from + edge * times) - from) / times;
  };
  return {snap(part.left, origin.x, stretch.x), snap(part.top, origin.y, stretch.y),
          snap(part.right, origin.x, stretch.x), snap(part.bottom, origin.y, stretch.y)};
}

/// Where a part of that extent lies on the piece's page, from 0 to 1. SDL draws nothing beyond those.
Box source_of(const Box& part, const atlas::Piece& piece, const Atlases::Page& page) {
  const auto share = [&](double offset, int first, int side) {
    // A piece that starts at texel 64 of a page 256 wide, with density 2, has its offset 10 at (64
    // + 20) / 256, about 0.33. Snapping can move an edge a little past the page, hence the clamp.
    return std::clamp((first + offset * piece.density) / side, 0.0, 1.0);
  };
  const auto u = [&](double x) { return share(x - piece.left, piece.u, page.stored.width); };
  const auto v = [&](double y) { return share(y - piece.top, piece.v, page.stored.height); };
  return {u(part.left), v(part.top), u(part.right), v(part.bottom)};
}

}  // namespace

SDL_Rect letterbox(int width, int height) {
  // The smaller ratio fits both ways. In a window of 1000 by 1600 the height decides: the port is
  // 900 by 1600, with a bar of 50 on either side. No side falls below 1, even if the window has no
  // size.
  const double scale = std::min(width / kScreenWidth, height / kScreenHeight);
  const auto port_width = std::max(1, static_cast<int>(std::lround(kScreenWidth * scale)));
  const auto port_height = std::max(1, static_cast<int>(std::lround(kScreenHeight * scale)));
  return {(width - port_width) / 2, (height - port_height) / 2, port_width, port_height};
}

Renderer::Renderer(SDL_Window* window, std::filesystem::path assets)
    : sdl_(open_renderer(window)), atlases_(sdl(), std::move(assets)) {}

void Renderer::clear() {
  int width = 0;
  int height = 0;
  // The size is asked for every picture, so a resized window is followed at the next one.
  SDL_GetRendererOutputSize(sdl(), &width, &height);
  port_ = letterbox(width, height);
  SDL_RenderSetViewport(sdl(), &port_);
  SDL_SetRenderDrawColor(sdl(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // SDL clears the whole target whatever the viewport, so the bars turn black too.
  SDL_RenderClear(sdl());
  atlases_.start_picture();
  // The last picture's textures become the spares, and spares that were not drawn again are freed
  // here. A web picture's texture thus outlives one picture without it, but not two.
  spare_web_textures_ = std::exchange(web_textures_, {});
}

void Renderer::flush_textures() {
  atlases_.flush();
  web_textures_.clear();
  spare_web_textures_.clear();
}

void Renderer::draw(const Canvas& canvas) {
  view_ = canvas.view;
  // The larger ratio fills the port both ways. For a port of 900 by 1600 and a view of 450 by 900
  // it is 2, and the lowest 200 of the 1800 pixels are cut off.
  magnification_ = std::max(port_.w / view_.width, port_.h / view_.height);
  for (const Canvas::Mark& mark : canvas.marks()) {
    std::visit([&](const auto& one) { draw_mark(one, canvas); }, mark);
  }
  // What is still gathered must go out now, or capture() and present() would miss the last marks.
  send_batch();
}

void Renderer::present() {
  SDL_RenderPresent(sdl());
  // SDL fits touches into the viewport, which would move one on a black bar to the picture's edge.
  SDL_RenderSetViewport(sdl(), nullptr);
}

Surface Renderer::capture() {
  // As large as the port, so the black bars are left out.
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, port_.w, port_.h, 24, SDL_PIXELFORMAT_RGB24));
  if (!picture ||
      SDL_RenderReadPixels(sdl(), &port_, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0) {
    fail_in_sdl("cannot read the picture");
  }
  return picture;
}

void Renderer::draw_mark(const Canvas::SpriteMark& mark, const Canvas& /*canvas*/) {
  const auto& [frame, scale, angle, alpha] = mark.style;
  // The sprite's own two axes in the room, turned and scaled; a corner is the mark's place plus so
  // much of each.
  const Point rightward = offset_towards(angle, scale.x);
  const Point downward = offset_towards(angle - 90, scale.y);
  // A negative scale counts by its size, and the larger axis decides: scales of -3 and 1 at a
  // magnification of 2 ask for a frame at 6.
  const double largest_scale = std::max(std::abs(scale.x), std::abs(scale.y));
  const auto [pieces, pages] = atlases_.frame(mark.sprite, frame, magnification_ * largest_scale);

  for (const atlas::Piece& piece : pieces) {
    // Cut in the sprite's own units, before any turning, so it works at every angle.
    Box part = intersection(extent_of(piece), mark.part);
    if (part.width() <= 0 || part.height() <= 0) continue;
    // Tiles meet on whole pixels, so that no renderer leaves a crack between them.
    if (pieces.size() > 1 && angle == 0) {
      part = on_whole_pixels(part, to_port(mark.at), Point{scale.x, scale.y} * magnification_);
    }
    Corners corners = corners_of(part);
    for (Point& corner : corners) corner = to_port(mark.at + rightward * corner.x + downward * corner.y);
    // Tested before the page is loaded, so a piece out of sight costs no texture.
    if (!shows(corners)) continue;

    Atlases::Page& page = pages[piece.page];
    atlases_.load(page);
    // Only an opaque page at full alpha may overwrite what lies beneath; anything else has to be
    // blended.
    const SDL_BlendMode blend =
        page.stored.opaque != 0 && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    add_quad(page.texture.get(), blend, corners, source_of(part, piece, page), with_alpha(kUntinted, alpha));
  }
}

void Renderer::draw_mark(const Canvas::RectangleMark& mark, const Canvas& /*canvas*/) {
  add_quad(nullptr, SDL_BLENDMODE_BLEND, to_port(intersection(mark.box, view_.box())), {},
           with_alpha(mark.colour, mark.alpha));
}

void Renderer::draw_mark(const Canvas::PictureMark& mark, const Canvas& /*canvas*/) {
  SDL_Surface* picture = web_picture(mark.picture);
  const Corners corners = to_port(mark.box);
  if (picture == nullptr || mark.alpha <= 0 || !shows(corners)) return;

  // Takes the texture back from the spares if it is there; otherwise this does nothing and the
  // next line adds an empty entry. If the texture cannot be made, the entry stays empty and the
  // next drawing tries again.
  web_textures_.insert(spare_web_textures_.extract(mark.picture));
  Texture& texture = web_textures_[mark.picture];
  if (!texture) {
    texture.reset(SDL_CreateTextureFromSurface(sdl(), picture));
    if (!texture) return;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  add_quad(texture.get(), SDL_BLENDMODE_BLEND, corners, kWholeTexture, with_alpha(kUntinted, mark.alpha));
}

void Renderer::draw_mark(const Canvas::ParticleMark& mark, const Canvas& canvas) {
  // Always the coarsest form: particles are small, and so they all share one batch.
  const auto [pieces, pages] = atlases_.frame(mark.sprite, 0, 0);
  if (pieces.empty()) return;  // Its first frame is blank.
  const atlas::Piece& piece = pieces.front();
  Atlases::Page& page = pages[piece.page];
  atlases_.load(page);
  const Box extent = extent_of(piece);
  const Box source = source_of(extent, piece, page);

  for (const auto& [x, y, scale, colour, alpha] :
       std::span(canvas.particles()).subspan(mark.first, mark.count)) {
    const Box box{extent.left * scale, extent.top * scale, extent.right * scale, extent.bottom * scale};
    add_quad(page.texture.get(), SDL_BLENDMODE_ADD, to_port(box + Point{x, y}), source,
             {colour.red, colour.green, colour.blue, alpha});
  }
}

Renderer::Corners Renderer::to_port(const Box& in_room) const {
  Corners corners = corners_of(in_room);
  for (Point& corner : corners) corner = to_port(corner);
  return corners;
}

bool Renderer::shows(const Corners& corners) const {
  // The upright box around the corners. A turned quad can pass though none of it shows, but one
  // that shows is not dropped.
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return Box{left, top, right, bottom}.overlaps({0, 0, 1.0 * port_.w, 1.0 * port_.h});
}

void Renderer::add_quad(SDL_Texture* texture, SDL_BlendMode blend, const Corners& corners, const Box& source,
                        SDL_Color colour) {
  // Has to come before the new texture and blend mode are noted, because send_batch() reads the
  // old ones.
  if (texture != batch_texture_ || blend != batch_blend_) send_batch();
  batch_texture_ = texture;
  batch_blend_ = blend;

  const auto to_sdl = [](Point p) { return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}; };
  const auto first = static_cast<int>(vertices_.size());
  const Corners sources = corners_of(source);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices_.push_back({to_sdl(corners[i]), colour, to_sdl(sources[i])});
  }
  // Two triangles that share the diagonal from the first corner to the third. The second quad of a
  // batch starts at vertex 4 and adds 4, 5, 6 and 4, 6, 7.
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void Renderer::send_batch() {
  if (vertices_.empty()) return;
  // SDL takes the blend mode from the texture, or from the renderer when there is none.
  if (batch_texture_ != nullptr) {
    SDL_SetTextureBlendMode(batch_texture_, batch_blend_);
  } else {
    SDL_SetRenderDrawBlendMode(sdl(), batch_blend_);
  }
  SDL_RenderGeometry(sdl(), batch_texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

}  // namespace quibbins
