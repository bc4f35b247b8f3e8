/*
 * Ties the battle layer to the rest of the game: one function gives the content loader its tables
 * and rules, the other puts its managers on a scene's node.
 */
#include "battle/battle.h"

#include "battle/battle_rules.h"
#include "battle/cards/card_manager.h"
#include "battle/game_manager.h"
#include "battle/units/ai_manager.h"
#include "battle/units/camp_manager.h"
#include "core/content/content_loader.h"

namespace tavrin {

void AddBattleContent(ContentLoader& loader) {
  loader.AddTable("CampDB", &CampDB::camps);
  loader.AddTable("UnitDB", &UnitDB::units);
  AddBattleRules(loader);
}

void AddBattleManagers(Node& node) {
  GameManager::AddTo(node);
  node.Add<CampManager>();
  node.Add<CardManager>();
  node.Add<AIManager>();
}

}  // namespace tavrin
