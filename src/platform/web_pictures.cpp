#include "platform/web_pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

#include "platform/late_library.h"

namespace quibbins {
namespace {

LOAD_LATE(kImageLibrary, IMG_LoadJPG_RW);
LOAD_LATE(kImageLibrary, IMG_LoadPNG_RW);

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr std::size_t kLongestSide = 1024;
constexpr int kLongestSideShown = 240;  ///< That of an enlarged face.
constexpr int kMostScans = 100;
constexpr std::size_t kMostAtATime = 8;

/// A big-endian number; what lies beyond the end reads as 0.
std::size_t number_at(std::string_view bytes, std::size_t at, std::size_t size) {
  std::size_t number = 0;
  for (std::size_t i = at; i < at + size; ++i) {
    number = number * 256 + (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
  }
  return number;
}

/// What a header claims is tested before any memory is spent on it.
bool is_small(std::string_view bytes, std::size_t sides_at, std::size_t size) {
  return std::max(number_at(bytes, sides_at, size), number_at(bytes, sides_at + size, size)) <= kLongestSide;
}

Surface decode_with(SDL_Surface* (*decoder)(SDL_RWops*), std::string_view bytes) {
  const Owned<SDL_RWops, SDL_RWclose> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return Surface(decoder(source.get()));
}

/// A PNG is a chain of chunks, each a length, a name, its data and a checksum. The decoder gets those that
/// make the picture and no others: it would inflate and keep any amount of text.
Surface decode_png(std::string_view bytes) {
  constexpr std::array kNeeded{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
  constexpr std::size_t kFraming = 12;
  if (bytes.find("IHDR") != 12 || !is_small(bytes, 16, 4)) return nullptr;
  std::string bare(kPngSignature);
  for (bytes.remove_prefix(kPngSignature.size()); bytes.size() >= kFraming;) {
    const std::string_view chunk = bytes.substr(0, kFraming + std::min(number_at(bytes, 0, 4), bytes.size()));
    if (std::ranges::count(kNeeded, chunk.substr(4, 4)) > 0) bare += chunk;
    bytes.remove_prefix(chunk.size());
  }
  return decode_with(IMG_LoadPNG_RW, bare);
}

/// A JPEG is a chain of segments, each a marker and a length. The size is in the one that starts the frame.
Surface decode_jpeg(std::string_view bytes) {
  // A scan can be a dozen bytes long, and yet is a pass over the whole picture.
  int scans = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) scans += number_at(bytes, at, 2) == 0xffda ? 1 : 0;
  if (scans > kMostScans) return nullptr;

  for (std::size_t at = 2; at < bytes.size(); at += 2 + number_at(bytes, at + 2, 2)) {
    const std::size_t marker = number_at(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2 && is_small(bytes, at + 5, 2)) {
      return decode_with(IMG_LoadJPG_RW, bytes);
    }
    const bool is_table = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool is_remark = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
    if (!is_table && !is_remark) break;
  }
  return nullptr;
}

Surface shrunk(Surface picture) {
  if (!picture || std::max(picture->w, picture->h) <= kLongestSideShown) return picture;
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  picture.reset(SDL_ConvertSurfaceFormat(picture.get(), kFormat, 0));
  Surface small(SDL_CreateRGBSurfaceWithFormat(0, kLongestSideShown, kLongestSideShown, 32, kFormat));
  if (!picture || !small || SDL_SoftStretchLinear(picture.get(), nullptr, small.get(), nullptr) != 0) {
    return nullptr;
  }
  return small;
}

}  // namespace

Surface decode_web_picture(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return shrunk(decode_png(bytes));
  if (bytes.starts_with(kJpegSignature)) return shrunk(decode_jpeg(bytes));
  return nullptr;
}

int WebPictures::load(const std::string& url) {
  pictures_[++last_id_];
  to_fetch_.emplace_back(last_id_, url);
  return last_id_;
}

SDL_Surface* WebPictures::surface(int picture) const {
  return pictures_.contains(picture) ? pictures_.at(picture).get() : nullptr;
}

void WebPictures::advance() {
  if (being_decoded_.valid() &&
      being_decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    auto [id, picture] = being_decoded_.get();
    if (pictures_.contains(id)) pictures_[id] = std::move(picture);
  }
  for (Queue* queue : {&to_fetch_, &to_decode_}) {
    std::erase_if(*queue, [this](const auto& waiting) { return !pictures_.contains(waiting.first); });
  }
  if (!to_decode_.empty() && !being_decoded_.valid()) decode_next();
  while (!to_fetch_.empty() && being_fetched_ + to_decode_.size() < kMostAtATime) fetch_next();
}

void WebPictures::fetch_next() {
  ++being_fetched_;
  web_.fetch(to_fetch_.front().second, [this, id = to_fetch_.front().first](std::optional<std::string> body) {
    --being_fetched_;
    if (body) to_decode_.emplace_back(id, std::move(*body));
  });
  to_fetch_.pop_front();
}

void WebPictures::decode_next() {
  being_decoded_ = std::async(std::launch::async, [next = std::move(to_decode_.front())] {
    return std::pair(next.first, decode_web_picture(next.second));
  });
  to_decode_.pop_front();
}

}  // namespace quibbins
