/*
 * Runs the sets of pictures by name and owns the window and the one game they are shot in. Render
 * walks kSets and hands the gallery to each chosen function, which can then ask NewGame for a
 * game, drive it and call Shoot. The window is kept from one game to the next.
 */
#include "dev/gallery/gallery.h"

#include "engine/log.h"
#include "engine/platform/platform.h"

namespace tavrin {
namespace {

struct PictureSet {
  std::string_view name;
  void (*shoot)(Gallery&);
};

constexpr PictureSet kSets[] = {
    {"art", ShootArt},           {"battle", ShootBattles},
    {"cards", ShootCards},       {"challenge", ShootChallenge},
    {"events", ShootEvents},     {"history", ShootHistory},
    {"menus", ShootMenus},       {"road", ShootRoad},
    {"rooms", ShootRooms},       {"settings", ShootSettings},
    {"tutorial", ShootTutorial}, {"views", ShootViews},
};

}  // namespace

Gallery::Gallery(GalleryOptions options)
    : options_(std::move(options)), window_(OpenOffscreenWindow(options_.size)) {
  std::filesystem::create_directories(options_.folder);
}

Sandbox& Gallery::NewGame(SandboxOptions options) {
  // The old game is destroyed before the new one is built, so the two never share the window. A
  // reference from an earlier NewGame is dangling from here on.
  game_.reset();
  options.window = window_;
  options.language = options_.language;
  game_ = std::make_unique<Sandbox>(std::move(options));
  return *game_;
}

void Gallery::Shoot(const std::string& name) {
  const std::filesystem::path file = options_.folder / (name + ".png");
  game_->Screenshot(file);
  fmt::print("{}\n", file.string());
}

bool Gallery::Render() {
  int rendered = 0;
  int failed = 0;
  for (const PictureSet& set : kSets) {
    if (!options_.only.empty() && options_.only != set.name) continue;
    try {
      set.shoot(*this);
      // Counted only when the set returns without throwing. A name that matches no set leaves both
      // counts at 0, and Render then returns false.
      ++rendered;
    } catch (const std::exception& error) {
      LogError("the set \"{}\" failed: {}", set.name, error.what());
      ++failed;
    }
  }
  if (rendered + failed == 0) LogError("there is no set named \"{}\"", options_.only);
  return rendered > 0 && failed == 0;
}

}  // namespace tavrin
