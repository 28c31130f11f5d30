#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quibbins {

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

/// Owns something that a C library made, and frees it with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws, with SDL's own reason.
[[noreturn]] inline void fail_in_sdl(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace quibbins
