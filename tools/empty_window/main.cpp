// What the game's launch is measured against: a program of its own, which loads SDL and nothing else.
#include <SDL.h>
#include <unistd.h>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 540, 960, 0), -1, 0);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  _exit(renderer != nullptr ? 0 : 1);
}
