/*
 * Turns a player's actions into input events and runs a frame after each, so that one has taken
 * effect before the next is posted. Nodes are found by path and then probed with the same kind of
 * hit test that the pointer is subject to. Time is counted in frames of frameSeconds, never by the
 * wall clock.
 */
#include "engine/driver.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "engine/input/pointer.h"
#include "engine/window.h"

namespace tavrin {
namespace {

using Kind = InputEvent::Kind;

// Works from the end of the path: the last part must be the node's own name, and the rest may
// match any ancestor. For "Shop/Panel/Leave", a nearer Panel outside Shop does not stop the search
// from trying one higher up.
bool Matches(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return node.name == path;
  if (node.name != path.substr(slash + 1)) return false;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_.Frame(frameSeconds);
    if (afterFrame) afterFrame();
  }
}

void Driver::Run(float seconds) { Step(static_cast<int>(std::lround(seconds / frameSeconds))); }

// The condition is tried before the first frame, so one that already holds costs no time. It may
// use Service or Find, which need this engine to be current.
bool Driver::WaitUntil(const std::function<bool()>& condition, float deadline) {
  engine_.MakeCurrent();
  for (long framesLeft = std::lround(deadline / frameSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

Node* Driver::FindNode(std::string_view path) const {
  Node* frontmost = nullptr;
  // The last match visited wins, which relies on the walk going from back to front.
  engine_.GetStage().Root().VisitActive([&](Node& node) {
    if (Matches(node, path)) frontmost = &node;
  });
  return frontmost;
}

Node& Driver::Reach(std::string_view path, float deadline) {
  Node* node = nullptr;
  // Looks the node up anew on each try, since it may be replaced while waiting. What the last try
  // found decides the message below.
  if (WaitUntil([&] { return (node = FindNode(path)) && PointOn(*node); }, deadline)) return *node;
  throw std::runtime_error(
      fmt::format("\"{}\" {}", path, node ? "is out of the pointer's reach" : "never appeared"));
}

std::optional<Vec2> Driver::PointOn(const Node& node) const {
  engine_.MakeCurrent();
  const Stage& stage = engine_.GetStage();
  // The canvas needs no camera; a world node without one is tried at its global place.
  const Camera* camera = node.IsWithin(stage.World()) ? Find<Camera>() : nullptr;
  const Transform toCanvas = camera ? camera->WorldToCanvasTransform() * node.ToGlobal() : node.ToGlobal();

  // The middle first, then outwards, for a node that is partly covered.
  static constexpr float kSpots[] = {0.5f, 0.7f, 0.3f, 0.9f, 0.1f};
  for (const float y : kSpots) {
    for (const float x : kSpots) {
      const Vec2 point = toCanvas(node.LocalRect().At({x, y}));
      const Node* hit = stage.Canvas().GlobalRect().Contains(point) ? HitTest(point) : nullptr;
      if (hit && hit->IsWithin(node)) return point;
    }
  }
  return std::nullopt;
}

Vec2 Driver::RequirePointOn(const Node& node) const {
  if (const auto point = PointOn(node)) return *point;
  throw std::runtime_error(fmt::format("\"{}\" is out of the pointer's reach", node.name));
}

// Keys and text carry the pointer's place too.
void Driver::Post(InputEvent event) {
  event.position = pointer_;
  event.touch = touch;
  engine_.GetService<Input>().Post(std::move(event));
  Step();
}

void Driver::MoveTo(Vec2 point) {
  pointer_ = point;
  // A lifted finger sends nothing and takes no frame; its next press carries the new place.
  if (!touch || fingerDown_) Post({.kind = Kind::Move});
}

void Driver::Press(MouseButton button) {
  fingerDown_ = true;
  Post({.kind = Kind::Press, .button = button});
}

void Driver::Release(MouseButton button) {
  fingerDown_ = false;
  Post({.kind = Kind::Release, .button = button});
}

void Driver::Glide(Vec2 point, float seconds) {
  const Vec2 from = pointer_;
  // Rounds down, but at least one step is made so that the target is reached.
  const int frames = std::max(1, static_cast<int>(seconds / frameSeconds));
  for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, point, static_cast<float>(frame) / frames));
}

void Driver::Leave() { Post({.kind = Kind::Leave}); }

// Takes three frames with the mouse, but two with a lifted finger.
void Driver::Click(Vec2 point, MouseButton button) {
  MoveTo(point);
  Press(button);
  Release(button);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  MoveTo(from);
  Press();
  Glide(to, seconds);
  Release();
}

void Driver::Wheel(float notches) { Post({.kind = Kind::Wheel, .wheel = notches}); }

// The key is down for one whole frame before it goes up.
void Driver::Tap(KeyCode key) {
  Post({.kind = Kind::KeyDown, .key = key});
  Post({.kind = Kind::KeyUp, .key = key});
}

void Driver::Type(std::string text) { Post({.kind = Kind::Text, .text = std::move(text)}); }

void Driver::SetPaused(bool paused) { Post({.kind = paused ? Kind::Pause : Kind::Resume}); }

void Driver::Screenshot(const std::filesystem::path& file) {
  engine_.MakeCurrent();
  Service<Window>().SaveScreenshot(engine_.GetStage(), file);
}

}  // namespace tavrin
