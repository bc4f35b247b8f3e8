#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/math.h"

namespace tavrin {

struct Rig;

// A missing or broken asset. The message names it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The part of a sprite's picture that is not wholly clear, as it is found once it has been read. What lies
// outside it draws nothing at any scale, so it can be left out.
struct SpriteCover {
  // In fractions of the sprite from its bottom left: a box, less a hole within it.
  struct Shape {
    Rect outer{{0, 0}, {1, 1}};
    // Empty if there is none.
    Rect hole;
    // Where every pixel that the sprite draws is wholly opaque; empty if nowhere.
    Rect solid;

    bool IsWhole() const { return outer == Rect{{0, 0}, {1, 1}} && hole == Rect{}; }
  };

  // Texels of the finest level to a unit of the sprite.
  float texelsPerUnit = 1;
  // For each level of detail, from the finest: what holds every pixel that draws anything, and where they are
  // opaque, when that level or a finer one is shown.
  std::vector<Shape> levels;
};

// Bilinear filtering starts to skip texels at two to a pixel.
inline constexpr float kMostTexelsPerPixel = 1.7f;

// The level of detail, of those that there are, that draws a sprite smoothly at `density` pixels to a unit:
// each level is half the size of the one before.
inline std::size_t DetailLevel(float texelsPerUnit, float density, std::size_t levels) {
  std::size_t level = 0;
  for (float texels = texelsPerUnit; texels > density * kMostTexelsPerPixel && level + 1 < levels;
       texels /= 2) {
    ++level;
  }
  return level;
}

struct SpriteInfo {
  std::filesystem::path file;
  // In layout units, as are the borders.
  Vec2 size;
  // The borders that keep their size when the sprite is stretched.
  struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
  } slice;
  // Known once the sprite has been read; until then it is drawn whole.
  mutable std::shared_ptr<const SpriteCover> cover;
};

struct SoundInfo {
  std::filesystem::path file;
  float seconds = 0;
};

// The indexes of the data folder: what each asset name stands for. A service; engines may share one.
// Lookups throw AssetError for a name that the index lacks.
class Assets {
 public:
  // The folder that was built or installed with the running program.
  static std::filesystem::path DefaultFolder();

  explicit Assets(std::filesystem::path folder = DefaultFolder());

  const std::filesystem::path& Folder() const { return folder_; }

  bool Has(const Sprite& sprite) const { return sprites_.contains(sprite.name); }
  bool Has(const Sound& sound) const { return sounds_.contains(sound.name); }
  bool Has(const RigName& rig) const { return rigs_.contains(rig.name); }
  bool Has(const Font& font) const { return fonts_.contains(font.name); }

  const SpriteInfo& Get(const Sprite& sprite) const;
  const SoundInfo& Get(const Sound& sound) const;
  // The font's file, then those of its fallbacks.
  const std::vector<std::filesystem::path>& Get(const Font& font) const;
  // Read on first use.
  std::shared_ptr<const Rig> Get(const RigName& rig) const;

  std::vector<Sprite> SpritesStartingWith(std::string_view prefix) const;
  std::vector<RigName> RigsStartingWith(std::string_view prefix) const;

  // Adds or replaces a rig without a file.
  void Put(const RigName& name, Rig rig);

 private:
  template <class T>
  using Index = std::map<std::string, T, std::less<>>;
  struct RigEntry {
    std::filesystem::path file;
    mutable std::shared_ptr<const Rig> loaded;
  };

  std::filesystem::path folder_;
  Index<SpriteInfo> sprites_;
  Index<SoundInfo> sounds_;
  Index<RigEntry> rigs_;
  Index<std::vector<std::filesystem::path>> fonts_;
};

}  // namespace tavrin
