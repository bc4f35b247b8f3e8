#pragma once

#include "core/model/effect_name.h"
#include "engine/asset_name.h"

// What a blow looks and sounds like. Nothing here bears on the rules.
namespace tavrin {

class Unit;

void PlayCue(const Sound& sound);
void PlayFootsteps(bool play);
// An effect at the feet of the unit that acts.
void ShowAttackerEffectObject(const EffectName& effect, const Unit& attacker);
// An effect at the feet of the unit that is struck, turned the way the blow travels.
void ShowTargetEffectObject(const EffectName& effect, const Unit& attacker, const Unit& target);
// Frees the effects that have played out.
void ClearIdleEffects();
// Harder for greater damage; not at all if the player has switched shaking off.
void ShakeCamera(float damage);

}  // namespace tavrin
