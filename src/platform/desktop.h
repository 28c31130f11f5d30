#pragma once

#include "platform/disk_file.h"
#include "platform/speaker.h"
#include "platform/unbuilt.h"
#include "platform/window.h"
#include "runtime/world.h"

namespace quibbins {

/// All the services of a desktop, and the loop that runs a world on it.
class Desktop final : private Device, private Clock {
 public:
  explicit Desktop(const std::filesystem::path& assets);

  Services services();
  /// Runs 30 frames a second until the game ends or its window is closed.
  void run(World& world);

 private:
  Os os() const override { return Os::unix_like; }
  void switch_frame_buffer_off() override {}  // The renderer has none.
  void flush_textures() override { window_.renderer().flush_textures(); }
  void log(std::string_view line) override;
  double now() const override;

  Window window_;
  Speaker speaker_;
  DiskFile save_;

  UnbuiltPrompts prompts_;

  UnbuiltNetwork network_;
};

}  // namespace quibbins
