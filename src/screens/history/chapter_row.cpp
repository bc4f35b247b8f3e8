/*
 * Draws the road of a past run as a centred row of boss buttons with one chapter's steps unfolded
 * among them. Show keeps the run and calls ShowLevel, as does a click on a boss; each call clears
 * the row and builds it anew from CreatePath and AddBoss.
 */
#include "screens/history/chapter_row.h"

#include <fmt/format.h>

#include "run/map/scene_manager.h"
#include "screens/path/ui_choose_button.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kPointWidth = 52;
constexpr Vec2 kLineSize{16, 8};
constexpr Vec2 kBossSize{96, 96};

void AddLine(Node& parent, float x) {
  AddPicture(parent, "Road", Sprite{"ui/room/road"}, kLineSize).GetNode().At({x, 0});
}

}  // namespace

void ChapterRow::Show(ArchivePtr run) {
  run_ = std::move(run);
  ShowLevel(run_->sceneDB->GetIndexByID(run_->sceneDB->currentSceneID));
}

void ChapterRow::ShowLevel(int sceneIndex) {
  GetNode().DestroyChildren();
  // These refer to pictures that were just destroyed, so they are emptied along with the row.
  points.clear();
  const SceneDB& map = *run_->sceneDB;
  const Scene* shown = map.GetSceneByOrder(sceneIndex);
  // An index without a scene leaves the row empty.
  if (!shown) return;

  Node& path = CreatePath(*shown, map.currentSceneID);
  const int reached = map.GetIndexByID(map.currentSceneID);
  // Half the full width, to the left of the centre. With reached at 2 and four steps unfolded,
  // that is 2 * 16 + 3 * 96 + 272 = 592, so x starts at -296.
  float x = -(reached * kLineSize.x + (reached + 1) * kBossSize.x + path.size.x) / 2;
  for (int chapter = 0; chapter <= reached; ++chapter) {
    if (chapter > 0) AddLine(GetNode(), x - kLineSize.x / 2);
    // The steps go in just before their own boss and push him and all later ones to the right.
    if (chapter == sceneIndex) {
      path.At({x + path.size.x / 2, 0});
      x += path.size.x;
    }
    AddBoss(chapter, x + kBossSize.x / 2);
    x += kBossSize.x + kLineSize.x;
  }
}

Node& ChapterRow::CreatePath(const Scene& scene, int currentSceneID) {
  // A negative last index counts as no steps and gives a path of no width.
  const int steps = std::max(scene.GetLastIndex(), 0);
  const float pitch = kPointWidth + kLineSize.x;
  Node& path = GetNode().AddChild("Path").Sized({steps * pitch, kBossSize.y});
  AddLabel(path, "Chapter", scene.name, theme::kSmallCaption).GetNode().At({0, 52});

  // The mark of the fall needs a failed run and the chapter in which it ended; other chapters show
  // plain room icons.
  const bool fellHere = run_->gameOverState == GameOverState::Fail && scene.ID == currentSceneID;
  for (int step = 0; step < steps; ++step) {
    // A step takes 52 for its picture and 16 for the line after it. Four steps make 272, with left
    // edges at -136, -68, 0 and 68, and the last line leads to the boss.
    const float left = step * pitch - path.size.x / 2;
    const Sprite mark = fellHere && step == scene.levelIndex ? Sprite{"history/fallen"}
                                                             : RoomIcon(scene.levels[step].levelType);
    Image& point = AddPicture(path, "Step", mark, {kPointWidth, kPointWidth});
    point.GetNode().At({left + kPointWidth / 2, 0});
    points.emplace_back(&point);
    AddLine(path, left + kPointWidth + kLineSize.x / 2);
  }
  return path;
}

// A boss who was never drawn has no face.
void ChapterRow::AddBoss(int sceneIndex, float x) {
  const Sprite face =
      SceneManager::GetBossIconByIndex(sceneIndex, run_->sceneDB->scenes[sceneIndex].GetBossRoomIndex());
  AddPictureButton(
      GetNode(), fmt::format("Boss{}", sceneIndex), face ? face : RoomIcon(LevelType::Boss),
      [this, sceneIndex] { ShowLevel(sceneIndex); }, kBossSize)
      .GetNode()
      .At({x, 0});
}

}  // namespace tavrin
