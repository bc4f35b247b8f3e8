/*
 * Works out where a particle is and how it looks from its age alone, so no flight is stepped from
 * frame to frame. Animate moves the emitter's own clock on, adds what is due and sweeps out the
 * dead; Draw reads that clock and the values picked at birth. A change to the style's gravity,
 * drag or colours therefore also alters particles already in flight.
 */
#include "engine/draw/particles.h"

#include <limits>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/system.h"

namespace tavrin {
namespace {

float Pick(ParticleStyle::Spread spread) { return Service<Dice>().Range(spread.min, spread.max); }

// What a flight under drag and gravity has come to after some time.
struct Flight {
  // Each value is the one before it summed over time. With drag 1 at age 1, kept is 0.37, coasted
  // 0.63 and fallen 0.37. Without drag the plain formulas stand in, as the others would divide by
  // zero.
  Flight(const ParticleStyle& style, Vec2 launch, float age) {
    const float kept = std::exp(-style.drag * age);
    const float coasted = style.drag > 0 ? (1 - kept) / style.drag : age;
    const float fallen = style.drag > 0 ? (age - coasted) / style.drag : age * age / 2;
    way = launch * coasted + style.gravity * fallen;
    velocity = launch * kept + style.gravity * coasted;
  }

  Vec2 way;
  Vec2 velocity;
};

}  // namespace

void Particles::OnEnable() {
  Clear();
  // Whoever added the emitter may yet place or restyle it in this frame.
  burstOwed_ = true;
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(0);
}

void Particles::Spawn(float age) {
  const float heading = Pick(style.direction) * kRadiansPerDegree;
  const Particle particle{
      .born = now_ - age,
      .lifetime = Pick(style.lifetime),
      .source = style.trail ? GetNode().GlobalPosition() : Vec2{},
      .start = style.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
      .velocity = Vec2{std::cos(heading), std::sin(heading)} * Pick(style.speed),
      .size = Pick(style.size),
      .angle = style.spin.min == 0 && style.spin.max == 0 ? 0 : Pick({0, 360}),
      .spin = Pick(style.spin),
  };
  particles_.push_back(particle);
  // May be too early after Clear, which costs one needless sweep, but must not be too late.
  nextDeath_ = std::min(nextDeath_, particle.born + particle.lifetime);
}

void Particles::Animate() {
  const float seconds = useRealTime ? Time::RealDelta() : Time::Delta();
  now_ += seconds;
  if (std::exchange(burstOwed_, false)) {
    Emit(style.burst);
    if (style.prewarm && emitting) owed_ = style.rate * style.lifetime.max;
  }
  if (emitting && style.rate > 0) {
    // Ages spread the births over the frame: at rate 10, 2.5 owed gives ages 0.15 and 0.05 and
    // carries 0.5 over. The cap leaves out those that would already be dead after a long frame.
    owed_ += style.rate * std::min(seconds, style.lifetime.max);
    while (owed_ >= 1) Spawn(--owed_ / style.rate);
  }

  if (now_ < nextDeath_) return;
  std::erase_if(particles_, [this](const Particle& p) { return p.born + p.lifetime <= now_; });
  nextDeath_ = std::numeric_limits<double>::infinity();
  for (const Particle& p : particles_) nextDeath_ = std::min(nextDeath_, p.born + p.lifetime);
}

void Particles::Draw(Painter& painter) {
  if (particles_.empty()) return;
  const SpriteInfo* sprite = painter.Lookup(style.sprite);
  const Vec2 half = Vec2{1, sprite ? sprite->size.y / sprite->size.x : 1} / 2;
  const float unit = GetNode().IsWithin(CurrentStage().World()) ? 1 / kLayoutUnitsPerWorldUnit : 1;
  const Transform fromGlobal = GetNode().ToGlobal().Inverse();

  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(now_ - particle.born);
    // Also keeps a lifetime of zero out of the division below.
    if (age >= particle.lifetime) continue;
    const float life = age / particle.lifetime;
    const Flight flight(style, particle.velocity, age);
    // Only the birth point is held globally; it is brought back into the node's present units.
    const Vec2 position =
        (particle.start + flight.way) * unit + (style.trail ? fromGlobal(particle.source) : Vec2{});
    const float angle = style.alignToVelocity
                            ? std::atan2(flight.velocity.y, flight.velocity.x) / kRadiansPerDegree
                            : particle.angle + particle.spin * age;
    const float size = particle.size * Lerp(1, style.endScale, life) * unit;
    Color tint = Lerp(style.startColor, style.endColor, life) * color;
    // A fadeIn of zero never gets here, so it cannot divide.
    if (life < style.fadeIn) tint.a *= life / style.fadeIn;
    painter.DrawCovered(sprite, {-half, half}, tint, style.blend,
                        Transform::From(position, angle, {size, size}));
  }
}

}  // namespace tavrin
