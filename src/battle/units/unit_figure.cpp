// A unit's body: where it stands, the clips that it plays, and its death.
#include <algorithm>
#include <cmath>

#include "battle/game_manager.h"
#include "battle/skills/skill_pool.h"
#include "battle/units/camp_manager.h"
#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "core/model/skill.h"
#include "engine/animation/animator.h"
#include "engine/system.h"
#include "presentation/effects/effect_manager.h"

namespace tavrin {

void Unit::BuildFigure() {
  Animator& animator = GetNode().AddChild("Figure").Add<Animator>(figure);
  // The battle waits for these two events: the hit frame reaches the skill pool through
  // AttackStart, and the end of the death clip removes the node through Dead. If playback jumped
  // over one, that step would not happen.
  animator.NeverSkip(std::string(kHitFrameEvent));
  animator.NeverSkip(std::string(kDeathEndEvent));
  animator.clipEvent.Add([this](const std::string& name) { OnClipEvent(name); });
  top = &animator.AddAnchor("top");
  footLeft = &animator.AddAnchor("footLeft");
  footRight = &animator.AddAnchor("footRight");
  // Rigs without this point leave `playerCard` null.
  if (animator.RestPosition("playerCard")) playerCard = &animator.AddAnchor("playerCard");
  animator_ = &animator;
}

void Unit::Mirror() {
  animator_->GetNode().scale.x *= -1;
  // After the flip the left foot stands on the right. The swap keeps `footLeft` on the left, so
  // the width from GetBodySize stays positive: feet at 1 and 3 give 2, not -2.
  std::swap(footLeft, footRight);
}

Vec2 Unit::GetPosition() const { return GetNode().GlobalPosition(); }

void Unit::SetPosition(Vec2 position) { GetNode().SetGlobalPosition(position); }

Vec2 Unit::GetBodyCentre() const { return footLeft->GlobalPosition() + GetBodySize() / 2; }

Vec2 Unit::GetBodySize() const {
  // Measured from the left foot to the corner at the right foot's x and the top's y. GetBodyCentre
  // adds half of this to the left foot.
  return Vec2{footRight->GlobalPosition().x, top->GlobalPosition().y} - footLeft->GlobalPosition();
}

Ref<Node> Unit::AttachEffect(const EffectName& effect, Vec2 position) {
  return EffectManager::AttachEffect(effect, GetNode(), position);
}

Routine Unit::Move(Vec2 target) {
  constexpr float kSpeed = 5;
  constexpr float kNearEnough = 0.1f;
  while (Distance(GetPosition(), target) > kNearEnough) {
    co_await FixedStep();
    SetPosition(MoveTowards(GetPosition(), target, kSpeed * Time::Delta()));
  }
  // Closes the last gap of at most 0.1, so the walk ends exactly on the target.
  SetPosition(target);
}

void Unit::SetAnimationSpeed(float speed) {
  // The figure is built in Awake, so there may be no animator yet.
  if (animator_) animator_->speed = speed;
}

void Unit::SetUnitState(UnitState state) {
  // IsDead also covers units that have disappeared, so neither they nor the dead change state
  // again.
  if (state == UnitState::None || state == unitState_ || IsDead()) return;
  // Set before the clip starts. The hit and disappear clips overwrite it with Stand, and whatever
  // the announcement of a death calls already finds the unit dead.
  unitState_ = state;
  switch (state) {
    case UnitState::Stand: return animator_->SetTrigger("idle_1");
    case UnitState::Walk: return animator_->SetTrigger("walk");
    case UnitState::Run: return animator_->SetTrigger("run");
    case UnitState::UnderAttack: return PlayAnimationHit();
    case UnitState::Dead: return PlayAnimationDeath();
    case UnitState::Disappear: return PlayAnimationDisappear();
    case UnitState::None:
    // Attack only records the state; its clip comes from PlayAnimationAttack.
    case UnitState::Attack: return;
  }
}

bool Unit::PlayAnimationAttack(AnimationType animation) {
  const Clip* clip = animator_->GetRig().FindClip(EnumName(animation));
  if (!clip || IsDead()) return false;
  animator_->SetTrigger(clip->name);
  // False does not mean that nothing plays: a clip without a hit frame is started too, but gives
  // the caller nothing to wait for.
  return std::ranges::count(clip->events, kHitFrameEvent, &Clip::Event::name) > 0;
}

// The unit stands again at once, so that the next blow makes it flinch anew.
void Unit::PlayAnimationHit() {
  animator_->SetTrigger(Service<Dice>().Range(0, 2) == 0 ? "hit_1" : "hit_2");
  unitState_ = UnitState::Stand;
}

void Unit::PlayAnimationDeath() {
  animator_->Play("death");
  if (uiFightUnit) uiFightUnit->DisablePointerArea();
  // The result chooses the announcement, so a death raises one of the two events and not both.
  const bool wasTheDeath = CampManager::GetInstance()->RemoveUnit(*this, UnitState::None);
  if (wasTheDeath) {
    EventManager::BossDeathDeath();
  } else {
    EventManager::UnitDeath(this);
  }
}

void Unit::PlayAnimationDisappear() {
  animator_->Play("disappear");
  // The state returns to Stand, and it is `hasDisappeared_` that makes IsDead true from here on.
  unitState_ = UnitState::Stand;
  hasDisappeared_ = true;
  // The pointer is cleared first, so later calls such as ShowDamage find no widget and OnDestroy
  // does not dismiss it again.
  if (UnitView* widget = std::exchange(uiFightUnit, nullptr)) widget->Dismiss();
}

void Unit::OnClipEvent(const std::string& name) {
  if (name == kHitFrameEvent) return AttackStart();
  if (name == kDeathEndEvent) return Dead();
  if (name == "RecoverEvent") return RecoverEvent();
  if (name == "SceneInteractive") return SceneInteractive();
  // This one may name a skill after a space.
  constexpr std::string_view kStart = "AnimationStartEvent ";
  // "AnimationStartEvent skill_1" passes on "skill_1". Without the space after the event's name
  // nothing is called.
  if (name.starts_with(kStart)) AnimationStartEvent(std::string_view(name).substr(kStart.size()));
}

void Unit::AttackStart() { GameManager::GetInstance()->Pool().OnHitFrame(*this); }

void Unit::AnimationStartEvent(std::string_view skillName) {
  const auto named =
      std::ranges::find_if(skills, [&](const SkillPtr& skill) { return skill->name.name == skillName; });
  // An unknown name leaves the current skill as it was.
  if (named != skills.end()) currentSkill_ = *named;
}

void Unit::RecoverEvent() {
  // A unit that already stands, as after a hit, returns here and keeps its current skill.
  if (unitState_ == UnitState::Stand || IsDead()) return;
  SetUnitState(UnitState::Stand);
  currentSkill_ = nullptr;
}

// The hero stays where he fell, for the screens that end the run.
void Unit::Dead() {
  // The event does nothing on a unit that is not dead.
  if (IsDead() && !IsHero()) GetNode().Destroy();
}

void Unit::SceneInteractive() { EventManager::InteractKey(); }

}  // namespace tavrin
