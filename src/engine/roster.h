#pragma once

#include <array>
#include <vector>

#include "engine/component.h"

namespace tavrin {

// The enabled components, listed by the recurring calls they want, in the order they were enabled.
class Roster {
 public:
  void Enrol(Component& component);
  void Withdraw(Component& component);

  // Gives newly enabled components their Start.
  void StartNewcomers();
  void FixedUpdate() { CallAll(Component::kFixedUpdate, &Component::FixedUpdate); }
  void Update() { CallAll(Component::kUpdate, &Component::Update); }
  void Animate() { CallAll(Component::kAnimate, &Component::Animate); }
  void LateUpdate() { CallAll(Component::kLateUpdate, &Component::LateUpdate); }
  void MouseButton(const PointerEvent& event) {
    CallAll(Component::kMouseButton, &Component::OnMouseButton, event);
  }
  void Pause(bool paused) { CallAll(Component::kPause, &Component::OnApplicationPause, paused); }

 private:
  // Calls may enrol and withdraw: a newcomer waits for the next round, and a leaver leaves a gap.
  template <class Method, class... Args>
  void CallAll(Component::Call call, Method method, const Args&... args) {
    std::vector<Component*>& list = lists_[call];
    std::erase(list, nullptr);
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
      if (list[i] && list[i]->started_) (list[i]->*method)(args...);
    }
  }

  std::array<std::vector<Component*>, Component::kCallCount> lists_;
  std::vector<Ref<Component>> newcomers_;
};

}  // namespace tavrin
