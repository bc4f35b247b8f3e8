/*
 * Runs the frame in a fixed order: input, fixed steps, updates, drawing, destruction and last of
 * all the change of scene. Nodes doomed during a frame stay until it has been drawn, and a new
 * scene is built only when the frame's other work is done. Services live in numbered slots, and
 * the engine must be current whenever code reaches them through Service or Find.
 */
#include "engine/engine.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include <boost/core/demangle.hpp>

#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/log.h"
#include "engine/net/network.h"
#include "engine/roster.h"
#include "engine/window.h"

namespace tavrin {

Engine::Engine() : kept_(root_.AddChild("Kept")) {
  MakeCurrent();
  root_.RefreshActivity();
  // Gives GetStage something to answer from the start. Fitting its canvas already asks for the
  // Window service.
  BuildStage({}, {});
}

Engine::~Engine() {
  Engine* const other = current_ == this ? nullptr : current_;
  // Components and services may still look others up as they go, and must find this engine's.
  MakeCurrent();
  UnloadStage();
  kept_.Retire();
  kept_.Detach();
  // A later service may lean on an earlier one as it goes.
  while (!servicesByAge_.empty()) {
    // Held here until the end of the pass, after its slot is emptied. A service made during its
    // destruction joins the list and is taken next.
    std::shared_ptr<void> youngest = std::move(servicesByAge_.back());
    servicesByAge_.pop_back();
    std::ranges::replace(services_, youngest.get(), nullptr);
  }
  current_ = other;
}

// Numbers are shared by all engines, on whatever thread, hence the atomic.
std::size_t Engine::NewSlot() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void Engine::FailOnMissingService(const std::type_info& type) {
  throw std::logic_error("the service " + boost::core::demangle(type.name()) + " was never provided");
}

void Engine::Register(std::size_t slot, std::shared_ptr<void> service) {
  if (slot >= services_.size()) services_.resize(slot + 1);
  services_[slot] = service.get();
  // A service replaced in its slot stays owned here until the engine ends.
  servicesByAge_.push_back(std::move(service));
}

void Engine::Frame(float seconds) {
  MakeCurrent();
  Time& time = GetService<Time>();
  Roster& roster = GetService<Roster>();
  Scheduler& scheduler = GetService<Scheduler>();

  time.BeginFrame(seconds);
  HandleInput();
  GetService<Network>().Poll();
  roster.StartNewcomers();
  while (time.NextFixedStep()) {
    roster.FixedUpdate();
    scheduler.ResumeAfterFixedStep();
  }
  roster.Update();
  scheduler.ResumeDue();
  // Again, for components added during the updates, so that they have started before they animate
  // and are drawn.
  roster.StartNewcomers();
  roster.Animate();
  roster.LateUpdate();
  GetService<Window>().Present(*stage_);
  scheduler.ResumeAtEndOfFrame();
  DestroyDoomed();
  frameEnded();
  AdvanceLoading();
}

void Engine::HandleInput() {
  Input& input = GetService<Input>();
  GetService<Window>().Poll(input);
  // Comes before the events are routed, so that they meet the canvas at its present size.
  FitCanvas();

  PointerRouter& pointer = GetService<PointerRouter>();
  for (const InputEvent& event : input.BeginFrame()) {
    // The state is brought up to date first, so whoever receives the event sees it included.
    input.Apply(event);
    switch (event.kind) {
      case InputEvent::Kind::Quit: Quit(); break;
      case InputEvent::Kind::Pause:
      case InputEvent::Kind::Resume: {
        const bool paused = event.kind == InputEvent::Kind::Pause;
        GetService<Roster>().Pause(paused);
        pauseChanged(paused);
        break;
      }
      default: pointer.Route(event);
    }
  }
  pointer.EndOfInput();
}

void Engine::FitCanvas() {
  const Vec2 size = GetService<Window>().CanvasSize();
  stage_->Canvas().Sized(size).At(size / 2);
}

void Engine::Quit() { quitting_ = true; }

void Engine::DestroyDoomed() {
  // Retiring a node may doom others, so it goes on until none are left. The list is taken away
  // first, as it must not grow while it is walked.
  while (!doomed_.empty()) {
    for (Node* node : std::exchange(doomed_, {})) {
      if (!node) continue;
      node->Retire();
      node->Detach();
    }
  }
}

void Engine::DefineScene(std::string name, SceneDefinition definition) {
  scenes_[std::move(name)] = std::move(definition);
}

const SceneDefinition& Engine::Definition(const std::string& name) const {
  const auto found = scenes_.find(name);
  if (found == scenes_.end()) throw std::runtime_error("there is no scene named \"" + name + "\"");
  return found->second;
}

void Engine::LoadScene(std::string name) {
  // Throws for an unknown name here, before any load is pending.
  const std::size_t everything = Definition(name).preload.size();
  LoadSceneStaged(std::move(name))->allowActivation = true;
  // Counts every sprite as done, so the scene changes at the next AdvanceLoading without
  // preloading.
  loading_->preloaded = everything;
}

std::shared_ptr<StagedLoad> Engine::LoadSceneStaged(std::string name) {
  loading_ = Loading{std::move(name), std::make_shared<StagedLoad>()};
  return loading_->status;
}

// Preloads one sprite a frame. With four, progress goes through 0, 1/4, 2/4 and 3/4 of kReady, and
// reaches it in the fifth frame.
void Engine::AdvanceLoading() {
  if (!loading_) return;
  const std::vector<Sprite>& preload = Definition(loading_->name).preload;
  if (loading_->preloaded < preload.size()) {
    loading_->status->progress = StagedLoad::kReady * loading_->preloaded / preload.size();
    GetService<Window>().Preload(preload[loading_->preloaded++]);
    return;
  }
  loading_->status->progress = StagedLoad::kReady;
  if (!loading_->status->allowActivation) return;
  // Cleared before the scene is built, so that a load requested while building is kept.
  const Loading finished = *std::exchange(loading_, std::nullopt);
  finished.status->progress = 1;
  LoadSceneNow(finished.name);
}

void Engine::LoadSceneNow(const std::string& name) {
  MakeCurrent();
  // Looked up before unloading, so an unknown name leaves the old stage standing.
  const SceneDefinition& definition = Definition(name);
  UnloadStage();
  BuildStage(name, definition);
}

void Engine::BuildStage(const std::string& name, const SceneDefinition& definition) {
  root_.Instantiate("Stage", [&](Node& root) {
    // Set before the definition builds, so that CurrentStage already answers with the new stage.
    stage_.emplace(name, root);
    FitCanvas();
    if (definition.build) definition.build(*stage_);
  });
}

void Engine::UnloadStage() {
  stage_->Root().Retire();
  stage_->Root().Detach();
  DestroyDoomed();
  sceneUnloaded();
}

void Engine::ReleaseUnusedAssets() { GetService<Window>().ReleaseUnusedAssets(); }

}  // namespace tavrin
