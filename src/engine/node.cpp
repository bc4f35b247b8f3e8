/*
 * Works out a node's placement on demand from its chain of parents, and carries ownership and
 * activity through the tree. A change of activity settles the flags of the whole subtree before it
 * calls a component, so that callbacks never see it half switched. Destroy only marks a node and
 * hands it to the engine; Retire is the step that switches the tree off, makes the last calls and
 * expires the objects.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/engine.h"

namespace tavrin {

Node& Node::At(Vec2 where) {
  position = where;
  return *this;
}

Node& Node::Sized(Vec2 extent) {
  size = extent;
  return *this;
}

Node& Node::Pin(Vec2 point, Vec2 offset) {
  anchor = pivot = point;
  return At(offset);
}

// The negative size takes the margin off both sides: a margin of {10, 5} in a parent of 100 by 50
// leaves 80 by 40.
Node& Node::Fill(Vec2 margin) {
  stretch = {1, 1};
  return Pin(kCenter).Sized(margin * -2);
}

Vec2 Node::Size() const { return parent_ && stretch != Vec2{} ? size + stretch * parent_->Size() : size; }

// The pivot is the origin: 100 by 40 with the pivot {0.5, 0} spans {-50, 0} to {50, 40}.
Rect Node::LocalRect() const {
  const Vec2 extent = Size();
  return {-extent * pivot, extent - extent * pivot};
}

Vec2 Node::AnchorPoint() const { return anchor && parent_ ? parent_->LocalRect().At(*anchor) : Vec2{}; }

Transform Node::ToParent() const { return Transform::From(AnchorPoint() + position, rotation, scale); }

Transform Node::ToGlobal() const { return parent_ ? parent_->ToGlobal() * ToParent() : ToParent(); }

void Node::SetGlobalPosition(Vec2 point) {
  position = parent_ ? parent_->ToGlobal().Inverse()(point) - AnchorPoint() : point;
}

// Searches depth first, so a match deep under the first child wins over a direct second child.
Node* Node::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
    if (Node* found = child->FindChild(childName)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::VisitActive(const std::function<void(Node&)>& visit) const {
  if (!activeInScene_ || doomed_) return;
  visit(const_cast<Node&>(*this));
  for (const auto& child : children_) child->VisitActive(visit);
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  child.activeInScene_ = activeInScene_;
  return child;
}

Node& Node::Instantiate(std::string childName, const Prefab& prefab) {
  Node& child = AddChild(std::move(childName));
  // AddChild has copied the parent's activity. Clearing it, with `building_` holding it down even
  // if the prefab calls SetActive, leaves all waking to the RefreshActivity below.
  child.activeInScene_ = false;
  child.building_ = true;
  prefab(child);
  child.building_ = false;
  child.RefreshActivity();
  return child;
}

std::unique_ptr<Node> Node::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  parent_->children_.erase(slot);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, bool keepGlobalPosition) {
  // Read before Detach clears the parent. Only the position can be kept; rotation and scale count
  // from the new parent.
  const Vec2 before = GlobalPosition();
  std::unique_ptr<Node> self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  if (keepGlobalPosition) SetGlobalPosition(before);
  RefreshActivity();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) {
    if (!component->node_->activeInScene_) component->StopAllRoutines();
    component->Wake();
  }
  // A second pass, so that every affected component has had its Wake before the first Refresh.
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool inScene = active_ && !building_ && (!parent_ || parent_->activeInScene_);
  // Flags below depend on this one, so if it stays the same the whole subtree does.
  if (inScene == activeInScene_) return;
  activeInScene_ = inScene;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::Attach(std::unique_ptr<Component> component, Component::Calls calls) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.calls_ = calls;
  Engine::Current().NoteNewComponent();
  added.Wake();
  added.Refresh();
}

void Node::Destroy() {
  // Only the first call reaches the engine. Nodes below are not marked themselves; VisitActive
  // skips them by stopping here.
  if (std::exchange(doomed_, true)) return;
  Engine::Current().DestroyLater(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Node::CollectComponents(std::vector<Component*>& all) const {
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(all);
}

void Node::Retire() {
  SetActive(false);
  std::vector<Component*> all;
  CollectComponents(all);
  for (Component* component : all) {
    // Components whose `awake_` is not set get no OnDestroy. Expiry waits until all of these calls
    // are made.
    if (std::exchange(component->awake_, false)) component->OnDestroy();
  }
  ExpireTree();
}

void Node::ExpireTree() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}

}  // namespace tavrin
