// SceneManager: the props that stand on the road.

#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "engine/log.h"
#include "run/hero.h"
#include "run/map/scene_manager.h"
#include "run/props/interact_object.h"

namespace tavrin {
namespace {

// World units ahead of the hero: out of sight now, and in front of him after one step or two.
constexpr float kPropDistance = 28.2f;
// This is twice kPropDistance, so a FarStart prop stands two ordinary distances ahead.
constexpr float kFarPropDistance = 56.4f;

}  // namespace

InteractObject* SceneManager::GetEventObject(int ID) const {
  for (InteractObject* prop : interactObjects_) {
    if (prop && prop->GetID() == ID) return prop;
  }
  return nullptr;
}

void SceneManager::SetAllInteractState(InteractState interactState) {
  // The loop walks a copy: a Finish or Start that reaches OnInteractObjectEvent meanwhile erases
  // from or appends to interactObjects_, which would invalidate iterators over the list itself.
  for (InteractObject* prop : std::vector(interactObjects_)) {
    if (prop) EventManager::InteractObject(prop->GetID(), interactState);
  }
}

void SceneManager::SetAllInteractEnabled(bool enabled) {
  for (InteractObject* prop : interactObjects_) {
    if (prop) prop->GetNode().takesPointer = enabled;
  }
}

void SceneManager::OnInteractObjectEvent(int ID, InteractState interactState) {
  if (interactState == InteractState::Start) CreateEventObject(ID, kPropDistance);
  if (interactState == InteractState::FarStart) CreateEventObject(ID, kFarPropDistance);
  // Start and FarStart are done by now, and every other state except Finish is left to the props
  // themselves.
  if (interactState != InteractState::Finish) return;
  if (InteractObject* prop = GetEventObject(ID)) {
    // The prop leaves the list before it is destroyed, so lookups by ID no longer find it.
    std::erase_if(interactObjects_, [prop](const InteractObject* other) { return other == prop; });
    prop->ObjectDestroy();
  }
}

void SceneManager::CreateEventObject(int ID, float offset) {
  const PropTemplate* authored = InteractObjectDB::LoadDB().GetInteractObjectByID(ID);
  if (!authored) return LogWarning("There is no prop {}", ID);
  const Unit* hero = GetHero();
  if (!hero) return;

  // With the hero at x = 10, Start gives 38.2. Create then adds the template's own position, so
  // the default of -3 puts the prop at 35.2.
  const float x = hero->GetPosition().x + offset;
  interactObjects_.emplace_back(
      &InteractObject::Create(CurrentStage().World(), *authored, x, GetCurrentScene()->levelIndex));
}

void SceneManager::RemovePropsBefore(int levelIndex) {
  // Null entries are dropped along with the old props. With levelIndex 5, props of steps 3 and 4
  // go and those of step 5 stay.
  std::erase_if(interactObjects_, [levelIndex](InteractObject* prop) {
    if (prop && prop->GetLevelIndex() >= levelIndex) return false;
    if (prop) prop->ObjectDestroy();
    return true;
  });
}

}  // namespace tavrin
