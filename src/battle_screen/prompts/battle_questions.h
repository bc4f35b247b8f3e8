#pragma once

#include <deque>

#include "core/model/attribute_type.h"
#include "core/model/card_types.h"
#include "core/model/fwd.h"
#include "core/model/status.h"
#include "core/model/trigger_time.h"
#include "engine/node.h"

namespace tavrin {

class UIBattleManager;
class UIFightChoose;
class UISure;
class Unit;

// A skill asks which of these cards it should act on.
struct CardChoice {
  ItemList cards;
  SkillPtr skill;
  Status status;
  AttributeType destination{};
  CardUIOption cardOption = CardUIOption::Battle;
};

// A card asks whether its option should be taken.
struct CardOptionInfo {
  ItemPtr card;
  Status optionsStatus;
  Ref<Unit> target;
};

// Puts the battle's questions to the player, one of each kind at a time, and holds the gate for them.
class BattleQuestions : public Component {
 public:
  explicit BattleQuestions(UIBattleManager& screen) : screen_(screen) {}

  // Null unless one is open and still unanswered.
  UIFightChoose* Chooser() const;
  UISure* Prompt() const;

  // Drops the prompt that was answered and opens the next. True if there is none.
  bool CardOptionEnd();
  void AutoChooseUI();
  // Closes everything, unanswered.
  void BattleEnd();

  void OnEnable() override;

 private:
  void OnSelectCardEvent(const ItemList& cards, const SkillPtr& skill, const Status& skillStatus,
                         AttributeType destination, CardUIOption cardOption);
  void OnCardSelectedEvent(const ItemList& picks);
  void CreateChoosePanel(CardChoice choice);
  Routine AskNextChoice();
  void FightShowCards(const CardChoice& choice);
  void ShowOutcome(const CardChoice& choice, const ItemList& picks);
  Vec2 PlaceOfPick(const ItemPtr& card, UnitType pile) const;
  ItemList GetUnannouncedMoves(const CardChoice& choice, const ItemList& picks) const;

  void OnCardOptionsEvent(const ItemPtr& card, const Status& optionsStatus, Unit* target);
  void CardOptionStart(const CardOptionInfo& option);

  UIBattleManager& screen_;
  // The first of each is the one on screen.
  std::deque<CardChoice> choices_;
  std::deque<CardOptionInfo> cardOptionInfos_;
  Ref<UIFightChoose> uiFightChoose_;
  Ref<UISure> uiSure_;
};

}  // namespace tavrin
