/*
 * Turns battle and run events into feeds for the rows of one table, achieveDB_, and saves that
 * table through the ArchiveManager. SetAchievement updates the matching conditions and unlocks
 * achievements on the spot, while goals wait for UnlockCards at the end of a run. The order inside
 * a handler matters: when a turn or battle ends, the measured values are fed first, then TurnEnd
 * or BattleEnd, and the counters are cleared last, after the rows have been tested. LoadAchieve
 * replaces the whole table, so pointers to its rows must not be kept across it.
 */
#include "run/score/achieve_manager.h"

#include "battle/game_manager.h"
#include "core/events/event_manager.h"
#include "core/lists.h"
#include "core/model/item_db.h"
#include "core/settings/save_manager.h"
#include "core/text/lang.h"
#include "engine/log.h"
#include "run/deck/back_pack_manager.h"
#include "run/hero.h"
#include "run/map/scene_manager.h"
#include "run/menu_screens.h"
#include "run/saves/archive_manager.h"

namespace tavrin {
namespace {

// The version of the table whose starting cards were last merged into the player's.
constexpr std::string_view kVersionKey = "TAVRIN_version";

// Whether the current run may feed counters and unlock rows.
bool IsRunCounted() {
  // False without a current run as well, so feeds outside a run are dropped, except for play time.
  const Archive* run = ArchiveManager::GetInstance()->GetCurrentArchive();
  return run && !run->HasModifiers();
}

bool IsRoom(LevelType levelType) { return GameManager::GetInstance()->levelType == levelType; }

int CountPile(UnitType pile) { return static_cast<int>(FindPile(pile).size()); }

}  // namespace

// Play time is measured from here until the first SaveTime.
void AchieveManager::Awake() { saveTime_ = Time::Now(); }

void AchieveManager::OnEnable() {
  Listen(EventManager::OnTurnStartEvent(), &AchieveManager::OnTurnStartEvent);
  Listen(EventManager::OnTurnEndEvent(), &AchieveManager::OnTurnEndEvent);
  Listen(EventManager::OnUnlockCardEvent(), &AchieveManager::OnUnlockCardEvent);
  Listen(EventManager::OnUnitDeathEvent(), &AchieveManager::OnUnitDeathEvent);
  Listen(EventManager::OnMoveCardEvent(), &AchieveManager::OnMoveCardEvent);
  Listen(EventManager::OnPathChooseEvent(), &AchieveManager::OnPathChooseEvent);
  Listen(EventManager::OnPlayCardEvent(), &AchieveManager::OnPlayCardEvent);
  Listen(EventManager::OnPlayTempCardEvent(), &AchieveManager::OnPlayTempCardEvent);
}

bool AchieveManager::IsCardUnlocked(int itemID) const { return Contains(achieveDB_.unlockItemIDs, itemID); }

void AchieveManager::SetAchievement(AchieveType achieveType, int value, int ID) {
  const bool isCounted = IsRunCounted();
  // Play time still counts in a run with modifiers, where ScoreManager::OnGameVictory reads it;
  // isCounted below keeps it from unlocking anything.
  if (!isCounted && achieveType != AchieveType::GameVictoryTime) return;

  for (Achieve& row : achieveDB_.achieves) {
    row.SetAchievement(achieveType, value, ID);
    if (isCounted && row.isAchievement && !row.unLock && row.AchievementFinish()) {
      // The flag must be set before the nested feed. That call walks the same rows, and would
      // otherwise find this one finished and still locked, and recurse without end. It may unlock
      // rows that count unlocked achievements; the nesting stops because each level leaves one
      // locked row fewer.
      row.unLock = true;
      SetAchievement(AchieveType::UnlockAchieveCount, 1);
      SaveAchieve();
    }
  }
}

void AchieveManager::SetTargetValue(AchieveType achieveType, int value) {
  for (Achieve& row : achieveDB_.achieves) row.SetTargetValue(achieveType, value);
}

void AchieveManager::ClearAchievement(ClearValueType clearValueType) {
  for (Achieve& row : achieveDB_.achieves) {
    if (row.isAchievement) row.ClearAchievement(clearValueType);
  }
}

void AchieveManager::ClearAchievement(AchieveType achieveType) {
  for (Achieve& row : achieveDB_.achieves) {
    if (row.isAchievement) row.ClearAchievement(achieveType);
  }
}

void AchieveManager::NewGameClear() {
  for (Achieve& row : achieveDB_.achieves) {
    if (row.isAchievement) row.NewGameClear();
  }
  SaveAchieve();
}

void AchieveManager::LoadAchieve(const AchieveDBData& achieveDBData) {
  // Texts, targets and new rows come from the table; the save adds only the player's progress.
  achieveDB_ = AchieveDB::LoadDB();
  if (achieveDBData.achieveDatas.empty()) {
    ArchiveManager::GetInstance()->CreateNewAchieve(achieveDB_);
    // A new player already has the table's starting cards, so its version is noted as merged.
    SaveManager::GetInstance()->SetFloat(kVersionKey, achieveDB_.version, kSettingsSection);
  } else {
    MergeProgress(achieveDBData);
    MergeStartCards();
  }
  FeedUnlockedCards();
  SaveAchieve();
  // Counters of an unfinished battle or turn do not carry over into the loaded game.
  ClearAchievement(ClearValueType::BattleEnd);
  ClearAchievement(ClearValueType::TurnEnd);
}

void AchieveManager::MergeProgress(const AchieveDBData& achieveDBData) {
  for (Achieve& row : achieveDB_.achieves) {
    const AchieveData* saved = achieveDBData.GetAchieveDataByID(row.ID);
    // Rows are matched by ID and not by position, so the table may be reordered. A row that is new
    // to the table keeps its defaults, and a saved row that has left it is dropped.
    if (!saved) continue;
    row.unLock = saved->unLock;
    for (const ConditionData& counter : saved->conditionDatas) {
      AchieveCondition* condition = GetConditionByType(row.conditions, counter.achieveType, counter.unitID);
      if (!condition) continue;
      condition->value = counter.value;
      // Other targets were saved as 0 and must keep the table's value.
      if (condition->HasDrawnTarget()) condition->goValue = counter.goValue;
    }
  }
  // Replaces the table's starting cards with the player's own list, less any card that the item
  // table no longer has. MergeStartCards must therefore run after this, to add the starting cards
  // he lacks.
  achieveDB_.unlockItemIDs = Filtered(achieveDBData.unlockItemIDs, [](int itemID) {
    return ItemDB::LoadDB().GetItemByID(itemID) != nullptr;
  });
}

// Gives the player the starting cards that were added to the table since he began.
void AchieveManager::MergeStartCards() {
  SaveManager& saves = *SaveManager::GetInstance();
  // Equal versions go on, and the loop skips cards he already has, so a repeat adds nothing. Only
  // a save from a newer table, say 1.5 against 1.25, is left as it is.
  if (saves.GetFloat(kVersionKey, 0, kSettingsSection) > achieveDB_.version) return;
  for (const int itemID : AchieveDB::LoadDB().unlockItemIDs) {
    if (!IsCardUnlocked(itemID)) achieveDB_.unlockItemIDs.push_back(itemID);
  }
  saves.SetFloat(kVersionKey, achieveDB_.version, kSettingsSection);
}

void AchieveManager::SaveAchieve() { ArchiveManager::GetInstance()->SaveAchieve(achieveDB_); }

void AchieveManager::SaveTime() {
  // The exchange moves the mark forward as it reads it, so no stretch is fed twice. The cast below
  // drops the fraction: from 10.0 to 75.5 feeds 65.
  const double lastTime = std::exchange(saveTime_, Time::Now());
  SetAchievement(AchieveType::GameVictoryTime, static_cast<int>(saveTime_ - lastTime));
  SaveAchieve();
}

void AchieveManager::FeedBlock() {
  SetAchievement(AchieveType::GetDefense, HeroAttribute(AttributeType::Defense));
}

void AchieveManager::FeedCursesInLibrary() {
  const auto curses =
      std::ranges::count(FindPile(UnitType::LibraryCard), CardAbilityType::Curse, &Item::GetCardAbilityType);
  SetAchievement(AchieveType::LibraryCurseCard, static_cast<int>(curses));
}

void AchieveManager::FeedUnlockedCards() {
  SetAchievement(AchieveType::UnlockCardCount, static_cast<int>(achieveDB_.unlockItemIDs.size()));
}

void AchieveManager::OnTurnStartEvent(Unit* unit) {
  if (unit != GetHero()) return;
  FeedCursesInLibrary();
  FeedBlock();
  // KillTurn is fed in every room, on top of the boss or elite counter. ScoreManager::FeedByRoom
  // differs: it picks just one of the three.
  SetAchievement(AchieveType::KillTurn, 1);
  if (IsRoom(LevelType::Boss)) SetAchievement(AchieveType::BossKillTurn, 1);
  if (IsRoom(LevelType::EliteMonster)) SetAchievement(AchieveType::EliteKillTurn, 1);
}

void AchieveManager::OnTurnEndEvent(Unit* unit) {
  if (unit != GetHero()) return;
  SetAchievement(AchieveType::HandCardInTurnEnd, CountPile(UnitType::HandCard));
  FeedBlock();
  // Comes after the hand and the block, so a row that joins TurnEnd with them is tested on this
  // turn's final values. Clearing any earlier would wipe the turn's counters before that test.
  SetAchievement(AchieveType::TurnEnd, 1);
  ClearAchievement(ClearValueType::TurnEnd);
}

void AchieveManager::OnBattleEndEvent() {
  SetAchievement(AchieveType::BattleVictory, 1);
  if (IsRoom(LevelType::Boss)) {
    SetAchievement(AchieveType::BossBattleVictory, 1);
    SetAchievement(AchieveType::BossBattleEnd, 1);
  } else if (IsRoom(LevelType::EliteMonster)) {
    SetAchievement(AchieveType::EliteBattleVictory, 1);
    SetAchievement(AchieveType::EliteBattleEnd, 1);
  }
  FeedBlock();
  SetAchievement(AchieveType::HandCardInTurnEnd, CountPile(UnitType::HandCard));
  SetAchievement(AchieveType::DiscardCountInBattleVictory, CountPile(UnitType::DiscardCard));
  FeedCursesInLibrary();
  // Follows the measured values, so a row that joins BattleEnd with the hand, the discard pile or
  // the curses sees how this battle ended.
  SetAchievement(AchieveType::BattleEnd, 1);

  ClearAchievement(ClearValueType::TurnEnd);
  ClearAchievement(ClearValueType::BattleEnd);
  SaveAchieve();
}

void AchieveManager::OnUnitDeathEvent(Unit* unit) { SetAchievement(AchieveType::KillUnit, 1, unit->ID); }

void AchieveManager::OnMoveCardEvent(const ItemList& cards, UnitType cardFrom, AttributeType destination) {
  const auto count = static_cast<int>(cards.size());
  if (cardFrom == UnitType::DiscardCard) SetAchievement(AchieveType::LeaveDiscard, count);
  // An accumulating EquipCount follows the cards now equipped: two put on and one taken off leave
  // 2 - 1 = 1.
  if (cardFrom == UnitType::Equip) SetAchievement(AchieveType::EquipCount, -count);
  if (cardFrom == UnitType::AvailableCards) SetAchievement(AchieveType::GetAvailableCard, count);

  if (destination == AttributeType::ToDestroy) SetAchievement(AchieveType::DestroyCard, count);
  if (destination == AttributeType::ToEquip) SetAchievement(AchieveType::EquipCount, count);
  // The whole library is counted again, so the amount fed is the pile's total and not the number
  // of curses just moved.
  if (destination == AttributeType::ToLibrary) FeedCursesInLibrary();
}

void AchieveManager::OnPathChooseEvent(LevelType levelType, int /*roomID*/) {
  SetAchievement(AchieveType::ChooseRoomCount, 1);
  if (levelType == LevelType::Unknow) SetAchievement(AchieveType::ChooseUnknowCount, 1);
  if (levelType == LevelType::EliteMonster) SetAchievement(AchieveType::ChooseEliteCount, 1);
  SaveAchieve();
}

void AchieveManager::OnPlayCardEvent(const ItemPtr& /*card*/, Unit* /*unit*/,
                                     bool /*consumeCardsToGainEnergy*/, bool /*isHeroSkill*/) {
  SetAchievement(AchieveType::UseCardCount, 1);
}

void AchieveManager::OnPlayTempCardEvent(const ItemPtr& /*item*/) {
  SetAchievement(AchieveType::UseCardCount, 1);
}

void AchieveManager::OnUnlockCardEvent(int itemID) {
  // An unknown ID is logged and goes no further, so the unlocked list gains no card that the item
  // table cannot find.
  if (!ItemDB::LoadDB().GetItemByID(itemID)) return LogWarning("There is no card {} to unlock", itemID);
  achieveDB_.unlockItemIDs.push_back(itemID);
  FeedUnlockedCards();
  SaveAchieve();
}

void AchieveManager::OnGameFinishEvent() {
  // The last stretch of play time goes in before the victory, so a row that joins the two sees the
  // full time.
  SaveTime();
  FeedVictory(AchieveType::GameFinish);
}

void AchieveManager::OnKillDeathEvent() {
  SaveTime();
  // This end closes a battle too, so the battle's counters are fed and cleared before the victory
  // is.
  OnBattleEndEvent();
  // The index is turned into a level that starts at 1: index 0 feeds 1.
  SetAchievement(AchieveType::KillDeathLevel, SceneManager::GetInstance()->GetCurrentSceneIndex() + 1);
  FeedVictory(AchieveType::KillDeath);
}

void AchieveManager::FeedVictory(AchieveType winType) {
  SetAchievement(AchieveType::GameVictoty, 1);
  SetAchievement(winType, 1);
  SetAchievement(AchieveType::ContinuousVictory, 1);
  // Goals keep their counters here, so UnlockCards below still tests them at full value.
  ClearAchievement(ClearValueType::GameOver);
  UnlockCards();
  SaveAchieve();
}

void AchieveManager::OnGameOverEvent() {
  // This end breaks the streak that FeedVictory builds up. Goals are still tested below, so a run
  // that ends here can unlock cards too.
  ClearAchievement(AchieveType::ContinuousVictory);
  ClearAchievement(ClearValueType::TurnEnd);
  ClearAchievement(ClearValueType::BattleEnd);
  ClearAchievement(ClearValueType::GameOver);
  UnlockCards();
  SaveAchieve();
}

void AchieveManager::UnlockCards() {
  if (!IsRunCounted()) return;
  for (Achieve& row : achieveDB_.achieves) {
    if (row.isAchievement || row.unLock || !row.AchievementFinish()) continue;
    EventManager::Status(row.result);
    // Makes a goal pay once, however many later runs end with its conditions still holding.
    row.unLock = true;
  }
  SaveAchieve();
}

int AchieveManager::GetValueByAchieveType(AchieveType achieveType) const {
  for (const Achieve& row : achieveDB_.achieves) {
    const AchieveCondition* condition = row.GetConditionByType(achieveType);
    if (row.isAchievement && condition) return condition->value;
  }
  return 0;
}

AchieveCondition* AchieveManager::GetConditionByType(std::vector<AchieveCondition>& achieveConditions,
                                                     AchieveType achieveType, int unitID) {
  for (AchieveCondition& condition : achieveConditions) {
    // The unit is part of the match because one row may count the deaths of several units, all
    // under KillUnit.
    if (condition.achieveType == achieveType && condition.unitID == unitID) return &condition;
  }
  return nullptr;
}

std::string AchieveManager::GetUnlockCondition(int itemID) const {
  const Achieve* row = GetAchieveByItemID(itemID);
  return row ? Lang::GetValue(row->desc) : std::string();
}

const Achieve* AchieveManager::GetAchieveByItemID(int itemID) const {
  for (const Achieve& row : achieveDB_.achieves) {
    // Rows that are already unlocked are searched too, and the first match wins.
    if (row.HaveLockItemID(itemID)) return &row;
  }
  return nullptr;
}

std::vector<UnlockInfo> AchieveManager::GetUnlockInfos(const ItemList& cards) const {
  std::vector<UnlockInfo> unlockInfos;
  for (const ItemPtr& card : cards) AddUnlockInfo(unlockInfos, card);
  return unlockInfos;
}

void AchieveManager::AddUnlockInfo(std::vector<UnlockInfo>& unlockInfos, const ItemPtr& card) const {
  for (UnlockInfo& group : unlockInfos) {
    // Groups made earlier are tried first, so cards of one row end up together: if one row unlocks
    // A and C and another B, the list A, B, C gives {A, C} and {B}. A new group holds a Clone,
    // which outlives a reload of the table.
    if (group.achieve.HaveLockItemID(card->ID)) return group.cards.push_back(card);
  }
  if (const Achieve* row = GetAchieveByItemID(card->ID)) unlockInfos.push_back({{card}, row->Clone()});
}

std::vector<int> AchieveManager::GetLockItemIDs() const {
  std::vector<int> itemIDs;
  for (const Achieve& row : achieveDB_.achieves) {
    // A card named by two locked rows is listed twice.
    if (!row.unLock) std::ranges::copy(row.GetLockItemIDs(), std::back_inserter(itemIDs));
  }
  return itemIDs;
}

void AchieveManager::ShowAchieves() const {
  if (auto* screen = Find<AchieveScreen>()) screen->CreateAchievePanel(achieveDB_.GetAchieves(true));
}

}  // namespace tavrin
