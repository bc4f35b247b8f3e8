#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace tavrin {

// Points of a rectangle, for anchors and pivots.
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};

// A template: fills a fresh node with components and children.
using Prefab = std::function<void(Node&)>;

// An object of the scene: a placed rectangle with components and children. Its parent owns it.
// "Global" means canvas units for a node on the canvas and world units for one in the world.
class Node : public Object {
 public:
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

  std::string name;
  // Where the pivot lies, measured from the anchor.
  Vec2 position;
  // Degrees, counter-clockwise.
  float rotation = 0;
  Vec2 scale{1, 1};
  // The rectangle measures `size` plus the share `stretch` of the parent's.
  Vec2 size;
  Vec2 stretch;
  Vec2 pivot = kCenter;
  // The point of the parent's rectangle that `position` is measured from; without one, the parent's pivot.
  std::optional<Vec2> anchor;
  // Fades the node together with everything below it.
  float alpha = 1;
  // When false the pointer passes through the node and everything below it.
  bool takesPointer = true;
  // Children are drawn and hit only inside the node's rectangle.
  bool clipsChildren = false;
  // In the world, greater is drawn later; it adds to the parent's. The canvas is drawn in tree order.
  int sortingOrder = 0;

  // Layout, for chaining.
  Node& At(Vec2 where);
  Node& Sized(Vec2 extent);
  // Puts the node's own `point` at `offset` from the same point of its parent.
  Node& Pin(Vec2 point, Vec2 offset = {});
  // Follows the parent's rectangle, less a margin on each side.
  Node& Fill(Vec2 margin = {});

  Vec2 Size() const;
  // The rectangle around the pivot, in the node's own units.
  Rect LocalRect() const;
  Transform ToParent() const;
  Transform ToGlobal() const;
  Rect GlobalRect() const { return ToGlobal()(LocalRect()); }
  Vec2 GlobalPosition() const { return ToGlobal().origin; }
  void SetGlobalPosition(Vec2 point);

  Node* Parent() const { return parent_; }
  // As Node&, first drawn first. Do not add or move children while walking them.
  auto Children() const {
    return children_ |
           std::views::transform([](const std::unique_ptr<Node>& child) -> Node& { return *child; });
  }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // The first node of that name anywhere below this one, or null.
  Node* FindChild(std::string_view childName) const;
  bool IsWithin(const Node& ancestor) const;

  Node& AddChild(std::string childName);
  // Adds a child and fills it while it sleeps, so that its components wake in a finished tree.
  Node& Instantiate(std::string childName, const Prefab& prefab);
  // Moves the node to the end of another's children, keeping its local placement or its global position.
  void SetParent(Node& parent, bool keepGlobalPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  void SetActive(bool active);
  bool IsActive() const { return active_; }
  // Active, and so are all its ancestors.
  bool IsActiveInScene() const { return activeInScene_; }

  // The node and all below it go at the end of the frame. They are no longer drawn or hit meanwhile.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }

  // On an active node the component wakes and is enabled before this returns.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *made;
    Attach(std::move(made), Component::CallsOf<T>());
    return component;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The first component that is a T, which may be an interface; null if there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // These two look at the node itself first, and at inactive nodes too.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->template GetInChildren<T>();
    }
    return found;
  }
  // Every T on active nodes from here down, in tree order.
  template <class T>
  std::vector<T*> GetAllActive() const {
    std::vector<T*> all;
    VisitActive([&all](const Node& node) {
      if (T* found = node.Get<T>()) all.push_back(found);
    });
    return all;
  }
  // Visits this node and those below it that are active and not doomed, in tree order.
  void VisitActive(const std::function<void(Node&)>& visit) const;

 private:
  friend class Engine;

  void Attach(std::unique_ptr<Component> component, Component::Calls calls);
  std::unique_ptr<Node> Detach();
  Vec2 AnchorPoint() const;
  // Carries a change of activity down the tree and to the components.
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void CollectComponents(std::vector<Component*>& all) const;
  // Switches the tree off and gives its components their last call.
  void Retire();
  void ExpireTree();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInScene_ = false;
  bool building_ = false;
  bool doomed_ = false;
};

}  // namespace tavrin
