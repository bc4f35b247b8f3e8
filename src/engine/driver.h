#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace tavrin {

// Runs an engine on a manual clock and works it as a player does: for tests, the bot and the gallery.
// Every action runs the frames it takes. One that cannot be carried out throws, and says why.
class Driver {
 public:
  explicit Driver(Engine& engine) : engine_(engine) {}

  float frameSeconds = 1.f / 60;
  // Use a finger instead of the mouse.
  bool touch = false;
  // Called after every frame.
  std::function<void()> afterFrame;

  void Step(int frames = 1);
  // Lets that many seconds pass on the clock, whether or not game time is stopped.
  void Run(float seconds);
  // False if the condition still fails after `deadline` seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float deadline = 10);

  // The frontmost active node of that name, or null. In "Shop/Leave", "Leave" lies somewhere below "Shop".
  Node* FindNode(std::string_view path) const;
  // Waits for the node to be there and within the pointer's reach.
  Node& Reach(std::string_view path, float deadline = 10);
  // A point of the canvas at which the pointer hits the node or something below it.
  std::optional<Vec2> PointOn(const Node& node) const;

  void MoveTo(Vec2 point);
  void Press(MouseButton button = MouseButton::Left);
  void Release(MouseButton button = MouseButton::Left);
  // Moves in a straight line over several frames.
  void Glide(Vec2 point, float seconds = 0.15f);
  // Takes the pointer out of the window.
  void Leave();

  void Hover(const Node& node) { MoveTo(RequirePointOn(node)); }
  void Hover(std::string_view path) { Hover(Reach(path)); }
  void Click(Vec2 point, MouseButton button = MouseButton::Left);
  void Click(const Node& node) { Click(RequirePointOn(node)); }
  void Click(std::string_view path) { Click(Reach(path)); }
  void Drag(Vec2 from, Vec2 to, float seconds = 0.15f);
  void Wheel(float notches);

  void Tap(KeyCode key);
  void Type(std::string text);
  void SetPaused(bool paused);

  // Needs a window that can draw.
  void Screenshot(const std::filesystem::path& file);

 private:
  void Post(InputEvent event);
  Vec2 RequirePointOn(const Node& node) const;

  Engine& engine_;
  Vec2 pointer_;
  bool fingerDown_ = false;
};

}  // namespace tavrin
