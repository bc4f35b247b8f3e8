#pragma once

#include <span>

#include "engine/platform/sdl.h"

namespace tavrin {

// Copies parts of a texture that SDL draws into onto the same places of the current target, where SDL draws
// with OpenGL: a copy of pixels as they are, which a software rasteriser makes row by row as memory instead
// of drawing a textured rectangle over each part.
class TextureCopy {
 public:
  // Finds what it needs of OpenGL in the renderer's context; Works says whether it did.
  explicit TextureCopy(SDL_Renderer* renderer);
  TextureCopy(const TextureCopy&) = delete;
  TextureCopy& operator=(const TextureCopy&) = delete;
  ~TextureCopy();

  bool Works() const { return works_; }
  // Makes the texture one that copies well into the window: its pixels are kept in the order of the window's.
  // False if it could not, and the texture stays as it was.
  bool Prepare(SDL_Texture* texture);
  // The areas, in the target's pixels from its top left, of a texture of the target's size. False if nothing
  // was copied, and the areas are to be drawn another way.
  bool Copy(SDL_Texture* from, std::span<const SDL_Rect> areas);

 private:
  // The OpenGL name of the texture, or 0.
  unsigned NameOf(SDL_Texture* texture) const;

  SDL_Renderer* renderer_;
  bool works_ = false;
  unsigned framebuffer_ = 0;
};

}  // namespace tavrin
