#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/stage.h"

namespace tavrin {

// One running application: its scenes, its services and the order of a frame. Nothing outlives it.
//
// Whatever lies outside (window, audio device, saves, entropy, calendar) is a service handed in with
// Provide, and time is whatever Frame is told. So a test runs the same code as the game.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine that was made, or ran a frame, last.
  static Engine& Current() { return *current_; }
  void MakeCurrent() { current_ = this; }

  // Hands in the service that Service<T>() will answer. Name T when `service` is of a derived class.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    Register(SlotOf<std::remove_const_t<T>>(),
             std::const_pointer_cast<std::remove_const_t<T>>(std::move(service)));
    return provided;
  }

  // A service that nobody handed in is default-constructed on first use.
  template <class T>
  T& GetService() {
    using Plain = std::remove_const_t<T>;
    const std::size_t slot = SlotOf<Plain>();
    if (slot < services_.size() && services_[slot]) return *static_cast<Plain*>(services_[slot]);
    if constexpr (std::is_default_constructible_v<Plain>) {
      return Provide(std::make_shared<Plain>());
    } else {
      FailOnMissingService(typeid(T));
    }
  }

  // The first T in the scene or among the kept objects, active or not; null if there is none.
  template <class T>
  T* FindInScene() {
    const std::size_t slot = SlotOf<T>();
    if (slot >= found_.size()) found_.resize(slot + 1);
    Found& found = found_[slot];
    if (found.component) return static_cast<T*>(found.as);
    if (found.absentAt == componentsMade_) return nullptr;
    T* match = root_.GetInChildren<T>();
    found = {dynamic_cast<Component*>(match), match, match ? -1 : componentsMade_};
    return match;
  }

  void DefineScene(std::string name, SceneDefinition definition);
  // Replaces the scene at the end of this frame.
  void LoadScene(std::string name);
  // Replaces the scene at once. Not from inside a frame.
  void LoadSceneNow(const std::string& name);
  std::shared_ptr<StagedLoad> LoadSceneStaged(std::string name);
  // Until a scene is loaded, an empty one without a name.
  Stage& GetStage() { return *stage_; }
  // The parent of objects that are kept across loads.
  Node& Kept() { return kept_; }
  // Frees the pictures that nothing has drawn since the last call.
  void ReleaseUnusedAssets();

  // Runs one frame, `seconds` of real time after the last.
  void Frame(float seconds);

  // Asks the loop to end after this frame.
  void Quit();
  bool IsQuitting() const { return quitting_; }

  // The most frames to run in a second.
  int targetFrameRate = 60;

  // Raised when the frame has nothing left to do but change the scene.
  Signal<> frameEnded;
  // Raised when the old scene is gone and the next is not yet built, and once more as the engine ends.
  Signal<> sceneUnloaded;
  // Raised after the components have heard of a pause or of its end.
  Signal<bool> pauseChanged;

 private:
  friend class Node;

  struct Found {
    Ref<Component> component;
    void* as = nullptr;
    long absentAt = -1;
  };
  struct Loading {
    std::string name;
    std::shared_ptr<StagedLoad> status;
    std::size_t preloaded = 0;
  };

  static std::size_t NewSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  [[noreturn]] static void FailOnMissingService(const std::type_info& type);
  void Register(std::size_t slot, std::shared_ptr<void> service);

  void NoteNewComponent() { ++componentsMade_; }
  void DestroyLater(Node& node) { doomed_.emplace_back(&node); }

  void HandleInput();
  void FitCanvas();
  void DestroyDoomed();
  void AdvanceLoading();
  const SceneDefinition& Definition(const std::string& name) const;
  void BuildStage(const std::string& name, const SceneDefinition& definition);
  void UnloadStage();

  static inline thread_local Engine* current_ = nullptr;

  std::vector<void*> services_;
  std::vector<std::shared_ptr<void>> servicesByAge_;
  std::vector<Found> found_;
  long componentsMade_ = 0;

  Node root_{"Root"};
  Node& kept_;
  std::optional<Stage> stage_;
  std::vector<Ref<Node>> doomed_;
  std::map<std::string, SceneDefinition> scenes_;
  std::optional<Loading> loading_;
  bool quitting_ = false;
};

// Something that lives as long as the application.
template <class T>
T& Service() {
  return Engine::Current().GetService<T>();
}

// A component of the scene, by its class or by an interface it implements. Cheap enough for every frame.
template <class T>
T* Find() {
  return Engine::Current().FindInScene<T>();
}

inline Stage& CurrentStage() { return Engine::Current().GetStage(); }

// A component of which a scene holds one.
template <class T>
class Manager : public Component {
 public:
  // Null in a scene without one.
  static T* GetInstance() { return Find<T>(); }
};

}  // namespace tavrin
