#pragma once

#include "platform/dialog.h"
#include "platform/window.h"
#include "runtime/services.h"

namespace quibbins {

/// Shows dialogs in the game's window, over its last frame, until they are answered or the window is closed.
class WindowPrompts final : public Prompts {
 public:
  explicit WindowPrompts(Window& window) : window_(window) {}

  std::optional<std::string> ask_text(std::string_view message, Echo echo) override;
  std::optional<double> ask_number(std::string_view message) override;
  void show_message(std::string_view message) override;
  bool confirm(std::string_view message, std::string_view accept, std::string_view decline) override;

 private:
  /// The answer, unless the dialog was cancelled.
  std::optional<std::string> run(Dialog dialog);

  Window& window_;
};

}  // namespace quibbins
