#pragma once

#include <string_view>
#include <vector>

#include "core/events/result_event.h"
#include "core/model/fwd.h"
#include "core/model/run_types.h"
#include "engine/engine.h"
#include "run/score/score.h"

namespace tavrin {

class Unit;

// Counts the score of the run in progress, and totals it when the run ends.
class ScoreManager : public Manager<ScoreManager> {
 public:
  const ScoreDB& GetScoreDB() const { return scoreDB_; }
  // 0 until StatisticsScore.
  int GetTotalPoint() const { return totalPoint_; }

  // Feeds the rows that count this.
  void SetScoreValue(ScoreType scoreType, int value);
  // Feeds the conditions of this type; a row that they complete counts one.
  void SetConditionValue(AchieveType achieveType, int value);
  void SetTargetValue(AchieveType achieveType, int value);
  void ClearConditionValue(ClearValueType clearValueType);
  void ClearConditionValue(AchieveType achieveType);

  void OnPathChoose(LevelType levelType);
  // Called by the battle while the won battle still stands, before the run goes on.
  void OnBattleEndEvent();
  void OnGameVictory();
  // Counts the deck and the levels, stores the total with the run, and gives the lines to show.
  std::vector<Score> StatisticsScore();
  // The three ends of a run. Each totals the score and shows it.
  void OnGameFinish();
  void OnKillDeath();
  void OnGameOver();

  void CreateNewScoreDB();
  // Starts afresh if the text is no score table.
  void LoadScore(std::string_view json);
  void SaveScore();

 protected:
  void OnEnable() override;

 private:
  void OnTurnStartEvent(Unit* unit);
  void OnTurnEndEvent(Unit* unit);
  void OnUnitDeathEvent(Unit* unit);
  void OnPlayCardEvent(const ItemPtr& card, Unit* unit, bool consumeCardsToGainEnergy, bool isHeroSkill);
  void OnPlayTempCardEvent(const ItemPtr& item);
  void OnResultEvent(ResultEvent resultEvent, int value);

  // Feeds 1 to the type that matches the room of the battle.
  void FeedByRoom(AchieveType normal, AchieveType elite, AchieveType boss);
  void CountDeck();

  ScoreDB scoreDB_;
  int totalPoint_ = 0;
};

}  // namespace tavrin
