#pragma once

#include <filesystem>

namespace quibbins {

/// The assets beside the program, or under its prefix once it is installed. Throws if a picture or a sound is
/// missing.
std::filesystem::path find_assets();

std::filesystem::path atlas_file(const std::filesystem::path& assets, std::string_view atlas);

/// The user's own folder for this game; empty if there can be none.
std::filesystem::path user_data_folder();

}  // namespace quibbins
