/*
 * Counts one run in scoreDB_, a copy of the score table, and turns it into points when the run
 * ends. Events feed the rows in two ways: SetScoreValue by the row's score type, and
 * SetConditionValue through its conditions. Each ending makes its last feeds, calls
 * StatisticsScore once, and hands the lines to the end screens. The table is saved after battles
 * and path choices, and LoadScore picks it up again.
 */
#include "run/score/score_manager.h"

#include "battle/game_manager.h"
#include "battle/units/camp_manager.h"
#include "core/events/event_manager.h"
#include "engine/record_json.h"
#include "run/deck/back_pack_manager.h"
#include "run/hero.h"
#include "run/menu_screens.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"

namespace tavrin {

void ScoreManager::OnEnable() {
  Listen(EventManager::OnTurnStartEvent(), &ScoreManager::OnTurnStartEvent);
  Listen(EventManager::OnTurnEndEvent(), &ScoreManager::OnTurnEndEvent);
  Listen(EventManager::OnUnitDeathEvent(), &ScoreManager::OnUnitDeathEvent);
  Listen(EventManager::OnPlayCardEvent(), &ScoreManager::OnPlayCardEvent);
  Listen(EventManager::OnPlayTempCardEvent(), &ScoreManager::OnPlayTempCardEvent);
  Listen(EventManager::OnResultEvent(), &ScoreManager::OnResultEvent);
}

void ScoreManager::SetScoreValue(ScoreType scoreType, int value) {
  for (Score& row : scoreDB_.scores) {
    if (row.scoreType == scoreType) row.UpdateValue(value);
  }
}

void ScoreManager::SetConditionValue(AchieveType achieveType, int value) {
  for (Score& row : scoreDB_.scores) {
    if (!row.HaveCondition(achieveType)) continue;
    row.SetAchievement(achieveType, value, 0);
    // Counters that clear on Finish start again, so a row can count many times: with a target of 3
    // cards, 7 cards count at the third and the sixth and leave 1. In rows of other score types
    // only the condition moves, as with the deck size that AddLine shows.
    if (row.scoreType == ScoreType::UseCondition && row.AchievementFinish()) {
      row.UpdateValue(1);
      row.ClearAchievement(ClearValueType::Finish);
    }
  }
}

void ScoreManager::SetTargetValue(AchieveType achieveType, int value) {
  for (Score& row : scoreDB_.scores) row.SetTargetValue(achieveType, value);
}

void ScoreManager::ClearConditionValue(ClearValueType clearValueType) {
  for (Score& row : scoreDB_.scores) row.ClearAchievement(clearValueType);
}

void ScoreManager::ClearConditionValue(AchieveType achieveType) {
  for (Score& row : scoreDB_.scores) row.ClearAchievement(achieveType);
}

void ScoreManager::FeedByRoom(AchieveType normal, AchieveType elite, AchieveType boss) {
  // Only the room's own type is fed, so a turn against a boss does not feed KillTurn. Other rooms
  // feed nothing.
  switch (GameManager::GetInstance()->levelType) {
    case LevelType::NormalMonster: return SetConditionValue(normal, 1);
    case LevelType::EliteMonster: return SetConditionValue(elite, 1);
    case LevelType::Boss: return SetConditionValue(boss, 1);
    default: return;
  }
}

void ScoreManager::OnTurnStartEvent(Unit* unit) {
  if (unit == GetHero())
    FeedByRoom(AchieveType::KillTurn, AchieveType::EliteKillTurn, AchieveType::BossKillTurn);
}

void ScoreManager::OnTurnEndEvent(Unit* unit) {
  if (unit != GetHero()) return;
  // Fed before the clearing, so a row that joins TurnEnd with this turn's counters can still hold.
  SetConditionValue(AchieveType::TurnEnd, 1);
  ClearConditionValue(ClearValueType::TurnEnd);
}

void ScoreManager::OnBattleEndEvent() {
  FeedByRoom(AchieveType::BattleVictory, AchieveType::EliteBattleVictory, AchieveType::BossBattleVictory);
  ClearConditionValue(ClearValueType::TurnEnd);
  ClearConditionValue(ClearValueType::BattleEnd);
  SaveScore();
}

void ScoreManager::OnUnitDeathEvent(Unit* unit) {
  // Deaths in the player's own camp are not counted.
  if (unit->GetBasicCampID() != CampManager::GetInstance()->playerCampID) {
    SetScoreValue(ScoreType::KillMonsterCount, 1);
  }
}

void ScoreManager::OnPlayCardEvent(const ItemPtr& /*card*/, Unit* /*unit*/, bool /*consumeCardsToGainEnergy*/,
                                   bool /*isHeroSkill*/) {
  SetConditionValue(AchieveType::UseCardCount, 1);
}

void ScoreManager::OnPlayTempCardEvent(const ItemPtr& /*item*/) {
  SetConditionValue(AchieveType::UseCardCount, 1);
}

void ScoreManager::OnResultEvent(ResultEvent resultEvent, int /*value*/) {
  if (resultEvent == ResultEvent::ChoosePath) SaveScore();
}

void ScoreManager::OnPathChoose(LevelType levelType) {
  SetScoreValue(ScoreType::RoomCount, 1);
  if (levelType == LevelType::Unknow) SetConditionValue(AchieveType::ChooseUnknowCount, 1);
  if (levelType == LevelType::EliteMonster) SetConditionValue(AchieveType::ChooseEliteCount, 1);
  SaveScore();
}

void ScoreManager::OnGameVictory() {
  // The achievements count this even in a run with modifiers. It is 0 if no achievement has such a
  // condition.
  const int playTime = AchieveManager::GetInstance()->GetValueByAchieveType(AchieveType::GameVictoryTime);
  const auto entries = static_cast<int>(BackPackManager::GetInstance()->GetItemDatas().size());
  SetConditionValue(AchieveType::GameVictoryTime, playTime);
  // One backpack entry is left out: 31 entries feed 30.
  SetConditionValue(AchieveType::CardCount, entries - 1);
  // Fed last, so a row that joins the victory with time or deck size is tested on final values.
  // Fed first, it could let such a row hold, and count, at each later feed.
  SetConditionValue(AchieveType::GameVictoty, 1);
}

void ScoreManager::CountDeck() {
  const ItemList cards = BackPackManager::GetInstance()->GetBackpackCards();
  const auto count = [this](ScoreType scoreType, const ItemList& counted) {
    SetScoreValue(scoreType, static_cast<int>(counted.size()));
  };
  count(ScoreType::RarelyCount, BackPackManager::GetItemsByRareType(cards, CardRareType::Rarely, false));
  count(ScoreType::CurseCount, BackPackManager::GetItemsByAbilityType(cards, CardAbilityType::Curse));
  count(ScoreType::LegendaryCount, BackPackManager::GetItemsByFilter(cards, kLegendaryFilter));
  count(ScoreType::TalentCount, BackPackManager::GetItemsByFilter(cards, kTalentFilter));
}

std::vector<Score> ScoreManager::StatisticsScore() {
  ArchiveManager& archives = *ArchiveManager::GetInstance();
  // Feeds the rows anew at each call, so a second call in one run would count the deck twice in
  // accumulating rows.
  CountDeck();
  if (const Archive* run = archives.GetCurrentArchive()) {
    SetScoreValue(ScoreType::DeathLevel, run->deathLevel);
    SetScoreValue(ScoreType::DifficultyLevel, run->hardLevel);
  }

  ScoreSheet sheet = scoreDB_.Total();
  totalPoint_ = sheet.totalPoint;
  archives.SetScore(totalPoint_);
  // The move is explicit because a plain return would copy a member of a local object.
  return std::move(sheet.scores);
}

void ScoreManager::OnGameFinish() {
  OnGameVictory();
  // Kept in a local so that totalPoint_ is set before it is read; inside one call the order of the
  // arguments would not be fixed.
  const std::vector<Score> scores = StatisticsScore();
  if (auto* screens = Find<EndScreens>()) screens->OnGameFinish(scores, totalPoint_);
}

void ScoreManager::OnKillDeath() {
  // Goes before OnGameVictory, so that a row joining it with GameVictoty finds both.
  SetConditionValue(AchieveType::KillDeath, 1);
  OnGameVictory();
  const std::vector<Score> scores = StatisticsScore();
  if (auto* screens = Find<EndScreens>()) screens->OnKillDeath(scores, totalPoint_);
}

void ScoreManager::OnGameOver() {
  // No victory is fed here, but all that the run has counted is still scored.
  const std::vector<Score> scores = StatisticsScore();
  if (auto* screens = Find<EndScreens>()) screens->OnGameOver(scores, totalPoint_);
}

void ScoreManager::CreateNewScoreDB() {
  scoreDB_ = ScoreDB::LoadDB();
  SaveScore();
}

void ScoreManager::LoadScore(std::string_view json) {
  ScoreDB saved;
  // Parsed into a local, so a failed or empty save never reaches scoreDB_ and a new table is
  // stored instead. A good one replaces the table whole, with the targets and factors that it was
  // saved with.
  if (!FromJson(json, saved) || saved.scores.empty()) return CreateNewScoreDB();
  scoreDB_ = std::move(saved);
  // Counters of an unfinished battle or turn start again at 0.
  ClearConditionValue(ClearValueType::BattleEnd);
  ClearConditionValue(ClearValueType::TurnEnd);
}

void ScoreManager::SaveScore() { ArchiveManager::GetInstance()->SaveScore(ToJson(scoreDB_)); }

}  // namespace tavrin
