#include "presentation/effects/animation_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/node.h"

namespace tavrin {
namespace {

constexpr std::string_view kAppear = "appear";

}  // namespace

void AnimationController::Awake() {
  for (const EffectLayer& layer : effect_.animations) {
    Node& node = GetNode().AddChild(layer.rig.name);
    node.SetActive(false);
    auto& animator = node.Add<Animator>(layer.rig);
    animator.Play(kAppear);
    animations_.push_back({&animator, std::max(layer.delay, 0.f)});
  }
}

void AnimationController::Start() {
  maxAnimation_ = GetMaxLengthAnimation();
  GetNode().scale *= effect_.scale;
  Play();
}

const AnimationController::Animation* AnimationController::GetMaxLengthAnimation() const {
  const auto longest = std::ranges::max_element(animations_, {}, [](const Animation& layer) {
    return layer.delay + layer.animationObject->CurrentLength();
  });
  return longest == animations_.end() ? nullptr : &*longest;
}

void AnimationController::Play() {
  // A layer that ties with the longest may still be a frame from its end.
  StopAllRoutines();
  for (const Animation& layer : animations_) StartRoutine(PlayLayer(&layer));
}

Routine AnimationController::PlayLayer(const Animation* layer) {
  Animator& animator = *layer->animationObject;
  if (layer->delay > 0) {
    animator.GetNode().SetActive(false);
    co_await Seconds(layer->delay);
  }
  animator.GetNode().SetActive(true);
  animator.Play(kAppear);
  if (life_ == Life::Lasting) co_return;

  co_await Seconds(animator.CurrentLength());
  animator.GetNode().SetActive(false);
  if (layer == maxAnimation_ && onFinished_) onFinished_(*this);
}

}  // namespace tavrin
