#include "platform/web_pictures.h"

#include <SDL_image.h>

#include <algorithm>

namespace quibbins {
namespace {

constexpr std::size_t kLongestSide = 1024;

/// A big-endian number; what lies beyond the end reads as 0.
std::size_t number_at(std::string_view bytes, std::size_t at, std::size_t size) {
  std::size_t number = 0;
  for (std::size_t i = at; i < at + size; ++i) {
    number = number * 256 + (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
  }
  return number;
}

/// What the picture's header claims, read before any memory is spent on it.
std::optional<std::size_t> longest_side(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.find("IHDR") == 12) {
    return std::max(number_at(bytes, 16, 4), number_at(bytes, 20, 4));
  }
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // A JPEG is a chain of segments, each a marker and a length. The size is in the one that starts the frame.
  for (std::size_t at = 2; at < bytes.size(); at += 2 + number_at(bytes, at + 2, 2)) {
    const std::size_t marker = number_at(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2) {
      return std::max(number_at(bytes, at + 5, 2), number_at(bytes, at + 7, 2));
    }
    const bool is_table = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool is_remark = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    if (!is_table && !is_remark) break;
  }
  return std::nullopt;
}

}  // namespace

Surface decode_web_picture(std::string_view bytes) {
  const std::optional<std::size_t> side = longest_side(bytes);
  if (!side || *side > kLongestSide) return nullptr;
  return Surface(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1));
}

int WebPictures::load(const std::string& url) {
  pictures_[++last_id_];
  web_.fetch(url, [this, id = last_id_](const std::optional<std::string>& body) {
    if (body && pictures_.contains(id)) pictures_[id].surface = decode_web_picture(*body);
  });
  return last_id_;
}

bool WebPictures::ready(int picture) const {
  return pictures_.contains(picture) && pictures_.at(picture).surface;
}

SDL_Texture* WebPictures::texture(int picture, SDL_Renderer* renderer) {
  if (!ready(picture)) return nullptr;
  auto& [surface, texture] = pictures_[picture];
  if (!texture) {
    texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture.get();
}

}  // namespace quibbins
