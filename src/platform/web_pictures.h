#pragma once

#include <map>

#include "platform/sdl.h"
#include "platform/web_client.h"

namespace quibbins {

/// Null unless the bytes are a PNG or a JPEG of a reasonable size.
Surface decode_web_picture(std::string_view bytes);

class WebPictures final : public Pictures {
 public:
  explicit WebPictures(WebClient& web) : web_(web) {}

  int load(const std::string& url) override;
  bool ready(int picture) const override;
  void release(int picture) override { pictures_.erase(picture); }

  /// Null unless it is ready.
  SDL_Texture* texture(int picture, SDL_Renderer* renderer);

 private:
  struct Picture {
    Surface surface;
    Texture texture;
  };

  WebClient& web_;
  std::map<int, Picture> pictures_;
  int last_id_ = 0;
};

}  // namespace quibbins
