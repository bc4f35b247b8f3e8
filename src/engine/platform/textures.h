#pragma once

#include <future>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/platform/sdl.h"
#include "engine/ui/glyph_atlas.h"

namespace tavrin {

// The textures of one renderer: sprites, read when they are first drawn, and the pages of glyphs.
class Textures {
 public:
  struct Choice {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };

  // A sprite as it has been read: its levels of detail and what of it is not clear.
  struct Reading {
    std::vector<Bitmap> levels;
    std::shared_ptr<const SpriteCover> cover;
  };
  // Sprites that other threads are reading.
  using Readings = std::unordered_map<const SpriteInfo*, std::future<Reading>>;

  // Begins on sprites before there is a renderer to take them.
  static Readings ReadAhead(std::span<const SpriteInfo* const> sprites);

  Textures(SDL_Renderer* renderer, bool premultiplied, Readings readAhead);

  // Reads those that are not in memory, several at a time. Throws AssetError for a broken file.
  void Load(std::span<const SpriteInfo* const> sprites);
  // A loaded sprite, halved as often as it takes to draw it smoothly at `density` pixels to a unit.
  Choice Get(const SpriteInfo& sprite, float density) const;
  // Frees the sprites that Load has not been asked for since the last call.
  void ReleaseUnused();
  // Does so whenever a good deal has been read since the last time. True if it did.
  bool KeepTidy();

  void TakeNewGlyphs(GlyphAtlas& atlas);
  SDL_Texture* GlyphPage(int page) const { return glyphPages_.at(page).get(); }

 private:
  struct Entry {
    // Each is half the size of the one before.
    std::vector<SdlTexture> levels;
    float texelsPerUnit = 1;
    bool opaque = false;
    bool used = true;
  };

  void Store(const SpriteInfo& sprite, const Reading& reading);
  SdlTexture Create(int width, int height) const;

  SDL_Renderer* renderer_;
  bool premultiplied_;
  Readings readings_;
  std::unordered_map<const SpriteInfo*, Entry> sprites_;
  std::vector<SdlTexture> glyphPages_;
  std::size_t bytesSinceRelease_ = 0;
};

}  // namespace tavrin
