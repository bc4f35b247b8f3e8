#pragma once

#include <bitset>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/signal.h"

namespace tavrin {

class Graphic;
class Node;
struct PointerEvent;

// A behaviour or a look, attached to a node. It wakes when its node first becomes active in the scene.
// GetNode() is not available in a constructor: build and wire in Awake, or in the function that adds it.
class Component : public Object {
 public:
  ~Component() override;

  Node& GetNode() const { return *node_; }

  // A disabled component gets no calls, but its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  bool IsActiveAndEnabled() const { return live_; }

  // Runs the routine up to its first wait. It ends when the node is switched off or destroyed; on a node
  // that is off it does not start.
  void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
  void StartRoutine(std::string name, Routine routine);
  // Stops the routines of that name, the calling one included, and starts this one under it.
  void RestartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // The life cycle. Of nodes that become active together, all wake before any is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After the routines that were due, before the late updates.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  // Every press and release of a button or finger, wherever it lands.
  virtual void OnMouseButton(const PointerEvent&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // For the walks that touch every component in every frame, where a dynamic cast is too dear.
  virtual Graphic* AsGraphic() { return nullptr; }

 protected:
  // Hears a signal until the component is disabled. Call it from OnEnable.
  template <class Self, class Result, class... Args, class... Params>
  void Listen(Signal<Args...>& signal, Result (Self::*handler)(Params...)) {
    Listen(signal, [self = static_cast<Self*>(this), handler](Args... args) { (self->*handler)(args...); });
  }
  template <class... Args>
  void Listen(Signal<Args...>& signal, typename Signal<Args...>::Handler handler) {
    connections_.push_back(signal.Connect(std::move(handler)));
  }

 private:
  friend class Node;
  friend class Roster;

  enum Call { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kMouseButton, kPause, kCallCount };
  using Calls = std::bitset<kCallCount>;

  // The recurring calls that T overrides; the others cost it nothing.
  template <class T>
  static Calls CallsOf() {
    using Plain = void (Component::*)();
    Calls inherited;
    inherited[kFixedUpdate] = requires { requires std::same_as<decltype(&T::FixedUpdate), Plain>; };
    inherited[kUpdate] = requires { requires std::same_as<decltype(&T::Update), Plain>; };
    inherited[kAnimate] = requires { requires std::same_as<decltype(&T::Animate), Plain>; };
    inherited[kLateUpdate] = requires { requires std::same_as<decltype(&T::LateUpdate), Plain>; };
    inherited[kMouseButton] =
        requires { requires std::same_as<decltype(&T::OnMouseButton), decltype(&Component::OnMouseButton)>; };
    inherited[kPause] = requires {
      requires std::same_as<decltype(&T::OnApplicationPause), decltype(&Component::OnApplicationPause)>;
    };
    return ~inherited;
  }

  void Wake();
  // Enables or disables the component to match its own flag and its node.
  void Refresh();

  Node* node_ = nullptr;
  Calls calls_;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;
  std::vector<Connection> connections_;
  std::vector<std::shared_ptr<RoutineTask>> routines_;
};

}  // namespace tavrin
