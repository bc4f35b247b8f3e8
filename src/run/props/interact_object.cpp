/*
 * Builds a prop out of a template and lets events drive it. Awake makes the figure and, where the
 * template asks for them, the reach area and the click mark; OnEnable then subscribes to the
 * animator and the area, so it relies on Awake having run. Clicks and units that walk in raise the
 * template's statuses, while incoming events change the state, the sorting order or the clip being
 * played.
 */
#include "run/props/interact_object.h"

#include <cmath>

#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "engine/animation/animator.h"
#include "engine/draw/image.h"
#include "engine/trigger_area.h"

namespace tavrin {
namespace {

// Behind the figures, and further back for a prop that has become scenery.
constexpr int kSortingOrder = -2;
constexpr int kSceneryOrder = -4;

constexpr float kTriggerHeight = 10;
// A figure smaller than this in either direction still gets a node of this size to click on.
constexpr float kMinTouchSize = 2;
constexpr float kMarkSize = 1.1f;
constexpr float kMarkGap = 0.75f;
constexpr char kClickHint[] = "UI80";

// Bobs its node up and down.
class Bobbing : public Component {
 public:
  // The rest height is read once, so the node must be in its place before this component is added.
  void Awake() override { restY_ = GetNode().position.y; }
  void Update() override {
    // The offset is taken from the rest height and not from the last frame, so errors don't add
    // up. The node stays within 0.12 of its rest height and repeats about every 1.6 seconds.
    GetNode().position.y = restY_ + kHeight * static_cast<float>(std::sin(Time::Now() * kRadiansPerSecond));
  }

 private:
  static constexpr float kHeight = 0.12f;
  static constexpr double kRadiansPerSecond = 4;

  float restY_ = 0;
};

}  // namespace

InteractObject& InteractObject::Create(Node& world, const PropTemplate& authored, float posX,
                                       int levelIndex) {
  Node& node = world.AddChild(authored.interactName).At(authored.position + Vec2{posX, 0});
  node.sortingOrder = kSortingOrder;
  return node.Add<InteractObject>(authored, levelIndex);
}

// The template is held by reference and has to outlive the prop. The starting state is taken over
// without SetState, so it shows no hint.
InteractObject::InteractObject(const PropTemplate& authored, int levelIndex)
    : authored_(authored), levelIndex_(levelIndex), state_(authored.interactState) {}

void InteractObject::Awake() {
  Node& node = GetNode();
  animator_ = &node.AddChild("Figure").Add<Animator>(authored_.rig);

  // Rig bounds are in layout units and the node is sized in world units. A figure of 1 by 5 world
  // units gives a node of 2 by 5.
  const Vec2 figureSize = animator_->RestBounds().Size() / kLayoutUnitsPerWorldUnit;
  node.pivot = kBottom;
  node.size = {std::max(figureSize.x, kMinTouchSize), std::max(figureSize.y, kMinTouchSize)};
  node.Add<HitArea>();

  // With a reach of 0, trigger_ stays null and OnEnable subscribes to nothing for it. The default
  // reach of 6.4 makes an area 12.8 wide.
  if (authored_.reach > 0) {
    trigger_ = &node.AddChild("Reach").Sized({2 * authored_.reach, kTriggerHeight}).Add<TriggerArea>();
  }
  if (!authored_.clickMark.name.empty()) {
    // At comes before Bobbing is added, because Bobbing takes the position it finds as its rest
    // height.
    clickMark_ = &node.AddChild("ClickMark").At({0, node.size.y + kMarkGap}).Sized({kMarkSize, kMarkSize});
    clickMark_->Add<Image>(authored_.clickMark).raycastTarget = true;
    clickMark_->Add<Bobbing>();
    clickMark_->SetActive(false);
  }
}

void InteractObject::OnEnable() {
  Listen(EventManager::OnInteractObjectEvent(), &InteractObject::OnInteractObjectEvent);
  Listen(EventManager::OnObjectEvent(), &InteractObject::OnObjectEvent);
  Listen(animator_->clipEvent, &InteractObject::OnClipEvent);
  if (trigger_) Listen(trigger_->entered, &InteractObject::OnEntered);
}

void InteractObject::Interact() {
  // A click leaves the state alone, so further clicks count too until an event ends Enable.
  if (state_ == InteractState::Enable) EventManager::Status(authored_.clickStatus);
}

void InteractObject::OnPointerClick(const PointerEvent& event) {
  if (event.button == MouseButton::Left) Interact();
}

void InteractObject::OnEntered(Node& body) {
  // The body that enters may be a child node of the unit, hence the search through its parents.
  // Anything outside the player's camp passes without effect.
  const Unit* unit = body.GetInParents<Unit>();
  if (!unit || unit->GetBasicCampID() != CampManager::GetInstance()->playerCampID) return;
  GameManager::GetInstance()->StopMove();
  EventManager::Status(authored_.status);
}

void InteractObject::OnInteractObjectEvent(int ID, InteractState interactState) {
  // Interacted is final: a later Enable or Disable is ignored, and so is SceneLayer, which must
  // therefore be sent before it.
  if (ID != GetID() || state_ == InteractState::Interacted) return;
  switch (interactState) {
    case InteractState::Enable:
    case InteractState::Disable:
    case InteractState::Interacted: return SetState(interactState);
    case InteractState::SceneLayer: GetNode().sortingOrder = kSceneryOrder; return;
    default: return;  // The others place and remove props, which is the map's business.
  }
}

void InteractObject::SetState(InteractState state) {
  state_ = state;
  // The state is already stored here, so a prop without a mark can still be enabled; it just shows
  // no hint.
  if (!clickMark_) return;
  clickMark_->SetActive(state == InteractState::Enable);
  if (state == InteractState::Enable) EventManager::ShowHint(kClickHint);
}

void InteractObject::OnObjectEvent(int ID) {
  if (ID == authored_.openEvent.ID) {
    animator_->SetTrigger("on");
  } else if (ID == authored_.closeEvent.ID) {
    animator_->SetTrigger("off");
  }
  // These cues are tested in addition to the open and close cues, so one ID can set several
  // triggers.
  for (const ObjectEvent& cue : authored_.objectEvents) {
    if (cue.ID == ID) animator_->SetTrigger(cue.trigger);
  }
}

// A clip can move the run on by itself.
void InteractObject::OnClipEvent(const std::string& name) {
  if (name == "ShowChoosePath") EventManager::ResultEvent(ResultEvent::ChoosePath, 0);
  if (name == "StartCurse") EventManager::ResultEvent(ResultEvent::StartCurse, 0);
  if (name == "StartAlter") EventManager::ResultEvent(ResultEvent::StartAlter, 0);
  if (name == "ObjectDestroy") ObjectDestroy();
}

}  // namespace tavrin
