#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/node.h"
#include "run/props/interact_object_db.h"

namespace tavrin {

class Animator;
class TriggerArea;

// A prop on the road. It stops the hero when he reaches it, can be clicked while it is enabled, and
// plays clips on cue. Props are not saved: the step that placed one places it again after a reload.
class InteractObject : public Component, public ClickHandler {
 public:
  // Stands a prop at `posX` for the given step.
  static InteractObject& Create(Node& world, const PropTemplate& authored, float posX, int levelIndex);

  InteractObject(const PropTemplate& authored, int levelIndex);

  int GetID() const { return authored_.ID; }
  int GetLevelIndex() const { return levelIndex_; }
  InteractState GetState() const { return state_; }
  // Whether the prop is asking to be clicked.
  bool IsMarked() const { return clickMark_ && clickMark_->IsActive(); }

  // What a click does.
  void Interact();
  void ObjectDestroy() { GetNode().Destroy(); }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnInteractObjectEvent(int ID, InteractState interactState);
  void OnObjectEvent(int ID);
  void OnClipEvent(const std::string& name);
  void OnEntered(Node& body);
  void SetState(InteractState state);

  const PropTemplate& authored_;
  int levelIndex_;
  InteractState state_;
  Ref<Animator> animator_;
  Ref<TriggerArea> trigger_;
  Ref<Node> clickMark_;
};

// Marks a node that is only there for whoever lays the scene out. It is gone from the first frame on.
class HideObject : public Component {
 protected:
  void Start() override { GetNode().Destroy(); }
};

}  // namespace tavrin
