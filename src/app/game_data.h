#pragma once

#include <filesystem>
#include <memory>

#include "core/content/content_loader.h"
#include "engine/assets.h"

namespace tavrin {

// A loader that knows the tables and rules of every layer.
ContentLoader MakeContentLoader();

// What the game is made of. It never changes, so any number of applications can run on one load.
struct GameData {
  // Throws AssetError or ContentError, saying what is wrong and where.
  static GameData Load(const std::filesystem::path& folder = Assets::DefaultFolder());

  std::shared_ptr<Assets> assets;
  Content content;
};

}  // namespace tavrin
