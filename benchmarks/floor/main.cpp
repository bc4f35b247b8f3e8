// What any game pays for a window: this one is only ever cleared. The game is measured against it.

#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // Without the flag the renderer would open the window a second time, and the floor be too easy to meet.
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, 1920, 1080, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  while (!SDL_QuitRequested()) {
    SDL_SetRenderDrawColor(renderer, 40, 40, 60, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  SDL_Quit();
}
