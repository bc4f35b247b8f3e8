/*
 * Reads the hero's attributes through GameManager and sends single commands to the event manager.
 * The attribute readers go through GetHero and handle its null themselves, so callers need no
 * check.
 */
#include "run/hero.h"

#include "battle/game_manager.h"
#include "core/events/event_manager.h"

namespace tavrin {

Unit* GetHero() {
  const GameManager* game = GameManager::GetInstance();
  return game ? game->player.Get() : nullptr;
}

int HeroAttribute(AttributeType attribute) {
  const Unit* hero = GetHero();
  // The cast drops the fraction, so 2.9 reads as 2.
  return hero ? static_cast<int>(hero->GetAttribute(attribute)) : 0;
}

int HeroBasicAttribute(AttributeType attribute) {
  const Unit* hero = GetHero();
  return hero ? static_cast<int>(hero->GetBasicAttribute(attribute)) : 0;
}

bool IsEndless() { return HeroAttribute(AttributeType::EndlessMode) > 0; }

void RaiseCommand(DataType dataType, int ID, int value) {
  Status command;
  command.AddData(Data::Command(dataType, ID, static_cast<float>(value)));
  EventManager::Status(command);
}

}  // namespace tavrin
