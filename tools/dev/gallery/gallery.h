#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "dev/sandbox.h"

namespace tavrin {

struct GalleryOptions {
  std::filesystem::path folder;
  Resolution size{1920, 1080};
  std::string language = "en";
  // The name of one set of pictures; empty for all.
  std::string only;
};

// Photographs the game: each set of pictures starts games, walks them to a screen and shoots it.
class Gallery {
 public:
  explicit Gallery(GalleryOptions options);

  // A fresh game at the main menu, in the gallery's size and language. The one before is gone.
  Sandbox& NewGame(SandboxOptions options = {});
  // Saves what the game shows as NAME.png.
  void Shoot(const std::string& name);

  // Renders every set. False if one of them failed; the others are rendered all the same.
  bool Render();

 private:
  GalleryOptions options_;
  std::shared_ptr<Window> window_;
  std::unique_ptr<Sandbox> game_;
};

// The sets, each in a file of its own.
void ShootArt(Gallery& gallery);
void ShootBattles(Gallery& gallery);
void ShootCards(Gallery& gallery);
void ShootChallenge(Gallery& gallery);
void ShootEvents(Gallery& gallery);
void ShootHistory(Gallery& gallery);
void ShootMenus(Gallery& gallery);
void ShootRoad(Gallery& gallery);
void ShootRooms(Gallery& gallery);
void ShootSettings(Gallery& gallery);
void ShootTutorial(Gallery& gallery);
void ShootViews(Gallery& gallery);

}  // namespace tavrin
