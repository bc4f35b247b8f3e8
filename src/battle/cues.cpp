/*
 * Passes sounds, effects and camera shakes from the battle on to the managers and the camera that
 * present them. Each cue does nothing when its receiver does not exist, so callers need not check
 * for one. Only the camera shake also depends on a setting of the host.
 */
#include "battle/cues.h"

#include <algorithm>

#include "battle/battle_host.h"
#include "battle/game_manager.h"
#include "engine/draw/camera.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/effects/effect_manager.h"

namespace tavrin {
namespace {

struct Jolt {
  // The table runs from the greatest damage to the least, since the first row that fits is taken.
  float leastDamage;
  CameraShake shake;
};

constexpr Jolt kJolts[] = {
    {30, {.shakes = 6, .amount = {5, 5}, .rotation = 0.5f, .distance = 0.06f, .speed = 60, .decay = 0.5f}},
    {20, {.shakes = 5, .amount = {4, 4}, .rotation = 0.4f, .distance = 0.05f, .speed = 60, .decay = 0.6f}},
    {10, {.shakes = 4, .amount = {3, 3}, .rotation = 0.3f, .distance = 0.04f, .speed = 50, .decay = 0.7f}},
    {0, {.shakes = 2, .amount = {1, 1}, .rotation = 0.1f, .distance = 0.02f, .speed = 50, .decay = 0.8f}},
};

// Takes the height from the left foot, so the unit must have footLeft set.
Vec2 FeetOf(const Unit& unit) { return {unit.GetPosition().x, unit.footLeft->GlobalPosition().y}; }

}  // namespace

void PlayCue(const Sound& sound) {
  if (AudioManager* audio = AudioManager::GetInstance()) audio->PlaySound(sound);
}

void PlayFootsteps(bool play) {
  if (AudioManager* audio = AudioManager::GetInstance()) audio->PlayerRunAudio(play);
}

void ShowAttackerEffectObject(const EffectName& effect, const Unit& attacker) {
  EffectManager* effects = EffectManager::GetInstance();
  if (effects && effect) effects->ShowAttackerEffectObject(effect, FeetOf(attacker));
}

void ShowTargetEffectObject(const EffectName& effect, const Unit& attacker, const Unit& target) {
  EffectManager* effects = EffectManager::GetInstance();
  if (effects && effect) effects->ShowTargetEffectObject(effect, attacker.GetPosition().x, FeetOf(target));
}

void ClearIdleEffects() {
  if (EffectManager* effects = EffectManager::GetInstance()) effects->ClearAllEffect();
}

void ShakeCamera(float damage) {
  Camera* camera = Find<Camera>();
  if (!camera || damage < 0 || !GameManager::Host().GetCameraShake()) return;
  // Negative damage has already returned, so the row for 0 is sure to fit and the result can be
  // dereferenced. Damage of 25 misses the row for 30 and takes the one for 20, with five shakes.
  CameraShake shake =
      std::ranges::find_if(kJolts, [&](const Jolt& jolt) { return damage >= jolt.leastDamage; })->shake;
  shake.uiModifier = 1;
  camera->Shake(shake);
}

}  // namespace tavrin
