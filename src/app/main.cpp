/*
 * Starts the desktop and runs the game on it, turning an exception into a message and exit code 1.
 */
#include <iostream>
#include <random>

#include "app/game.h"
#include "platform/desktop.h"
#include "platform/folders.h"

int main() {
  using namespace quibbins;
  try {
    const std::filesystem::path assets = find_assets();
    const Settings settings = Settings::of_this_build();
    Desktop desktop(assets, settings.graph_endpoint);
    // Declared after the desktop, so it is destroyed first, while the services it was given still
    // exist.
    Game game(desktop.services(), settings, assets, std::random_device{}());
    desktop.run(game);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "quibbins: " << error.what() << '\n';
    return 1;
  }
}
