#pragma once

#include "core/model/attribute_type.h"
#include "core/model/status.h"

// What the managers of the run ask about the hero, and tell the battle.
namespace tavrin {

class Unit;

// Null in the menu, and until the chapter has started.
Unit* GetHero();

// With buffs and passive skills, or without them; 0 while there is no hero.
int HeroAttribute(AttributeType attribute);
int HeroBasicAttribute(AttributeType attribute);

// Whether a victory sends the hero round again instead of ending the run.
bool IsEndless();

// Has the battle's dispatcher carry out one command, as if a table had raised it.
void RaiseCommand(DataType dataType, int ID, int value = 0);

}  // namespace tavrin
