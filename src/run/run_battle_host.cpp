/*
 * Carries calls between the battle and the run without keeping anything itself. Queries look up a
 * manager or table at the moment of the call and return copies, so a later change to the run does
 * not reach an answer already given. In the other direction, the battle's events are handed to the
 * score, achievement and scene managers.
 */
#include "run/run_battle_host.h"

#include "run/deck/back_pack_manager.h"
#include "run/map/scene_manager.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"
#include "run/score/score_manager.h"

namespace tavrin {

RunRules RunBattleHost::GetRunRules() const {
  const Archive* run = ArchiveManager::GetInstance()->GetCurrentArchive();
  // Without a current run the battle gets default rules, not an error.
  if (!run) return {};
  RunRules rules{.unitID = run->unitID,
                 .hardLevel = run->hardLevel,
                 .deathLevel = run->deathLevel,
                 .endlessIndex = run->endlessIndex,
                 .isChallenge = run->archiveType == ArchiveType::Challenge};
  // Only the type of each modifier is passed on; the rest of its data stays with the run.
  for (const AttributeUIData& modifier : run->attributeUIDatas) {
    rules.modifiers.push_back(modifier.attributeType);
  }
  return rules;
}

std::vector<DeckEntry> RunBattleHost::GetDeck() const {
  std::vector<DeckEntry> deck;
  // Entries keep the order of the deck, and a card that is listed twice yields two entries.
  for (const ItemData& entry : BackPackManager::GetInstance()->GetItemDatas()) {
    deck.push_back({.itemID = entry.itemID, .inherent = entry.inherent});
  }
  return deck;
}

bool RunBattleHost::IsCardUnlocked(int itemID) const {
  return AchieveManager::GetInstance()->IsCardUnlocked(itemID);
}

// These two switches come from the BackPackDB table and not from the deck of the current run.
bool RunBattleHost::IsShuffle() const { return BackPackDB::LoadDB().isShuffle; }
bool RunBattleHost::IsLibraryReorder() const { return BackPackDB::LoadDB().isLibraryReorder; }
bool RunBattleHost::GetCameraShake() const { return ArchiveManager::GetInstance()->GetCameraShake(); }
bool RunBattleHost::GetMoveSpeedUp() const { return ArchiveManager::GetInstance()->GetMoveSpeedUp(); }

Vec2 RunBattleHost::GetPlayerPos() const {
  const Scene* scene = SceneManager::GetInstance()->GetCurrentScene();
  // With no current scene the answer is a default Vec2, here and in GetDeathPos, so a caller
  // cannot tell that case from a real position of the same value.
  return scene ? scene->playerPos : Vec2();
}

Vec2 RunBattleHost::GetDeathPos() const {
  const Scene* scene = SceneManager::GetInstance()->GetCurrentScene();
  return scene ? scene->deathPos : Vec2();
}

float RunBattleHost::GetDeathHealthPoint() const {
  return SceneManager::GetInstance()->GetDeathHealthPoint();
}

// The value is kept by SceneManager, which is also where GetDeathHealthPoint reads it back.
void RunBattleHost::SetDeathHealthPoint(float health) {
  SceneManager::GetInstance()->SetDeathHealthPoint(health);
}

void RunBattleHost::OnHeroCreated(int unitID) {
  AchieveManager::GetInstance()->SetAchievement(AchieveType::Player, unitID);
}

// Heard here rather than on the bus, so that the battle counts before the map checkpoints or ends the run.
void RunBattleHost::OnBattleEnding() {
  ScoreManager::GetInstance()->OnBattleEndEvent();
  AchieveManager::GetInstance()->OnBattleEndEvent();
}
void RunBattleHost::OnBattleEnded() { SceneManager::GetInstance()->OnBattleEndEvent(); }
void RunBattleHost::StartSpecialBattle(int roomID) {
  SceneManager::GetInstance()->StartSpecialBattle(roomID);
}

}  // namespace tavrin
