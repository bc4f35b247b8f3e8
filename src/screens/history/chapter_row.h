#pragma once

#include <vector>

#include "engine/node.h"
#include "run/saves/archive.h"

namespace tavrin {

class Image;
struct Scene;

// The road of a past run: the boss of every chapter that it reached and, before one of them, that
// chapter's steps. A click on a boss unfolds his chapter.
class ChapterRow : public Component {
 public:
  // One for each step but the boss.
  std::vector<Ref<Image>> points;

  // Shows the run with its last chapter unfolded.
  void Show(ArchivePtr run);
  void ShowLevel(int sceneIndex);

 private:
  Node& CreatePath(const Scene& scene, int currentSceneID);
  void AddBoss(int sceneIndex, float x);

  ArchivePtr run_;
};

}  // namespace tavrin
