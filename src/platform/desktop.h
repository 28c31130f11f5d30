#pragma once

#include "platform/desktop_sdks.h"
#include "platform/disk_file.h"
#include "platform/speaker.h"
#include "platform/web_pictures.h"
#include "platform/window_prompts.h"
#include "runtime/world.h"

namespace quibbins {

/// All the services of a desktop, and the loop that runs a world on it.
class Desktop final : private Device, private Clock {
 public:
  Desktop(const std::filesystem::path& assets, const std::string& graph_endpoint);

  Services services();
  /// Runs 30 frames a second until the game ends. Whatever stops it, the world is closed, which saves a win.
  void run(World& world);
  /// One frame: the input, the game and the picture.
  void run_frame(World& world);

 private:
  Os os() const override { return Os::unix_like; }
  void switch_frame_buffer_off() override {}  // The renderer has none.
  void flush_textures() override { window_.renderer().flush_textures(); }
  void log(std::string_view line) override;
  double now() const override;

  std::filesystem::path icon_;
  DiskFile save_;  ///< Before the window, so that a second copy of the game ends without opening one.
  Window window_;
  Speaker speaker_;
  WindowPrompts prompts_{window_};
  WebClient web_;
  WebPictures pictures_{web_};
  DesktopBrowser browser_{prompts_, [](const std::string& url) { SDL_OpenURL(url.c_str()); }};
  TokenLogin social_;
  NoAdverts adverts_;
};

}  // namespace quibbins
