#pragma once

#include <deque>
#include <future>
#include <map>

#include "platform/sdl.h"
#include "platform/web_client.h"

namespace quibbins {

/// Null unless the bytes are a PNG or a JPEG that is cheap to decode. It is shrunk to the most that a face
/// shows.
Surface decode_web_picture(std::string_view bytes);

/// Fetches a few pictures at a time and decodes one at a time, on a thread of its own. So neither their
/// number nor their contents can fill the memory or hold up a frame.
class WebPictures final : public Pictures {
 public:
  explicit WebPictures(WebClient& web) : web_(web) {}

  int load(const std::string& url) override;
  bool ready(int picture) const override { return surface(picture) != nullptr; }
  void release(int picture) override { pictures_.erase(picture); }

  /// Moves the pictures on. Called once a frame.
  void advance();
  /// Null unless it is ready.
  SDL_Surface* surface(int picture) const;

 private:
  /// Pictures in their turn, each with its address or its bytes.
  using Queue = std::deque<std::pair<int, std::string>>;

  void fetch_next();
  void decode_next();

  WebClient& web_;
  std::map<int, Surface> pictures_;
  int last_id_ = 0;
  Queue to_fetch_;
  std::size_t being_fetched_ = 0;
  Queue to_decode_;
  std::future<std::pair<int, Surface>> being_decoded_;
};

}  // namespace quibbins
