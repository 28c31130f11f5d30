#pragma once

namespace quibbins {

/// The libraries that the first picture does not need. With all that they depend on, they would add a tenth
/// to the launch, so the game is not linked to them: each is loaded at its first call.
inline constexpr const char* kCurlLibrary = "libcurl.so.4";
inline constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

/// Throws when the library or the function is not there.
void* find_function(const char* library, const char* name);

}  // namespace quibbins

/// Hides a function of such a library behind one of the same name, which finds it and calls it.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name.
#define LOAD_LATE(library, function)                                                                      \
  constexpr auto function = [](auto... arguments) {                                                       \
    static const auto found = reinterpret_cast<decltype(&::function)>(find_function(library, #function)); \
    return found(arguments...);                                                                           \
  }
// NOLINTEND(bugprone-macro-parentheses)
