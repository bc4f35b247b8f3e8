/*
 * Shows effects by waking an idle copy from the pool with the template's id, or by building a new
 * node when that pool is empty or the template has none. A pooled copy gets back through the
 * callback that CreateEffect hands to its controller. Attached effects bypass the pools.
 */
#include "presentation/effects/effect_manager.h"

#include <cmath>

namespace tavrin {
namespace {

// Templates measure their offset from one world unit below a unit's feet.
constexpr Vec2 kBelowFeet{0, -1};

}  // namespace

Node* EffectManager::GetEffect(const EffectName& effect, Vec2 itemPos) {
  const EffectTemplate* row = EffectDB::LoadDB().GetEffectByName(effect);
  if (!row) return nullptr;
  const Vec2 point = itemPos + Vec2{0, row->offsetY};
  // IsPooled is tested first because the id indexes the array, and kNeverPooled (-1) would reach
  // outside it.
  if (!row->IsPooled() || effectPool_[row->id].empty()) return &CreateEffect(*row).At(point);

  auto& pool = effectPool_[row->id];
  // The copy leaves the pool before it plays, or the next request could restart it while it is
  // still showing.
  AnimationController& idle = *pool.front();
  pool.erase(pool.begin());
  idle.Play();
  return &idle.GetNode().At(point);
}

Node& EffectManager::CreateEffect(const EffectTemplate& effect) {
  Node& node = CurrentStage().World().AddChild(effect.name);
  node.sortingOrder = kSortingOrder;
  AnimationController::OnFinished returnToPool;
  if (effect.IsPooled()) {
    returnToPool = [this, id = effect.id](AnimationController& idle) { effectPool_[id].emplace_back(&idle); };
  }
  node.Add<AnimationController>(effect, AnimationController::Life::Passing, std::move(returnToPool));
  return node;
}

void EffectManager::ClearAllEffect() {
  for (auto& pool : effectPool_) {
    for (const auto& idle : pool) idle->GetNode().Destroy();
    pool.clear();
  }
}

void EffectManager::ShowAttackerEffectObject(const EffectName& effect, Vec2 attackerFeet) {
  ShowAtFeet(effect, attackerFeet, 1);
}

void EffectManager::ShowTargetEffectObject(const EffectName& effect, float attackerX, Vec2 targetFeet) {
  ShowAtFeet(effect, targetFeet, attackerX >= targetFeet.x ? -1 : 1);
}

void EffectManager::ShowAtFeet(const EffectName& effect, Vec2 feet, float facing) {
  // A reused copy may still be mirrored, so the sign is set outright and not flipped: -2 facing 1
  // becomes 2.
  if (Node* shown = GetEffect(effect, feet + kBelowFeet))
    shown->scale.x = std::copysign(shown->scale.x, facing);
}

Node* EffectManager::AttachEffect(const EffectName& effect, Node& owner, Vec2 position) {
  const EffectTemplate* row = EffectDB::LoadDB().GetEffectByName(effect);
  if (!row) return nullptr;
  Node& node = owner.AddChild(row->name);
  node.SetGlobalPosition(position);
  node.Add<AnimationController>(*row, AnimationController::Life::Lasting);
  return &node;
}

}  // namespace tavrin
