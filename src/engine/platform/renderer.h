#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/platform/textures.h"
#include "engine/window.h"

namespace tavrin {

// Turns draw lists into pixels with SDL's renderer.
class Renderer {
 public:
  Renderer(SDL_Window* window, Uint32 flags, Textures::Readings readAhead = {});

  // The window's size in pixels, of which a dense display has more than the desktop counts.
  Resolution OutputSize() const;

  // Draws the list and shows it in the window.
  void Present(const DrawList& list);
  // Draws the stage aside from the window, as it looks at rest, and reads it back.
  Bitmap Capture(const Stage& stage, Resolution size);

  void Preload(const Sprite& sprite);
  void ReleaseUnusedTextures() { textures_.ReleaseUnused(); }

 private:
  void Draw(const DrawList& list);
  void LoadTextures(const DrawList& list);
  void ConvertPoints(const DrawList& list);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const int> indices);
  std::size_t FirstVisibleBatch(const DrawList& list) const;
  Textures::Choice SourceOf(const DrawList::Batch& batch) const;
  SDL_BlendMode SdlBlend(BlendMode blend) const;

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  // False only on SDL's software renderer, which cannot blend premultiplied colours.
  bool premultiplied_;
  Textures textures_;
  std::vector<const SpriteInfo*> sprites_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace tavrin
