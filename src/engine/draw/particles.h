#pragma once

#include <vector>

#include "engine/asset_name.h"
#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"

namespace tavrin {

// What an emitter throws out. Lengths are in layout units, in the world too.
struct ParticleStyle {
  // Each particle draws its own value from between the two.
  struct Spread {
    float min = 0;
    float max = 0;
  };

  Sprite sprite;
  BlendMode blend = BlendMode::Add;
  // Thrown out at once when the emitter starts, and then in every second.
  int burst = 0;
  float rate = 0;
  // Starts as though it had long been running.
  bool prewarm = false;
  // The box about the node's pivot in which particles are born.
  Vec2 area;
  Spread lifetime{1, 1};
  Spread speed;
  // Degrees, counter-clockwise from the right.
  Spread direction{0, 360};
  Spread size{16, 16};
  // Degrees a second.
  Spread spin;
  // Points the sprite's right side along the flight.
  bool alignToVelocity = false;
  Vec2 gravity;
  // How quickly speed is lost: 1 leaves about a third after a second.
  float drag = 0;
  // Size and colour run from their start to their end over a particle's life.
  float endScale = 1;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  // The share of its life over which a particle appears.
  float fadeIn = 0;
  // Particles stay where they were born when the node moves on.
  bool trail = false;
};

// Sparks, embers and dust. It starts when enabled. A particle's place follows from its age, so one that
// is not drawn costs next to nothing.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle look = {}) : style(std::move(look)) {}

  ParticleStyle style;
  // When false no more are born at the style's rate, and those alive play out.
  bool emitting = true;
  // For menus, which go on while game time stands.
  bool useRealTime = false;

  void Emit(int count);
  void Clear() { particles_.clear(); }
  int Count() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void Animate() override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    double born = 0;
    float lifetime = 0;
    // Where the node stood, globally.
    Vec2 source;
    Vec2 start;
    Vec2 velocity;
    float size = 0;
    float angle = 0;
    float spin = 0;
  };

  void Spawn(float age);

  std::vector<Particle> particles_;
  double now_ = 0;
  double nextDeath_ = 0;
  float owed_ = 0;
  bool burstOwed_ = false;
};

}  // namespace tavrin
