/*
 * Reads sprites on threads of their own, then turns them into SDL textures on the thread that
 * calls Load. A sprite must have gone through Load before Get can choose one of its levels. Load
 * also marks sprites as used, and a release frees those left unmarked. Glyph pages are filled
 * separately and stay through releases.
 */
#include "engine/platform/textures.h"

#include "engine/stage.h"

namespace tavrin {
namespace {

// The full size counts as one, so the smallest level is an eighth as wide.
constexpr std::size_t kMostLevels = 4;
constexpr std::size_t kReaders = 4;
constexpr std::size_t kBytesBetweenReleases = 48 << 20;

Textures::Reading ReadLevels(const SpriteInfo* sprite, bool premultiplied) {
  std::vector<Bitmap> levels;
  levels.push_back(Bitmap::Load(sprite->file));
  if (premultiplied) levels.front().Premultiply();
  // A painting as wide as the layout is never shown much smaller than it is.
  if (sprite->size.x < kLayoutSize.x) {
    while (levels.size() < kMostLevels) levels.push_back(levels.back().Halved());
  }
  // Measured before the return below moves the levels away.
  auto cover = std::make_shared<SpriteCover>(CoverOf(levels.front(), sprite->size, levels.size()));
  return {std::move(levels), std::move(cover)};
}

void BeginReading(const SpriteInfo* sprite, bool premultiplied, Textures::Readings& readings) {
  // Replacing a reading under way would block until its thread had finished.
  if (readings.contains(sprite)) return;
  readings[sprite] = std::async(std::launch::async, ReadLevels, sprite, premultiplied);
}

}  // namespace

// Nearly every renderer takes premultiplied colours. One that does not reads the sprites again.
Textures::Readings Textures::ReadAhead(std::span<const SpriteInfo* const> sprites) {
  Readings readings;
  for (const SpriteInfo* sprite : sprites) BeginReading(sprite, /*premultiplied=*/true, readings);
  return readings;
}

// Readings that are turned down are still waited for, as a future from std::async blocks when it
// is destroyed.
Textures::Textures(SDL_Renderer* renderer, bool premultiplied, Readings readAhead)
    : renderer_(renderer),
      premultiplied_(premultiplied),
      readings_(premultiplied ? std::move(readAhead) : Readings()) {}

void Textures::Load(std::span<const SpriteInfo* const> sprites) {
  std::vector<const SpriteInfo*> missing;
  for (const SpriteInfo* sprite : sprites) {
    if (const auto known = sprites_.find(sprite); known != sprites_.end()) {
      known->second.used = true;
    } else if (std::ranges::find(missing, sprite) == missing.end()) {
      // Listed once only, since a second extract below would find no reading to take.
      missing.push_back(sprite);
    }
  }

  // Keeps up to four readings begun from the current sprite on: with six missing, the first pass
  // begins four, and the next two passes one each.
  for (std::size_t next = 0, begun = 0; next < missing.size(); ++next) {
    while (begun < std::min(next + kReaders, missing.size()))
      BeginReading(missing[begun++], premultiplied_, readings_);
    // Waits for the reader and rethrows its error. The reading has left the map by then, so a
    // later Load tries that file afresh.
    Store(*missing[next], readings_.extract(missing[next]).mapped().get());
  }
}

void Textures::Store(const SpriteInfo& sprite, const Reading& reading) {
  const std::vector<Bitmap>& levels = reading.levels;
  // SDL's own rasteriser samples without filtering and fills triangles by rules of its own, so that a sprite
  // cut into pieces shows seams there: it draws every sprite whole.
  if (premultiplied_) sprite.cover = reading.cover;
  // A picture 512 pixels wide for a sprite of 256 units has 2 texels to a unit.
  Entry entry{.texelsPerUnit = levels.front().width / sprite.size.x, .opaque = levels.front().IsOpaque()};
  for (const Bitmap& level : levels) {
    entry.levels.push_back(Create(level.width, level.height));
    SDL_UpdateTexture(entry.levels.back().get(), nullptr, level.pixels.data(), level.Pitch());
    bytesSinceRelease_ += std::span(level.pixels).size_bytes();
  }
  sprites_.emplace(&sprite, std::move(entry));
}

SdlTexture Textures::Create(int width, int height) const {
  SdlTexture texture(Require(
      SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height), "make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

Textures::Choice Textures::Get(const SpriteInfo& sprite, float density) const {
  // Throws std::out_of_range if the sprite is not loaded.
  const Entry& entry = sprites_.at(&sprite);
  const std::size_t level = DetailLevel(entry.texelsPerUnit, density, entry.levels.size());
  return {entry.levels[level].get(), entry.opaque};
}

void Textures::ReleaseUnused() {
  // What is known of a released sprite's picture is read again with it.
  std::erase_if(sprites_, [](const auto& sprite) {
    if (!sprite.second.used) sprite.first->cover.reset();
    return !sprite.second.used;
  });
  // Clearing the marks means that a sprite outlasts the next release only if Load is asked for it
  // in between.
  for (auto& [sprite, entry] : sprites_) entry.used = false;
  bytesSinceRelease_ = 0;
}

bool Textures::KeepTidy() {
  // Once this returns true, textures that Get handed out earlier may be gone.
  if (bytesSinceRelease_ <= kBytesBetweenReleases) return false;
  ReleaseUnused();
  return true;
}

void Textures::TakeNewGlyphs(GlyphAtlas& atlas) {
  for (const auto& [page, x, y, glyph] : atlas.TakeUploads()) {
    while (std::ssize(glyphPages_) <= page) {
      glyphPages_.push_back(Create(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize));
    }
    Bitmap white(glyph.width, glyph.height);
    std::ranges::transform(glyph.coverage, white.pixels.begin(), [this](std::uint8_t alpha) {
      // Coverage of 128 becomes 128 in all four channels if premultiplied, or else white with an
      // alpha of 128.
      const std::uint8_t light = premultiplied_ ? alpha : 255;
      return Bitmap::Pixel{light, light, light, alpha};
    });
    const SDL_Rect place{x, y, glyph.width, glyph.height};
    SDL_UpdateTexture(glyphPages_[page].get(), &place, white.pixels.data(), white.Pitch());
  }
}

}  // namespace tavrin
