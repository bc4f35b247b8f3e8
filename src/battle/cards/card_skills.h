#pragma once

#include "core/model/attribute_type.h"
#include "core/model/fwd.h"
#include "core/model/trigger_time.h"

// Skills whose targets are cards: drawing, discarding, copying, transforming and enchanting.
// A firing gathers candidates from a pile; they are chosen at once or by the player; then the skill is
// carried out on the choice.
namespace tavrin {

struct Firing;

enum class CardSkillOutcome { Fired, Dodged, Fizzled };

bool TargetsCards(UnitType targetType);

// Gathers the candidates, and carries the skill out or asks the player through SelectCard.
CardSkillOutcome FireCardSkill(const Firing& firing);

// Carries a skill out on the chosen cards. `skillStatus` is the bag of its firing.
void OnCardSelectedEvent(ItemList cards, const Skill& skill, const Status& skillStatus,
                         AttributeType destination);

}  // namespace tavrin
