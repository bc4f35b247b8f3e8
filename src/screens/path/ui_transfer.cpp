/*
 * Fades an image in over its node, moves to the boss while it is opaque, fades it out and then
 * starts the battle.
 */
#include "screens/path/ui_transfer.h"

#include "battle/units/camp_manager.h"
#include "engine/draw/image.h"
#include "run/map/scene_manager.h"

namespace tavrin {
namespace {

constexpr float kFadeStep = 0.025f;

}  // namespace

void UITransfer::StartTransfer() {
  GetNode().Add<Image>().raycastTarget = true;
  GetNode().alpha = 0;
  StartRoutine(Transfer());
}

Routine UITransfer::Transfer() {
  co_await FadeTo(1);
  SceneManager::GetInstance()->StartTransferBoss();
  co_await FadeTo(0);
  SceneManager::GetInstance()->BossBattleStart();
  CampManager::GetInstance()->HideUIUnit();
  GetNode().Destroy();
}

Routine UITransfer::FadeTo(float alpha) {
  // MoveTowards has to land exactly on the goal for this to end; each way takes about 40 fixed
  // steps.
  while (GetNode().alpha != alpha) {
    co_await FixedStep();
    GetNode().alpha = MoveTowards(GetNode().alpha, alpha, kFadeStep);
  }
}

}  // namespace tavrin
