#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/asset_name.h"
#include "engine/node.h"

namespace tavrin {

// The layout that every screen is drawn for. The canvas is never smaller, and grows along one axis to
// fill the window.
inline constexpr Vec2 kLayoutSize{1920, 1080};
inline constexpr float kLayoutUnitsPerWorldUnit = 100;

// A loaded scene. Its three branches wake in the order they are listed here.
class Stage {
 public:
  Stage(std::string name, Node& root)
      : name_(std::move(name)),
        root_(root),
        managers_(root.AddChild("Managers")),
        world_(root.AddChild("World")),
        canvas_(root.AddChild("Canvas")) {}

  const std::string& Name() const { return name_; }
  Node& Root() const { return root_; }
  // For components that have no place and no look.
  Node& Managers() const { return managers_; }
  // In world units, seen through the camera.
  Node& World() const { return world_; }
  // Covers the window, above the world. Its pivot is its centre; global positions run from its bottom left.
  Node& Canvas() const { return canvas_; }

 private:
  std::string name_;
  Node& root_;
  Node& managers_;
  Node& world_;
  Node& canvas_;
};

// How to make a scene.
struct SceneDefinition {
  // Fills a sleeping stage; everything wakes when it returns.
  std::function<void(Stage&)> build;
  // The pictures that a staged load readies beforehand.
  std::vector<Sprite> preload;
};

// A scene load that is spread over frames.
struct StagedLoad {
  static constexpr float kReady = 0.9f;

  // Rises to kReady and stays there until the activation is allowed.
  float progress = 0;
  bool allowActivation = false;
};

}  // namespace tavrin
